#include "dialogs/Pathwa.h"

#include "base/ShortString.h"
#include "dialogs/Directories.h"
#include "errors/CaptionColors.h"
#include "errors/Placement.h"
#include "errors/WindowSettings.h"
#include "ui/Screen.h"
#include "ui/streaming/FormBindings.h"

namespace porvane
{
void ShowErrorAndWait(const std::string& code)
{
    fErrMess->ShowError(MeldProg, code, "Error", true, false, fErrMess->btOK);
}

void ShowErrorOnTop(const std::string& code)
{
    fErrMess->ShowError(MeldProg, code, "Error", false, false, fErrMess->btOK);
}

TfPathWahl::TfPathWahl(TComponent* owner) : TForm{owner}, FPreviousHandler{Application.OnException}
{
    TFormBindings bindings;
    bindings.Field("edDir", edDir);
    bindings.Field("dlbExpDir", dlbExpDir);
    bindings.Field("dcbDrive", dcbDrive);
    bindings.Field("btOK", btOK);
    bindings.Field("btCancel", btCancel);
    bindings.Field("Scaler1", Scaler1);
    bindings.Field("Drive", Drive);
    bindings.Field("Directory", Directory);
    bindings.Field("FileListBox1", FileListBox1);
    bindings.Field("TarnCaption1", TarnCaption1);
    bindings.Field("btHelp", btHelp);
    bindings.Handler("FormCreate", this, &TfPathWahl::FormCreate);
    bindings.Handler("FormShow", this, &TfPathWahl::FormShow);
    bindings.Handler("FormCloseQuery", this, &TfPathWahl::FormCloseQuery);
    bindings.Handler("dlbExpDirChange", this, &TfPathWahl::dlbExpDirChange);
    bindings.Handler("edDirExit", this, &TfPathWahl::edDirExit);
    bindings.Handler("btOKClick", this, &TfPathWahl::btOKClick);
    bindings.Handler("btHelpClick", this, &TfPathWahl::btHelpClick);
    bindings.Handler("Scaler1Scale", this, &TfPathWahl::Scaler1Scale);
    Load("TFPATHWAHL", bindings);
}

TfPathWahl::~TfPathWahl()
{
    Application.OnException = std::move(FPreviousHandler);
}

bool TfPathWahl::IsSubDirOf(const std::string& base, const std::string& dir)
{
    return LiesBelow(base, dir);
}

void TfPathWahl::FormCreate(TObject* /*sender*/)
{
    Application.OnException = AppException;
}

void TfPathWahl::FormShow(TObject* /*sender*/)
{
    ColorOrFreeCaption(TarnCaption1, FUseGradientBar);
    SetTopLeft(PathDialogPosition({xPos, yPos}));
    Screen.ResetCursor();
    Application.Guard(this, [this] { dlbExpDir->SetDirectory(FPath); });
    edDir->SetText(dlbExpDir->Directory());
    if (FileListBox1->Visible())
        dlbExpDir->SetFocus();
    else
    {
        edDir->SetFocus();
        edDir->SelectAll();
    }
}

void TfPathWahl::FormCloseQuery(TObject* /*sender*/, bool& canClose)
{
    if (ModalResult != mrOk)
        return;
    // Cut first: what is judged must be what is used.
    const std::string entry = CutToShortString(edDir->Text());
    if (!FAllowNonSubDirs && !IsSubDirOf(FBaseDir, entry))
    {
        canClose = false;
        dlbExpDir->SetDirectory(FBaseDir);
        ShowErrorOnTop(message::NotBelowBaseDirectory);
        return;
    }
    FPath = entry;
    if (const unsigned short error = EnterOrCreateDirectory(FPath))
    {
        canClose = false;
        ShowErrorAndWait(MessageNumber(error));
    }
}

void TfPathWahl::dlbExpDirChange(TObject* /*sender*/)
{
    edDir->SetText(dlbExpDir->Directory());
}

void TfPathWahl::edDirExit(TObject* /*sender*/)
{
    edDir->SetText(WithoutTrailingBackslash(edDir->Text()));
}

void TfPathWahl::btHelpClick(TObject* /*sender*/)
{
    ShowHelp(HelpContext);
}

void TfPathWahl::Scaler1Scale(bool upwards, bool& cancelScaling)
{
    FUseGradientBar = ApplyWindowSettings(*Scaler1, upwards, cancelScaling);
    const POINT host = CheckedHostPosition({xPos, yPos}, Screen.Size(), Width());
    xPos = host.x;
    yPos = host.y;
}
}

#include "errors/Buff_FEHLBECH.h"

#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "errors/CaptionColors.h"
#include "errors/Placement.h"
#include "errors/WindowSettings.h"
#include "ui/Screen.h"
#include "ui/streaming/FormBindings.h"

namespace porvane
{
TfErrMess::TfErrMess(TComponent* owner) : TForm{owner}
{
    TFormBindings bindings;
    bindings.Field("cbQuelle", cbQuelle);
    bindings.Field("edKod", edKod);
    bindings.Field("btOK", btOK);
    bindings.Field("Panel1", Panel1);
    bindings.Field("Shape1", Shape1);
    bindings.Field("Shape3", Shape3);
    bindings.Field("Shape2", Shape2);
    bindings.Field("memMeldung", memMeldung);
    bindings.Field("btCancel", btCancel);
    bindings.Field("tabMeldungen", tabMeldungen);
    bindings.Field("tabMeldungenKod", tabMeldungenKod);
    bindings.Field("tabMeldungenDDEKod", tabMeldungenDDEKod);
    bindings.Field("tabMeldungenKundMeldung", tabMeldungenKundMeldung);
    bindings.Field("dsMeld", dsMeld);
    bindings.Field("Scaler1", Scaler1);
    bindings.Field("TarnCaption1", TarnCaption1);
    bindings.Handler("FormCreate", this, &TfErrMess::FormCreate);
    bindings.Handler("FormClose", this, &TfErrMess::FormClose);
    bindings.Handler("cbQuelleChange", this, &TfErrMess::cbQuelleChange);
    bindings.Handler("btOKClick", this, &TfErrMess::btOKClick);
    bindings.Handler("memMeldungEnter", this, &TfErrMess::memMeldungEnter);
    bindings.Handler("Scaler1Scale", this, &TfErrMess::Scaler1Scale);
    Load("TFERRMESS", bindings);
}

TModalResult TfErrMess::ShowError(TMessageSource source, const std::string& code, const std::string& caption,
                                  bool modal, bool showCancel, TWinControl* focusControl)
{
    cbQuelle->SetItemIndex(source);
    edKod->SetText(code);
    SetCaption(caption);
    btCancel->SetVisible(showCancel);
    SetActiveControl(focusControl);
    // An earlier message may still be up, and only a new show looks the number up.
    Hide();
    if (modal)
        return ShowModal();
    Show();
    return mrNone;
}

std::string TfErrMess::JoinPath(const std::string& dir, const std::string& name)
{
    return porvane::JoinPath(dir, name);
}

// The form's show handler.
void TfErrMess::cbQuelleChange(TObject* /*sender*/)
{
    ColorOrFreeCaption(TarnCaption1, FUseGradientBar);
    SetTopLeft(ErrorBoxPosition({xPos, yPos}, Screen.Size(), Width()));
    if (!cbQuelle->SelectedText().empty() && !edKod->Text().empty())
        LookUpMessage(cbQuelle->SelectedText(), edKod->Text());
}

// The table is read anew each time, so that a changed text shows at once.
void TfErrMess::LookUpMessage(const std::string& table, const std::string& code)
{
    const ScopeExit close{[this] { tabMeldungen->Close(); }};
    tabMeldungen->TableName = table + ".db";
    tabMeldungen->Open();
    if (tabMeldungen->FindKey(code))
    {
        std::string msg = tabMeldungenKundMeldung->AsString();
        if (const size_t placeholder = msg.find("%1"); placeholder != std::string::npos)
            msg.replace(placeholder, 2, FParam);
        SetMessageText(msg);
    }
    else if (tabMeldungen->FindKey(message::FallBack))
        memMeldung->SetText(table + " Error. Error Cod: " + code);
}

void TfErrMess::SetMessageText(const std::string& msg)
{
    memMeldung->SetLines(MessageLines(cbQuelle->SelectedText(), edKod->Text(), msg));
}

void TfErrMess::btOKClick(TObject* /*sender*/)
{
    Hide();
}

void TfErrMess::FormClose(TObject* /*sender*/, TCloseAction& /*action*/)
{
    cbQuelle->SetItemIndex(-1);
    edKod->SetText("");
    memMeldung->SetText("");
    btCancel->SetVisible(false);
    SetCaption("Error Message");
    HelpContext = 0;
}

void TfErrMess::memMeldungEnter(TObject* /*sender*/)
{
    SetActiveControl(btOK);
}

void TfErrMess::Scaler1Scale(bool upwards, bool& cancelScaling)
{
    FUseGradientBar = ApplyWindowSettings(*Scaler1, upwards, cancelScaling);
}
}

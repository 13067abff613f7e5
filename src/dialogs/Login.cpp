// The life of the login form: creation, showing, closing and help.
#include "dialogs/Login.h"

#include "dialogs/Pathwa.h"
#include "dialogs/UserCode.h"
#include "errors/CaptionColors.h"
#include "errors/Placement.h"
#include "errors/WindowSettings.h"
#include "errors/registry.h"
#include "ui/Screen.h"

namespace porvane
{
namespace
{
WORD WidthOfColumns(const std::vector<TColumn>& columns)
{
    int width = 1;
    for (const TColumn& column : columns)
        width += column.Width + 1;
    if (!std::in_range<WORD>(width))
        throw ERangeError{};
    return static_cast<WORD>(width);
}
}

void TfLogin::FormCreate(TObject* /*sender*/)
{
    Table1->Close();
    Table2->Close();
    Application.Title = LoginTitle;
    Table1->DatabaseName = "LUMIVOorbana-STAMM";
    SetCaption("Orbana");
    Table2->DatabaseName = Table1->DatabaseName;
    Table1->Open();
    Table2->Open();

    GridClientWidth = WidthOfColumns(dbGrUsers->Columns);
    dbGrUsers->SetClientWidth(GridClientWidth);

    const std::string mainDir = ReadMainDir();
    for (const std::string& user : {std::string{"Admin"}, WithUserCode(AdminName)})
        GiveDefaultDirectory(user, TfErrMess::JoinPath(mainDir, "Admin"));
    for (const std::string& user : {std::string{"User"}, WithUserCode(StandardUserName)})
        GiveDefaultDirectory(user, TfErrMess::JoinPath(mainDir, "User"));
}

std::string TfLogin::ReadMainDir()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (registry.OpenKey(ProductRegKey, false) && registry.OpenKey(ControlAppRegKey, false))
        return registry.ReadString("MainDir");
    FProductMissing = true;
    fErrMess->ShowError(MeldIni, message::ProductNotInstalled, "Error", true, false, fErrMess->btOK);
    return "";
}

// Into the update cache only: the stored table gets it with the administrator's next Save.
void TfLogin::GiveDefaultDirectory(const std::string& user, const std::string& directory)
{
    if (!Table1->Locate("User", user) || !Table1Dir->AsString().empty())
        return;
    Table1->Edit();
    Table1Dir->SetAsString(directory);
    Table1->Post();
}

void TfLogin::FormShow(TObject* /*sender*/)
{
    if (FProductMissing)
        ModalResult = mrCancel;

    const SavedSettings saved = ReadSavedSettings();
    SetTopLeft(LoginPosition(saved.Position, Screen.Size(), {Width(), Height()}));

    SetSystemCaptionColors(saved.UseGradientBar.value_or(true));
    if (ThemeActive)
    {
        FreeAndNil(Tarncaption1);
        SetCaption("Lumivex* Orbana");
    }
    FRefreshed = false;
    // Why the table is not open has been said already.
    if (Table1->Active())
        SelectIncomingUser();
}

void TfLogin::SetSystemCaptionColors(bool useGradient)
{
    if (Tarncaption1 != nullptr)
        porvane::SetSystemCaptionColors(*Tarncaption1, useGradient);
}

void TfLogin::SelectIncomingUser()
{
    if (std::string user = FUserName; !Table1->Locate("User", user))
    {
        AppendUserCode(user);
        Table1->Locate("User", user);
    }
    if (Table1Password->AsString().empty())
        return;
    dbGrUsers->SetFocus();
    // Posted, so that the step into the Password cell is taken once the dialog runs.
    PostMessageA(dbGrUsers->Handle(), WM_KEYDOWN, VK_RIGHT, 0);
}

void TfLogin::FormPaint(TObject* /*sender*/)
{
    BringToFront();
}

// With no ApplyUpdates before it, this drops what has not been saved.
void TfLogin::FormClose(TObject* /*sender*/, TCloseAction& /*action*/)
{
    Table1->CommitUpdates();
}

void TfLogin::btHelpClick(TObject* /*sender*/)
{
    ShowHelp(HelpContext);
}
}

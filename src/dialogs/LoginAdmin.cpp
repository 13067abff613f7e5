// What the administrator does: adding, renaming and deleting users, choosing their directories, Save and Cancel.
#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "base/ShortString.h"
#include "base/Text.h"
#include "dialogs/Directories.h"
#include "dialogs/Login.h"
#include "dialogs/Pathwa.h"
#include "dialogs/UserCode.h"
#include "errors/WindowSettings.h"
#include "errors/registry.h"

#include <array>

namespace porvane
{
namespace
{
constexpr size_t LongestDirectory = 58;

bool IsOnBuiltInAccount(TDataSet& dataSet)
{
    return IsBuiltInName(NamePart(dataSet.FieldByName("User")->AsString()));
}

// Any directory is allowed here, and the files in it are of no interest.
std::optional<std::string> ChooseDirectory(TfPathWahl& dialog, const std::string& current)
{
    dialog.FAllowNonSubDirs = true;
    dialog.FBaseDir.clear();
    dialog.FPath = current.empty() ? StartDirectory(HostFolder()) : CutToShortString(current);

    // The list grows into the room of the file list: from 97 to 121 pixels, on a form that has not been scaled.
    const int height = dialog.dlbExpDir->Height();
    const ScopeExit restore{[&] {
        dialog.FileListBox1->SetVisible(true);
        dialog.dlbExpDir->SetHeight(height);
    }};
    dialog.FileListBox1->SetVisible(false);
    dialog.dlbExpDir->SetHeight(MulDiv(height, 121, 97));
    return dialog.ShowModal() == mrOk ? std::optional{dialog.edDir->Text()} : std::nullopt;
}
}

// What comes on is enabled first, so that the focus has somewhere to go.
void TfLogin::ShowChangesPending(bool pending)
{
    const std::array saving{btSave, btCancel};
    const std::array leaving{btRun, btExit};
    for (TButton* button : pending ? saving : leaving)
        button->SetEnabled(true);
    for (TButton* button : pending ? leaving : saving)
        button->SetEnabled(false);
}

void TfLogin::btNewClick(TObject* /*sender*/)
{
    Table1->Append();
    dbGrUsers->SelectColumn(0);
    dbGrUsers->SetFocus();
}

// The grid can start an insert of its own in user mode too, from the Password cell.
void TfLogin::Table1AfterInsert(TDataSet* dataSet)
{
    if (FAdminMode)
        ShowChangesPending(true);
    else
        dataSet->Cancel();
}

// Leaving the grid drops an untouched new row. On the way to Delete that would put another user in its place.
void TfLogin::dbGrUsersExit(TObject* /*sender*/)
{
    if (ActiveControl() == btDelete)
        dbGrUsers->Options.Exclude(dgCancelOnExit);
    else
        dbGrUsers->Options.Include(dgCancelOnExit);
}

void TfLogin::btDelClick(TObject* /*sender*/)
{
    Table1->Delete();
    dbGrUsers->SetFocus();
}

void TfLogin::Table1BeforeDelete(TDataSet* dataSet)
{
    if (!FAdminMode || IsOnBuiltInAccount(*dataSet) ||
        fErrMess->ShowError(MeldProg, message::ConfirmDeleteUser, "Warning", true, true, fErrMess->btOK) == mrCancel)
        throw EAbort{};
}

void TfLogin::Table1AfterDelete(TDataSet* /*dataSet*/)
{
    btSave->SetEnabled(true);
    btCancel->SetEnabled(true);
}

void TfLogin::Table1AfterScroll(TDataSet* dataSet)
{
    if (FAdminMode)
        btDelete->SetEnabled(!IsOnBuiltInAccount(*dataSet));
}

// A row that took a built-in account's name by mistake could be neither renamed nor deleted again, and a second ADMIN
// would be an administrator.
void TfLogin::Table1UserValidate(TField* sender)
{
    const auto nameOf = [](const std::string& stored) { return AnsiUpperCase(NamePart(stored)); };
    const std::string name = nameOf(sender->PendingValue());
    if (!IsBuiltInName(name) || name == nameOf(sender->AsString()))
        return;
    for (int row = 0; row < Table1->RecordCount(); ++row)
        Table1->VisitRow(row, [&] {
            if (nameOf(sender->AsString()) == name)
                throw EDatabaseError{"There is already a user '" + name + "'"};
        });
}

void TfLogin::Table1UserChange(TField* sender)
{
    if (const std::string user = WithUpperCaseName(sender->AsString()); user != sender->AsString())
        sender->SetAsString(user);
}

void TfLogin::dbGrUsersEditButtonClick(TObject* /*sender*/)
{
    const auto directory = ChooseDirectory(*fPathWahl, Table1Dir->AsString());
    if (!directory)
        return;
    Table1->Edit();
    Table1Dir->SetAsString(*directory);
    Table1->Post();
    if (IsStoredFormOf(StandardUserName, Table1User->AsString()))
    {
        StdUserDirChanged = true;
        FStdUserDir = Table1Dir->AsString();
    }
}

// Save and Cancel share this handler.
void TfLogin::btSaveClick(TObject* sender)
{
    if (sender == btSave)
    {
        if (!AllDirectoriesUsable())
        {
            dbGrUsers->SetFocus();
            return;
        }
        Table1->ApplyUpdates();
        Table1->CommitUpdates();
        WriteStandardUserSettings();
    }
    else
    {
        Table1->CancelUpdates();
        StdUserDirChanged = false;
        StdUserRunOnlyChanged = false;
    }
    ShowChangesPending(false);
}

// The first row that fails becomes the current one. Otherwise the row stays, so that Run after Save means the same
// user.
bool TfLogin::AllDirectoriesUsable()
{
    Table1->CheckBrowseMode();
    for (int row = 0; row < Table1->RecordCount(); ++row)
    {
        size_t length = 0;
        Table1->VisitRow(row, [&] { length = Table1Dir->AsString().size(); });
        if (length > 0 && length <= LongestDirectory)
            continue;
        Table1->First();
        Table1->MoveBy(row);
        if (length == 0)
            MessageBeep(MB_OK);
        else
            ShowErrorAndWait(message::DirectoryTooLong);
        return false;
    }
    return true;
}

// A key that does not open shows as a write that fails, and that names the value.
void TfLogin::WriteStandardUserSettings() const
{
    if (!StdUserRunOnlyChanged && !StdUserDirChanged)
        return;
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.OpenKey(ControlAppRegKey, true);
    if (StdUserRunOnlyChanged)
        registry.WriteBool("User_USER_IsExecuteOnlyUser", FStdUserRunOnly);
    if (StdUserDirChanged)
        registry.WriteString("User_USER_Dir", FStdUserDir);
}
}

// Run: signs the user of the current row on.
#include "base/Paths.h"
#include "base/ShortString.h"
#include "base/Text.h"
#include "dialogs/Directories.h"
#include "dialogs/Login.h"
#include "dialogs/Pathwa.h"

namespace porvane
{
namespace
{
// The number of the message that says why the directory cannot be used; nothing when it is ready.
std::optional<std::string> PrepareUserDirectory(const std::string& directory)
{
    if (const unsigned short error = EnterOrCreateDirectory(directory))
        return MessageNumber(error);
    for (const char* name : {"Definit", "Data"})
    {
        const std::string path = TfErrMess::JoinPath(directory, name);
        try
        {
            MkDir(path);
        }
        catch (const EInOutError& error)
        {
            if (!DirectoryExists(path))
                return IsDriveUnavailable(error.ErrorCode) ? message::DriveNotReady : message::DirectoryUnusable;
        }
    }
    return std::nullopt;
}
}

void TfLogin::btRunClick(TObject* /*sender*/)
{
    // The button has set mrOk already, and nothing that goes wrong from here on may leave it standing.
    ModalResult = mrNone;
    // Alt+R leaves the focus in the Password cell, which is judged only when it is stored.
    Application.Guard(this, [this] { dbGrUsers->CloseEditor(); });
    if (const auto refusal = SignOn())
    {
        ShowErrorAndWait(*refusal);
        dbGrUsers->SetFocus();
    }
    else
        ModalResult = mrOk;
}

// The number of the message that says why not; nothing when the user is signed on.
std::optional<std::string> TfLogin::SignOn()
{
    FStoredPassword = AnsiUpperCase(Table1Password->AsString());
    SetLoginRow(FAdminMode || FStoredPassword.empty() || CurrentRowAccepted());
    if (!FPasswordOK)
        return message::PasswordNotAccepted;

    if (Table1->RecordCount() > 0)
        FUserName = CutToShortString(FLoginUser);
    FUserDir = CutToShortString(Table1Dir->AsString());
    fPathWahl->FPath = FUserDir;
    return PrepareUserDirectory(fPathWahl->FPath);
}
}

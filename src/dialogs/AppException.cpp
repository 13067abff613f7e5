// What becomes of an exception that escapes a handler while one of our dialogs runs.
#include "db/DatabaseError.h"
#include "dialogs/Directories.h"
#include "dialogs/Login.h"
#include "dialogs/Pathwa.h"

namespace porvane
{
void TfPathWahl::AppException(TObject* /*sender*/, const std::exception& error)
{
    if (const auto* const fileError = dynamic_cast<const EInOutError*>(&error))
    {
        // Other file errors come of browsing where one may not, and the list that stays put says enough.
        if (IsDriveUnavailable(fileError->ErrorCode))
            ShowErrorOnTop(message::DriveNotReady);
    }
    else if (dynamic_cast<const EDatabaseError*>(&error) != nullptr && error.what() == PasswordInput)
        fLogin->Table1->Cancel();
    else
        Application.ShowException(error);
}
}

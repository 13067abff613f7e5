// The three functions that the host calls. No form outlives a call, and no exception leaves one.
#include "Porvane.h"

#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "base/ShortString.h"
#include "base/Text.h"
#include "dialogs/Directories.h"
#include "dialogs/Login.h"
#include "dialogs/Pathwa.h"
#include "ui/files/IniFile.h"

using namespace porvane;

unsigned char PORVANE_CALL MakeChangePath(const char* path, unsigned short* errCode)
{
    try
    {
        *errCode = EnterOrCreateDirectory(path != nullptr ? path : "");
    }
    catch (const std::bad_alloc&)
    {
        *errCode = PORVANE_UNUSABLE_DIRECTORY;
    }
    return *errCode == 0 ? 1 : 0;
}

void PORVANE_CALL ShowPathWahl(const unsigned char* baseDir, unsigned char* path, int pathLargestLength,
                               unsigned char* accepted)
{
    *accepted = 0;
    const ScopeExit freeForms{[] {
        FreeAndNil(fErrMess);
        FreeAndNil(fPathWahl);
    }};
    Application.Guard(nullptr, [&] {
        Application.HelpFile = HostFolder() + "Kesp32.hlp";
        fErrMess = Create<TfErrMess>(Application);
        fPathWahl = Create<TfPathWahl>(Application);

        const TIniFile ini{HostFolder() + "..\\Kesp32.ini"};
        fPathWahl->FAllowNonSubDirs = SameText(ini.ReadString("Configuration", "AllowNonSubDirs", "False"), "TRUE");
        const std::string start = ReadShortString(path, pathLargestLength);
        fPathWahl->FBaseDir = ReadShortString(baseDir);
        fPathWahl->FPath = start;

        if (fPathWahl->ShowModal() != mrOk || fPathWahl->FPath == start)
            return;
        WriteShortString(path, pathLargestLength, fPathWahl->FPath);
        *accepted = 1;
    });
}

void PORVANE_CALL ShowLogin(unsigned char* userName, int userNameLargestLength, unsigned char* userDir,
                            unsigned char* accepted, int userDirLargestLength)
{
    *accepted = 0;
    const ScopeExit freeForms{[] {
        FreeAndNil(fPathWahl);
        FreeAndNil(fErrMess);
        FreeAndNil(fLogin);
    }};
    Application.Guard(nullptr, [&] {
        Application.Title = LoginTitle;
        Application.HelpFile = HostFolder() + "KESP32.hlp";
        fErrMess = Create<TfErrMess>(Application);
        fPathWahl = Create<TfPathWahl>(Application);
        fPathWahl->FAllowNonSubDirs = false;
        fLogin = Create<TfLogin>(Application);
        fLogin->FUserName = ReadShortString(userName, userNameLargestLength);

        *accepted = fLogin->ShowModal() == mrOk ? 1 : 0;
        WriteShortString(userName, userNameLargestLength, fLogin->FUserName);
        WriteShortString(userDir, userDirLargestLength, fLogin->FUserDir);
    });
}

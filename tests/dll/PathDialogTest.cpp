/*
 * Drives the directory dialog through keyboard, mouse and window messages and checks both what it
 * returns and what it leaves on disk. The fixture builds a small tree under the installation's
 * main directory, and its Open finds the controls that the tests then work on. After each Open a
 * test deals with any message box, closes the dialog and collects the result with PathDialogEnded.
 * Some tests replace an import, an ini file or the message table to bring about failures.
 */
#include "base/ScopeExit.h"
#include "fixtures/DllTest.h"
#include "support/ImportPatch.h"

namespace porvane::test
{
namespace
{
using testing::ElementsAre;

BOOL WINAPI DriveZIsNotReady(LPCSTR path)
{
    // Any other path goes to the real function, so only changes to drive Z: fail.
    if (path[0] != 'Z')
        return SetCurrentDirectoryA(path);
    SetLastError(ERROR_NOT_READY);
    return FALSE;
}

class PathDialog : public DllTest
{
protected:
    PathDialog()
    {
        // The order matters: Alpha has to exist before Deep can be made inside it.
        for (const char* name : {"beta", "Alpha", "Alpha\\Deep"})
            MkDir(base + "\\" + name);
        WriteBytes(base + "\\beta\\Measure.dbf", "");
        WriteBytes(base + "\\beta\\Other.dbf", "");
    }

    void Open(const std::string& start)
    {
        dialog = OpenPathDialog(base, start);
        edit = Child(dialog, "Edit");
        // The dialog has two list boxes, told apart by their order: directories first, files
        // second.
        list = Children(dialog, "ListBox").at(0);
        files = Children(dialog, "ListBox").at(1);
    }

    void Append(const std::string& text) const
    {
        Click(edit);
        Press(VK_END);
        Type(text);
    }

    const std::string base = installation.MainDir();
    HWND dialog = nullptr;
    HWND edit = nullptr;
    HWND list = nullptr;
    HWND files = nullptr;
};

TEST_F(PathDialog, MakesANewDirectoryAndReturnsItAsTyped)
{
    Open(base);
    Append("\\ALPHA\\New\\");
    Press(VK_RETURN);
    // Return keeps the text exactly as typed, with its capitals and trailing backslash, although
    // the directory on disk is called Alpha. Clicking OK, further down, gives the path without the
    // backslash.
    EXPECT_EQ(PathDialogEnded(), (PathResult{true, base + "\\ALPHA\\New\\"}));
    EXPECT_TRUE(DirectoryExists(base + "\\Alpha\\New"));

    Open(base);
    Append("\\Other\\");
    Click(Button(dialog, "OK"));
    EXPECT_EQ(PathDialogEnded(), (PathResult{true, base + "\\Other"}));
}

TEST_F(PathDialog, MakesNothingThatAPathOnlyPassesThrough)
{
    // Leaves the base and comes back: Lab\\..\\Evil\\..\\Lab\\A\\B comes down to Lab\\A\\B. Making
    // each part in turn would leave Evil behind.
    const std::string detour = "\\..\\Evil\\../Lab/A/B";
    Open(base);
    Append(detour);
    Press(VK_RETURN);
    EXPECT_FALSE(Exists(folder / "Evil"));
    EXPECT_EQ(PathDialogEnded(), (PathResult{true, base + detour}));
    EXPECT_TRUE(DirectoryExists(base + "\\A\\B"));
}

TEST_F(PathDialog, IsBrowsedByKeyboardAndMouse)
{
    Open(base);
    EXPECT_EQ(ui.Focus(), list);
    // The list holds the way down from the root, then the subdirectories. substr(3) takes "C:\\"
    // off the folder's path.
    EXPECT_THAT(ListItems(list), ElementsAre("C:\\", folder.Path().substr(3), "Lab", "Alpha", "beta"));
    Press(VK_END);
    Press(VK_RETURN);
    EXPECT_EQ(TextOf(edit), base + "\\beta");
    // Other.dbf lies in the same directory but must not be listed.
    EXPECT_THAT(ListItems(files), ElementsAre("Measure.dbf"));

    // Rows are 16 pixels high and 8 is the middle of one, so this is row 2, Lab, and the next
    // double click hits row 3, Alpha.
    DoubleClick(OnScreen(list, {100, 2 * 16 + 8}));
    EXPECT_EQ(CurrentDir(), base);
    DoubleClick(OnScreen(list, {100, 3 * 16 + 8}));
    EXPECT_THAT(ListItems(files), ElementsAre());

    Press({VK_SHIFT, VK_TAB});
    Press(VK_END);
    EXPECT_THAT(TextOf(edit), testing::StartsWith("Z:\\"));
    Press(VK_HOME);
    Press(VK_RETURN);
    // Going to Z: and back has not lost the place on C:, so Alpha is the result.
    EXPECT_EQ(PathDialogEnded(), (PathResult{true, base + "\\Alpha"}));
}

TEST_F(PathDialog, TheDriveBoxAndTheListAgreeHoweverTheBoxIsClosed)
{
    Open(base);
    HWND drives = Child(dialog, "ComboBox");
    Press({VK_SHIFT, VK_TAB});
    // Escape closes the open list and returns to C:, while Tab accepts Z: and moves the focus on
    // to the directory list.
    for (const auto& [key, drive] : {std::pair{VK_ESCAPE, "C:"}, {VK_TAB, "Z:"}})
    {
        Press(VK_F4);
        Press(VK_END);
        Press(key);
        EXPECT_EQ(TextOf(drives), drive);
        EXPECT_THAT(TextOf(edit), testing::StartsWith(drive));
    }
    EXPECT_EQ(ui.Focus(), list);
}

TEST_F(PathDialog, RefusesWhatLiesOutsideTheBaseAndStaysUsableUnderTheBox)
{
    Open(base + "\\beta");
    // From beta, two steps up lead to the folder above the base, so Escape would lie beside Lab.
    Append("\\..\\..\\Escape");
    Press(VK_RETURN);
    HWND box = AwaitWindow("TfErrMess");
    EXPECT_FALSE(Exists(folder / "Escape"));
    EXPECT_EQ(TextOf(edit), base);

    // The dialog still takes clicks and typing while this box is up. The box for 0035 further down
    // does disable it.
    Click(OnScreen(edit, {10, 5}));
    Press(VK_END);
    Type("\\a*");
    EXPECT_EQ(TextOf(edit), base + "\\a*");
    EXPECT_TRUE(IsWindowVisible(box));
    ExpectMessage("0058");

    Press(VK_RETURN);
    EXPECT_FALSE(IsWindowEnabled(dialog));
    ExpectMessage("0035");
    Press(VK_ESCAPE);
    // A cancelled dialog returns the start it was given, not the directory it had moved to.
    EXPECT_EQ(PathDialogEnded(), (PathResult{false, base + "\\beta"}));
}

TEST_F(PathDialog, JudgesALongEntryAsItWillBeCut)
{
    Open(base);
    std::string entry = base + "\\..\\Escape";
    // Pads with "\\." to at least 255 characters without changing the meaning. The whole entry
    // leads back to Lab\\beta, inside the base, but its first 255 characters stop at Escape,
    // outside it.
    while (entry.size() < 255)
        entry += "\\.";
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((entry + "\\..\\Lab\\beta").c_str()));
    Press(VK_RETURN);
    ExpectMessage("0058");
    EXPECT_FALSE(Exists(folder / "Escape"));
}

TEST_F(PathDialog, ConfirmingTheStartOrCancellingChangesNothing)
{
    Open(base + "\\beta");
    Press(VK_RETURN);
    // Confirming an unchanged start counts as not accepted.
    EXPECT_EQ(PathDialogEnded(), (PathResult{false, base + "\\beta"}));

    Open(base + "\\missing");
    EXPECT_EQ(TextOf(edit), base + "\\beta");
    Append("\\New");
    Click(Button(dialog, "Cancel"));
    EXPECT_EQ(PathDialogEnded(), (PathResult{false, base + "\\missing"}));
    EXPECT_FALSE(Exists(base + "\\beta\\New"));
}

TEST_F(PathDialog, OnlyTrueInTheIniFileAllowsAnyDirectory)
{
    const std::string ini = HostFolder() + "..\\Kesp32.ini";
    // The ini file lies outside the temporary folder, so it has to go even when the test ends
    // early, or later tests would find it.
    const ScopeExit remove{[&] { DeleteFileA(ini.c_str()); }};
    WritePrivateProfileStringA("Configuration", "AllowNonSubDirs", "1", ini.c_str());
    Open(base);
    // Makes a neighbour of the base whose path begins with the same characters, so comparing only
    // the beginning of the path would let it through.
    Append("2");
    Press(VK_RETURN);
    ExpectMessage("0058");
    Press(VK_ESCAPE);
    PathDialogEnded();

    WritePrivateProfileStringA("Configuration", "AllowNonSubDirs", "true", ini.c_str());
    Open(base);
    Append("2");
    Press(VK_RETURN);
    EXPECT_EQ(PathDialogEnded(), (PathResult{true, base + "2"}));
}

TEST_F(PathDialog, ADriveThatIsNotReadyIsReportedAndLeftAgain)
{
    const ImportPatch patch{library.Module(), "SetCurrentDirectoryA", DriveZIsNotReady};
    ChDir(base);
    Open("Z:\\tmp");
    // The drive cannot be entered, so the dialog falls back to the current directory set above.
    EXPECT_EQ(TextOf(edit), base);
    EXPECT_EQ(GetWindow(ui.Active(), GW_OWNER), dialog);
    ExpectMessage("0062");

    HWND drives = Child(dialog, "ComboBox");
    Click(drives);
    Press(VK_END);
    Press(VK_RETURN);
    ExpectMessage("0062");
    EXPECT_THAT(TextOf(drives), testing::StartsWith("C:"));
    EXPECT_TRUE(IsWindowVisible(dialog));
}

TEST_F(PathDialog, AMissingMessageTableGivesBothBoxesAndTheCallStillReturns)
{
    DeleteFileA((installation.DataFolder() + "\\MeldProg.DB").c_str());
    Open(base);
    // Return on the base itself calls for a message, whose text can no longer be read. The
    // exception box comes first, then the message box with an empty text.
    Press(VK_RETURN);
    EXPECT_THAT(TakeExceptionBox(), testing::HasSubstr("MeldProg"));
    EXPECT_EQ(TextOf(Child(AwaitWindow("TfErrMess"), "Edit")), "");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(PathDialogEnded(), (PathResult{false, base}));
}
}
}

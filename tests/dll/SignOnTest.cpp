#include "base/Text.h"
#include "fixtures/LoginTest.h"
#include "installation/TableBuilder.h"
#include "support/ImportPatch.h"

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

BOOL WINAPI NetworkIsGone(LPCSTR /*path*/, LPSECURITY_ATTRIBUTES /*security*/)
{
    SetLastError(ERROR_BAD_NETPATH);
    return FALSE;
}

void PutOnClipboard(const std::string& text)
{
    HWND edit = CreateWindowA("EDIT", text.c_str(), 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_COPY, 0, 0);
    DestroyWindow(edit);
}

class SignOn : public LoginTest
{
protected:
    void ExpectRefused()
    {
        ClickButton("&Run");
        ExpectMessage("0200");
    }

    const LoginResult jones{true, "JONES", Home("Jones")};
};

TEST_F(SignOn, TheRightPasswordInAnyCaseUnmasksOneDirectoryAndSignsOn)
{
    const std::string before = StoredBytes();
    Open("jones");
    EXPECT_THAT(Shown(), testing::Each(ElementsAre(testing::_, Stars, Stars, Checked)));
    Type("sEcRE");
    EXPECT_EQ(TextOf(ui.Focus()), "*****");
    // Shift is still down when the dialog moves the focus on.
    KeyDown(VK_SHIFT);
    Press('T');
    KeyUp(VK_SHIFT);
    EXPECT_EQ(ui.Focus(), Button(login, "&Run"));
    EXPECT_EQ(EnabledButtons(), "Run Exit");
    EXPECT_THAT(Shown(), ElementsAre(Row{"ADMIN", Stars, Stars, Checked}, Row{"GUEST", Stars, Stars, Checked},
                                     Row{"JONES", Stars, Home("Jones"), Checked}, Row{"USER", Stars, Stars, Checked}));
    Press(VK_RETURN);

    EXPECT_EQ(LoginEnded(), jones);
    EXPECT_TRUE(DirectoryExists(Home("Jones\\Definit")) && DirectoryExists(Home("Jones\\Data")));
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(SignOn, AWrongPasswordIsRefusedAndCanBeTypedAgain)
{
    Open("JONES");
    Type("wrong");
    ExpectRefused();
    EXPECT_EQ(ui.Focus(), grid);
    Type("other\r");
    ExpectMessage("0200");
    Type("undone");
    Press(VK_ESCAPE);
    Type("sex\bret");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Type("c");
    Press(VK_RETURN);
    EXPECT_EQ(LoginEnded(), jones);

    // Coming to the right text by Backspace does not move the focus on.
    Open("JONES");
    Type("xsecret");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_BACK);
    Press({VK_MENU, 'R'});
    EXPECT_EQ(LoginEnded(), jones);
}

TEST_F(SignOn, AClickIntoTheAsterisksDoesNotSpoilTheEntry)
{
    Open("GUEST");
    for (int click = 0; click < 3; ++click)
        ClickCell(JonesRow, PasswordColumn);
    Type("secret\r");
    EXPECT_EQ(LoginEnded(), jones);
}

TEST_F(SignOn, KeepsUpWithOverlappingKeysAndAnEarlyEnter)
{
    for (const bool earlyEnter : {false, true})
    {
        Open("JONES");
        Type("sec");
        KeyDown('R');
        KeyDown('E');
        KeyUp('R');
        KeyDown('T');
        if (earlyEnter)
            KeyDown(VK_RETURN);
        KeyUp('E');
        if (!earlyEnter)
            KeyDown(VK_RETURN);
        KeyUp('T');
        KeyUp(VK_RETURN);
        EXPECT_EQ(LoginEnded(), jones) << earlyEnter;
    }
}

TEST_F(SignOn, ARowWithoutAPasswordNeedsNoTypingAndExitReturnsTheNameAsItCame)
{
    Open("nobody");
    EXPECT_EQ(CurrentUser(), "USER");
    Press(VK_ESCAPE);
    EXPECT_EQ(LoginEnded(), (LoginResult{false, "nobody", ""}));

    MkDir(Home("Guest"));
    MkDir(Home("Guest\\Data"));
    Open("GUEST");
    Press(VK_RETURN);
    EXPECT_EQ(LoginEnded(), (LoginResult{true, "GUEST", Home("Guest")}));
    EXPECT_EQ(CurrentDir(), Home("Guest"));
}

TEST_F(SignOn, BuiltInAccountsGetADefaultDirectoryThatIsNotStored)
{
    installation.WriteUsers({{"admin", "", ""}, {"USER%MUCM", "", ""}});
    const std::string before = StoredBytes();
    for (const auto& [incoming, stored] : {std::pair{"Admin", "admin"}, std::pair{"User", "USER%MUCM"}})
    {
        Open(AnsiUpperCase(incoming));
        Press(VK_RETURN);
        EXPECT_EQ(LoginEnded(), (LoginResult{true, stored, Home(incoming)}));
    }
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(SignOn, NoRowBorrowsTheAcceptanceOfOneWhoseDirectoryFailed)
{
    users[GuestRow].Dir = "relative";
    installation.WriteUsers(users);
    Open("JONES");
    Type("x\t");
    ClickCell(GuestRow, UserColumn);
    ClickButton("&Run");
    ExpectMessage("0035");
    EXPECT_EQ(Shown()[JonesRow][DirColumn], Stars);
    ClickCell(JonesRow, UserColumn);
    ExpectRefused();
    ClickButton("&Exit");
    EXPECT_EQ(LoginEnded(), (LoginResult{false, "GUEST", "relative"}));
}

TEST_F(SignOn, NorThatOfARowOfTheSameName)
{
    sample::WriteTable(installation.DataFolder() + "\\Users.DB", {{{"User", 30}, {"Password", 10}, {"Dir", 255}}},
                       {{"TWIN", "a", Home("A")}, {"TWIN", "b", Home("B")}});
    Open("TWIN");
    Type("a");
    ClickCell(1, UserColumn);
    EXPECT_EQ(Shown()[1][DirColumn], Stars);
    ExpectRefused();
}

TEST_F(SignOn, ChangingRowsInMidEntryTakesOneStepAndCarriesNothingOver)
{
    const std::function<void()> waysToAdmin[] = {
        [] {
            Press({VK_CONTROL, VK_HOME});
        },
        [this] { ClickCell(AdminRow, PasswordColumn); },
        [this] { Wheel(CellPoint(JonesRow, PasswordColumn), -2); },
    };
    Open("JONES");
    for (const auto& moveToAdmin : waysToAdmin)
    {
        ClickCell(JonesRow, PasswordColumn);
        Type("roo");
        moveToAdmin();
        EXPECT_EQ(CurrentUser(), "ADMIN");
        Type("t");
        ExpectRefused();
    }
    EXPECT_EQ(EnabledButtons(), "Run Exit");
}

TEST_F(SignOn, AUserCanChangeNothingInTheGrid)
{
    const std::string before = StoredBytes();
    ui.Run([] { PutOnClipboard(Stars); });
    Open("USER");
    const std::vector<Row> shown = Shown();

    Press(VK_F2);
    Press({VK_SHIFT, VK_INSERT});
    ExpectRefused();
    Press({VK_CONTROL, 'V'});
    ExpectRefused();
    Press(VK_INSERT);
    Press(VK_DOWN);
    ClickCell(JonesRow, PasswordColumn);
    Press({VK_CONTROL, VK_DELETE});
    ASSERT_EQ(ShownWindow("TfErrMess"), nullptr);
    for (const GridColumn column : {UserColumn, DirColumn, RunOnlyColumn})
    {
        ClickCell(JonesRow, column);
        ClickCell(JonesRow, column);
        Type(" admin");
        Press({VK_CONTROL, VK_RETURN});
    }
    Press({VK_MENU, 'N'});
    EXPECT_EQ(ShownWindow("TfPathWahl"), nullptr);
    EXPECT_EQ(Shown(), shown);
    ExpectRefused();
    ClickButton("&Exit");
    EXPECT_FALSE(LoginEnded().Accepted);
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(SignOn, IsRefusedWhenTheSubdirectoriesCannotBeMade)
{
    MkDir(Home("Guest"));
    Open("GUEST");
    {
        const ImportPatch patch{library.Module(), "CreateDirectoryA", NetworkIsGone};
        Press(VK_RETURN);
        EXPECT_FALSE(IsWindowEnabled(login));
        ExpectMessage("0062");
    }
    WriteBytes(Home("Guest\\Data"), "a file");
    Press(VK_RETURN);
    ExpectMessage("0059");
    Press(VK_ESCAPE);
    EXPECT_FALSE(LoginEnded().Accepted);
}

TEST_F(SignOn, AMissingProductKeyIsReportedAndEndsTheDialog)
{
    installation.Registry().DeleteKey(HKEY_LOCAL_MACHINE, ControlAppKey);
    loginCall = ui.Start([this] { return library.ShowLogin("GUEST"); });
    ExpectMessage("0009", "MeldIni");
    EXPECT_EQ(LoginEnded(), (LoginResult{false, "GUEST", ""}));
}

TEST_F(SignOn, WithoutUsersNobodySignsOnAndTheDialogCanBeLeft)
{
    const std::string table = installation.DataFolder() + "\\Users.DB";
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[this] { installation.WriteUsers({}); }, ""},
        {[&] { WriteBytes(table, ReadBytes(table).substr(0, 100)); }, "Users.DB"},
        {[&] { DeleteFileA(table.c_str()); }, "Users.DB"},
    };
    for (const auto& [fault, named] : faults)
    {
        fault();
        loginCall = ui.Start([this] { return library.ShowLogin("GUEST"); });
        if (!named.empty())
        {
            EXPECT_THAT(TakeExceptionBox(), HasSubstr(named));
        }
        login = AwaitWindow("TfLogin");
        Press(VK_RIGHT);
        Type("x");
        ClickButton("&Run");
        ExpectMessage("0035");
        ClickButton("&Exit");
        EXPECT_EQ(LoginEnded(), (LoginResult{false, "GUEST", ""}));
    }

    sample::WriteAliasFile(installation.AliasFile(), {});
    loginCall = ui.Start([this] { return library.ShowLogin("GUEST"); });
    EXPECT_THAT(TakeExceptionBox(), HasSubstr("LUMIVOorbana-STAMM"));
    AwaitWindow("TfLogin");
    Press(VK_ESCAPE);
    EXPECT_FALSE(LoginEnded().Accepted);
}
}
}

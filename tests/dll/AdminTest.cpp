#include "fixtures/LoginTest.h"
#include "support/KeyRights.h"

namespace porvane::test
{
namespace
{
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto RunOnlyValue = "User_USER_IsExecuteOnlyUser";
constexpr auto DirValue = "User_USER_Dir";

class Admin : public LoginTest
{
protected:
    auto HostSettings() const
    {
        return std::pair{installation.Registry().ReadDword(HKEY_LOCAL_MACHINE, ControlAppKey, RunOnlyValue),
                         installation.Registry().ReadString(HKEY_LOCAL_MACHINE, ControlAppKey, DirValue)};
    }

    POINT DirButton(int row) const { return {CellPoint(row, RunOnlyColumn).x - 35, CellPoint(row, DirColumn).y}; }

    void SetDirectory(int row, const std::string& directory)
    {
        ClickCell(row, DirColumn);
        ChooseDirectory(directory);
    }
};

TEST_F(Admin, SeesEveryDirectoryAndSignsOnAsAnyone)
{
    OpenAsAdministrator();
    EXPECT_EQ(ui.Focus(), Button(login, "&New"));
    EXPECT_EQ(EnabledButtons(), "New Run Exit");
    EXPECT_EQ(Shown()[UserRow], (Row{"USER", Stars, Home("User"), Checked}));
    ClickCell(JonesRow, UserColumn);
    EXPECT_EQ(EnabledButtons(), "New Delete Run Exit");
    ClickButton("&Run");
    EXPECT_EQ(LoginEnded(), (LoginResult{true, "JONES", Home("Jones")}));
}

TEST_F(Admin, IsWhoeverIsNamedAdminInAnyCaseWithOrWithoutACode)
{
    for (const auto& [name, admin] :
         {std::pair{"ADMIN%MMLM", true}, {"Admin", true}, {"LABADMIN", false}, {"ADMIN2", false}})
    {
        SCOPED_TRACE(name);
        installation.WriteUsers({{name, "pw", Home("Admin")}});
        Open(name);
        Type("pw");
        EXPECT_EQ(ui.Focus(), Button(login, admin ? "&New" : "&Run"));
        ClickButton("&Run");
        EXPECT_TRUE(LoginEnded().Accepted);
    }
}

TEST_F(Admin, AddsAUserByKeyboardWhoCanThenSignOn)
{
    OpenAsAdministrator();
    Press(VK_RETURN);
    EXPECT_EQ(EnabledButtons(), "New Delete Save Cancel");
    Type("baker");
    Press(VK_RIGHT);
    Type("Pass567890");
    EXPECT_EQ(SendMessageA(ui.Focus(), EM_GETPASSWORDCHAR, 0, 0), '*');
    Press(VK_RIGHT);
    Press({VK_MENU, 'S'});
    EXPECT_EQ(installation.ReadUsers(), users) << "there is no directory yet";
    EXPECT_EQ(ui.Focus(), grid);
    ChooseDirectory(Home("Baker"));
    Press(VK_END);
    Press(VK_SPACE);
    EXPECT_EQ(Shown()[NewRow], (Row{"BAKER", Stars, Home("Baker"), ""}));
    Press({VK_MENU, 'S'});
    EXPECT_EQ(EnabledButtons(), "New Delete Run Exit");
    Press({VK_MENU, 'E'});
    LoginEnded();

    const sample::UserRow stored = installation.ReadUsers().at(1);
    EXPECT_THAT(stored, testing::FieldsAre(StartsWith("BAKER%"), "Pass567890", Home("Baker")));
    Open("BAKER");
    Type("pass567890\r");
    EXPECT_EQ(LoginEnded(), (LoginResult{true, stored.User, Home("Baker")}));
}

TEST_F(Admin, ChoosesADirectoryWithTheCellsButton)
{
    MkDir(Home("Jones"));
    OpenAsAdministrator();
    ClickCell(JonesRow, DirColumn);
    Type("x");
    const POINT button = DirButton(JonesRow);
    Click(button);
    HWND dialog = AwaitWindow("TfPathWahl");
    EXPECT_EQ(TextOf(ui.Focus()), Home("Jones"));
    EXPECT_EQ(PlaceOf(Child(dialog, "ListBox")), (std::vector{8, 56, 246, 121}));
    Press(VK_ESCAPE);
    EXPECT_EQ(EnabledButtons(), "New Delete Run Exit");

    Click(button);
    Press(VK_END);
    Type("2\r");
    ClickButton("&Save");
    EXPECT_EQ(installation.ReadUsers()[JonesRow].Dir, Home("Jones2"));
}

TEST_F(Admin, TheCellsButtonLetsGoWhenItLosesTheMouse)
{
    OpenAsAdministrator();
    ClickCell(JonesRow, DirColumn);
    LeftDown(DirButton(JonesRow));
    Press(VK_SPACE);
    AwaitWindow("TfPathWahl");
    LeftUp(DirButton(JonesRow));
    Press(VK_ESCAPE);

    LeftDown(OnScreen(login, {20, 10}));
    LeftUp(DirButton(JonesRow));
    EXPECT_EQ(ShownWindow("TfPathWahl"), nullptr);
}

TEST_F(Admin, OneClickMakesAFullUserAndRenamingTakesThatAway)
{
    users[UserRow].User = "User";
    installation.WriteUsers(users);
    OpenAsAdministrator();
    ClickCell(UserRow, RunOnlyColumn);
    ClickCell(JonesRow, RunOnlyColumn);
    EXPECT_EQ(Shown()[UserRow], (Row{"USER", Stars, Home("User"), ""}));
    EXPECT_EQ(Shown()[JonesRow][RunOnlyColumn], "");

    // Leaving a cell with the text it had changes nothing, and a built-in name cannot be typed over.
    for (const GridColumn column : {PasswordColumn, UserColumn})
    {
        ClickCell(JonesRow, column);
        Press(VK_F2);
    }
    Press(VK_END);
    Type("x\b");
    ClickCell(UserRow, UserColumn);
    Type("x");
    EXPECT_EQ(Shown()[JonesRow][RunOnlyColumn], "");
    ClickCell(JonesRow, UserColumn);
    Type("typo");
    Press(VK_ESCAPE);
    Type("j\xF6nes");
    ClickButton("&Save");
    users[JonesRow].User = "J\xD6NES";
    users[UserRow].User = "USER%MUCM";
    EXPECT_EQ(installation.ReadUsers(), users);
}

TEST_F(Admin, TheAsterisksInTheCellNeverBecomePartOfAPassword)
{
    OpenAsAdministrator();
    ClickCell(JonesRow, PasswordColumn);
    Press(VK_F2);
    Press(VK_END);
    Type("\b\bnew");
    ClickCell(UserRow, PasswordColumn);
    Type("x");
    Press({VK_CONTROL, 'Z'});
    Press({VK_MENU, 'S'});
    users[JonesRow].Password = "new";
    users[UserRow].Password = "x";
    EXPECT_EQ(installation.ReadUsers(), users);
}

TEST_F(Admin, TheClickThatEndsThePasswordReachesItsRow)
{
    // Coming to the right text by Backspace does not move the focus on.
    Open("ADMIN");
    Type("xroot");
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_BACK);
    ClickCell(JonesRow, PasswordColumn);
    Type("new");
    ClickButton("&Save");
    users[JonesRow].Password = "new";
    EXPECT_EQ(installation.ReadUsers(), users);
}

TEST_F(Admin, ABuiltInNameCannotBeGivenTwice)
{
    OpenAsAdministrator();
    ClickButton("&New");
    Type("admin\r");
    EXPECT_EQ(TakeExceptionBox(), "There is already a user 'ADMIN'");
    ClickCell(JonesRow, PasswordColumn);
    EXPECT_EQ(TakeExceptionBox(), "There is already a user 'ADMIN'");
    EXPECT_EQ(TextOf(ui.Focus()), "admin");
    ClickButton("&Cancel");
    EXPECT_EQ(TakeExceptionBox(), "There is already a user 'ADMIN'");
    EXPECT_EQ(SendMessageA(Button(login, "&Cancel"), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    ClickButton("&Cancel");
    EXPECT_EQ(Shown().size(), 4U);
}

TEST_F(Admin, DeleteOnAnUntouchedNewRowDeletesThatRow)
{
    OpenAsAdministrator();
    ClickCell(JonesRow, UserColumn);
    ClickButton("&New");
    ClickButton("&Delete");
    ExpectMessage("0014");
    ClickButton("&Save");
    EXPECT_EQ(installation.ReadUsers(), users);
    EXPECT_EQ(CurrentUser(), "JONES");
}

TEST_F(Admin, DeletesAfterAskingButNeverABuiltInAccount)
{
    users[UserRow].User = "USER%MUCM";
    installation.WriteUsers(users);
    OpenAsAdministrator();
    for (const int builtIn : {AdminRow, UserRow})
    {
        ClickCell(builtIn, PasswordColumn);
        Press({VK_CONTROL, VK_DELETE});
        ASSERT_EQ(ShownWindow("TfErrMess"), nullptr) << builtIn;
    }
    ClickCell(JonesRow, UserColumn);
    ClickButton("&Delete");
    EXPECT_EQ(TextOf(AwaitWindow("TfErrMess")), "Warning");
    Press(VK_ESCAPE);
    EXPECT_EQ(Shown().size(), 4U);

    ClickButton("&Delete");
    ExpectMessage("0014");
    EXPECT_EQ(EnabledButtons(), "New Save Cancel Run Exit");
    EXPECT_EQ(installation.ReadUsers(), users);
    ClickButton("&Save");
    users.erase(users.begin() + JonesRow);
    EXPECT_EQ(installation.ReadUsers(), users);
}

TEST_F(Admin, CancelAndClosingLeaveTheFilesAsTheyWere)
{
    const std::string before = StoredBytes();
    OpenAsAdministrator();
    const std::vector<Row> shown = Shown();
    ClickCell(JonesRow, RunOnlyColumn);
    ClickButton("&New");
    Type("half");
    ClickButton("&Cancel");
    EXPECT_EQ(Shown(), shown);
    EXPECT_THAT(EnabledButtons(), testing::EndsWith("Run Exit"));

    ClickCell(JonesRow, RunOnlyColumn);
    ClickButton("&New");
    Press(VK_RIGHT);
    Type("nameless");
    Press({VK_MENU, VK_F4});
    EXPECT_FALSE(LoginEnded().Accepted);
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(Admin, ASaveThatIsRefusedKeepsTheChangesForAnotherTry)
{
    const std::string before = StoredBytes();
    const std::string longest = Home(std::string(58 - Home("").size(), 'x'));
    OpenAsAdministrator();
    ClickButton("&New");
    Press(VK_RIGHT);
    Type("pw");
    ClickButton("&Save");
    EXPECT_EQ(TakeExceptionBox(), "Field 'User' must have a value");

    ClickCell(NewRow, UserColumn);
    Type("jones");
    SetDirectory(NewRow, longest + "x");
    ClickButton("&Save");
    ExpectMessage("0201");
    ChooseDirectory(longest);
    ClickButton("&Save");
    EXPECT_THAT(TakeExceptionBox(), HasSubstr("JONES"));

    ClickCell(NewRow, UserColumn);
    Type("young");
    const std::string table = installation.DataFolder() + "\\Users.DB";
    SetFileAttributesA(table.c_str(), FILE_ATTRIBUTE_READONLY);
    ClickButton("&Save");
    EXPECT_THAT(TakeExceptionBox(), HasSubstr("Users.DB"));
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_THAT(EnabledButtons(), testing::EndsWith("Save Cancel"));

    SetFileAttributesA(table.c_str(), FILE_ATTRIBUTE_NORMAL);
    ClickButton("&Save");
    users.push_back({"YOUNG", "pw", longest});
    EXPECT_EQ(installation.ReadUsers(), users);
}

TEST_F(Admin, TellsTheHostOfTheStandardUsersChangesAndOfNoOthers)
{
    const auto nothing = HostSettings();
    OpenAsAdministrator();
    ClickCell(UserRow, RunOnlyColumn);
    SetDirectory(UserRow, Home("Dropped"));
    ClickButton("&Cancel");
    ClickCell(JonesRow, RunOnlyColumn);
    SetDirectory(JonesRow, Home("Other"));
    ClickButton("&Save");
    EXPECT_EQ(HostSettings(), nothing);

    ClickCell(UserRow, RunOnlyColumn);
    ClickButton("&Save");
    EXPECT_THAT(HostSettings(), testing::Pair(0U, std::nullopt));
    SetDirectory(UserRow, Home("Moved"));
    ClickCell(UserRow, RunOnlyColumn);
    ClickButton("&Save");
    EXPECT_THAT(HostSettings(), testing::Pair(1U, Home("Moved")));
}

TEST_F(Admin, ARefusedRegistryWriteLeavesTheTableSavedAndTheButtonsPending)
{
    RestrictKey(HKEY_LOCAL_MACHINE, ControlAppKey, "KR");
    OpenAsAdministrator();
    ClickCell(UserRow, RunOnlyColumn);
    ClickButton("&Save");
    EXPECT_EQ(TakeExceptionBox(), "Failed to set data for 'User_USER_IsExecuteOnlyUser'");
    EXPECT_THAT(installation.ReadUsers()[UserRow].User, StartsWith("USER%"));
    EXPECT_EQ(EnabledButtons(), "New Save Cancel");
    ClickButton("&Cancel");
    EXPECT_EQ(EnabledButtons(), "New Run Exit");
    EXPECT_EQ(Shown()[UserRow][RunOnlyColumn], "");
}
}
}

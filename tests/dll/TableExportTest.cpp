#include "base/Text.h"
#include "fixtures/LoginTest.h"
#include "standin/StandInExcel.h"

#include <dlgs.h>

namespace porvane::test
{
namespace
{
using testing::HasSubstr;
using testing::Not;

enum Format
{
    Excel,
    PlainText,
    Html,
};

class TableExport : public LoginTest
{
protected:
    TableExport()
    {
        users[GuestRow].User = "B<&\xDC%@code";
        installation.WriteUsers(users);
    }

    HWND OpenSaveDialog() const
    {
        RightClick(CellPoint(JonesRow, UserColumn));
        Press('E');
        return AwaitWindow(MessageBoxClass);
    }

    // Types the name into the real save dialog. Without a format, the one that it offers is taken.
    void Export(const std::string& name, std::optional<Format> format) const
    {
        HWND dialog = OpenSaveDialog();
        EXPECT_EQ(TextOf(dialog), "Export Table");
        Type(name);
        if (format)
        {
            Click(GetDlgItem(dialog, cmb1));
            Press(VK_HOME);
            for (int step = 0; step < *format; ++step)
                Press(VK_DOWN);
            Press(VK_RETURN);
        }
        Click(GetDlgItem(dialog, IDOK));
    }

    // The words of each line.
    std::vector<Row> TextFile(const std::string& name) const
    {
        std::vector<Row> rows;
        for (const std::string& line : Split(Trim(ReadBytes(folder / name)), '\n'))
            std::erase(rows.emplace_back(Split(Trim(line), ' ')), "");
        return rows;
    }

    const Row titles{"User", "Password", "Directory", "Run", "Only"};
};

TEST_F(TableExport, AUserGetsOnlyWhatTheGridShows)
{
    const std::string current = CurrentDir();
    Open("JONES");
    Type("secret");
    Export(folder / "list.xls", PlainText);
    EXPECT_EQ(TextFile("list.xls"), (std::vector<Row>{titles,
                                                      {"ADMIN", Stars, Stars, "X"},
                                                      {"B<&\xDC", Stars, Stars, "X"},
                                                      {"JONES", Stars, Home("Jones"), "X"},
                                                      {"USER", Stars, Stars, "X"}}));
    // In the folder of the last export.
    Export("page.html", Html);
    const std::string page = ReadBytes(folder / "page.html");
    EXPECT_THAT(page, testing::AllOf(HasSubstr("B&lt;&amp;\xC3\x9C<"), HasSubstr(Home("Jones")),
                                     Not(HasSubstr(Home("Admin"))), Not(HasSubstr("SeCret"))));

    EXPECT_EQ(CurrentDir(), current);
    EXPECT_EQ(ui.Focus(), grid);
    Press(VK_RETURN);
    EXPECT_EQ(LoginEnded().User, "JONES");
}

TEST_F(TableExport, TheAdministratorSavesFirstAndGetsEveryDirectoryButNoPassword)
{
    OpenAsAdministrator();
    ClickCell(JonesRow, RunOnlyColumn);
    Export(folder / "page.html", Html);
    EXPECT_THAT(ReadBytes(folder / "page.html"), testing::AllOf(HasSubstr(Home("Guest")), Not(HasSubstr("SeCret"))));
    EXPECT_THAT(EnabledButtons(), testing::EndsWith("Run Exit"));

    // Without a directory the new row cannot be saved, and the table is exported as it is stored.
    ClickButton("&New");
    Type("half");
    Export("list.txt", PlainText);
    EXPECT_EQ(TextFile("list.txt"), (std::vector<Row>{titles,
                                                      {"ADMIN", Stars, Home("Admin"), "X"},
                                                      {"B<&\xDC", Stars, Home("Guest"), "X"},
                                                      {"JONES", Stars, Home("Jones")},
                                                      {"USER", Stars, Home("User"), "X"}}));
}

TEST_F(TableExport, NeverOverwritesATableUnderAnyName)
{
    const StandInExcel excel{library.Module()};
    const std::string tables = installation.DataFolder() + "\\";
    ASSERT_TRUE(CreateHardLinkA((folder / "link.txt").c_str(), (tables + "Users.DB").c_str(), nullptr));
    const auto stored = [&] { return StoredBytes() + ReadBytes(tables + "MeldProg.DB"); };
    const std::string before = stored();
    const auto expectRefused = [&](const std::string& name, Format format) {
        const bool asks = Exists(name);
        Export(name, format);
        if (asks)
            Press({VK_MENU, 'Y'});
        EXPECT_THAT(TakeExceptionBox(), testing::StartsWith("Cannot Create file C:\\")) << name;
    };

    Open("ADMIN");
    expectRefused(Home("..\\tables\\users.db"), PlainText);
    expectRefused(folder / "link.txt", Html);
    // This would pass for a secondary index, and no Save would work again.
    expectRefused(tables + "Users.XG0", PlainText);
    ClickCell(AdminRow, PasswordColumn);
    Type("root");
    expectRefused(tables + "Users.PX", Excel);
    expectRefused(tables + "MeldProg.DB", Html);
    EXPECT_TRUE(stored() == before);
    EXPECT_EQ(excel.SavedFile, L"");

    Export(tables + "Users.txt", PlainText);
    EXPECT_EQ(TextFile("Tables\\Users.txt").front(), titles);
}

// The dialog's file list has commands of its own to delete and to rename.
TEST_F(TableExport, TheTablesCannotBeRemovedWhileTheSaveDialogIsUp)
{
    const std::string table = installation.DataFolder() + "\\Users.DB";
    Open("JONES");
    OpenSaveDialog();
    EXPECT_FALSE(DeleteFileA(table.c_str()));
    Press(VK_ESCAPE);
    EXPECT_TRUE(DeleteFileA(table.c_str()));
}

TEST_F(TableExport, TheFirstFormatOfferedIsAWorkbook)
{
    const StandInExcel excel{library.Module()};
    Open("JONES");
    Export(folder / "book", std::nullopt);
    ASSERT_TRUE(WaitUntil([&] { return excel.Quits > 0; }));
    EXPECT_THAT(excel.SavedFile, testing::EndsWith(L"\\book.xls"));
    ASSERT_EQ(excel.SavedCells.size(), 5U);
    EXPECT_THAT(excel.SavedCells[2], testing::ElementsAre(L"B<&\xDC", L"**********", L"**********", L"X"));
}

TEST_F(TableExport, AFailureIsShownAndTheFormatIsRememberedForTheNextDialog)
{
    Open("JONES");
    Export(folder / "book", std::nullopt);
    EXPECT_EQ(TakeExceptionBox(), "Excel OLE server not found");
    EXPECT_EQ(Shown()[JonesRow][RunOnlyColumn], Checked);
    Export("first.txt", PlainText);
    ClickButton("&Exit");
    LoginEnded();

    Open("JONES");
    Export("again.txt", std::nullopt);
    EXPECT_EQ(TextFile("again.txt").front(), titles);
}
}
}

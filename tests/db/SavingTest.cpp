#include "UserTable.h"

#include "base/Handles.h"
#include "base/Module.h"
#include "support/ImportPatch.h"

#include <sddl.h>

#include <future>

namespace porvane::test
{
using namespace std::string_literals;
using Saving = UserTable;

namespace
{
KernelHandle Hold(const std::string& path, DWORD access, DWORD sharing)
{
    return KernelHandle{CreateFileA(path.c_str(), access, sharing, nullptr, OPEN_ALWAYS, 0, nullptr)};
}

template <class... Arguments>
BOOL WINAPI DiskIsFull(Arguments... /*arguments*/)
{
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

std::string RightsOf(const std::string& path)
{
    std::string descriptor(1024, '\0');
    DWORD size = 0;
    EXPECT_TRUE(GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), descriptor.size(), &size));
    return descriptor.substr(0, size);
}
}

TEST_F(Saving, ChangesReachTheTableInKeyOrderAndOnlyWhenApplied)
{
    const auto files = Files();
    TTable& table = OpenCursor();
    Remove(table, "BOB");
    Change(table, "ANN", "User", "ZOE");
    Add(table, "BOB");
    Add(table, "ABE");
    EXPECT_EQ(Files(), files);
    TTable& other = OpenCursor();

    table.ApplyUpdates();
    table.CommitUpdates();
    EXPECT_EQ(Get(table), "ABE");
    EXPECT_THAT(Shown(table), ElementsAre("ABE", "BOB", "EVE", "ZOE"));
    EXPECT_THAT(Stored(2), ElementsAre("", "", "C:\\E", "C:\\A"));
    EXPECT_THAT(Shown(other), ElementsAre("ANN", "BOB", "EVE"));
    EXPECT_EQ(Files().size(), 2U);
}

TEST_F(Saving, NothingIsWrittenWhenNothingHasChanged)
{
    TTable& table = OpenCursor();
    Change(table, "ANN", "Password", "other");
    Change(table, "ANN", "Password", "a");
    Add(table, "NEW");
    table.Delete();
    const KernelHandle inTheWay = Hold(TablePath, GENERIC_READ, 0);
    EXPECT_NO_THROW(table.ApplyUpdates());
}

TEST_F(Saving, OtherColumnsAndTheHeaderSurvive)
{
    const auto timestamp = static_cast<paradox::ColumnType>(21);
    sample::WriteTable(TablePath, {{{"DIR", 6}, {"Since", 8, timestamp}, {"password", 10}, {"user", 30}}, 1},
                       {{"C:\\A", "", "a", "ANN"}});
    Patch(TablePath, 2048 + 6 + 6, "\xC2\0\1\2\0\3\4\5"s);
    Patch(TablePath, 0x2C, "abc");
    Patch(IndexPath, 0x2C, "def");
    std::string expected = ReadBytes(TablePath);
    const std::string index = ReadBytes(IndexPath);

    TTable& table = OpenCursor();
    Change(table, "ANN", "User", "AMY");
    table.Edit();
    EXPECT_THAT([&] { Set(table, "Dir", "C:\\Long"); }, FailsWith("too long"));
    table.ApplyUpdates();
    EXPECT_TRUE(ReadBytes(TablePath) == expected.replace(expected.find("ANN"), 3, "AMY"));
    EXPECT_TRUE(ReadBytes(IndexPath) == index);
}

TEST_F(Saving, ALanguagesTableKeepsTheOrderOfItsRows)
{
    WriteUsers({{"1"}, {"2"}, {"3"}, {"4"}}, 1);
    Patch(TablePath, 0x29, "\x11");
    // The last is out of place for us, as it would be in a Nordic collation.
    const Texts present{"anna", "Bert", "Zoe", "\xC4ke"};
    for (size_t row = 0; row < present.size(); ++row)
        Patch(TablePath, 2048 + 6 + row * 295, present[row]);

    TTable& table = OpenCursor();
    Add(table, "carl");
    Add(table, "Axel");
    table.ApplyUpdates();
    EXPECT_THAT(Stored(), ElementsAre("anna", "Axel", "Bert", "carl", "Zoe", "\xC4ke"));
    Add(table, "\xC4ke");
    EXPECT_THAT([&] { table.ApplyUpdates(); }, FailsWith("duplicate key"));
}

TEST_F(Saving, TheAsciiOrderOfWindowsTablesGoesByBytes)
{
    Patch(TablePath, 0x29, "\x4C");
    TTable& table = OpenCursor();
    Add(table, "Admin");
    Add(table, "\xC4KE");
    table.ApplyUpdates();
    EXPECT_THAT(Stored(), ElementsAre("ANN", "Admin", "BOB", "EVE", "\xC4KE"));
}

TEST_F(Saving, ADuplicateKeyCanBeCorrected)
{
    TTable& table = OpenCursor();
    Add(table, "NEW");
    Add(table, "");
    for (const std::string taken : {"BOB", "NEW"})
    {
        table.Edit();
        Set(table, "User", taken);
        EXPECT_THAT([&] { table.ApplyUpdates(); }, FailsWith("duplicate key '" + taken + "'"));
    }
    table.Edit();
    Set(table, "User", "CAT");
    table.ApplyUpdates();
    EXPECT_THAT(Stored(), ElementsAre("ANN", "BOB", "CAT", "EVE", "NEW"));
}

TEST_F(Saving, WithoutACacheEachChangeIsWrittenAtOnce)
{
    TTable& table = OpenCursor();
    table.CachedUpdates = false;
    Remove(table, "ANN");
    EXPECT_THAT([&] { Add(table, "BOB"); }, FailsWith("duplicate key"));
    EXPECT_EQ(table.State(), dsInsert);
    table.Cancel();
    Add(table, "CAT");
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_THAT(Stored(), ElementsAre("BOB", "CAT", "EVE"));
}

TEST_F(Saving, AFailureLeavesTheFilesAndTheCacheAsTheyWere)
{
    TTable& table = OpenCursor();
    Add(table, "ABE");
    const auto files = Files();
    const auto apply = [&] { table.ApplyUpdates(); };

    for (const std::string& path : {TablePath, IndexPath})
    {
        SCOPED_TRACE(path);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_THAT(apply, FailsWith("read-only"));
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);

        MkDir(path + ".~new");
        EXPECT_THAT(apply, FailsWith("cannot create"));
        RemoveDirectoryA((path + ".~new").c_str());
        {
            const KernelHandle writer = Hold(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
            EXPECT_THAT(apply, FailsWith("in use by another program"));
        }
        // This one is noticed only at the swap; for the table, that is after the index has been replaced.
        const KernelHandle reader = Hold(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        EXPECT_THAT(apply, FailsWith("cannot replace"));
        EXPECT_EQ(Files(), files);
    }
    {
        const ImportPatch patch{ThisModule(), "WriteFile", DiskIsFull<HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED>};
        EXPECT_THAT(apply, FailsWith("cannot write"));
    }
    {
        const ImportPatch patch{ThisModule(), "FlushFileBuffers", DiskIsFull<HANDLE>};
        EXPECT_THAT(apply, FailsWith("cannot write"));
    }
    EXPECT_EQ(Files(), files);
    table.ApplyUpdates();
    EXPECT_THAT(Stored(), ElementsAre("ABE", "ANN", "BOB", "EVE"));
}

TEST_F(Saving, WhatCannotBeWrittenSafelyIsRefused)
{
    TTable& table = OpenCursor();
    Add(table, "NEW");
    const auto apply = [&] { table.ApplyUpdates(); };

    Patch(TablePath, 0x38, "\1");
    EXPECT_THAT(apply, FailsWith("write-protected"));
    WriteUsers({{"ANN"}}, 0);
    EXPECT_THAT(apply, FailsWith("structure has changed"));

    Site.WriteUsers({});
    const std::string secondary = Site.DataFolder() + "\\Users.XG0";
    WriteBytes(secondary, "");
    EXPECT_THAT(apply, FailsWith("secondary index"));
    MoveFileA(secondary.c_str(), (Site.DataFolder() + "\\Users.xls").c_str());
    EXPECT_NO_THROW(apply());

    sample::WriteTable(
        TablePath, {{{"No", 4, paradox::ColumnType::AutoIncrement}, {"User", 30}, {"Password", 10}, {"Dir", 9}}}, {});
    TTable& numbered = OpenCursor();
    Add(numbered, "NEW");
    EXPECT_THAT([&] { numbered.ApplyUpdates(); }, FailsWith("column 'No'"));
}

TEST_F(Saving, OthersRowsSurviveAndAClashIsAnError)
{
    TTable& mine = OpenCursor();
    TTable& theirs = OpenCursor();
    Remove(theirs, "ANN");
    Add(theirs, "DAN");
    theirs.ApplyUpdates();
    Change(mine, "BOB", "Password", "mine");
    mine.ApplyUpdates();
    EXPECT_THAT(Shown(mine), ElementsAre("BOB", "DAN", "EVE"));
    EXPECT_EQ(Get(mine), "BOB");

    Change(theirs, "BOB", "Dir", "C:\\Theirs");
    EXPECT_THAT([&] { theirs.ApplyUpdates(); }, FailsWith("same row"));
    EXPECT_EQ(Get(theirs, "Dir"), "C:\\Theirs");

    theirs.CancelUpdates();
    Change(theirs, "BOB", "Dir", "C:\\Theirs");
    theirs.ApplyUpdates();
    EXPECT_EQ(Site.ReadUsers().front(), (sample::UserRow{"BOB", "mine", "C:\\Theirs"}));
}

TEST_F(Saving, EqualRowsOfATableWithoutAKeyAreToldApart)
{
    WriteUsers({{"TWIN"}, {"BOB"}, {"TWIN"}}, 0);
    TTable& mine = OpenCursor();
    TTable& theirs = OpenCursor();
    mine.MoveBy(INT_MAX);
    mine.Delete();
    Add(mine, "ANN");
    mine.ApplyUpdates();
    EXPECT_THAT(Stored(), ElementsAre("TWIN", "BOB", "ANN"));

    theirs.MoveBy(INT_MAX);
    theirs.Delete();
    EXPECT_THAT([&] { theirs.ApplyUpdates(); }, FailsWith("same row"));
}

TEST_F(Saving, WritersTakeTurns)
{
    const auto write = [](TTable* table, char letter) {
        for (char digit = '0'; digit <= '9'; ++digit)
        {
            Add(*table, {letter, digit});
            table->ApplyUpdates();
        }
    };
    TTable* const mine = &OpenCursor();
    auto other = std::async(std::launch::async, write, &OpenCursor(), 'X');
    write(mine, 'Y');
    other.get();
    EXPECT_EQ(Stored().size(), 23U);
}

TEST_F(Saving, AKillBetweenTheTwoSwapsIsMendedAtTheNextOpening)
{
    const auto files = Files();
    const std::string old = ReadBytes(TablePath);
    Site.WriteUsers({{"NEW", "", ""}});
    MoveFileA(TablePath.c_str(), (TablePath + ".~new").c_str());
    WriteBytes(TablePath, old);
    {
        const KernelHandle lock = Hold(TablePath + ".~lock", GENERIC_WRITE, 0);
        EXPECT_THAT(Shown(OpenCursor()), ElementsAre("ANN", "BOB", "EVE"));
        EXPECT_TRUE(Exists(TablePath + ".~new")) << "its writer is still at work";
    }
    OpenCursor();
    EXPECT_EQ(Files(), files);
}

TEST_F(Saving, TheFilesKeepTheirAccessRights)
{
    const std::string usual = RightsOf(TablePath);
    PSECURITY_DESCRIPTOR everyone = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;WD)", SDDL_REVISION_1, &everyone, nullptr));
    for (const std::string& path : {TablePath, IndexPath})
        EXPECT_TRUE(SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, everyone));
    LocalFree(everyone);
    const std::string granted = RightsOf(TablePath);
    ASSERT_NE(granted, usual);

    TTable& table = OpenCursor();
    Add(table, "NEW");
    table.ApplyUpdates();
    EXPECT_EQ(RightsOf(TablePath), granted);
    EXPECT_EQ(RightsOf(IndexPath), granted);
}
}

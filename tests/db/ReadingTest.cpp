#include "UserTable.h"

#include "db/storage/Alias.h"

namespace porvane::test
{
using namespace std::string_literals;
using Reading = UserTable;

constexpr size_t FirstBlock = 2048;

TEST_F(Reading, DamagedTablesAreRefusedWithTheirCause)
{
    const struct
    {
        size_t Offset;
        std::string Bytes;
        const char* Cause;
    } cases[] = {
        {0x00, "\0\0"s, "record size"},
        {0x02, "\xFF\xFF", "truncated"},
        {0x04, "\1", "not a Paradox table"},
        {0x05, "\xFF", "record size"},
        {0x06, "\xFF\xFF\xFF\x7F", "record count"},
        {0x06, "\4", "record count"},
        {0x0E, "\x09", "leaves the file"},
        {0x21, "\xFF\xFF", "number of columns"},
        {0x23, "\4", "its key"},
        {0x5C, "\1", "encrypted"},
        {0x6A, "\x39\x30", "code page 12345"},
        {0x78, "\x10", "'User' is of the wrong type"},
        {0x79, "\x1F", "add up"},
        {FirstBlock, "\1", "loops"},
        {FirstBlock + 4, "\xFF\x7F", "overflows"},
    };
    const std::string sound = ReadBytes(TablePath);
    TTable& table = NewCursor();
    for (const auto& damage : cases)
    {
        WriteBytes(TablePath, sound);
        Patch(TablePath, damage.Offset, damage.Bytes);
        EXPECT_THAT([&] { table.Open(); }, FailsWith(damage.Cause));
    }

    const size_t endOfRecords = FirstBlock + 6 + 3 * 295;
    for (const size_t length : {0U, 100U, FirstBlock, endOfRecords - 1})
    {
        WriteBytes(TablePath, sound.substr(0, length));
        EXPECT_THAT([&] { table.Open(); }, FailsWith("truncated")) << length;
    }
    WriteBytes(TablePath, sound.substr(0, endOfRecords));
    table.Open();
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(Reading, WhatIsMissingIsNamed)
{
    TTable& table = NewCursor();
    const auto open = [&] { table.Open(); };
    AddField<TStringField>(table, "Phone");
    EXPECT_THAT(open, FailsWith("no column 'Phone'"));
    Patch(IndexPath, 0, "\x07");
    EXPECT_THAT(open, FailsWith("does not belong"));
    DeleteFileA(IndexPath.c_str());
    EXPECT_THAT(open, FailsWith("primary index: cannot open"));
    DeleteFileA(TablePath.c_str());
    EXPECT_THAT(open, FailsWith("cannot open " + TablePath));

    sample::WriteAliasFile(Site.AliasFile(), {{"OTHER", Site.DataFolder()}});
    EXPECT_THAT(open, FailsWith("unknown alias"));
    const std::string aliases = ReadBytes(Site.AliasFile());
    for (size_t length = 1; length < aliases.size(); length += 7)
    {
        WriteBytes(Site.AliasFile(), aliases.substr(0, length));
        EXPECT_THAT(open, FailsWith("alias file is damaged")) << length;
    }
    Site.Registry().DeleteKey(HKEY_LOCAL_MACHINE, storage::EngineKey);
    EXPECT_THAT(open, FailsWith("CONFIGFILE01"));
    EXPECT_FALSE(table.Active());
}

TEST_F(Reading, OnlyThePathOfTheAliasItselfCounts)
{
    // Spelt out, so that a mistake shared by the reader and the sample's writer cannot pass.
    const auto section = [](const std::string& name, const std::string& content) {
        return "\3\0\0\0"s + name + "\0\1\0"s + content + "\2\0"s;
    };
    const auto path = [](const std::string& folder) { return "\3\0\1\0PATH\0\4\0"s + folder + '\0'; };
    const std::string decoy = section("DB INFO", path("C:\\Wrong"));
    const std::string own = path("C:\\Wrong") + section("DB OPEN", decoy) +
                            section("DB INFO", section("MORE", path("C:\\Wrong")) + path(Site.DataFolder() + "\\"));
    WriteBytes(Site.AliasFile(), section("DRIVERS", section(sample::AliasName, decoy)) +
                                     section("DATABASES", section("OTHER", decoy) + section(sample::AliasName, own)));
    EXPECT_EQ(OpenCursor().RecordCount(), 3);
}

TEST_F(Reading, BlocksAreReadInTheOrderOfTheirChain)
{
    Site.WriteUsers(
        {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}, {"5", "", ""}, {"6", "", ""}, {"7", "", ""}});
    Patch(TablePath, 0x0E, "\2\0\1\0"s);
    Patch(TablePath, FirstBlock, "\0\0\2\0"s);
    Patch(TablePath, FirstBlock + 2048, "\1\0\0\0"s);
    EXPECT_THAT(Shown(OpenCursor()), ElementsAre("7", "1", "2", "3", "4", "5", "6"));
}

TEST_F(Reading, TextsAreConvertedFromAndToTheTablesCodePage)
{
    WriteUsers({{"M\xDCLLER", "", "x"}}, 1, 437);
    ASSERT_THAT(ReadBytes(TablePath), testing::HasSubstr("M\x9ALLER"));
    // A Greek letter, which ANSI lacks.
    Patch(TablePath, FirstBlock + 6 + 40, "\xEA");

    TTable& table = OpenCursor();
    ASSERT_TRUE(table.Locate("User", "m\xFCller"));
    EXPECT_EQ(Get(table), "M\xDCLLER");
    table.Edit();
    EXPECT_THAT([&] { Set(table, "Password", "\xC3"); }, FailsWith("cannot hold"));
    Set(table, "Password", "\xE4");
    Set(table, "Dir", Get(table, "Dir"));
    table.ApplyUpdates();
    EXPECT_EQ(ReadBytes(TablePath).substr(FirstBlock + 6 + 30, 11), "\x84\0\0\0\0\0\0\0\0\0\xEA"s);
}

TEST_F(Reading, ASecondCursorSeesAChangeThatKeptTheFilesSize)
{
    TTable& first = OpenCursor();
    Patch(TablePath, FirstBlock + 6, "AMY");
    EXPECT_EQ(Get(OpenCursor()), "AMY");
    EXPECT_EQ(Get(first), "ANN");
}
}

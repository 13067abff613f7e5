// Our half of the exchange with pxlib. The script beside this file runs the other half in the current directory.
#include "../db/UserTable.h"

namespace porvane::test
{
namespace
{
class Pxlib : public UserTable
{
protected:
    TTable& Open(const std::string& name)
    {
        sample::WriteAliasFile(Site.AliasFile(), {{"Exchange", CurrentDir()}});
        TTable& table = *Create<TTable>(Form);
        table.DatabaseName = "Exchange";
        table.TableName = name;
        table.CachedUpdates = true;
        AddField<TStringField>(table, "Name");
        AddField<TSmallintField>(table, "Number");
        table.Open();
        return table;
    }

    static void Append(TTable& table, const std::string& name, int number)
    {
        table.Append();
        Set(table, "Name", name);
        Set(table, "Number", std::to_string(number));
        table.Post();
    }
};
}

TEST_F(Pxlib, WeReadAndChangeItsTable)
{
    TTable& table = Open("Theirs");
    ASSERT_EQ(table.RecordCount(), 150);
    for (bool more = true; more; more = table.MoveBy(1) == 1)
    {
        EXPECT_EQ(Get(table, "Name"), "row " + std::to_string(table.RecNo()));
        EXPECT_EQ(Get(table, "Number"), std::to_string(table.RecNo() - 100));
    }
    table.First();
    table.Delete();
    Append(table, "added", -32767);
    table.ApplyUpdates();
}

TEST_F(Pxlib, WeWriteAKeyedTableForIt)
{
    sample::WriteTable("Ours.DB", {{{"Name", 30}, {"Number", 2, paradox::ColumnType::Smallint}}, 1}, {});
    TTable& table = Open("Ours");
    for (int number = 14999; number >= 10000; --number)
        Append(table, "key " + std::to_string(number), number);
    table.ApplyUpdates();

    // pxlib reads no index. 63 rows to a block make 80 blocks; at 56 entries to a block they need two and a root.
    const std::string index = ReadBytes("Ours.PX");
    const auto entry = [&](size_t block, size_t place) { return index.substr(2048 * block + 6 + 36 * place, 36); };
    const auto expected = [](std::string key, int block, int rows) {
        key.resize(30);
        return key + std::string{'\x80', char(block), char(0x80 | rows >> 8), char(rows), '\x80', 0};
    };
    EXPECT_EQ(index.substr(0x1E, 3), (std::string{3, 0, 2}));
    EXPECT_EQ(entry(1, 1), expected("key 10063", 2, 63));
    EXPECT_EQ(entry(2, 23), expected("key 14977", 80, 23));
    EXPECT_EQ(entry(3, 0), expected("key 10000", 1, 56 * 63));
    EXPECT_EQ(entry(3, 1), expected("key 13528", 2, 5000 - 56 * 63));
}
}

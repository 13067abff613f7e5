// The fixture of the table engine's tests: an installation with a few users, and cursors on their table.
#pragma once

#include "base/Paths.h"
#include "db/Table.h"
#include "installation/Installation.h"
#include "installation/TableBuilder.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <map>

namespace porvane::test
{
using testing::ElementsAre;
using Texts = std::vector<std::string>;

template <class Field>
Field& AddField(TTable& table, const std::string& name)
{
    Field& field = *Create<Field>(*table.Owner());
    field.FieldName = name;
    field.SetParentComponent(&table);
    return field;
}

inline std::string Get(TDataSet& table, const char* field = "User")
{
    return table.FieldByName(field)->AsString();
}

inline void Set(TDataSet& table, const char* field, const std::string& value)
{
    table.FieldByName(field)->SetAsString(value);
}

inline Texts Shown(TDataSet& table, const char* field = "User")
{
    Texts values;
    for (int index = 0; index < table.RecordCount(); ++index)
        table.VisitRow(index, [&] { values.push_back(Get(table, field)); });
    return values;
}

inline void Add(TDataSet& table, const std::string& user)
{
    table.Append();
    Set(table, "User", user);
    table.Post();
}

inline void Change(TDataSet& table, const std::string& user, const char* field, const std::string& value)
{
    ASSERT_TRUE(table.Locate("User", user)) << user;
    table.Edit();
    Set(table, field, value);
    table.Post();
}

inline void Remove(TDataSet& table, const std::string& user)
{
    ASSERT_TRUE(table.Locate("User", user)) << user;
    table.Delete();
}

// Matches a call that raises an engine error which names the user table and this cause.
inline auto FailsWith(const std::string& cause)
{
    return testing::ThrowsMessage<EDBEngineError>(
        testing::AllOf(testing::HasSubstr("Users.DB"), testing::HasSubstr(cause)));
}

class UserTable : public testing::Test
{
protected:
    UserTable() { Site.WriteUsers({{"ANN", "a", "C:\\A"}, {"BOB", "b", "C:\\B"}, {"EVE", "", "C:\\E"}}); }

    TTable& NewCursor()
    {
        TTable& table = *Create<TTable>(Form);
        table.DatabaseName = "LumivoOrbana-Stamm";
        table.TableName = "Users.DB";
        table.CachedUpdates = true;
        AddField<TStringField>(table, "User").SetSize(30);
        AddField<TStringField>(table, "Password").SetSize(10);
        AddField<TStringField>(table, "Dir").SetSize(255);
        return table;
    }

    TTable& OpenCursor()
    {
        TTable& table = NewCursor();
        table.Open();
        return table;
    }

    void WriteUsers(const std::vector<sample::TableRow>& rows, size_t keyColumns, unsigned codePage = 1252) const
    {
        sample::WriteTable(TablePath, {{{"User", 30}, {"Password", 10}, {"Dir", 255}}, keyColumns, codePage}, rows);
    }

    Texts Stored(size_t column = 0) const
    {
        Texts values;
        for (const sample::TableRow& row : sample::ReadTable(TablePath))
            values.push_back(row.at(column));
        return values;
    }

    static void Patch(const std::string& path, size_t offset, const std::string& bytes)
    {
        WriteBytes(path, ReadBytes(path).replace(offset, bytes.size(), bytes));
    }

    // The names and hashed contents of the table's files, drafts and locks included.
    std::map<std::string, size_t> Files() const
    {
        std::map<std::string, size_t> files;
        for (const FoundFile& file : FindFiles(Site.DataFolder() + "\\Users.*"))
            files[file.Name] = std::hash<std::string>{}(ReadBytes(Site.DataFolder() + "\\" + file.Name));
        return files;
    }

    TempFolder Folder;
    sample::Installation Site{Folder.Path()};
    const std::string TablePath = Site.DataFolder() + "\\Users.DB";
    const std::string IndexPath = Site.DataFolder() + "\\Users.PX";
    TComponent Form{nullptr};
};
}

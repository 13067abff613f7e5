#include "installation/Installation.h"

#include "base/Exceptions.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "db/storage/Alias.h"
#include "installation/TableBuilder.h"

namespace porvane::sample
{
Installation::Installation(const std::string& folder)
    : FFolder{folder.ends_with('\\') ? folder.substr(0, folder.size() - 1) : folder}
{
    for (const std::string& path : {FFolder, DataFolder(), MainDir()})
        if (!DirectoryExists(path))
            MkDir(path);

    WriteAliasFile(AliasFile(), {{AliasName, DataFolder()}});
    FRegistry.SetString(HKEY_LOCAL_MACHINE, storage::EngineKey, storage::ConfigFileValue, AliasFile());
    FRegistry.SetString(HKEY_LOCAL_MACHINE, std::string{ProductKey} + "\\ControlApp", "MainDir", MainDir());
    WriteStandardMessages();
    if (!FileExists(PathOf("Users")))
        WriteUsers({});
}

void Installation::WriteUsers(const std::vector<UserRow>& users) const
{
    std::vector<TableRow> rows;
    for (const UserRow& user : users)
        rows.push_back({user.User, user.Password, user.Dir});
    WriteTable(PathOf("Users"), {{{"User", 30}, {"Password", 10}, {"Dir", 255}}, 1}, rows);
}

std::vector<UserRow> Installation::ReadUsers() const
{
    std::vector<UserRow> users;
    for (const TableRow& row : ReadTable(PathOf("Users")))
        users.push_back({row.at(0), row.at(1), row.at(2)});
    return users;
}

void Installation::WriteMessages(const std::string& table, const std::vector<MessageRow>& messages) const
{
    std::vector<TableRow> rows;
    for (const MessageRow& message : messages)
        rows.push_back({message.Code, std::to_string(TryStrToInt(message.Code).value_or(0)), message.Text});
    WriteTable(PathOf(table), {{{"Kod", 4}, {"DDEKod", 2, paradox::ColumnType::Smallint}, {"KundMeldung", 100}}, 1},
               rows);
}

std::string Installation::MessageText(const std::string& table, const std::string& code) const
{
    for (const TableRow& row : ReadTable(PathOf(table)))
        if (row.front() == code)
            return row.back();
    throw Exception{table + " has no message " + code};
}

void Installation::WriteStandardMessages() const
{
    const MessageRow fallBack{"9999", "Unknown error."};
    for (const char* const table : {"MeldDev", "MeldComm", "MeldTemp"})
        WriteMessages(table, {fallBack});
    WriteMessages(
        "MeldIni",
        {{"0009", "The program's settings are$missing from the registry.$Please install it again."}, fallBack});
    WriteMessages("MeldProg", {{"0014", "Do you really want$to delete this user?"},
                               {"0035", "The directory name is not valid.$Give a full path with a drive."},
                               {"0058", "Choose a directory below$your own data directory."},
                               {"0059", "The directory cannot be$opened or created."},
                               {"0062", "The drive is not ready, or the$network path was not found."},
                               {"0200", "The password is not correct.$Please type it again."},
                               {"0201", "The directory name is too long.$Use at most 58 characters."},
                               fallBack});
}
}

// What the library expects to find on a machine, set up in one folder and a registry sandbox.
#pragma once

#include "installation/RegistrySandbox.h"

#include <vector>

namespace porvane::sample
{
inline constexpr char AliasName[] = "LUMIVOORBANA-STAMM";
inline constexpr char ProductKey[] = "SOFTWARE\\Quelbo Ravimorworks\\Lumivex\\4";

struct UserRow
{
    bool operator==(const UserRow&) const = default;

    std::string User;
    std::string Password;
    std::string Dir;
};

struct MessageRow
{
    std::string Code;
    // "$" breaks lines.
    std::string Text;
};

class Installation
{
public:
    // The folder, an absolute path, is made if its parent exists. Users that it already holds are kept; otherwise the
    // user table is empty.
    explicit Installation(const std::string& folder);

    const RegistrySandbox& Registry() const { return FRegistry; }
    // Where the alias points. Neither has a trailing backslash.
    std::string DataFolder() const { return FFolder + "\\Tables"; }
    std::string MainDir() const { return FFolder + "\\Lab"; }
    std::string AliasFile() const { return FFolder + "\\IDAPI32.CFG"; }

    // The table is keyed on User, so the rows come back in the order of their bytes.
    void WriteUsers(const std::vector<UserRow>& users) const;
    std::vector<UserRow> ReadUsers() const;

    // A table is named without its extension: "MeldProg".
    void WriteMessages(const std::string& table, const std::vector<MessageRow>& messages) const;
    // As stored. Raises an exception when there is no such message.
    std::string MessageText(const std::string& table, const std::string& code) const;

private:
    std::string PathOf(const std::string& table) const { return DataFolder() + "\\" + table + ".DB"; }
    void WriteStandardMessages() const;

    RegistrySandbox FRegistry;
    std::string FFolder;
};
}

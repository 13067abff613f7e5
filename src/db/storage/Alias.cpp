#include "db/storage/Alias.h"

#include "base/Text.h"
#include "db/DatabaseError.h"
#include "db/storage/Files.h"

#include <array>

namespace porvane::storage
{
namespace
{
std::string ConfigFileName()
{
    HKEY opened = nullptr;
    const bool found = RegOpenKeyExA(HKEY_LOCAL_MACHINE, EngineKey, 0, KEY_QUERY_VALUE, &opened) == ERROR_SUCCESS;
    const RegistryKey key{found ? opened : nullptr};
    // One byte is kept back: a stored text need not end in a zero.
    std::array<char, MAX_PATH + 1> name{};
    DWORD size = name.size() - 1;
    DWORD type = REG_NONE;
    if (!found ||
        RegQueryValueExA(key, ConfigFileValue, nullptr, &type, reinterpret_cast<BYTE*>(name.data()), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        throw EDatabaseError{std::string{"the registry names no alias file ("} + ConfigFileValue + ")"};
    return name.data();
}

class ConfigReader
{
public:
    explicit ConfigReader(std::string_view bytes) : FRest{bytes} {}

    // The value at the end of a path of sections; empty when there is none. The whole file must be sound.
    std::string Find(const std::vector<std::string>& sections, std::string_view name)
    {
        std::string found;
        size_t depth = 0;
        size_t matched = 0;
        while (depth > 0 || !FRest.empty())
        {
            if (Skip(config::BeforeSection))
            {
                const std::string section = AnsiUpperCase(Text());
                Require(Skip(config::AfterSection));
                if (matched == depth && depth < sections.size() && section == sections[depth])
                    ++matched;
                ++depth;
            }
            else if (Skip(config::BeforeName))
            {
                const bool wanted = SameText(Text(), name) && matched == depth && depth == sections.size();
                Require(Skip(config::BeforeValue));
                const std::string_view value = Text();
                if (wanted && found.empty())
                    found = value;
            }
            else
            {
                // The file itself may be closed like a section.
                Require(Skip(config::EndOfSection) && (depth > 0 || FRest.empty()));
                depth -= depth > 0 ? 1 : 0;
                matched = std::min(matched, depth);
            }
        }
        return found;
    }

private:
    static void Require(bool sound)
    {
        if (!sound)
            throw EDatabaseError{"the alias file is damaged"};
    }

    bool Skip(std::string_view mark)
    {
        const bool there = FRest.starts_with(mark);
        if (there)
            FRest.remove_prefix(mark.size());
        return there;
    }

    std::string_view Text()
    {
        const size_t end = FRest.find('\0');
        Require(end != std::string_view::npos);
        const std::string_view text = FRest.substr(0, end);
        FRest.remove_prefix(end + 1);
        return text;
    }

    std::string_view FRest;
};
}

std::string AliasFolder(const std::string& alias)
{
    const std::string bytes = InputFile{ConfigFileName()}.ReadAll();
    std::string folder = ConfigReader{bytes}.Find({"DATABASES", AnsiUpperCase(alias), "DB INFO"}, "PATH");
    if (folder.empty())
        throw EDatabaseError{"unknown alias '" + alias + "'"};
    return folder;
}
}

// Where a database alias points, by the installation's configuration file. Failures raise EDatabaseError.
#pragma once

#include <string>
#include <string_view>

namespace porvane::storage
{
// The value under HKEY_LOCAL_MACHINE that names the configuration file.
inline constexpr char EngineKey[] = "SOFTWARE\\Borland\\Database Engine";
inline constexpr char ConfigFileValue[] = "CONFIGFILE01";

// The file is a tree of sections and values; these bytes stand around their zero-terminated texts.
namespace config
{
inline constexpr std::string_view BeforeSection{"\3\0\0\0", 4};
inline constexpr std::string_view AfterSection{"\1\0", 2};
inline constexpr std::string_view BeforeName{"\3\0\1\0", 4};
inline constexpr std::string_view BeforeValue{"\4\0", 2};
inline constexpr std::string_view EndOfSection{"\2\0", 2};
}

std::string AliasFolder(const std::string& alias);
}

// Reads an INI file.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace porvane
{
class TIniFile
{
public:
    explicit TIniFile(std::string fileName) : FFileName{std::move(fileName)} {}

    // The default stands in for a missing key, section or file.
    std::string ReadString(const char* section, const char* key, const char* defaultValue) const
    {
        std::array<char, 2048> value{};
        GetPrivateProfileStringA(section, key, defaultValue, value.data(), value.size(), FFileName.c_str());
        return value.data();
    }

private:
    std::string FFileName;
};
}

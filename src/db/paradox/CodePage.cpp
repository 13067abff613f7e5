/*
 * Converts text between a table's code page and the ANSI one, by way of Unicode unless the two are
 * the same. FromAnsi is the strict direction and refuses what does not survive the way back.
 */
#include "db/paradox/CodePage.h"

#include "base/Text.h"
#include "base/Unicode.h"
#include "db/DatabaseError.h"

#include <numeric>

namespace porvane::paradox
{
namespace
{
std::string Convert(std::string_view text, unsigned from, unsigned to)
{
    return from == to ? std::string{text} : FromWide(ToWide(text, from), to);
}

bool IsSingleByte(unsigned codePage)
{
    CPINFO info{};
    // A code page that Windows cannot describe counts as not single-byte, so it gets no table.
    return GetCPInfo(codePage, &info) && info.MaxCharSize == 1;
}
}

unsigned InstalledCodePage(unsigned stated)
{
    if (stated == 0)
        return GetOEMCP();
    if (!IsValidCodePage(stated))
        throw EDatabaseError{"its code page " + std::to_string(stated) + " is not installed"};
    return stated;
}

std::string ToAnsi(std::string_view text, unsigned codePage)
{
    return Convert(text, codePage, GetACP());
}

std::string FromAnsi(std::string_view text, unsigned codePage)
{
    // Windows puts a similar character in the place of a missing one; the way back shows that.
    std::string converted = Convert(text, GetACP(), codePage);
    if (ToAnsi(converted, codePage) != text)
        throw EDatabaseError{"the text has a character that code page " + std::to_string(codePage) + " cannot hold"};
    return converted;
}

std::optional<std::string> UpperCaseTable(unsigned codePage)
{
    if (!IsSingleByte(codePage) || !IsSingleByte(GetACP()))
        return std::nullopt;
    // Each byte stands at its own index, so after the conversion position 97 holds the result for
    // byte 97. That works only while one byte gives one byte, hence the check above.
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), 0);
    return AnsiUpperCase(ToAnsi(bytes, codePage));
}
}

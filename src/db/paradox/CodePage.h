// Texts on their way between a table's code page and the ANSI one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace porvane::paradox
{
// The code page that a header means. Tables that state none (0) come from DOS and are in the OEM code page.
// Raises EDatabaseError when Windows does not have it.
unsigned InstalledCodePage(unsigned stated);

std::string ToAnsi(std::string_view text, unsigned codePage);
// Raises EDatabaseError when the code page cannot hold the text exactly.
std::string FromAnsi(std::string_view text, unsigned codePage);

// For each of the 256 bytes of the code page, its ANSI character in upper case. There is no such table when a
// character may take several bytes on either side.
std::optional<std::string> UpperCaseTable(unsigned codePage);
}

// Texts are std::string in the ANSI code page throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace porvane
{
// Upper case by the rules of the system locale.
std::string AnsiUpperCase(std::string_view text);

// Equal but for the case of the letters A to Z.
bool SameText(std::string_view a, std::string_view b);

// Without blanks and control characters at either end.
std::string Trim(std::string_view text);

// The pieces between the separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// A signed decimal number that takes up the whole text and fits 32 bits. Leading blanks are allowed.
std::optional<int> TryStrToInt(std::string_view text);

// As TryStrToInt, but raises EConvertError.
int StrToInt(std::string_view text);
}

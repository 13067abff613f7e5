/*
 * Splits a message's stored text into the box's lines and pads error codes to the width of message
 * numbers. For the table MELDDEV, digits of the code also choose lines to put before and after the
 * text.
 */
#include "errors/Messages.h"

#include "base/Text.h"

namespace porvane
{
namespace
{
struct Frame
{
    std::string Header;
    std::string Trailer;
};

Frame DeviceFrame(const std::string& code)
{
    const std::string reset = "Reset Lumivex";
    // A code that is too short gives StrToInt an empty text, which raises.
    const auto digit = [&](size_t index) { return StrToInt(index < code.size() ? code.substr(index, 1) : ""); };
    if (digit(1) != 8)
        return {"", code == "0201" ? reset : ""};
    switch (digit(2))
    {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
        return {"Reader Error", reset};
    case 4:
        return {"Memory Error", ""};
    case 7:
        return {"Temperature Error", ""};
    default:
        return {};
    }
}
}

std::string MessageNumber(unsigned errorCode)
{
    constexpr size_t digits = 4;
    const std::string number = std::to_string(errorCode);
    // The min keeps the subtraction from wrapping: a five-digit number gets no zeros.
    return std::string(digits - std::min(digits, number.size()), '0') + number;
}

std::vector<std::string> MessageLines(const std::string& table, const std::string& code, const std::string& text)
{
    const Frame frame = SameText(table, "MELDDEV") ? DeviceFrame(code) : Frame{};
    std::vector<std::string> lines = Split(text, LineSep);
    // "A$B$" makes two lines, without an empty third.
    if (text.ends_with(LineSep))
        lines.pop_back();
    if (!frame.Header.empty())
        lines.insert(lines.begin(), frame.Header);
    if (!frame.Trailer.empty())
        lines.push_back(frame.Trailer);
    return lines;
}
}

// The host's short strings: a length byte, then at most 255 characters, no terminator.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace porvane
{
inline constexpr int MaxShortString = 255;

inline std::string CutToShortString(std::string_view text)
{
    return std::string{text.substr(0, MaxShortString)};
}

// A length byte that claims more than the buffer holds is not believed.
inline std::string ReadShortString(const unsigned char* buffer, int largestLength = MaxShortString)
{
    return {buffer + 1, buffer + 1 + std::clamp<int>(largestLength, 0, buffer[0])};
}

inline void WriteShortString(unsigned char* buffer, int largestLength, std::string_view text)
{
    text = text.substr(0, std::clamp(largestLength, 0, MaxShortString));
    buffer[0] = static_cast<unsigned char>(text.size());
    std::ranges::copy(text, buffer + 1);
}
}

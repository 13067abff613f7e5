#include "base/Unicode.h"

namespace porvane
{
std::wstring ToWide(std::string_view bytes, UINT codePage)
{
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), std::ssize(bytes), text.data(), std::ssize(text)));
    return text;
}

std::string FromWide(std::wstring_view text, UINT codePage)
{
    const auto convert = [&](char* into, int room) {
        return WideCharToMultiByte(codePage, 0, text.data(), std::ssize(text), into, room, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), std::ssize(bytes));
    return bytes;
}
}

#include "base/Exceptions.h"

#include "base/Text.h"

#include <array>

namespace porvane
{
EInOutError::EInOutError(DWORD errorCode) : Exception{SysErrorMessage(errorCode)}, ErrorCode{errorCode} {}

std::string SysErrorMessage(DWORD errorCode)
{
    std::array<char, 512> text{};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
                                        0, text.data(), text.size(), nullptr);
    return length > 0 ? Trim({text.data(), length}) : "Windows error " + std::to_string(errorCode);
}
}

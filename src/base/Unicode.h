// Between Unicode and texts in a code page, which is the ANSI one unless another is named.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace porvane
{
std::wstring ToWide(std::string_view bytes, UINT codePage = CP_ACP);
std::string FromWide(std::wstring_view text, UINT codePage = CP_ACP);
}

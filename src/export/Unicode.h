// Between the library's ANSI texts and the Unicode of web pages and automation servers.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace porvane
{
std::wstring ToWide(std::string_view ansi);
std::string FromWide(std::wstring_view text, UINT codePage = CP_ACP);
}

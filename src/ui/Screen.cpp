#include "ui/Screen.h"

#include "ui/graphics/DeviceContext.h"

namespace porvane
{
namespace
{
int CALLBACK CollectFontName(const LOGFONTA* font, const TEXTMETRICA* /*metrics*/, DWORD /*type*/, LPARAM list)
{
    try
    {
        reinterpret_cast<std::vector<std::string>*>(list)->emplace_back(font->lfFaceName);
        return TRUE;
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
}
}

const std::vector<std::string>& TScreen::Fonts()
{
    if (FFonts.empty())
        EnumFontFamiliesA(WindowDC{nullptr}, nullptr, CollectFontName, reinterpret_cast<LPARAM>(&FFonts));
    return FFonts;
}
}

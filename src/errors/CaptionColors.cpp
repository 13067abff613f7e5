#include "errors/CaptionColors.h"

#include "base/Text.h"
#include "errors/WinVersion.h"
#include "errors/registry.h"

namespace porvane
{
namespace
{
bool SameRGB(TColor a, TColor b)
{
    return ColorToRGB(a) == ColorToRGB(b);
}

// A visual style leaves the name of the classic colour scheme empty.
bool UsesVisualStyle()
{
    if (!IsWinXPOrLater())
        return false;
    try
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey("\\Control Panel\\Appearance", false);
        return registry.ReadString("Current").empty();
    }
    catch (const ERegistryException&)
    {
        return false;
    }
}

TColor ReadGradientColor(const TRegistry& registry, const char* name)
{
    const std::string text = registry.ReadString(name);
    if (text.empty())
        throw ERegistryException{"OS < Win98"};
    return RGBTextToColor(text);
}

// What has been written before a failure stays.
bool WriteDesktopColors(TCustomCaption& caption)
{
    try
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey("\\Control Panel\\Colors", false);
        caption.SetActiveBeginColor(clActiveCaption);
        caption.SetActiveEndColor(ReadGradientColor(registry, "GradientActiveTitle"));
        caption.SetInactiveBeginColor(clInactiveCaption);
        caption.SetInactiveEndColor(ReadGradientColor(registry, "GradientInactiveTitle"));
        return true;
    }
    catch (const ERegistryException&)
    {
        return false;
    }
}

// A caption in one of the basic colours runs from its dark shade to its light one, any other to black. Blue keeps
// the end colour that the bar has.
void WriteActiveGradient(TCustomCaption& caption)
{
    constexpr std::pair<TColor, TColor> shades[] = {
        {clMaroon, clRed}, {clTeal, clAqua}, {clGreen, clLime}, {clOlive, clYellow}};
    for (const auto& [dark, light] : shades)
        if (SameRGB(clActiveCaption, dark) || SameRGB(clActiveCaption, light))
        {
            caption.SetActiveBeginColor(dark);
            caption.SetActiveEndColor(light);
            return;
        }
    if (!SameRGB(clActiveCaption, clNavy) && !SameRGB(clActiveCaption, clBlue))
        caption.SetActiveEndColor(clBlack);
}

// True when the fall-back colours were needed, which call for other text colours too.
bool WriteGradients(TCustomCaption& caption, bool useGradient)
{
    ThemeActive = UsesVisualStyle();
    if (ThemeActive || WriteDesktopColors(caption))
        return false;
    caption.SetInactiveBeginColor(clInactiveCaption);
    caption.SetInactiveEndColor(useGradient ? clBtnFace : clInactiveCaption);
    if (useGradient)
        WriteActiveGradient(caption);
    else
        caption.SetActiveEndColor(clActiveCaption);
    return true;
}
}

TColor RGBTextToColor(std::string_view text)
{
    const auto number = [](std::string_view digits) { return static_cast<DWORD>(TryStrToInt(digits).value_or(0)); };
    const auto takeUpToBlank = [&] {
        const size_t blank = text.find(' ');
        if (blank == std::string_view::npos)
            return DWORD{0};
        return number(std::exchange(text, text.substr(blank + 1)).substr(0, blank));
    };
    const DWORD red = takeUpToBlank();
    const DWORD green = takeUpToBlank();
    return static_cast<TColor>(red + green * 0x100 + number(text) * 0x10000);
}

void SetSystemCaptionColors(TTarnCaption& caption, bool useGradient)
{
    if (WriteGradients(caption, useGradient))
        caption.SetInactiveFontColor(clBtnFace);
}

void SetSystemCaptionColors(TTarncaption2& caption, bool useGradient)
{
    if (WriteGradients(caption, useGradient))
    {
        caption.SetInactiveCaptionFontColor(clBtnFace);
        caption.SetInactiveApplicationName2FontColor(clBtnFace);
    }
    if (ThemeActive)
        return;
    // The right-hand text lies on the end of the gradient and must stand out from it.
    if (SameRGB(caption.InactiveEndColor(), clBtnFace))
        caption.SetInactiveRightFontColor(clInactiveCaption);
    else if (SameRGB(caption.InactiveEndColor(), clInactiveCaption))
        caption.SetInactiveRightFontColor(clBtnFace);
}

void ColorOrFreeCaption(TTarnCaption*& caption, bool useGradient)
{
    if (caption == nullptr)
        return;
    SetSystemCaptionColors(*caption, useGradient);
    if (ThemeActive)
        FreeAndNil(caption);
}
}

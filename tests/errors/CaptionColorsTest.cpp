#include "errors/CaptionColors.h"
#include "installation/RegistrySandbox.h"
#include "support/ImportPatch.h"
#include "ui/Form.h"

#include <gmock/gmock.h>

namespace porvane::test
{
namespace
{
constexpr auto Colors = "Control Panel\\Colors";
constexpr auto Appearance = "Control Panel\\Appearance";

std::pair<DWORD, DWORD> reportedVersion;
COLORREF activeCaption = 0;

BOOL WINAPI ReportVersion(OSVERSIONINFOA* version)
{
    version->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::tie(version->dwMajorVersion, version->dwMinorVersion) = reportedVersion;
    return TRUE;
}

DWORD WINAPI ReportColor(int index)
{
    return index == COLOR_ACTIVECAPTION ? activeCaption : index;
}

class CaptionColors : public testing::Test
{
protected:
    CaptionColors() { registry.SetString(HKEY_CURRENT_USER, Appearance, "Current", "Classic"); }

    static auto Gradients(const TCustomCaption& bar)
    {
        return std::tuple{bar.ActiveBeginColor(), bar.ActiveEndColor(), bar.InactiveBeginColor(),
                          bar.InactiveEndColor()};
    }

    sample::RegistrySandbox registry;
    TForm form{nullptr};
};

TEST_F(CaptionColors, ATextIsThreeNumbersWithSingleBlanks)
{
    const std::pair<const char*, DWORD> cases[] = {{"0 84 227", 0xE35400}, {"10 20", 0x14000A}, {"12", 0x0C0000},
                                                   {"256 0 0", 0x000100},  {"1  2 3", 1},       {"a b c", 0}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(RGBTextToColor(text), color) << text;
}

TEST_F(CaptionColors, OnlyVersionsFromXPToSixCanHaveAVisualStyle)
{
    registry.DeleteKey(HKEY_CURRENT_USER, Appearance);
    const ImportPatch version{GetModuleHandleA(nullptr), "GetVersionExA", ReportVersion};
    const std::tuple<DWORD, DWORD, bool> cases[] = {{5, 0, false}, {5, 1, true}, {6, 2, true}, {10, 0, false}};
    for (const auto& [major, minor, themed] : cases)
    {
        reportedVersion = {major, minor};
        TTarnCaption bar{&form};
        SetSystemCaptionColors(bar, true);
        EXPECT_EQ(ThemeActive, themed) << major << "." << minor;
        EXPECT_EQ(bar.ActiveBeginColor(), themed ? clNavy : clActiveCaption);
    }
}

TEST_F(CaptionColors, ComeFromTheDesktopEvenWhenItsSchemeNameIsNoText)
{
    registry.SetDword(HKEY_CURRENT_USER, Appearance, "Current", 1);
    registry.SetString(HKEY_CURRENT_USER, Colors, "GradientActiveTitle", "255 0 0");
    registry.SetString(HKEY_CURRENT_USER, Colors, "GradientInactiveTitle", "0 128 0");
    TTarncaption2 bar{&form};
    SetSystemCaptionColors(bar, false);
    EXPECT_EQ(Gradients(bar), std::tuple(clActiveCaption, clRed, clInactiveCaption, clGreen));
    EXPECT_EQ(bar.InactiveRightFontColor(), clGray);
}

TEST_F(CaptionColors, FallBackByTheActiveCaptionColour)
{
    registry.DeleteKey(HKEY_CURRENT_USER, Colors);
    const ImportPatch color{GetModuleHandleA(nullptr), "GetSysColor", ReportColor};
    const std::tuple<COLORREF, TColor, TColor> cases[] = {{clMaroon, clMaroon, clRed},
                                                          {clYellow, clOlive, clYellow},
                                                          {clNavy, clActiveCaption, clBlue},
                                                          {0x800080, clActiveCaption, clBlack}};
    for (const auto& [active, begin, end] : cases)
    {
        activeCaption = active;
        TTarnCaption bar{&form};
        SetSystemCaptionColors(bar, true);
        EXPECT_EQ(Gradients(bar), std::tuple(begin, end, clInactiveCaption, clBtnFace));
        EXPECT_EQ(bar.InactiveFontColor(), clBtnFace);
    }

    TTarncaption2 bar{&form};
    SetSystemCaptionColors(bar, true);
    EXPECT_EQ(bar.InactiveRightFontColor(), clInactiveCaption);
    SetSystemCaptionColors(bar, false);
    EXPECT_EQ(Gradients(bar), std::tuple(clActiveCaption, clActiveCaption, clInactiveCaption, clInactiveCaption));
    EXPECT_EQ(bar.InactiveRightFontColor(), clBtnFace);
    EXPECT_EQ(bar.InactiveCaptionFontColor(), clBtnFace);
    EXPECT_EQ(bar.InactiveFontColor(), clSilver);
}
}
}

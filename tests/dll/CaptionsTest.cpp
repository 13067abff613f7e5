// The three dialogs in both looks.
#include "fixtures/LoginTest.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane::test
{
namespace
{
class Captions : public LoginTest, public testing::WithParamInterface<bool>
{
protected:
    // Must match the "200 10 30" that the constructor writes to the registry. CheckAndClose looks
    // for this colour at the right end of the title bar.
    static constexpr COLORREF GradientEnd = RGB(200, 10, 30);

    Captions()
    {
        // The look and the colours are set before a test opens any dialog, so the dialogs find
        // them in place.
        if (Classic())
            UseClassicLook();
        installation.Registry().SetString(HKEY_CURRENT_USER, "Control Panel\\Colors", "GradientActiveTitle",
                                          "200 10 30");
    }

    static bool Classic() { return GetParam(); }

    void CheckAndClose(HWND window, const std::string& title)
    {
        EXPECT_EQ(TextOf(window), title);
        // Both sides are booleans, so one line covers both looks: the classic one must lack the
        // system menu, the other must have it.
        EXPECT_EQ((GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU) == 0, Classic()) << title;
        const std::vector<int> place = PlaceOf(window);
        // Coordinates count from the window's corner, so a y of 3 lies in the title bar.
        const auto pixel = [&](int x) { return ui.Run([=] { return GetPixel(WindowDC{window}, x, 3); }); };
        EXPECT_EQ(pixel(3), GetSysColor(COLOR_ACTIVECAPTION)) << title;
        EXPECT_EQ(pixel(place[2] - 4) == GradientEnd, Classic()) << title;

        // place holds left, top and width, so this is 13 pixels in from the right edge, on the
        // close button.
        Click(POINT{place[0] + place[2] - 13, place[1] + 12});
        EXPECT_FALSE(IsWindowVisible(window)) << title;
    }
};

TEST_P(Captions, HaveTheRightTitleColoursAndAWorkingCloseButton)
{
    OpenAsAdministrator();
    ClickCell(JonesRow, DirColumn);
    // The second round shows that both dialogs come up correctly again after being closed by the
    // mouse.
    for (int show = 0; show < 2; ++show)
    {
        ClickButton("&Delete");
        CheckAndClose(AwaitWindow("TfErrMess"), "Warning");
        ClickCell(JonesRow, DirColumn);
        Press(VK_SPACE);
        CheckAndClose(AwaitWindow("TfPathWahl"), "User Path");
    }
    CheckAndClose(login, Classic() ? "Orbana" : "Lumivex* Orbana");
    EXPECT_FALSE(LoginEnded().Accepted);
}

TEST_P(Captions, TheLoginTakesTypingAfterItIsRestored)
{
    Open("JONES");
    const std::vector<int> place = PlaceOf(login);
    Click(POINT{place[0] + place[2] - 47, place[1] + 12});
    ASSERT_TRUE(WaitUntil([this] { return IsIconic(login); }));
    Click(POINT{500, 50});
    const std::vector<int> icon = PlaceOf(login);
    // The same offset from the right edge that minimised the window now hits the restore button of
    // the icon.
    Click(POINT{icon[0] + icon[2] - 47, icon[1] + 12});
    ASSERT_TRUE(WaitUntil([this] { return !IsIconic(login); }));
    Type("secret\r");
    EXPECT_TRUE(LoginEnded().Accepted);
}

INSTANTIATE_TEST_SUITE_P(, Captions, testing::Bool(),
                         [](const auto& look) { return look.param ? "Classic" : "VisualStyle"; });
}
}

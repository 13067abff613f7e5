// Place and size of the dialogs on the desktop that this program is run on.
#include "fixtures/DllTest.h"

#include <map>

namespace porvane::test
{
namespace
{
// Left, top, and the client area's width and height.
using Place = std::vector<int>;

struct Places
{
    Place Dialog;
    Place Box;
};

class Screens : public DllTest
{
protected:
    void SaveSettings(bool fullScreen) const
    {
        const std::pair<const char*, DWORD> values[] = {
            {"FullScreen", fullScreen}, {"UseGradientBar", 1}, {"xPos", 100}, {"yPos", 50}};
        for (const auto& [name, value] : values)
            installation.Registry().SetDword(HKEY_CURRENT_USER, SettingsKey, name, value);
    }

    static Place ClientPlace(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        return {PlaceOf(window)[0], PlaceOf(window)[1], client.right, client.bottom};
    }

    void Expect(const std::map<int, Places>& byScreenWidth)
    {
        const Places& wanted = byScreenWidth.at(GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(ClientPlace(OpenPathDialog(folder.Path(), folder.Path())), wanted.Dialog);
        Press(VK_RETURN);
        EXPECT_EQ(ClientPlace(AwaitWindow("TfErrMess")), wanted.Box);
        Press(VK_RETURN);
    }

    // At the width they were designed for, the forms read no settings at all.
    const Places atDesignWidth{{92, 100, 447, 188}, {130, 150, 372, 150}};
};

TEST_F(Screens, WithoutSettingsTheFormsKeepTheirSizeNearTheMiddle)
{
    Expect({{640, atDesignWidth},
            {1024, {{284, 245, 447, 188}, {322, 295, 372, 150}}},
            {2560, {{412, 373, 447, 188}, {450, 423, 372, 150}}}});
}

TEST_F(Screens, TheFormsFollowTheHostsWindow)
{
    SaveSettings(false);
    const Places followed{{192, 150, 447, 188}, {230, 200, 372, 150}};
    Expect({{640, atDesignWidth}, {1024, followed}, {2560, followed}});
}

// The scaler allows 2 and 1 pixels more for the frame than Windows takes, and those go to the client area.
TEST_F(Screens, TheFormsGrowWithAFullScreenHost)
{
    SaveSettings(true);
    Expect({{640, atDesignWidth},
            {1024, {{192, 150, 716 + 2, 301 + 1}, {230, 200, 596 + 2, 240 + 1}}},
            {2560, {{192, 150, 1788 + 2, 752 + 1}, {230, 200, 1488 + 2, 600 + 1}}}});
}

TEST_F(Screens, TheLoginDialogFollowsTheHostWhereItFitsAndNeverGrows)
{
    SaveSettings(true);
    const bool fits = GetSystemMetrics(SM_CXSCREEN) > 640;
    EXPECT_EQ(ClientPlace(OpenLogin("")), (fits ? Place{125, 120, 585, 333} : Place{24, 48, 585, 333}));
}
}
}

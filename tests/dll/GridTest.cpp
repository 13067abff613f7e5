// Getting about in a long list of users.
#include "fixtures/LoginTest.h"

namespace porvane::test
{
namespace
{
class Grid : public LoginTest
{
protected:
    Grid()
    {
        // Keeps the first of the fixture's users, ADMIN, so U101 to U199 bring the list to 100
        // rows.
        users.resize(1);
        for (int number = 101; number < 200; ++number)
            users.push_back({"U" + std::to_string(number), "", Home("U")});
        installation.WriteUsers(users);
    }

    // The first row in view and the current one.
    std::string View() { return Shown().front()[UserColumn] + " " + CurrentUser(); }
};

TEST_F(Grid, KeysMoveTheRowAndKeepItInView)
{
    Open("U150");
    EXPECT_EQ(View(), "U140 U150");
    EXPECT_EQ(Shown().size(), 12U);
    // Twelve rows show, but the last is cut off, so a page is eleven: from U150 with U141 on top,
    // Page Down leads to U161 with U152 on top.
    const std::pair<std::vector<BYTE>, const char*> steps[] = {
        {{VK_DOWN}, "U141 U151"},
        {{VK_UP}, "U141 U150"},
        {{VK_NEXT}, "U152 U161"},
        {{VK_CONTROL, VK_END}, "U189 U199"},
        {{VK_DOWN}, "U189 U199"},
        {{VK_PRIOR}, "U178 U188"},
        {{VK_CONTROL, VK_HOME}, "ADMIN ADMIN"},
    };
    for (const auto& [keys, view] : steps)
    {
        Press(keys);
        EXPECT_EQ(View(), view);
    }
}

TEST_F(Grid, WheelAndScrollBarMoveTheView)
{
    Open("U101");
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_EQ(client.right, 551);
    // The scroll bar lies outside the client area, hence a point to the right of it.
    const auto onBar = [&](int y) { return OnScreen(grid, {client.right + 8, y}); };

    Wheel(CellPoint(1, DirColumn), 2);
    // Two notches move the current row by six, from U101 to U107.
    EXPECT_EQ(View(), "U106 U107");
    LeftDown(onBar(38));
    MoveMouse(onBar(100));
    LeftUp(onBar(client.bottom - 20));
    EXPECT_EQ(View(), "U189 U190");
    // Rows count from 0 at the top of the view, so 5 is U194 when U189 is on top.
    ClickCell(5, UserColumn);
    EXPECT_EQ(View(), "U189 U194");
}

TEST_F(Grid, ComesToRestInAdministratorMode)
{
    OpenAsAdministrator();
    ClickCell(2, UserColumn);
    // An area still waiting to be painted would mean that the grid keeps invalidating itself.
    EXPECT_FALSE(ui.Run([this] { return GetUpdateRect(grid, nullptr, FALSE); }));
}
}
}

// A bar under the real mouse: its buttons, its system menu and dragging.
#include "CaptionTest.h"

#include "components/caption/SystemMenu.h"
#include "support/ImportPatch.h"

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// The window class that Windows gives to popup menus.
constexpr const char* MenuClass = "#32768";

// The enabled items by their initials, x for Maximize and n for Minimize; the default item is in brackets.
std::string EnabledItems(HMENU menu)
{
    const std::pair<UINT, std::string> items[] = {{SC_RESTORE, "R"},  {SC_MOVE, "M"},     {SC_SIZE, "S"},
                                                  {SC_MINIMIZE, "n"}, {SC_MAXIMIZE, "x"}, {SC_CLOSE, "C"}};
    std::string enabled;
    // A missing item yields a state with every bit set, so it counts as grayed and is left out.
    for (const auto& [command, letter] : items)
        if ((GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0)
            enabled += GetMenuDefaultItem(menu, FALSE, 0) == command ? "[" + letter + "]" : letter;
    return enabled;
}

// A global because the function that replaces GetTickCount has a fixed signature and cannot carry
// any state.
DWORD ticks = 0;

DWORD WINAPI StoppedClock()
{
    return ticks;
}

class CaptionMouse : public CaptionTest
{
protected:
    // The items are read as the menu begins to open: after that, Wine sets some of them anew from the window's style.
    void Observe(const TMessage& message) override
    {
        CaptionTest::Observe(message);
        if (message.Msg == WM_INITMENU)
            menuItems = EnabledItems(reinterpret_cast<HMENU>(message.WParam));
    }

    // menuItems is written on the window's thread, so it is read there too.
    std::string MenuItems()
    {
        return ui.Run([this] { return menuItems; });
    }

    static std::vector<int> MenuCorner()
    {
        const RECT menu = WindowRect(AwaitWindow(MenuClass));
        return {menu.left, menu.top};
    }

    // Somewhere with room below, wherever the desktop likes to put minimized windows.
    void Minimize()
    {
        Click(MinimizeButton());
        ASSERT_TRUE(IsIconic(window));
        Do([this] { SetWindowPos(window, nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); });
    }

    // The stop halfway gives the window a move with the button held before the release at the
    // final point.
    void Drag(POINT from, int right, int down)
    {
        LeftDown(from);
        MoveMouse({from.x + right / 2, from.y + down / 2});
        LeftUp({from.x + right, from.y + down});
    }

    std::string menuItems;
};

TEST_F(CaptionMouse, AButtonLooksPushedWhileThePressIsOverItAndActsOnlyThere)
{
    Open<TTarnCaption>();
    // The close face as the layout gives it for a window 591 wide: 570 to 586 and 5 to 19.
    const RECT face = Bounds(570, 5, 16, 14);
    const std::vector<COLORREF> released = Pixels(face);
    LeftDown(CloseButton());
    EXPECT_NE(Pixels(face), released);
    MoveMouse(At(300, 100));
    EXPECT_EQ(Pixels(face), released);
    MoveMouse(CloseButton());
    EXPECT_NE(Pixels(face), released);
    // The press began on Close, so a release over another button triggers neither of them.
    LeftUp(MinimizeButton());
    EXPECT_EQ(Pixels(face), released);

    // Neither a right click on Close nor a left click on the disabled Maximize may leave a command
    // or a captured mouse behind.
    RightClick(CloseButton());
    Click(MaximizeButton());
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_EQ(ui.Run(GetCapture), nullptr);

    // One pixel right of the face and two above it, but still within the hit area, which reaches
    // to 588 and up to 3.
    Click(At(587, 3));
    EXPECT_THAT(TakeCommands(), ElementsAre(SC_CLOSE));
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(CaptionMouse, LosingTheCaptureEndsAPressWithoutACommand)
{
    Open();
    const RECT face = Bounds(570, 5, 16, 14);
    const std::vector<COLORREF> released = Pixels(face);
    LeftDown(CloseButton());
    Do(ReleaseCapture);
    EXPECT_EQ(Pixels(face), released);
    // The press ended with the capture, so this release has nothing to complete.
    LeftUp(CloseButton());
    EXPECT_THAT(TakeCommands(), IsEmpty());

    // Nor is a minimized form left hanging on the mouse.
    Minimize();
    LeftDown(At(40));
    Do(ReleaseCapture);
    LeftUp(At(40));
    Click(MinimizeButton());
    EXPECT_EQ(ShownWindow(MenuClass), nullptr);
    EXPECT_FALSE(IsIconic(window));
}

TEST_F(CaptionMouse, AClickMayFreeTheFormOrTheBar)
{
    Open();
    // The form is deleted while its own click is being handled; nothing after the handler may
    // touch the bar or the form.
    Do([&] { form->OnClose = [](TObject* sender, TCloseAction&) { delete sender; }; });
    Click(CloseButton());
    EXPECT_FALSE(IsWindow(window));

    auto* const bar = Open();
    std::vector<TObject*> senders;
    Do([&] { bar->SetShowAddButton(true); });
    // Minimize starts at 536, so the add button takes 536 - 2 - 16 = 518 to 534, with 526 as its
    // middle. Without a handler the first click does nothing.
    Click(At(526));
    // The bar deletes itself from its own event. The stored pointer is afterwards compared but
    // never followed.
    Do([&] { bar->AddButtonOnClick = [&](TObject* sender) { delete senders.emplace_back(sender); }; });
    Click(At(526));
    EXPECT_THAT(senders, ElementsAre(bar));
    EXPECT_TRUE(HasSysMenuStyle());
    // The one command stems from the close click at the start; the add button sends none.
    EXPECT_THAT(TakeCommands(), ElementsAre(SC_CLOSE));
}

TEST_F(CaptionMouse, TheButtonsMinimizeMaximizeAndRestore)
{
    Open(bsSizeable, AllIcons);
    const std::vector<int> place = PlaceOf(window);
    Click(MinimizeButton());
    EXPECT_TRUE(IsIconic(window));
    // The same button now restores, because the form is minimized.
    Click(MinimizeButton());
    EXPECT_EQ(PlaceOf(window), place);

    Minimize();
    // From minimized this goes straight to maximized, and the next click must still find the
    // original place.
    Click(MaximizeButton());
    EXPECT_TRUE(IsZoomed(window));
    Click(MaximizeButton());
    EXPECT_EQ(PlaceOf(window), place);
    EXPECT_THAT(TakeCommands(), ElementsAre(SC_MINIMIZE, SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE));
}

TEST_F(CaptionMouse, TheHelpButtonAsksForContextHelp)
{
    Open(bsDialog, {biSystemMenu, biHelp});
    // A dialog's help face spans 39 to 23 pixels from the right edge, so 31 is its middle.
    Click(At(-31));
    EXPECT_THAT(TakeCommands(), ElementsAre(SC_CONTEXTHELP));
}

TEST_F(CaptionMouse, ADoubleClickOnTheTextMaximizesAndRestoresWhereThatIsAllowed)
{
    auto* const bar = Open(bsSizeable, AllIcons);
    DoubleClick(At(200));
    EXPECT_TRUE(IsZoomed(window));
    DoubleClick(At(200));
    EXPECT_FALSE(IsZoomed(window));
    // The setting must stop the double click as well as the button.
    Do([&] { bar->SetMaximizeEnabled(false); });
    DoubleClick(At(200));
    Click(MaximizeButton());
    EXPECT_FALSE(IsZoomed(window));
}

TEST_F(CaptionMouse, TheCaptionDragsTheWindowUnlessItIsMaximized)
{
    Open(bsSizeable, AllIcons);
    Drag(At(200), 40, 60);
    // Moved by exactly 40 and 60 from 100, 100, with the size untouched.
    EXPECT_THAT(PlaceOf(window), ElementsAre(140, 160, 591, 300));
    Click(MaximizeButton());
    // Drops the SC_MAXIMIZE of the click, so that the list shows only what the drag causes.
    TakeCommands();
    Drag(At(200), 40, 60);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(CaptionMouse, APressActivatesTheFormEvenOnADisabledButton)
{
    Open();
    Deactivate();
    Click(MaximizeButton());
    EXPECT_EQ(ui.Active(), window);
}

TEST_F(CaptionMouse, TheIconOpensTheMenuBelowTheStripAndAChoiceIsCarriedOut)
{
    Open();
    Click(At(10));
    // The window stands at 100, 100 and its strip spans 3 to 21, so the menu hangs at the strip's
    // left and lower edges.
    EXPECT_THAT(MenuCorner(), ElementsAre(103, 121));
    EXPECT_EQ(MenuItems(), "MSn[C]");
    Press('N');
    // The choice is carried out after the key press has returned, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(window); }));
}

TEST_F(CaptionMouse, ASecondClickOnTheIconShutsTheMenuAndIfQuickClosesTheForm)
{
    Open();
    const ImportPatch clock{ThisModule(), "GetTickCount", StoppedClock};
    // The time limit itself still counts as quick: one tick more only shuts the menu, and the
    // window has to survive that first round.
    for (const DWORD pause : {GetDoubleClickTime() + 1, GetDoubleClickTime()})
    {
        EXPECT_TRUE(IsWindowVisible(window));
        ticks = 1000;
        Click(At(10));
        EXPECT_NE(ShownWindow(MenuClass), nullptr);
        // The clock stands still otherwise, so the pause between the clicks is exact however slow
        // the machine is.
        ticks += pause;
        Click(At(10));
        EXPECT_EQ(ShownWindow(MenuClass), nullptr);
    }
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(CaptionMouse, ARightClickOpensTheMenuAtTheCursorForTheStateOfTheMoment)
{
    Open(bsSizeable, AllIcons);
    RightClick(At(200));
    // Exactly at the cursor: 100 + 200 across, and 12 below the window's top.
    EXPECT_THAT(MenuCorner(), ElementsAre(300, 112));
    EXPECT_EQ(MenuItems(), "MSnx[C]");
    Press('X');
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(window); }));
    RightClick(At(200));
    // menuItems keeps the items of the last menu, so the new one must be open before they are
    // read.
    AwaitWindow(MenuClass);
    EXPECT_EQ(MenuItems(), "[R]nC");
}

TEST_F(CaptionMouse, ARightPressReleasedElsewhereOpensNoMenu)
{
    Open();
    // Posted rather than done with the mouse, so that a release can arrive in the frame or in the
    // client area at will.
    const auto post = [&](UINT msg, POINT at) {
        PostMessageA(window, msg, HTCAPTION, Packed(at));
        UiThread::Settle();
    };
    for (const UINT elsewhere : {WM_NCRBUTTONUP, WM_RBUTTONUP})
    {
        post(WM_NCRBUTTONDOWN, At(200));
        post(elsewhere, CloseButton());
        // The release elsewhere has used up the press, so this one on the caption stands alone and
        // must not open the menu.
        post(WM_NCRBUTTONUP, At(200));
        EXPECT_EQ(ShownWindow(MenuClass), nullptr);
    }
}

TEST_F(CaptionMouse, AMaximizedMDIChildKeepsCloseAsItsDefaultItem)
{
    Open();
    Do([&] {
        HMENU menu = GetSystemMenu(window, FALSE);
        SetSystemMenuItems(menu,
                           {.WindowState = wsMaximized, .MDIChild = true, .CanMinimize = false, .CanMaximize = true});
        // A maximized form of another kind has Restore in brackets. Maximize stays grayed although
        // it is allowed, as the child is maximized already.
        EXPECT_EQ(EnabledItems(menu), "R[C]");
    });
}

TEST_F(CaptionMouse, AMinimizedFormIsDraggedAndKeepsItsNewPlace)
{
    // An owned dialog, whose place must not be measured from its owner.
    TForm* const owner = ui.Run([] { return NewForm(bsSingle, {}); });
    Do([&] { owner->Show(); });
    Open(bsDialog, AllIcons, fsStayOnTop);
    // For such a window GetParent names the owner, so this makes sure that the case really is an
    // owned one.
    ASSERT_NE(GetParent(window), nullptr);
    Do([&] {
        ShowWindow(window, SW_MINIMIZE);
        SetWindowPos(window, nullptr, 200, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    });
    Drag(At(40), 60, -30);
    EXPECT_EQ(ShownWindow(MenuClass), nullptr);
    EXPECT_EQ(ui.Run(GetCapture), nullptr);
    Do([&] {
        // Minimizing anew shows whether the dragged place was stored: 200 + 60 = 260 and 500 - 30
        // = 470. The size does not matter here.
        ShowWindow(window, SW_RESTORE);
        ShowWindow(window, SW_MINIMIZE);
    });
    EXPECT_THAT(PlaceOf(window), ElementsAre(260, 470, testing::_, testing::_));
}

TEST_F(CaptionMouse, AClickOnAMinimizedFormOpensItsMenuAndADoubleClickRestoresIt)
{
    Open();
    Minimize();
    Click(At(40));
    // Minimize put the window at 200, 200; the menu opens below it, 24 pixels down.
    EXPECT_THAT(MenuCorner(), ElementsAre(200, 224));
    EXPECT_EQ(MenuItems(), "[R]C");
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsIconic(window));

    // Wine sees no double click in two presses with a menu opening between them, so both go to a grayed item.
    Click(At(40));
    DoubleClick(CenterOf(AwaitWindow(MenuClass)));
    Press(VK_ESCAPE);
    EXPECT_FALSE(IsIconic(window));
}
}
}

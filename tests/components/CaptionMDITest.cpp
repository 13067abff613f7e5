// Bars on an MDI frame and its children.
#include "CaptionTest.h"

namespace porvane::test
{
namespace
{
// The fixture's form is the child.
class CaptionMDI : public CaptionTest
{
protected:
    // The frame has to be there and shown before Open makes its child.
    void SetUp() override
    {
        Do([this] {
            frame = NewForm(bsSizeable, AllIcons, fsMDIForm);
            frame->SetBounds(20, 20, 900, 600);
            Create<TTarnCaption>(*frame);
            frameWindow = frame->Handle();
            SetMenu(frameWindow, CreateMenu());
            frame->Show();
        });
        bar = Open(bsSizeable, AllIcons, fsMDIChild);
    }

    TForm* frame = nullptr;
    HWND frameWindow = nullptr;
    TTarncaption2* bar = nullptr;
};

TEST_F(CaptionMDI, OnlyTheFramesActiveChildLooksActive)
{
    EXPECT_EQ(Pixel(4, 4), clNavy);
    Do([] {
        TForm* const sibling = NewForm(bsSizeable, AllIcons, fsMDIChild);
        // Moved down so that the first child's caption stays free for the click below.
        sibling->SetTop(200);
        sibling->Show();
    });
    EXPECT_EQ(Pixel(4, 4), clGray);
    // Changing a colour repaints at once, so the pixel tells which of the two states the bar
    // believes it is in.
    Do([&] { bar->SetInactiveBeginColor(clTeal); });
    EXPECT_EQ(Pixel(4, 4), clTeal);
    Click(At(200));
    Do([&] { bar->SetActiveBeginColor(clRed); });
    EXPECT_EQ(Pixel(4, 4), clRed);
}

TEST_F(CaptionMDI, AChildHasTheSystemMenuStyleOnlyWhileMaximized)
{
    const std::vector<int> place = PlaceOf(window);
    // Minimizing from maximized must remember that state: the first restore leads back to
    // maximized, only the second to normal.
    const std::pair<WPARAM, TWindowState> steps[] = {
        {SC_MAXIMIZE, wsMaximized}, {SC_RESTORE, wsNormal},     {SC_MINIMIZE, wsMinimized}, {SC_RESTORE, wsNormal},
        {SC_MAXIMIZE, wsMaximized}, {SC_MINIMIZE, wsMinimized}, {SC_RESTORE, wsMaximized},  {SC_RESTORE, wsNormal}};
    for (const auto& [command, state] : steps)
    {
        SendMessageA(window, WM_SYSCOMMAND, command, 0);
        EXPECT_EQ(form->WindowState(), state);
        EXPECT_EQ(HasSysMenuStyle(), state == wsMaximized);
        EXPECT_TRUE(IsWindowVisible(window));
    }
    // The way through all the states must not shift or resize the child.
    EXPECT_EQ(PlaceOf(window), place);
}

TEST_F(CaptionMDI, AFramesCommandGoesToItsMaximizedChildUnlessTheCursorIsOnItsOwnCaption)
{
    Click(MaximizeButton());
    EXPECT_EQ(ui.Run([&] { return frame->Caption(); }), "Title - [Title]");
    // The position of the cursor decides who gets the command. The frame's top is at 20, so 300 is
    // far below its caption and the child is restored; 30, further down, lies on the caption and
    // the frame itself closes.
    MoveMouse({400, 300});
    SendMessageA(frameWindow, WM_COMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(window));

    Click(MaximizeButton());
    MoveMouse({400, 30});
    SendMessageA(frameWindow, WM_COMMAND, SC_CLOSE, 0);
    // The child still counts as visible by itself; it was the frame that closed.
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(frame->Visible());
}

TEST_F(CaptionMDI, ALoadedChildAsksForItsFramesCaptionOnlyBesideAMaximizedOne)
{
    for (const bool maximized : {false, true})
        Do([&] {
            ShowWindow(window, maximized ? SW_MAXIMIZE : SW_SHOW);
            // Removes the message it finds, so that the second round does not count one from the
            // first. Everything runs in one call on the window's thread, and the posted messages
            // wait in the queue until they are looked for here.
            const auto posted = [](HWND to) {
                MSG message{};
                return PeekMessageA(&message, to, WM_NCPAINT, WM_NCPAINT, PM_REMOVE) != FALSE;
            };
            bar->Loaded();
            EXPECT_TRUE(posted(window));
            EXPECT_EQ(posted(frameWindow), maximized);
        });
}
}
}

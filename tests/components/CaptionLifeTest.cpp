// A bar's life on its form: what it takes over, what it gives back, and the messages in between.
#include "CaptionTest.h"

#include "support/ImportPatch.h"
#include "ui/ObjectInstance.h"
#include "ui/streaming/FormLoader.h"

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using CaptionLife = CaptionTest;

// Asks the default procedure directly, past any procedure put on the window, and so shows the text
// that the window itself stores. TextOf may give another answer.
std::string OwnText(HWND window)
{
    std::array<char, 64> text{};
    DefWindowProcA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

TEST_F(CaptionLife, NeedsAFormAsItsOwner)
{
    TComponent other{nullptr};
    EXPECT_THAT([&] { Create<TTarnCaption>(other); },
                testing::ThrowsMessage<Exception>(testing::StrEq("The TarnCaption's owner must be a Form!")));
    EXPECT_THAT([] { TTarncaption2{nullptr}; },
                testing::ThrowsMessage<Exception>(testing::StrEq("The Tarncaption2's owner must be a Form!")));
    // The failed constructor must not leave a dead entry with its owner.
    EXPECT_THAT(other.Components(), testing::IsEmpty());
}

TEST_F(CaptionLife, TakesOnlyTheSystemMenuStyleAndNotWhileDesigning)
{
    for (const bool designing : {false, true})
        Do([=] {
            TForm* const made = NewForm(bsSizeable, {biSystemMenu, biMaximize});
            made->SetDesigning(designing);
            const LONG before = GetWindowLongA(made->Handle(), GWL_STYLE);
            Create<TTarnCaption>(*made);
            // The exclusive or keeps just the bits that changed, so a second changed style would
            // fail the test too.
            EXPECT_EQ(before ^ GetWindowLongA(made->Handle(), GWL_STYLE), designing ? 0 : WS_SYSMENU);
        });
}

TEST_F(CaptionLife, FreedWhileShowingItLeavesTheWindowToTheFormWithTheCurrentTitle)
{
    Do([&] {
        form = NewForm(bsDialog, {biSystemMenu});
        window = form->Handle();
        // Taken before the bar exists, to compare with after it is freed.
        const LONG procedure = GetWindowLongA(window, GWL_WNDPROC);
        auto* bar = Create<TTarnCaption>(*form);
        form->SetCaption("Warning");
        // The bar dies in the middle of Show, before the window is visible; the rest of Show must
        // then work without it.
        form->OnShow = [&](TObject*) {
            FreeAndNil(bar);
            EXPECT_FALSE(IsWindowVisible(window));
        };
        form->Show();
        EXPECT_EQ(GetWindowLongA(window, GWL_WNDPROC), procedure);
        // The title was changed while the bar was there, so it has to be handed to the window when
        // the bar goes.
        EXPECT_EQ(OwnText(window), "Warning");
        EXPECT_THAT(form->Controls(), testing::IsEmpty());
    });
    EXPECT_TRUE(HasSysMenuStyle());
    EXPECT_EQ(ui.Active(), window);
    // The standard close button answers again at the same spot.
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, Packed(CloseButton())), HTCLOSE);
}

TEST_F(CaptionLife, FreedLaterItKeepsTheStateOfTheWindow)
{
    auto* const bar = Open(bsSizeable, {biSystemMenu, biMaximize});
    Do([&] {
        ShowWindow(window, SW_MAXIMIZE);
        EnableWindow(window, FALSE);
    });
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    ASSERT_EQ(Pixel(4, 4), clNavy);
    Do([&] { delete bar; });
    // Compared with the style just before the deletion: maximized and disabled must survive, and
    // only the system menu bit comes back.
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), style | WS_SYSMENU);
    EXPECT_NE(Pixel(4, 4), clNavy);
}

TEST_F(CaptionLife, KeepsTheCaptionTextEvenBeyondItsWindow)
{
    Open();
    Do([&] {
        EXPECT_EQ(form->Caption(), "Title");
        EXPECT_EQ(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Other")), 1);
        EXPECT_EQ(form->Caption(), "Other");
        form->SetCaption("Third");
        EXPECT_EQ(TextOf(window), "Third");
        // Later titles never reach the window's own text, which still holds the one from before.
        EXPECT_EQ(OwnText(window), "Title");
        // The form outlives its window here: the bar leaves the form's controls, yet the caption
        // can still be read.
        DestroyWindow(window);
        EXPECT_THAT(form->Controls(), testing::IsEmpty());
        EXPECT_EQ(form->Caption(), "Third");
    });
}

TEST_F(CaptionLife, RepaintsOnlyForARealChangeOrAFont)
{
    auto* const bar = Open();
    Do([&] {
        int frameChanges = 0;
        // The capture copies the old procedure before Temporarily replaces it, so the counter can
        // pass each message on. WM_NCCALCSIZE serves as the sign of a frame change.
        const auto counting = Temporarily(form->WindowProc, [&, inner = form->WindowProc](TMessage& message) {
            frameChanges += message.Msg == WM_NCCALCSIZE;
            inner(message);
        });
        // Both setters get the value already in force, and the font is altered in place without a
        // setter; none of the three may touch the frame.
        bar->SetActiveBeginColor(clNavy);
        bar->SetRightCaption("");
        bar->CaptionFont().Height = -9;
        EXPECT_EQ(frameChanges, 0);
        bar->SetActiveBeginColor(clRed);
        EXPECT_EQ(frameChanges, 1);
        // The same font given back still counts as a change, since it may have been altered in
        // place as above.
        bar->SetCaptionFont(bar->CaptionFont());
        EXPECT_EQ(frameChanges, 2);
    });
    EXPECT_EQ(Pixel(3, 3), clRed);
}

TEST_F(CaptionLife, LoadsFromAResourceAndEachClassPublishesOnlyItsOwn)
{
    Do([] {
        TForm owner{nullptr};
        TTarnCaption* plain = nullptr;
        TTarncaption2* full = nullptr;
        TFormBindings bindings;
        bindings.Field("plain", plain);
        bindings.Field("full", full);
        LoadComponents(owner, R"(TForm owner { Font = { Name = "Arial"  Style = [fsItalic] }
            TTarncaption2 full { InactiveEndColor = clBtnFace  CaptionFont = { Height = -13 }  ShowAddButton = True } })",
                       bindings);
        EXPECT_EQ(full->InactiveEndColor(), clBtnFace);
        EXPECT_TRUE(full->ShowAddButton());
        // The name comes from the form's font, the height from the resource; the form's italic
        // style is not taken over.
        EXPECT_EQ(full->CaptionFont(), (TFont{.Name = "Arial", .Height = -13, .Style = {}}));
        EXPECT_EQ(full->ApplicationNameFont().Style, TSet{fsBold});
        FreeAndNil(full);
        // The property that the other class has just accepted is unknown to this one.
        EXPECT_THROW(LoadComponents(owner, "TForm owner { TTarnCaption plain { ShowAddButton = True } }", bindings),
                     EReadError);
    });
}

TEST_F(CaptionLife, AMenuChoiceBecomesASystemCommand)
{
    Open();
    // The neighbouring number must be ignored: the command is matched exactly, so one SC_CLOSE
    // comes out of two messages.
    for (const WPARAM command : {SC_CLOSE + 1, SC_CLOSE})
        SendMessageA(window, WM_COMMAND, command, 0);
    EXPECT_THAT(TakeCommands(), ElementsAre(SC_CLOSE));
}

BOOL WINAPI FailingBitBlt(HDC, int, int, int, int, HDC, int, int, DWORD)
{
    throw Exception{"No paint"};
}

TEST_F(CaptionLife, AFailedPaintIsSwallowed)
{
    Open();
    Do([&] {
        // The patch ends with this block, so the second message paints normally. The exception
        // must not travel through the window procedure; the result 0 instead of 1 is all that
        // shows it.
        const ImportPatch failing{ThisModule(), "BitBlt", FailingBitBlt};
        EXPECT_EQ(SendMessageA(window, WM_NCACTIVATE, FALSE, 0), 0);
    });
    EXPECT_EQ(SendMessageA(window, WM_NCACTIVATE, FALSE, 0), 1);
}

TEST_F(CaptionLife, WithNoWindowProcedureLeftTheFormStaysAsItWas)
{
    Do([&] {
        std::vector<WNDPROC> taken;
        // Takes window procedures until there are no more, so that the bar's constructor fails for
        // want of one.
        EXPECT_THROW(while (true) taken.push_back(MakeObjectInstance([](TMessage&) {})), Exception);
        form = NewForm(bsSingle, {biSystemMenu});
        window = form->Handle();
        EXPECT_THROW(Create<TTarncaption2>(*form), Exception);
        EXPECT_TRUE(HasSysMenuStyle());
        EXPECT_THAT(form->Controls(), testing::IsEmpty());

        std::ranges::for_each(taken, FreeObjectInstance);
        // With the procedures returned the same form accepts a bar, so the failed attempt left
        // nothing in the way.
        EXPECT_NO_THROW(Create<TTarncaption2>(*form));
    });
}
}
}

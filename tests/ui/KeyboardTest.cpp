#include "support/FormTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Edit.h"
#include "ui/controls/GroupBox.h"

namespace porvane::test
{
namespace
{
using testing::ElementsAre;

class Keyboard : public FormTest
{
protected:
    Keyboard()
    {
        ui.Run([this] {
            form = Create<TForm>(Application);
            form->SetBounds(100, 100, 400, 200);
            group = Add<TGroupBox>(*form, Bounds(10, 50, 300, 60));
            group->TabOrder = 1;
            ok = AddButton(*group, "&OK", 1);
            ok->Default = true;
            save = AddButton(*group, "&Save", 0);
            cancel = AddButton(*form, "Cancel", 3);
            cancel->Cancel = true;
            edit = Add<TEdit>(*form, Bounds(10, 10, 100, 21));
            form->Show();
        });
    }

    TButton* AddButton(TWinControl& parent, const std::string& caption, int tabOrder)
    {
        auto* const button = Add<TButton>(parent, Bounds(10 + 80 * tabOrder, 20, 70, 25));
        button->SetCaption(caption);
        button->TabOrder = tabOrder;
        button->OnClick = [this, caption](TObject*) { clicks.push_back(caption); };
        return button;
    }

    TForm* form = nullptr;
    TGroupBox* group = nullptr;
    TEdit* edit = nullptr;
    TButton* ok = nullptr;
    TButton* save = nullptr;
    TButton* cancel = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Keyboard, TabFollowsTheTabOrderThroughGroups)
{
    EXPECT_EQ(ui.Focus(), edit->Handle());
    for (TWinControl* next : std::vector<TWinControl*>{save, ok, cancel, edit})
    {
        Press(VK_TAB);
        EXPECT_EQ(ui.Focus(), next->Handle());
    }
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(ui.Focus(), cancel->Handle());
}

TEST_F(Keyboard, EnterEscapeAndAltReachTheirButtons)
{
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    Press({VK_MENU, 'S'});
    Press(VK_TAB);
    Press(VK_RETURN);
    EXPECT_THAT(clicks, ElementsAre("&OK", "Cancel", "&Save", "&Save"));
}

TEST_F(Keyboard, ADisabledGroupPassesTheFocusOnAndAnswersNoKey)
{
    Press(VK_TAB);
    ui.Run([this] { group->SetEnabled(false); });
    EXPECT_EQ(ui.Focus(), cancel->Handle());
    Press(VK_TAB);
    Press(VK_RETURN);
    Press({VK_MENU, 'S'});
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(Keyboard, TheFocusSurvivesAVisitToAnotherWindow)
{
    int exits = 0;
    save->OnExit = [&](TObject*) { ++exits; };
    Press(VK_TAB);
    ui.Run([] {
        auto* const other = Create<TForm>(Application);
        other->SetBounds(600, 100, 200, 100);
        other->Show();
    });
    EXPECT_NE(ui.Focus(), save->Handle());
    Click(OnScreen(form->Handle(), {350, 150}));
    EXPECT_EQ(ui.Focus(), save->Handle());
    EXPECT_EQ(exits, 0);
    save->OnExit = nullptr;
}

TEST_F(Keyboard, AnExceptionInAHandlerGoesToTheApplicationAndASilentAbortNowhere)
{
    ok->OnClick = [](TObject*) { throw Exception{"Out of paper"}; };
    save->OnClick = [](TObject*) { throw EAbort{}; };
    Press(VK_RETURN);
    Click(ok->Handle());
    Click(save->Handle());
    EXPECT_THAT(TakeErrors(), ElementsAre("Out of paper", "Out of paper"));
}
}
}

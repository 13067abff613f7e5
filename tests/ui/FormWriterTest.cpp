#include "ui/streaming/FormWriter.h"

#include "support/FormTest.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Panel.h"
#include "ui/controls/TabbedNotebook.h"
#include "ui/streaming/FormLoader.h"

namespace porvane::test
{
namespace
{
class TfStored : public TForm
{
public:
    TfStored(TComponent* owner, const std::string& resource) : TForm{owner}
    {
        TFormBindings bindings;
        bindings.Field("notebook", notebook);
        bindings.Field("first", first);
        bindings.Field("second", second);
        bindings.Field("box", box);
        bindings.Field("menu", menu);
        bindings.Field("item", item);
        bindings.Handler("Count", this, &TfStored::Count);
        LoadComponents(*this, resource, bindings);
    }

    void Count(TObject* /*sender*/) { ++calls; }

    TTabbedNotebook* notebook = nullptr;
    TPanel* first = nullptr;
    TPanel* second = nullptr;
    TComboBox* box = nullptr;
    TMainMenu* menu = nullptr;
    TMenuItem* item = nullptr;
    int calls = 0;
};

constexpr const char* Resource = R"(TfStored form {
    Left = -5  ClientWidth = 300  ClientHeight = 200  BorderIcons = [biSystemMenu, biHelp]  Menu = menu
    Font = { Height = -13  Style = [fsBold]  Color = 0x123456 }
    TTabbedNotebook notebook {
        Width = 200  Height = 100
        TPanel first { Caption = "One" }
        TPanel second { TComboBox box { Items = ["", "b"] } }
    }
    TMainMenu menu { TMenuItem item { Caption = "&Count"  OnClick = Count } }
})";

TEST(FormWriter, WhatItWritesLoadsAgain)
{
    std::string everyCharacter;
    for (int code = 1; code < 256; ++code)
        everyCharacter += static_cast<char>(code);
    TfStored form{nullptr, Resource};
    form.second->SetCaption(everyCharacter);
    form.notebook->SetTabFont({.Name = "Arial", .Style = {}, .Color = clHighlight});

    const std::string text = SaveComponents(form);
    TfStored copy{nullptr, text};

    EXPECT_EQ(SaveComponents(copy), text);
    EXPECT_EQ(copy.Left(), -5);
    EXPECT_EQ(copy.ClientHeight(), 200);
    EXPECT_EQ(copy.BorderIcons, form.BorderIcons);
    EXPECT_EQ(copy.Font(), form.Font());
    EXPECT_EQ(copy.notebook->TabFont(), form.notebook->TabFont());
    EXPECT_EQ(copy.second->Caption(), everyCharacter);
    EXPECT_EQ(copy.box->Parent(), copy.second);
    EXPECT_THAT(copy.box->Items(), testing::ElementsAre("", "b"));
    Raise(copy.item->OnClick, nullptr);
    EXPECT_EQ(copy.calls, 1);

    Create<TPanel>(form);
    EXPECT_THROW(SaveComponents(form), Exception);
}

using StoredForm = FormTest;

TEST_F(StoredForm, HasAMenuBarOutsideItsClientAreaAndTabsThatTurnThePages)
{
    TfStored* const form = ui.Run([] { return Create<TfStored>(Application, Resource); });
    ui.Run([&] { form->Show(); });
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.bottom, 200);

    Click(OnScreen(form->Handle(), {15, -10}));
    EXPECT_TRUE(WaitUntil([&] { return form->calls == 1; }));

    EXPECT_THAT(Children(form->Handle(), "TPanel"), testing::ElementsAre(form->first->Handle()));
    Click(OnScreen(form->notebook->Handle(), {150, 5}));
    EXPECT_THAT(Children(form->Handle(), "TPanel"), testing::ElementsAre(form->second->Handle()));
}
}
}

#include "ui/Form.h"
#include "ui/controls/Edit.h"
#include "ui/controls/Panel.h"
#include "ui/streaming/FormLoader.h"

#include <gmock/gmock.h>

namespace porvane
{
namespace
{
class TGadget : public TComponent
{
public:
    using TComponent::TComponent;

    void DefineProperties(TFiler& filer) override { filer.Field("Extra", Extra); }
    void Loaded() override { SiblingsWhenLoaded = Owner()->Components().size(); }

    int Extra = 0;
    size_t SiblingsWhenLoaded = 0;
};

class TfSample : public TForm
{
public:
    explicit TfSample(const std::string& body) : TForm{nullptr}
    {
        TFormBindings bindings;
        bindings.Field("gadget", gadget);
        bindings.Field("panel", panel);
        bindings.Field("edit", edit);
        bindings.Field("menu", menu);
        bindings.Handler("Count", this, &TfSample::Count);
        LoadComponents(*this, "TfSample sample {" + body + "}", bindings);
    }

    void Count(TObject* /*sender*/) { ++calls; }

    TGadget* gadget = nullptr;
    TPanel* panel = nullptr;
    TEdit* edit = nullptr;
    TPopupMenu* menu = nullptr;
    int calls = 0;
};

TEST(Streaming, BuildsTheStoredComponents)
{
    TfSample form{R"(
        BorderIcons = [biHelp]  Font = { Height = -13  Color = 0x0000FF }
        TGadget gadget { Extra = -7 }  # stands before its siblings
        TPanel panel { TEdit edit { Text = "\xA4 \"#\\"  PopupMenu = menu  OnClick = Count } }
        TPopupMenu menu { })"};

    EXPECT_EQ(form.BorderIcons, TBorderIcons{biHelp});
    EXPECT_EQ(form.gadget->Extra, -7);
    EXPECT_EQ(form.gadget->SiblingsWhenLoaded, 4U);
    EXPECT_EQ(form.edit->Owner(), &form);
    EXPECT_EQ(form.edit->Parent(), form.panel);
    EXPECT_EQ(form.edit->Font().Color, clRed);
    EXPECT_EQ(form.edit->Text(), "\xA4 \"#\\");
    EXPECT_EQ(form.edit->PopupMenu.Get(), form.menu);
    form.edit->Click();
    EXPECT_EQ(form.calls, 1);
}

TEST(Streaming, ABadResourceNamesWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"TEdit edit { Colour = 1 }", "edit.Colour"},
        {"TEdit edit { Width = \"wide\" }", "edit.Width"},
        {"TEdit edit { OnClick = Missing }", "edit.OnClick"},
        {"TEdit edit { PopupMenu = nothing }", "edit.PopupMenu"},
        {"TEdit edit { PopupMenu = edit }", "edit.PopupMenu"},
        {"OnCloseQuery = Count", "sample.OnCloseQuery"},
        {"BorderStyle = bsWavy", "sample.BorderStyle"},
        {"Font = { Weight = 3 }", "Weight"},
        {"Width = 99999999999", "Width"},
        {"Caption = \"open", "Caption"},
        {"TPanel edit { }", "edit"},
        {"TEdit stranger { }", "stranger"},
    };
    for (const auto& [body, named] : cases)
        EXPECT_THAT([&] { TfSample{body}; }, testing::ThrowsMessage<EReadError>(testing::HasSubstr(named))) << body;
}
}
}

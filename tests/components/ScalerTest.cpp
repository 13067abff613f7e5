#include "components/scaler/Scaler.h"

#include "support/FormTest.h"
#include "support/ImportPatch.h"
#include "ui/controls/Button.h"
#include "ui/controls/Panel.h"
#include "ui/controls/TabbedNotebook.h"
#include "ui/graphics/Canvas.h"
#include "ui/grid/CustomGrid.h"
#include "ui/streaming/FormLoader.h"
#include "ui/streaming/FormWriter.h"

#include <cfloat>

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<int> Place(const TControl* control)
{
    return {control->Left(), control->Top(), control->Width(), control->Height()};
}

// The classic metrics are Wine's own; only the size of the screen is made up.
class FakeScreen
{
public:
    FakeScreen(int width, int height) { Size = {width, height}; }

private:
    static int WINAPI Metric(int index)
    {
        static const auto real = reinterpret_cast<decltype(&GetSystemMetrics)>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32"), "GetSystemMetrics")));
        return index == SM_CXSCREEN ? Size.cx : (index == SM_CYSCREEN ? Size.cy : real(index));
    }

    static inline SIZE Size;
    ImportPatch FPatch{ThisModule(), "GetSystemMetrics", Metric};
};

class TfScaled : public TForm
{
public:
    TfScaled(TComponent* owner, const std::string& resource, bool designing = false) : TForm{owner}
    {
        SetDesigning(designing);
        TFormBindings bindings;
        bindings.Field("scaler", scaler);
        bindings.Field("button", button);
        bindings.Field("grid", grid);
        bindings.Field("notebook", notebook);
        bindings.Field("first", first);
        bindings.Field("second", second);
        bindings.Field("menu", menu);
        bindings.Field("otherMenu", menu);
        bindings.Handler("Invert", this, &TfScaled::Invert);
        bindings.Handler("Describe", this, &TfScaled::Describe);
        LoadComponents(*this, resource, bindings);
    }

    void Invert(bool upwards, bool& cancelScaling)
    {
        events += std::string{upwards ? "up" : "down"} + (cancelScaling ? " cancelled" : "");
        cancelScaling = !cancelScaling;
    }

    void Describe(TComponent* sender, bool& hasHScrollBar, bool& hasVScrollBar, bool& /*hasIndicator*/,
                  bool& /*hasTitles*/, bool& /*rowLines*/, bool& /*colLines*/, int& rows, int& columns,
                  THcorrection& /*hCorrect*/, TVcorrection& vCorrect)
    {
        events += sender->Name + " " + std::to_string(columns) + "x" + std::to_string(rows) + ";";
        hasHScrollBar = hasVScrollBar = false;
        columns = 4;
        vCorrect = TVcorrection::DontVCorrect;
    }

    TScaler* scaler = nullptr;
    TButton* button = nullptr;
    TCustomGrid* grid = nullptr;
    TTabbedNotebook* notebook = nullptr;
    TPanel* first = nullptr;
    TPanel* second = nullptr;
    TMainMenu* menu = nullptr;
    std::string events;
};

// A dialog designed on a screen of 640 by 480. Later settings override the earlier ones.
std::string Dialog(const std::string& scaler, const std::string& before = "", const std::string& after = "")
{
    return R"(TfScaled form {
        BorderStyle = bsDialog  Position = poDefaultPosOnly  Font = { Height = -13 }
        Left = 61  Top = 195  ClientWidth = 372  ClientHeight = 150
        TButton button { Left = 150  Top = 120  Width = 75  Height = 25  Font = { Height = -11 } } )" +
           before + R"( TScaler scaler {
            FormFontWidth = 7  FormFontHeight = 16  ClientHeight = 150  ClientWidth = 372
            Xdevelop = 640  Ydevelop = 480  ScrollWidth = 17  ScrollHeight = 17 )" +
           scaler + " } " + after + " }";
}

// The scaler's block of the resource, on one line.
std::string Stored(TfScaled& form)
{
    std::string text = SaveComponents(form);
    text.erase(0, text.find("TScaler"));
    text.erase(text.find('}'));
    std::ranges::replace(text, '\n', ' ');
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text;
}

TEST(Scaler, ScalesAtTheLoadAsScreenLimitAndHandlerDecide)
{
    const struct
    {
        int Screen;
        const char* Settings;
        int ButtonLeft;
        int FormWidth;
        const char* Events;
    } cases[] = {
        {1024, "", 240, 604, ""},
        {1024, "LimitScale = NoDownScale", 240, 604, ""},
        {1024, "LimitScale = NoUpScale", 150, 378, ""},
        {1024, "LimitScale = ScaleNever", 150, 378, ""},
        {1024, "OnScale = Invert", 150, 378, "up"},
        {1024, "OnScale = Invert  LimitScale = ScaleNever", 240, 604, "up cancelled"},
        {1024, "FormFontHeight = 0", 240, 604, ""},
        {1024, "ScaleRuntime = True", 240, 604, ""},
        {600, "LimitScale = NoUpScale", 141, 357, ""},
        {600, "LimitScale = ScaleNever", 150, 378, ""},
        {600, "OnScale = Invert  LimitScale = NoDownScale", 141, 357, "down cancelled"},
        {640, "OnScale = Invert", 150, 378, ""},
        {640, "OnScale = Invert  LimitScale = ScaleNever  FormFontHeight = 8", 75, 380, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Screen) + " " + c.Settings);
        const FakeScreen screen{c.Screen, 768};
        const TfScaled form{nullptr, Dialog(c.Settings)};
        EXPECT_EQ(form.button->Left(), c.ButtonLeft);
        EXPECT_EQ(form.Width(), c.FormWidth);
        EXPECT_EQ(form.events, c.Events);
        EXPECT_FALSE(form.Scaled);
    }
}

TEST(Scaler, ScalesContentsAndFontsAndMovesOnlyAFormWithADesignedPlace)
{
    const FakeScreen screen{1024, 768};
    const TfScaled form{nullptr, Dialog("")};
    EXPECT_THAT(Place(&form), ElementsAre(61, 195, 604, 266));
    EXPECT_THAT(Place(form.button), ElementsAre(240, 192, 120, 40));
    EXPECT_EQ(form.Font().Height, -21);
    EXPECT_EQ(form.button->Font().Height, -18);

    const TfScaled designed{nullptr, Dialog("", "Position = poDesigned")};
    EXPECT_THAT(Place(&designed), ElementsAre(98, 312, 604, 266));
}

TEST(Scaler, TextGrowsWithTheForm)
{
    const auto textWidth = [](int screenWidth) {
        const FakeScreen screen{screenWidth, 1024};
        return TCanvas{TfScaled{nullptr, Dialog("")}.WindowsFont()}.TextWidth("Choose another directory");
    };
    for (const int screenWidth : {480, 1024, 1472, 2560})
        EXPECT_NEAR(textWidth(screenWidth) * 640.0 / screenWidth / textWidth(640), 1, 0.1) << screenWidth;
}

TEST(Scaler, AllowsForTheFrameAndForAMenuThatStandsBeforeIt)
{
    const FakeScreen screen{1280, 1024};
    const struct
    {
        const char* Before;
        const char* After;
        int Width;
        int Height;
    } cases[] = {
        {"BorderStyle = bsNone", "", 0, 0},
        {"BorderStyle = bsSingle", "", 2, 20},
        {"BorderStyle = bsDialog", "", 8, 26},
        {"BorderStyle = bsSizeable", "", 8, 26},
        {"BorderStyle = bsToolWindow", "", 8, 26},
        {"BorderStyle = bsNone  TMainMenu menu { }  TMainMenu otherMenu { }", "", 0, 19},
        {"BorderStyle = bsNone", "TMainMenu menu { }", 0, 0},
    };
    for (const auto& c : cases)
    {
        const TfScaled form{nullptr, Dialog("", c.Before, c.After)};
        EXPECT_THAT(Place(&form), ElementsAre(61, 195, 744 + c.Width, 300 + c.Height)) << c.Before << c.After;
    }
}

TEST(Scaler, CorrectsGridsAndNotebooks)
{
    const std::string controls = R"(
        TCustomGrid grid { Left = 10  Top = 10  Width = 300  Height = 100 }
        TTabbedNotebook notebook { Width = 100  Height = 100  TabFont = { Height = 10 }  TPanel first { } })";
    {
        const FakeScreen screen{1280, 1024};
        const TfScaled form{nullptr, Dialog(R"(OnGridScale = Describe  FormFontWidth = 0
            GridScaleWidth = CorrectAtLeft  NoteBookScaleHeight = CorrectAtTop)",
                                            "", controls)};
        EXPECT_THAT(Place(form.grid), ElementsAre(36, 20, 584, 200));
        EXPECT_EQ(form.notebook->TabFont().Height, 20);
        EXPECT_THAT(Place(form.notebook), ElementsAre(0, 15, 200, 185));
        EXPECT_THAT(Place(form.first), ElementsAre(0, 30, 200, 155));
    }
    // Unscaled, a grid still gets the scroll bars of this system.
    const FakeScreen screen{640, 480};
    const TfScaled form{nullptr, Dialog("ScrollWidth = 7  ScrollHeight = 27", "", controls)};
    EXPECT_THAT(Place(form.grid),
                ElementsAre(10, 10, 293 + GetSystemMetrics(SM_CXVSCROLL), 73 + GetSystemMetrics(SM_CYHSCROLL)));
    EXPECT_EQ((TfScaled{nullptr, Dialog("OnGridScale = Describe", "", controls)}.events), "grid 3x5;");
}

TEST(Scaler, LeavesTheFormAloneWhenTheValuesMakeNoSenseAndTheHostTrapsFloatingPointFaults)
{
    const FakeScreen screen{1024, 768};
    const unsigned usual = _controlfp(0, 0);
    _controlfp(_EM_INEXACT | _EM_UNDERFLOW | _EM_DENORMAL, _MCW_EM);
    const unsigned trapping = _controlfp(0, 0);
    for (const char* settings : {"Xdevelop = 0", "Xdevelop = -640", "ClientHeight = 2000000000", "FormFontHeight = -16",
                                 "Xdevelop = 2000000000  FormFontHeight = 1"})
    {
        const TfScaled form{nullptr, Dialog(settings, "TCustomGrid grid { Width = 300  Height = 100 }")};
        EXPECT_THAT(Place(&form), ElementsAre(61, 195, 378, 175)) << settings;
        EXPECT_THAT(Place(form.grid), ElementsAre(0, 0, 300, 100)) << settings;
    }
    EXPECT_EQ(_controlfp(0, 0), trapping);
    _controlfp(usual, _MCW_EM);
}

TEST(Scaler, KeepsTheDesignValuesCurrentWhileDesigningAndScalesNothing)
{
    const FakeScreen screen{1024, 768};
    TfScaled form{nullptr, Dialog("OnScale = Invert  ScaleRuntime = True  Left = 336  Top = 65527  ClientWidth = 1"),
                  true};
    EXPECT_THAT(Stored(form), HasSubstr("ClientHeight = 150 ClientWidth = 372"));
    form.SetClientWidth(400);
    form.SetClientHeight(222);
    TFont font;
    font.Height = -11;
    form.SetFont(font);

    EXPECT_EQ(Stored(form), "TScaler scaler { OnScale = Invert LimitScale = No ScaleRuntime = True "
                            "GridScaleWidth = CorrectAtRight GridScaleHeight = CorrectAtBottom "
                            "NoteBookScaleHeight = CorrectAtBottom Left = 336 Top = 65527 "
                            "FormFontWidth = 6 FormFontHeight = 13 ClientHeight = 222 ClientWidth = 400 "
                            "Xdevelop = 640 Ydevelop = 480 ScrollWidth = 17 ScrollHeight = 17 ");
    EXPECT_EQ(form.button->Left(), 150);
    EXPECT_THAT(form.events, IsEmpty());
    EXPECT_THAT(form.scaler->Components(), ElementsAre(testing::Field(&TComponent::Name, "ScalerW"),
                                                       testing::Field(&TComponent::Name, "ScalerH")));
}

TEST(Scaler, AFormDesignedOnOneScreenIsScaledOnAnother)
{
    std::string resource;
    {
        const FakeScreen screen{800, 600};
        TfScaled form{nullptr, "TfScaled form { ClientWidth = 300  ClientHeight = 100  TButton button { Left = 50 } }",
                      true};
        Create<TScaler>(form)->Name = "scaler";
        resource = SaveComponents(form);
    }
    const FakeScreen screen{1600, 1200};
    const TfScaled form{nullptr, resource};
    EXPECT_THAT(Place(&form), ElementsAre(0, 0, 608, 226));
    EXPECT_EQ(form.button->Left(), 100);
    EXPECT_THAT(form.scaler->Components(), ElementsAre(testing::Field(&TComponent::Name, "ScalerW")));
}

TEST(Scaler, IsIdleWithoutAForm)
{
    TScaler scaler{nullptr};
    scaler.Name = "scaler";
    scaler.Loaded();
    EXPECT_THAT(SaveComponents(scaler),
                testing::AllOf(HasSubstr("GridScaleWidth = CorrectAtLeft"), HasSubstr("GridScaleHeight = CorrectAtTop"),
                               HasSubstr("FormFontHeight = 0"), HasSubstr("ScrollWidth = 0")));
}

class ScalerAtRunTime : public FormTest
{
protected:
    // Its frame counts 8 by 26, which leaves 400 by 200.
    void Show(const std::string& settings)
    {
        form = ui.Run([&] {
            const FakeScreen screen{640, 480};
            auto* const made =
                Create<TfScaled>(Application, Dialog(settings, "BorderStyle = bsSizeable  Width = 408  Height = 226",
                                                     "TCustomGrid grid { }"));
            made->Show();
            made->events.clear();
            return made;
        });
    }

    void DragRightEdge(int distance)
    {
        const RECT window = WindowRect(form->Handle());
        const POINT from{window.right - 2, window.top + 100};
        const POINT to{from.x + distance, from.y};
        LeftDown(from);
        MoveMouse(to);
        LeftUp(to);
    }

    TfScaled* form = nullptr;
};

TEST_F(ScalerAtRunTime, EachChangeOfWidthRescalesOnce)
{
    Show("ScaleRuntime = True  OnGridScale = Describe");
    // The second width is the one that the probe would have if it were scaled along and left so.
    for (const auto& [width, height, buttonLeft] : {std::tuple{608, 326, 225}, {908, 476, 338}, {308, 176, 113}})
    {
        SetWindowPos(form->Handle(), nullptr, 0, 0, width, 300, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_THAT(PlaceOf(form->Handle()), ElementsAre(61, 195, width, height));
        EXPECT_EQ(form->button->Left(), buttonLeft);
        EXPECT_EQ(std::ranges::count(std::exchange(form->events, ""), ';'), 1);
    }
    SetWindowPos(form->Handle(), nullptr, 0, 0, 308, 400, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_THAT(PlaceOf(form->Handle()), ElementsAre(61, 195, 308, 400));
    EXPECT_THAT(form->events, IsEmpty());
}

TEST_F(ScalerAtRunTime, FollowsTheMouseOnlyWhenAskedTo)
{
    Show("");
    DragRightEdge(100);
    EXPECT_GT(form->Width(), 500);
    EXPECT_EQ(form->button->Left(), 150);

    Show("ScaleRuntime = True");
    DragRightEdge(200);
    EXPECT_NEAR(form->Height(), 326, 2);
    EXPECT_NEAR(form->button->Left(), 225, 2);
}

TEST(Scaler, PassesOverAWidthThatLeavesNoInside)
{
    const FakeScreen screen{640, 480};
    TfScaled form{nullptr, Dialog("ScaleRuntime = True", "Width = 408")};
    for (const int width : {8, 3})
    {
        form.SetWidth(width);
        EXPECT_EQ(form.button->Left(), 150);
    }
    form.SetWidth(808);
    EXPECT_EQ(form.button->Left(), 300);
}
}
}

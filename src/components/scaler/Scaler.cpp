// The scaler's set-up and its design values.
#include "components/scaler/Scaler.h"

#include "base/Filer.h"
#include "components/scaler/FormFit.h"
#include "components/scaler/ScalePanel.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/graphics/Canvas.h"

namespace porvane
{
namespace
{
bool OwnsMainMenu(const TForm& form)
{
    return std::ranges::any_of(form.Components(),
                               [](TComponent* component) { return dynamic_cast<TMainMenu*>(component) != nullptr; });
}
}

// The present screen and measurements serve as design values until stored ones are read over them.
TCustomScaler::TCustomScaler(TComponent* owner) : TComponent{owner}, Xdevelop{Screen.Width()}, Ydevelop{Screen.Height()}
{
    if (TForm* const form = Form())
    {
        TakeClientSize();
        // These replace the initial values of the class, so a scaler on a form corrects at the
        // right and bottom unless its resource says otherwise.
        GridScaleWidth = THcorrection::CorrectAtRight;
        GridScaleHeight = TVcorrection::CorrectAtBottom;
        NoteBookScaleHeight = TVcorrection::CorrectAtBottom;
        ScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        ScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        // The form's own scaling is switched off, or it would come on top of what the scaler does.
        form->Scaled = false;
        const SIZE frame = FrameOf(form->BorderStyle);
        FFrameWidth = frame.cx;
        // FrameOf leaves out the menu bar, which also takes height from the client area.
        FFrameHeight = frame.cy + (OwnsMainMenu(*form) ? GetSystemMetrics(SM_CYMENU) : 0);
    }
    FScalerW = TScalePanel::CreateAligned(*this, true);
    // Designing needs both probes, because width and height are both recorded. At run time the
    // height is derived from the width, so the one at the top is enough and FScalerH stays null.
    if (Designing())
    {
        FScalerH = TScalePanel::CreateAligned(*this, false);
        FScalerW->OnResize = FScalerH->OnResize = std::bind_front(&TCustomScaler::DesignResize, this);
    }
    else
        FScalerW->OnResize = std::bind_front(&TCustomScaler::RuntimeResize, this);
}

void TCustomScaler::Publish(TFiler& filer)
{
    filer.Event("OnScale", OnScale);
    filer.Field("LimitScale", LimitScale);
    filer.Field("ScaleRuntime", ScaleRuntime);
    filer.Field("GridScaleWidth", GridScaleWidth);
    filer.Field("GridScaleHeight", GridScaleHeight);
    filer.Field("NoteBookScaleHeight", NoteBookScaleHeight);
}

// The base class keeps OnGridScale protected and does not publish it, so that is done here.
void TScaler::Publish(TFiler& filer)
{
    TCustomScaler::Publish(filer);
    filer.Event("OnGridScale", OnGridScale);
}

// The design values are private and have no place in Publish. Each is stored under its own name
// through a pair of methods bound to this object.
void TCustomScaler::DefineProperties(TFiler& filer)
{
    TComponent::DefineProperties(filer);
    const auto define = [&](const char* name, auto read, auto write) {
        filer.DefineProperty(name, std::bind_front(read, this), std::bind_front(write, this));
    };
    define("FormFontWidth", &TCustomScaler::ReadFormFontWidth, &TCustomScaler::WriteFormFontWidth);
    define("FormFontHeight", &TCustomScaler::ReadFormFontHeight, &TCustomScaler::WriteFormFontHeight);
    define("ClientHeight", &TCustomScaler::ReadClientHeight, &TCustomScaler::WriteClientHeight);
    define("ClientWidth", &TCustomScaler::ReadClientWidth, &TCustomScaler::WriteClientWidth);
    define("Xdevelop", &TCustomScaler::ReadXdevelop, &TCustomScaler::WriteXdevelop);
    define("Ydevelop", &TCustomScaler::ReadYdevelop, &TCustomScaler::WriteYdevelop);
    define("ScrollWidth", &TCustomScaler::ReadScrollWidth, &TCustomScaler::WriteScrollWidth);
    define("ScrollHeight", &TCustomScaler::ReadScrollHeight, &TCustomScaler::WriteScrollHeight);
}

// The font is measured at every save: nothing tells the scaler when it changes.
void TCustomScaler::WriteFormFontWidth(TWriter& writer)
{
    // Without a form there is nothing to measure, and the value held so far is written back.
    if (Form() != nullptr)
        FormFontWidth = ZeroWidth();
    writer.WriteInteger(FormFontWidth);
}

void TCustomScaler::WriteFormFontHeight(TWriter& writer)
{
    if (Form() != nullptr)
    {
        // FTextMetrics may date from an earlier font, so it is fetched anew before its height is
        // taken.
        FetchTextMetrics();
        FormFontHeight = FTextMetrics.tmHeight;
    }
    writer.WriteInteger(FormFontHeight);
}

// At run time the stored design values are compared with the actual screen and font. While
// designing, the client size and the font as they are now replace the stored ones.
void TCustomScaler::Loaded()
{
    TComponent::Loaded();
    if (Form() == nullptr)
        return;
    // This has to come before ScaleToScreen, which divides the height fetched here by the stored
    // FormFontHeight to get the font ratio.
    FetchTextMetrics();
    if (!Designing())
    {
        ScaleToScreen();
        // The size that the form starts with, so that its very first change of width is followed.
        RuntimeResize(FScalerW);
        return;
    }
    TakeClientSize();
    FormFontHeight = FTextMetrics.tmHeight;
    FormFontWidth = ZeroWidth();
}

void TCustomScaler::DesignResize(TObject* /*sender*/)
{
    // Keeps the recorded client size in step with the form while it is being designed, so a save
    // writes the latest one.
    if (Form() != nullptr && Form()->Designing())
        TakeClientSize();
}

// The owner must be a form; the callers check that first. The same holds for FetchTextMetrics and
// ZeroWidth.
void TCustomScaler::TakeClientSize()
{
    ClientWidth = Form()->ClientWidth();
    ClientHeight = Form()->ClientHeight();
}

TForm* TCustomScaler::Form() const
{
    // Null when there is no owner or it is something other than a form.
    return dynamic_cast<TForm*>(Owner());
}

void TCustomScaler::FetchTextMetrics()
{
    FTextMetrics = TCanvas{Form()->WindowsFont()}.TextMetrics();
}

int TCustomScaler::ZeroWidth() const
{
    return TCanvas{Form()->WindowsFont()}.TextWidth("0");
}
}

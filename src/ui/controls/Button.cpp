#include "ui/controls/Button.h"

#include "base/Filer.h"
#include "base/Text.h"
#include "ui/Form.h"

namespace porvane
{
TButton::TButton(TComponent* owner) : TWinControl{owner}
{
    TabStop = true;
}

void TButton::Click()
{
    TForm* const form = ParentForm();
    // Windows keeps the user's input from a form that waits under a modal box, but not what was posted to it.
    if (form != nullptr && form->HandleAllocated() && !IsWindowEnabled(form->Handle()))
        return;
    if (form != nullptr && ModalResult != mrNone)
        form->ModalResult = ModalResult;
    TWinControl::Click();
}

void TButton::Publish(TFiler& filer)
{
    TWinControl::Publish(filer);
    filer.Field("Default", Default);
    filer.Field("Cancel", Cancel);
    filer.Field("ModalResult", ModalResult);
}

void TButton::CreateParams(TCreateParams& params) const
{
    params.NativeClass = "BUTTON";
}

void TButton::WindowCreated()
{
    ActiveControlChanged();
}

// A press takes the focus, and the control that is left may put up a box then. The release never arrives.
void TButton::WndProc(TMessage& message)
{
    const auto held = [] { return GetKeyState(VK_LBUTTON) < 0; };
    const bool pressed = message.Msg == WM_LBUTTONDOWN && held();
    TWinControl::WndProc(message);
    if (pressed && (GetCapture() != Handle() || !held()))
    {
        Send(BM_SETSTATE, FALSE);
        ReleaseCapture();
    }
}

void TButton::Notified(WORD code)
{
    if (code == BN_CLICKED)
        Click();
}

bool TButton::AnswersEnter()
{
    const TForm* const form = ParentForm();
    const auto* const focused = dynamic_cast<TButton*>(form != nullptr ? form->ActiveControl() : nullptr);
    return focused != nullptr ? focused == this : Default;
}

// The heavy border shows which button Enter would press.
void TButton::ActiveControlChanged()
{
    if (!HandleAllocated())
        return;
    const LONG style = AnswersEnter() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongA(Handle(), GWL_STYLE) & BS_TYPEMASK) != style)
        Send(BM_SETSTYLE, style, TRUE);
}

bool TButton::DialogKey(WORD key)
{
    if (key == VK_RETURN ? !AnswersEnter() : !Cancel)
        return false;
    Click();
    return true;
}

bool TButton::Accelerator(char letter)
{
    if (AnsiUpperCase(Caption()).find(AnsiUpperCase(std::string{'&', letter})) == std::string::npos)
        return false;
    Click();
    return true;
}

ValueNames NamesOf(TButtonStyle)
{
    return {"bsAutoDetect", "bsNew"};
}

void TBitBtn::Publish(TFiler& filer)
{
    TButton::Publish(filer);
    filer.Field("Style", Style);
    filer.Field("NumGlyphs", NumGlyphs);
}
}

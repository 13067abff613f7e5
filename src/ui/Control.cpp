#include "ui/Control.h"

#include "base/Filer.h"
#include "ui/Form.h"

namespace porvane
{
TControl::TControl(TComponent* owner) : TComponent{owner}, WindowProc{[this](TMessage& message) { WndProc(message); }}
{
}

TControl::~TControl()
{
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent)
{
    if (FParent != nullptr)
    {
        InvalidateOnParent(FBounds);
        std::erase(FParent->FControls, this);
    }
    FParent = parent;
    if (parent == nullptr)
        return;
    parent->FControls.push_back(this);
    parent->AlignControls();
    VisibleChanged();
}

TForm* TControl::ParentForm()
{
    return FParent != nullptr ? FParent->ParentForm() : dynamic_cast<TForm*>(this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const RECT previous = std::exchange(FBounds, Bounds(left, top, width, height));
    if (EqualRect(&previous, &FBounds))
        return;
    BoundsChanged(previous);
    if (FAlign != alNone && FParent != nullptr)
        FParent->AlignControls();
}

void TControl::SetAlign(TAlign align)
{
    FAlign = align;
    if (FParent != nullptr)
        FParent->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (std::exchange(FVisible, visible) != visible)
        VisibleChanged();
}

void TControl::SetEnabled(bool enabled)
{
    if (std::exchange(FEnabled, enabled) != enabled)
        EnabledChanged();
}

const TControl& TControl::FontOwner() const
{
    return FHasOwnFont || FParent == nullptr ? *this : FParent->FontOwner();
}

const TFont& TControl::Font() const
{
    return FontOwner().FFont;
}

void TControl::SetFont(const TFont& font)
{
    FFont = font;
    FHasOwnFont = true;
    // The windows go on using the previous font until they have been told of this one.
    const FontHandle previous = std::move(FWindowsFont);
    FontChanged();
}

HFONT TControl::WindowsFont() const
{
    const TControl& owner = FontOwner();
    if (owner.FWindowsFont == nullptr)
        owner.FWindowsFont = owner.FFont.CreateHandle();
    return owner.FWindowsFont;
}

std::string TControl::Text()
{
    std::string text(Perform(WM_GETTEXTLENGTH, 0, 0), '\0');
    text.resize(Perform(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

void TControl::SetText(const std::string& text)
{
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message{msg, wParam, lParam};
    // A copy, because handling the message may replace WindowProc or free the control.
    TWndMethod{WindowProc}(message);
    return message.Result;
}

void TControl::Click()
{
    Raise(TNotifyEvent{OnClick}, this);
}

void TControl::Publish(TFiler& filer)
{
    filer.Property("Left", Left(), [this](int left) { SetLeft(left); });
    filer.Property("Top", Top(), [this](int top) { SetTop(top); });
    filer.Property("Width", Width(), [this](int width) { SetWidth(width); });
    filer.Property("Height", Height(), [this](int height) { SetHeight(height); });
    filer.Property(
        "Visible", FVisible, [this](bool visible) { SetVisible(visible); }, FParent != nullptr);
    filer.Property("Enabled", FEnabled, [this](bool enabled) { SetEnabled(enabled); });
    filer.Property("Caption", Caption(), [this](const std::string& caption) { SetCaption(caption); });
    filer.Property(
        "Font", FFont, [this](const TFont& font) { SetFont(font); }, FHasOwnFont);
    filer.Event("OnClick", OnClick);
}

TComponent* TControl::ParentComponent() const
{
    return FParent != Owner() ? FParent : nullptr;
}

void TControl::SetParentComponent(TComponent* parent)
{
    SetParent(dynamic_cast<TWinControl*>(parent));
}

void TControl::WndProc(TMessage& message)
{
    const Watched<TControl> self = this;
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK)
        DispatchMouse(message);
    if (self)
        DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message)
{
    if (AnswerTextMessage(message, FText) && message.Msg == WM_SETTEXT)
        InvalidateOnParent(FBounds);
}

void TControl::BoundsChanged(const RECT& previous)
{
    InvalidateOnParent(previous);
    InvalidateOnParent(FBounds);
}

void TControl::VisibleChanged()
{
    InvalidateOnParent(FBounds);
}

void TControl::FontChanged()
{
    InvalidateOnParent(FBounds);
}

// The edges are scaled, not the size, so that controls that line up still do.
void TControl::ChangeScale(int multiplier, int divisor)
{
    const auto scaled = [=](int value) { return MulDiv(value, multiplier, divisor); };
    const RECT rect{scaled(FBounds.left), scaled(FBounds.top), scaled(FBounds.right), scaled(FBounds.bottom)};
    if (FHasOwnFont)
        ScaleFont(multiplier, divisor);
    SetBoundsRect(rect);
}

void TControl::ScaleFont(int multiplier, int divisor)
{
    TFont font = Font();
    font.Height = MulDiv(font.Height, multiplier, divisor);
    SetFont(font);
}

void TControl::InvalidateOnParent(const RECT& rect) const
{
    if (FParent != nullptr && FParent->HandleAllocated() && !IsRectEmpty(&rect))
        InvalidateRect(FParent->Handle(), &rect, TRUE);
}

void TControl::DispatchMouse(const TMessage& message)
{
    const POINT at = PointOf(message.LParam);
    if (message.Msg == WM_MOUSEMOVE)
    {
        MouseMove(HeldShiftKeys(), at.x, at.y);
        return;
    }
    // Each button has three messages in a row: down, up, double click. A double click is a second press.
    const UINT index = message.Msg - WM_LBUTTONDOWN;
    const auto button = static_cast<TMouseButton>(index / 3);
    const bool released = index % 3 == 1;
    if (button == mbLeft && FCapturesMouse)
        SetMouseCapture(!released);
    if (released)
        MouseUp(button, HeldShiftKeys(), at.x, at.y);
    else
        MouseDown(button, HeldShiftKeys(), at.x, at.y);
}

// A control without a window borrows its parent's, which passes the mouse on.
void TControl::SetMouseCapture(bool capture)
{
    auto* const windowed = dynamic_cast<TWinControl*>(this);
    TWinControl* const holder = windowed != nullptr ? windowed : FParent;
    if (holder == nullptr)
        return;
    if (capture)
    {
        SetCapture(holder->Handle());
        holder->FCaptureControl = this;
    }
    else if (holder->FCaptureControl == this)
    {
        holder->FCaptureControl = nullptr;
        ReleaseCapture();
    }
}
}

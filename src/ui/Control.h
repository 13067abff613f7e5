// The base of everything that takes up room on a form, with or without a window of its own.
#pragma once

#include "base/Component.h"
#include "ui/Message.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Geometry.h"

namespace porvane
{
class TForm;
class TWinControl;

class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

enum TAlign
{
    alNone,
    alTop,
    alLeft,
};

class TControl : public TComponent
{
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);
    // The form that this control is on, or is; null when there is none.
    TForm* ParentForm();

    // In the parent's client area; for a form, on the screen.
    const RECT& BoundsRect() const { return FBounds; }
    int Left() const { return FBounds.left; }
    int Top() const { return FBounds.top; }
    int Width() const { return WidthOf(FBounds); }
    int Height() const { return HeightOf(FBounds); }
    void SetBounds(int left, int top, int width, int height);
    void SetBoundsRect(const RECT& rect) { SetBounds(rect.left, rect.top, WidthOf(rect), HeightOf(rect)); }
    void SetTopLeft(POINT corner) { SetBounds(corner.x, corner.y, Width(), Height()); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    // The parent's font until the control is given one of its own.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    HFONT WindowsFont() const;

    // Both go through WindowProc as the three text messages.
    std::string Text();
    void SetText(const std::string& text);
    std::string Caption() { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }

    // Hands a message straight to WindowProc.
    LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void Click();

    void Publish(TFiler& filer) override;
    void DefineProperties(TFiler& /*filer*/) override {}
    TComponent* ParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

    // Where every message for the control arrives. It can be replaced to see the messages first.
    TWndMethod WindowProc;
    TNotifyEvent OnClick;

protected:
    virtual void WndProc(TMessage& message);
    virtual void DefaultHandler(TMessage& message);

    // A control without a window draws itself here, on its parent's client area.
    virtual void PaintOnParent(HDC /*dc*/) {}

    virtual void BoundsChanged(const RECT& previous);
    virtual void VisibleChanged();
    virtual void EnabledChanged() {}
    virtual void FontChanged();
    virtual void ChangeScale(int multiplier, int divisor);
    void ScaleFont(int multiplier, int divisor);

    virtual void MouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
    virtual void MouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/) {}
    virtual void MouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
    // The capture was taken away before the release, which will therefore not come.
    virtual void MouseCaptureLost() {}

    // True makes the control follow the mouse from a left press to its release.
    bool FCapturesMouse = false;

private:
    friend class TWinControl;
    friend class TCustomControl;
    friend class TForm;

    void DispatchMouse(const TMessage& message);
    void SetMouseCapture(bool capture);
    void InvalidateOnParent(const RECT& rect) const;
    const TControl& FontOwner() const;

    TWinControl* FParent = nullptr;
    RECT FBounds{};
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    TFont FFont;
    bool FHasOwnFont = false;
    mutable FontHandle FWindowsFont;
};
}

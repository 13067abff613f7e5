// A control with a window of its own, which can hold other controls and take the focus.
//
// The window is made when it is first needed. Public variables that shape it are read at that moment.
#pragma once

#include "ui/Control.h"
#include "ui/Menu.h"

namespace porvane
{
struct TCreateParams
{
    // One of Windows' control classes; null for a window that the library draws itself.
    const char* NativeClass = nullptr;
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ExStyle = 0;
    bool MenuBar = false;
};

class TWinControl : public TControl
{
public:
    using TControl::TControl;
    ~TWinControl() override;

    // The control that a window belongs to; null for any other window.
    static TWinControl* FromHandle(HWND window);

    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }

    const std::vector<TControl*>& Controls() const { return FControls; }
    // The windowed controls inside this one at any depth, in tab order.
    std::vector<TWinControl*> TabOrderList() const;

    int ClientWidth() const { return Width() - FrameSize().cx; }
    int ClientHeight() const { return Height() - FrameSize().cy; }
    void SetClientWidth(int width) { SetWidth(width + FrameSize().cx); }
    void SetClientHeight(int height) { SetHeight(height + FrameSize().cy); }

    // Scales the font of this control, and the places, sizes and fonts of all that it holds.
    void ScaleBy(int multiplier, int divisor);

    // Visible and enabled, as are its parents up to the form.
    bool CanFocus() const;
    // Does nothing when the control cannot take the focus.
    virtual void SetFocus();

    void Invalidate();
    void Repaint();

    void Publish(TFiler& filer) override;

    int TabOrder = 0;
    bool TabStop = false;
    int HelpContext = 0;
    TColor Color = clBtnFace;
    Watched<TPopupMenu> PopupMenu;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;

protected:
    virtual void CreateParams(TCreateParams& /*params*/) const {}
    // The window in which, or for a form above which, this control's window is made.
    virtual HWND ParentWindow();
    // Brings the new window up to the state of the control.
    virtual void WindowCreated() {}
    // Makes the windows of the controls inside that are to be seen.
    void CreateChildWindows();
    void DestroyHandle();
    // Sends a message to the control's window, when it has one.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    // What a native control tells its parent comes back to the control here.
    virtual void Notified(WORD /*code*/) {}
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}

    // The control that counts as focused while this one's window has the focus.
    virtual TWinControl* FocusOwner() { return this; }
    virtual void DoExit();
    // Every control of a form hears of these; the first to answer true to a key has taken it.
    virtual void ActiveControlChanged() {}
    virtual bool DialogKey(WORD /*key*/) { return false; }
    virtual bool Accelerator(char /*letter*/) { return false; }

    void BoundsChanged(const RECT& previous) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    void ChangeScale(int multiplier, int divisor) override;

private:
    friend class TControl;
    friend class TForm;

    static LRESULT CALLBACK MainWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

    void CreateHandle();
    void ForgetHandle();
    void CreateWindowIfShowing();
    bool Reflect(TMessage& message);
    bool ShowPopupMenu(const TMessage& message);
    void GiveUpFocus();

    SIZE FrameSize() const;
    void FollowWindow();
    void Resized();
    void AlignControls();
    void PlaceAlignedControls();
    void ScaleControls(int multiplier, int divisor);

    HWND FHandle = nullptr;
    WNDPROC FDefaultWndProc = nullptr;
    std::string FRegisteredClass;
    std::vector<TControl*> FControls;
    Watched<TControl> FCaptureControl;
    // The styles for which the size of the frame was last worked out.
    mutable std::tuple<DWORD, DWORD, bool> FFrameStyles;
    mutable SIZE FFrameSize{};
    bool FChildWindowsWanted = false;
    bool FAligning = false;
    bool FAlignWanted = false;
};
}

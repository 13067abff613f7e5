// A windowed control's window and its messages.
#include "ui/WinControl.h"

#include "base/ClassName.h"
#include "base/Filer.h"
#include "base/Module.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <map>

namespace porvane
{
namespace
{
std::map<HWND, TWinControl*> ControlsByWindow;

void RegisterWindowClass(const std::string& name)
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    RegisterClassA(&windowClass);
}
}

TWinControl::~TWinControl()
{
    BeginDestroying();
    DestroyHandle();
    DestroyComponents();
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
    // Windows refuses this until the last window of the class has gone.
    if (!FRegisteredClass.empty())
        UnregisterClassA(FRegisteredClass.c_str(), ThisModule());
}

TWinControl* TWinControl::FromHandle(HWND window)
{
    const auto found = ControlsByWindow.find(window);
    return found != ControlsByWindow.end() ? found->second : nullptr;
}

HWND TWinControl::Handle()
{
    if (FHandle == nullptr)
        CreateHandle();
    return FHandle;
}

HWND TWinControl::ParentWindow()
{
    if (Parent() == nullptr)
        throw EInvalidOperation{"Control '" + Name + "' has no parent window"};
    return Parent()->Handle();
}

void TWinControl::CreateHandle()
{
    TCreateParams params;
    CreateParams(params);
    if (params.NativeClass == nullptr)
    {
        FRegisteredClass = ClassNameOf(typeid(*this));
        RegisterWindowClass(FRegisteredClass);
    }
    const DWORD state = (Parent() != nullptr && Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED) |
                        (TabStop ? WS_TABSTOP : 0);
    FHandle = CreateWindowExA(params.ExStyle, params.NativeClass ? params.NativeClass : FRegisteredClass.c_str(),
                              FText.c_str(), params.Style | state, Left(), Top(), Width(), Height(), ParentWindow(),
                              nullptr, ThisModule(), nullptr);
    if (FHandle == nullptr)
        throw EInvalidOperation{"Cannot create the window of '" + Name + "': " + SysErrorMessage(GetLastError())};

    ControlsByWindow[FHandle] = this;
    FDefaultWndProc =
        reinterpret_cast<WNDPROC>(SetWindowLongA(FHandle, GWL_WNDPROC, reinterpret_cast<LONG>(&MainWndProc)));
    if (params.NativeClass != nullptr)
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(WindowsFont()));
    WindowCreated();
}

void TWinControl::DestroyHandle()
{
    if (FHandle != nullptr)
        DestroyWindow(FHandle);
    ForgetHandle();
}

void TWinControl::ForgetHandle()
{
    ControlsByWindow.erase(std::exchange(FHandle, nullptr));
    FChildWindowsWanted = false;
}

void TWinControl::CreateChildWindows()
{
    FChildWindowsWanted = true;
    for (TControl* control : FControls)
        if (auto* const windowed = dynamic_cast<TWinControl*>(control))
            windowed->CreateWindowIfShowing();
}

void TWinControl::CreateWindowIfShowing()
{
    if (Parent() == nullptr || !Parent()->FChildWindowsWanted || !Visible() || IsRectEmpty(&BoundsRect()))
        return;
    Handle();
    CreateChildWindows();
}

LRESULT TWinControl::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return FHandle != nullptr ? SendMessageA(FHandle, msg, wParam, lParam) : 0;
}

// No exception may unwind through Windows' own frames.
LRESULT CALLBACK TWinControl::MainWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept
{
    const Watched<TWinControl> control = FromHandle(window);
    if (!control)
        return DefWindowProcA(window, msg, wParam, lParam);
    LRESULT result = 0;
    Application.Guard(control, [&] { result = control->Perform(msg, wParam, lParam); });
    if (msg == WM_NCDESTROY && control)
        control->ForgetHandle();
    return result;
}

void TWinControl::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (Reflect(message))
            return;
        break;
    case WM_CONTEXTMENU:
        if (ShowPopupMenu(message))
            return;
        break;
    case WM_SETFOCUS:
        DefaultHandler(message);
        if (TForm* const form = ParentForm(); form != nullptr && !Destroying())
            form->FocusArrived(*FocusOwner());
        return;
    case WM_WINDOWPOSCHANGED:
        FollowWindow();
        break;
    case WM_CAPTURECHANGED:
        if (TControl* const loser = std::exchange(FCaptureControl, nullptr))
            loser->MouseCaptureLost();
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (TControl* const target = FCaptureControl; target != nullptr && target != this)
        {
            const POINT at = PointOf(message.LParam);
            target->Perform(message.Msg, message.WParam, MAKELPARAM(at.x - target->Left(), at.y - target->Top()));
            return;
        }
        break;
    default:
        break;
    }
    TControl::WndProc(message);
}

void TWinControl::DefaultHandler(TMessage& message)
{
    if (FHandle != nullptr)
        message.Result = CallWindowProcA(FDefaultWndProc, FHandle, message.Msg, message.WParam, message.LParam);
    else
        TControl::DefaultHandler(message);
}

bool TWinControl::Reflect(TMessage& message)
{
    const auto* const item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    TWinControl* const child =
        FromHandle(message.Msg == WM_DRAWITEM ? item->hwndItem : reinterpret_cast<HWND>(message.LParam));
    if (child == nullptr || child == this)
        return false;

    if (message.Msg == WM_COMMAND)
        child->Notified(HIWORD(message.WParam));
    else if (message.Msg == WM_DRAWITEM)
        child->DrawItem(*item);
    else
    {
        auto* const dc = reinterpret_cast<HDC>(message.WParam);
        SetTextColor(dc, ColorToRGB(child->Font().Color));
        SetBkColor(dc, ColorToRGB(child->Color));
        SetDCBrushColor(dc, ColorToRGB(child->Color));
        message.Result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    return true;
}

bool TWinControl::ShowPopupMenu(const TMessage& message)
{
    if (!PopupMenu)
        return false;
    const RECT window = WindowRect(FHandle);
    const bool byKeyboard = message.LParam == -1;
    const POINT middle{(window.left + window.right) / 2, (window.top + window.bottom) / 2};
    PopupMenu->Popup(FHandle, byKeyboard ? middle : PointOf(message.LParam));
    return true;
}

void TWinControl::VisibleChanged()
{
    if (!Visible())
        GiveUpFocus();
    CreateWindowIfShowing();
    if (FHandle != nullptr)
        ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::EnabledChanged()
{
    if (!Enabled())
        GiveUpFocus();
    if (FHandle != nullptr)
        EnableWindow(FHandle, Enabled());
}

void TWinControl::FontChanged()
{
    if (FHandle != nullptr)
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(WindowsFont()));
    Invalidate();
    for (TControl* control : FControls)
        if (!control->FHasOwnFont)
            control->FontChanged();
}

void TWinControl::Invalidate()
{
    if (FHandle != nullptr)
        InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Repaint()
{
    Invalidate();
    if (FHandle != nullptr)
        UpdateWindow(FHandle);
}

void TWinControl::Publish(TFiler& filer)
{
    TControl::Publish(filer);
    filer.Field("TabOrder", TabOrder);
    filer.Field("TabStop", TabStop);
    filer.Field("HelpContext", HelpContext);
    filer.Reference("PopupMenu", PopupMenu.Get(), [this](TPopupMenu* menu) { PopupMenu = menu; });
    filer.Event("OnEnter", OnEnter);
    filer.Event("OnExit", OnExit);
}
}

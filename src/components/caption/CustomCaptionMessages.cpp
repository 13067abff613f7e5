// The messages of the form's window, as a caption bar sees them before the form does. Whatever is passed on or sent
// may free the bar, so that is the last step of a handler or is followed by a check.
#include "components/caption/CustomCaption.h"

namespace porvane
{
namespace
{
bool IsSystemMenuCommand(WPARAM command)
{
    constexpr WPARAM commands[] = {SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE, SC_RESTORE};
    return std::ranges::count(commands, command) != 0;
}
}

void TCustomCaption::CaptionWindowProc(TMessage& message) noexcept
{
    try
    {
        Dispatch(message);
    }
    catch (...)
    {
        // A box about a failed paint would only cause the next one. The message keeps the result that it has.
    }
}

void TCustomCaption::FormWindowProc(TMessage& message)
{
    // An MDI frame keeps its own text, because Windows adds the maximized child's to it.
    if (FForm.FormStyle != fsMDIForm && AnswerText(message))
        return;
    const Watched<TCustomCaption> self = this;
    TWndMethod{FOldWindowProc}(message);
    if (message.Msg == WM_SETTEXT && self)
        FrameChanged();
}

void TCustomCaption::Dispatch(TMessage& message)
{
    if (AnswerText(message))
        return;
    if (FButtons.empty())
        return CallOldWindowProc(message);
    if (message.Msg >= WM_NCMOUSEMOVE && message.Msg <= WM_NCMBUTTONDBLCLK)
        return WMNCMouse(message);
    switch (message.Msg)
    {
    case WM_DESTROY:
        return WMDestroy(message);
    case WM_ACTIVATE:
        return WMActivate(message);
    case WM_NCPAINT:
        return WMNCPaint(message);
    case WM_NCACTIVATE:
        return WMNCActivate(message);
    case WM_COMMAND:
        return WMCommand(message);
    case WM_SYSCOMMAND:
        return WMSysCommand(message);
    case WM_MOUSEMOVE:
        return WMMouseMove(message);
    case WM_LBUTTONUP:
        return WMLButtonUp(message);
    case WM_CAPTURECHANGED:
        FIconDragArmed = FIconDragging = false;
        return CallOldWindowProc(message);
    case WM_RBUTTONUP:
        FMenuArmed = false;
        [[fallthrough]];
    default:
        CallOldWindowProc(message);
    }
}

void TCustomCaption::CallOldWindowProc(TMessage& message) const
{
    message.Result = CallWindowProcA(FOldWndProc, FFormHandle, message.Msg, message.WParam, message.LParam);
}

bool TCustomCaption::AnswerText(TMessage& message)
{
    if (!AnswerTextMessage(message, FCaptionText))
        return false;
    if (message.Msg == WM_SETTEXT)
        FrameChanged();
    return true;
}

// Windows paints the rest of the frame: what was to be updated, less the strip.
void TCustomCaption::WMNCPaint(TMessage& message)
{
    PaintCaption(IsFormActive());
    const RECT frame = WindowRect(FFormHandle);
    const Region rest{CreateRectRgnIndirect(&frame)};
    // 0 and 1 are no regions: they stand for the whole window.
    if (message.WParam > 1)
        CombineRgn(rest, reinterpret_cast<HRGN>(message.WParam), nullptr, RGN_COPY);
    const Region strip{CreateRectRgnIndirect(&FAreas.CaptionRect)};
    OffsetRgn(strip, frame.left, frame.top);
    CombineRgn(rest, rest, strip, RGN_DIFF);
    message.WParam = reinterpret_cast<WPARAM>(HRGN{rest});
    CallOldWindowProc(message);
}

void TCustomCaption::WMNCActivate(TMessage& message)
{
    const Watched<TCustomCaption> self = this;
    const bool active = message.WParam != FALSE;
    if (active)
        CallOldWindowProc(message);
    if (self)
        PaintCaption(active);
    message.Result = TRUE;
}

void TCustomCaption::WMActivate(TMessage& message)
{
    PaintCaption(LOWORD(message.WParam) != WA_INACTIVE);
    CallOldWindowProc(message);
}

void TCustomCaption::WMDestroy(TMessage& message)
{
    for (TCustomSystemButton* button : std::exchange(FButtons, {}))
        delete button;
    CallOldWindowProc(message);
}

// A choice from the system menu arrives as a plain command when the menu was shown as a popup.
void TCustomCaption::WMCommand(TMessage& message)
{
    if (!IsSystemMenuCommand(message.WParam))
        return CallOldWindowProc(message);
    const POINT cursor = CursorPos();
    // The buttons and the menu of a maximized MDI child stand in its frame's menu bar, and report to the frame.
    TForm* const child = FForm.ActiveMDIChild();
    const bool forChild = child != nullptr && child->WindowState() != wsNormal &&
                          !PtInRect(&FAreas.CaptionRect, ScreenToWindow(FFormHandle, cursor));
    SendMessageA(forChild ? child->Handle() : FFormHandle, WM_SYSCOMMAND, message.WParam, Packed(cursor));
}

// A maximized MDI child needs the system-menu style, or its frame would show no buttons for it.
void TCustomCaption::WMSysCommand(TMessage& message)
{
    if (FForm.FormStyle != fsMDIChild)
        return CallOldWindowProc(message);
    const Watched<TCustomCaption> self = this;
    const WPARAM command = message.WParam;
    const TWindowState before = FForm.WindowState();
    if (command == SC_MAXIMIZE || (command == SC_RESTORE && before == wsMinimized))
        RestoreSysMenuStyle();
    CallOldWindowProc(message);
    if (!self)
        return;
    if ((command == SC_MINIMIZE && before == wsMaximized) || (command == SC_RESTORE && !IsZoomed(FFormHandle)))
        RemoveSysMenuStyle();
}
}

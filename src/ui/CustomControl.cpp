#include "ui/CustomControl.h"

#include "ui/graphics/DeviceContext.h"

namespace porvane
{
void TCustomControl::CreateParams(TCreateParams& params) const
{
    params.Style |= WS_CLIPCHILDREN;
}

void TCustomControl::WndProc(TMessage& message)
{
    if (message.Msg == WM_ERASEBKGND)
        message.Result = TRUE;
    else if (message.Msg == WM_PAINT)
        PaintWindow();
    else
        TWinControl::WndProc(message);
}

void TCustomControl::PaintWindow()
{
    PAINTSTRUCT paint{};
    HWND window = Handle();
    HDC dc = BeginPaint(window, &paint);
    const ScopeExit end{[&] { EndPaint(window, &paint); }};
    if (!FDoubleBuffered)
    {
        PaintContents(dc);
        return;
    }
    const RECT client = ClientRect();
    const MemoryDC memory{CreateCompatibleDC(dc)};
    const Bitmap bitmap{CreateCompatibleBitmap(dc, client.right, client.bottom)};
    const Selected selected{memory, bitmap};
    PaintContents(memory);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

void TCustomControl::PaintContents(HDC dc)
{
    Fill(dc, ClientRect(), Color);
    const Selected font{dc, WindowsFont()};
    Paint(dc);
    for (TControl* control : Controls())
        if (control->Visible())
            control->PaintOnParent(dc);
}
}

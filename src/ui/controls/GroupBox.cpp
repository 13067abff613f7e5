#include "ui/controls/GroupBox.h"

#include "ui/graphics/DeviceContext.h"

namespace porvane
{
void TGroupBox::CreateParams(TCreateParams& params) const
{
    params.NativeClass = "BUTTON";
    params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
}

void TGroupBox::WndProc(TMessage& message)
{
    if (message.Msg != WM_ERASEBKGND)
    {
        TWinControl::WndProc(message);
        return;
    }
    // Windows' group box leaves its inside to the parent, and ours is clipped away from it.
    Fill(reinterpret_cast<HDC>(message.WParam), Bounds(0, 0, Width(), Height()), Color);
    message.Result = TRUE;
}
}

// A windowed control that the library paints itself, together with the windowless controls on it.
#pragma once

#include "ui/WinControl.h"

namespace porvane
{
class TCustomControl : public TWinControl
{
public:
    using TWinControl::TWinControl;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WndProc(TMessage& message) override;
    // The control's font is selected.
    virtual void Paint(HDC /*dc*/) {}
    RECT ClientRect() const { return Bounds(0, 0, ClientWidth(), ClientHeight()); }

    // True has Paint draw off screen, so that a control that repaints often does not flicker.
    bool FDoubleBuffered = false;

private:
    void PaintWindow();
    void PaintContents(HDC dc);
};
}

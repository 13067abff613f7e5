// A button in a caption bar. It is a control only for the sake of the mouse capture: its bounds stay empty, and it
// draws itself into the form's frame at an area of its own.
#pragma once

#include "components/caption/CaptionLayout.h"
#include "ui/Control.h"

namespace porvane
{
class TCustomSystemButton : public TControl
{
public:
    TCustomSystemButton(TComponent* owner, TForm& form, ButtonKind kind);

    ButtonKind Kind() const { return FKind; }
    // In window coordinates, as are the point and the device context below.
    const RECT& Area() const { return FArea; }
    void SetArea(const RECT& area) { FArea = area; }
    bool Hit(POINT at) const;
    virtual void DrawButton(HDC dc) const;

protected:
    // The command may free the button, with or without its form.
    virtual void SystemButtonClick();
    // The state for DrawFrameControl.
    UINT Face() const;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void Paint() const;
    bool UnderCursor() const;

    TForm& FForm;
    ButtonKind FKind;
    RECT FArea{};
    // A left press began on the button and has not been released.
    bool FTracking = false;
    bool FPressed = false;
};
}

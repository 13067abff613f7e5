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
    TCustomSystemButton(TComponent* owner, TForm& form);

    ButtonKind Kind() const { return FKind; }
    void SetKind(ButtonKind kind);

    // In window coordinates, as are the point and the device context below. Moving the area draws nothing.
    RECT Area() const { return Bounds(FAreaLeft, FAreaTop, FAreaWidth, FAreaHeight); }
    void SetAreaLeft(int left) { FAreaLeft = left; }
    void SetAreaTop(int top) { FAreaTop = top; }
    void SetAreaWidth(int width) { FAreaWidth = width; }
    void SetAreaHeight(int height) { FAreaHeight = height; }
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
    void MouseCaptureLost() override;

private:
    void Paint() const;
    bool UnderCursor() const;

    TForm& FForm;
    ButtonKind FKind = ButtonKind::Close;
    int FAreaLeft = 0;
    int FAreaTop = 0;
    int FAreaWidth = 0;
    int FAreaHeight = 0;
    // A left press began on the button and has not been released.
    bool FTracking = false;
    bool FPressed = false;
};
}

// A windowed control's size, and the places of the controls that it holds.
#include "base/ScopeExit.h"
#include "ui/WinControl.h"

namespace porvane
{
namespace
{
bool SameSize(const RECT& a, const RECT& b)
{
    return WidthOf(a) == WidthOf(b) && HeightOf(a) == HeightOf(b);
}
}

// Worked out from the styles, so that asking for the client size makes no window.
SIZE TWinControl::FrameSize() const
{
    TCreateParams params;
    CreateParams(params);
    const bool topLevel = (params.Style & WS_CHILD) == 0;
    const bool menuBar = FHandle != nullptr && topLevel ? GetMenu(FHandle) != nullptr : params.MenuBar;
    // Painting asks for every cell, and Windows reads all of the desktop's metrics for each answer.
    const std::tuple styles{params.Style, params.ExStyle, menuBar};
    if (std::exchange(FFrameStyles, styles) == styles)
        return FFrameSize;
    RECT frame{};
    AdjustWindowRectEx(&frame, params.Style, menuBar, params.ExStyle);
    const int scrollBar = (params.Style & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    FFrameSize = {WidthOf(frame) + scrollBar, HeightOf(frame)};
    return FFrameSize;
}

void TWinControl::BoundsChanged(const RECT& previous)
{
    const bool resized = !SameSize(previous, BoundsRect());
    if (FHandle != nullptr)
        SetWindowPos(FHandle, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CreateWindowIfShowing();
    if (resized)
        Resized();
}

// The user, or Windows, has moved or sized a form's window. Only the library places the controls on it.
void TWinControl::FollowWindow()
{
    if (Parent() != nullptr || IsIconic(FHandle))
        return;
    const RECT rect = RectInParent(FHandle);
    if (!SameSize(std::exchange(FBounds, rect), rect))
        Resized();
}

void TWinControl::Resized()
{
    Invalidate();
    AlignControls();
    Raise(OnResize, this);
}

void TWinControl::AlignControls()
{
    FAlignWanted = true;
    if (FAligning || Destroying())
        return;
    const auto aligning = Temporarily(FAligning, true);
    // A control's OnResize may move the others, or resize this one, in the middle of a pass.
    while (std::exchange(FAlignWanted, false))
        PlaceAlignedControls();
}

void TWinControl::PlaceAlignedControls()
{
    int top = 0;
    for (TControl* control : FControls)
        if (control->Align() == alTop && control->Visible())
        {
            control->SetBounds(0, top, ClientWidth(), control->Height());
            top += control->Height();
        }
    int left = 0;
    for (TControl* control : FControls)
        if (control->Align() == alLeft && control->Visible())
        {
            control->SetBounds(left, top, control->Width(), ClientHeight() - top);
            left += control->Width();
        }
}

void TWinControl::ScaleBy(int multiplier, int divisor)
{
    ScaleFont(multiplier, divisor);
    ScaleControls(multiplier, divisor);
}

void TWinControl::ChangeScale(int multiplier, int divisor)
{
    TControl::ChangeScale(multiplier, divisor);
    ScaleControls(multiplier, divisor);
}

void TWinControl::ScaleControls(int multiplier, int divisor)
{
    for (TControl* control : FControls)
        control->ChangeScale(multiplier, divisor);
}
}

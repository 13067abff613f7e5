// Where the parts of a caption bar lie. All rectangles are in window coordinates: measured from the top-left corner
// of the form's frame.
#pragma once

#include "ui/FormTypes.h"

#include <array>
#include <optional>

namespace porvane
{
// In the order in which the buttons stand from the right, are drawn, and are tried under the mouse.
enum class ButtonKind
{
    Close,
    Maximize,
    Minimize,
    Help,
    Add,
};

struct CaptionMetrics
{
    SIZE FixedFrame;
    SIZE SizingFrame;
    int CaptionHeight;
    int SmallCaptionHeight;
    SIZE Button;
    int SmallButtonWidth;
};

CaptionMetrics DesktopCaptionMetrics();

struct CaptionWindow
{
    TFormBorderStyle BorderStyle;
    TBorderIcons BorderIcons;
    int Width;
    bool Minimized = false;
    bool ShowAddButton = false;
};

struct CaptionAreas
{
    // Empty for a button that does not show.
    const std::optional<RECT>& Button(ButtonKind kind) const { return Buttons[static_cast<size_t>(kind)]; }

    RECT CaptionRect{};
    // Both have no width when there is nothing to show in them.
    RECT IconRect{};
    RECT ButtonsRect{};
    RECT TextRect{};
    std::array<std::optional<RECT>, static_cast<size_t>(ButtonKind::Add) + 1> Buttons;
};

CaptionAreas LayOutCaption(const CaptionMetrics& metrics, const CaptionWindow& window);

// Where a button takes the mouse: the strip's whole height, and for the close button the gap at its end too.
RECT HitRect(ButtonKind kind, RECT area);
}

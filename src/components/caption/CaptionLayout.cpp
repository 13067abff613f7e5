#include "components/caption/CaptionLayout.h"

#include "ui/graphics/Geometry.h"

namespace porvane
{
namespace
{
constexpr int Gap = 2;

SIZE CalcFrameSize(const CaptionMetrics& metrics, const CaptionWindow& window)
{
    if (window.Minimized)
        return metrics.FixedFrame;
    if (window.BorderStyle == bsNone)
        return {};
    return IsSizeable(window.BorderStyle) ? metrics.SizingFrame : metrics.FixedFrame;
}

// Windows counts the line below the caption as part of it.
int CalcCaptionHeight(const CaptionMetrics& metrics, TFormBorderStyle style)
{
    if (style == bsNone)
        return 0;
    return (IsToolWindow(style) ? metrics.SmallCaptionHeight : metrics.CaptionHeight) - 1;
}

RECT CalcCaptionRect(const CaptionMetrics& metrics, const CaptionWindow& window)
{
    const SIZE frame = CalcFrameSize(metrics, window);
    return {frame.cx, frame.cy, window.Width - frame.cx, frame.cy + CalcCaptionHeight(metrics, window.BorderStyle)};
}

TBorderIcons CalcVisibleIcons(TFormBorderStyle style, TBorderIcons icons)
{
    if (style == bsNone || !icons.Has(biSystemMenu))
        return {};
    if (IsFullWindow(style) && (icons.Has(biMinimize) || icons.Has(biMaximize)))
        return {biSystemMenu, biMinimize, biMaximize};
    if (style == bsDialog && icons.Has(biHelp))
        return {biSystemMenu, biHelp};
    return {biSystemMenu};
}

RECT CalcIconRect(const CaptionMetrics& metrics, const RECT& strip, TFormBorderStyle style, TBorderIcons visible)
{
    const int width = IsFullWindow(style) && visible.Has(biSystemMenu) ? metrics.Button.cx : 0;
    return {strip.left, strip.top, strip.left + width, strip.bottom};
}

RECT CalcButtonsRect(const CaptionMetrics& metrics, const RECT& strip, TFormBorderStyle style, TBorderIcons visible)
{
    RECT rect{strip.right, strip.top + Gap, strip.right, strip.bottom - Gap};
    if (!visible.Has(biSystemMenu))
        return rect;
    const int count = 1 + visible.Has(biMinimize) + visible.Has(biMaximize) + visible.Has(biHelp);
    rect.left -= (IsToolWindow(style) ? metrics.SmallButtonWidth : count * (metrics.Button.cx - Gap)) + Gap;
    return rect;
}

RECT CalcTextRect(const RECT& icon, const RECT& buttons)
{
    return {icon.right + Gap, buttons.top, buttons.left - Gap, buttons.bottom};
}

void PlaceButtons(CaptionAreas& areas, const CaptionMetrics& metrics, const CaptionWindow& window, TBorderIcons visible)
{
    if (!visible.Has(biSystemMenu))
        return;
    const bool tool = IsToolWindow(window.BorderStyle);
    const int width = (tool ? metrics.SmallButtonWidth : metrics.Button.cx) - Gap;
    const int height = tool ? HeightOf(areas.ButtonsRect) : metrics.Button.cy - 2 * Gap;
    int x = areas.ButtonsRect.right - Gap;
    const auto place = [&](ButtonKind kind) {
        x -= width;
        areas.Buttons[static_cast<size_t>(kind)] = Bounds(x, areas.ButtonsRect.top, width, height);
    };
    place(ButtonKind::Close);
    x -= Gap;
    if (visible.Has(biMaximize))
        place(ButtonKind::Maximize);
    if (visible.Has(biMinimize))
        place(ButtonKind::Minimize);
    if (visible.Has(biHelp))
        place(ButtonKind::Help);
    x -= Gap;
    if (window.ShowAddButton && !tool)
        place(ButtonKind::Add);
}
}

CaptionMetrics DesktopCaptionMetrics()
{
    return {.FixedFrame = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)},
            .SizingFrame = {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)},
            .CaptionHeight = GetSystemMetrics(SM_CYCAPTION),
            .SmallCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION),
            .Button = {GetSystemMetrics(SM_CXSIZE), GetSystemMetrics(SM_CYSIZE)},
            .SmallButtonWidth = GetSystemMetrics(SM_CXSMSIZE)};
}

CaptionAreas LayOutCaption(const CaptionMetrics& metrics, const CaptionWindow& window)
{
    const TBorderIcons visible = CalcVisibleIcons(window.BorderStyle, window.BorderIcons);
    CaptionAreas areas;
    areas.CaptionRect = CalcCaptionRect(metrics, window);
    areas.IconRect = CalcIconRect(metrics, areas.CaptionRect, window.BorderStyle, visible);
    areas.ButtonsRect = CalcButtonsRect(metrics, areas.CaptionRect, window.BorderStyle, visible);
    areas.TextRect = CalcTextRect(areas.IconRect, areas.ButtonsRect);
    PlaceButtons(areas, metrics, window, visible);
    return areas;
}

RECT HitRect(ButtonKind kind, RECT area)
{
    InflateRect(&area, 0, Gap);
    if (kind == ButtonKind::Close)
        area.right += Gap;
    return area;
}
}

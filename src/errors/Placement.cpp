#include "errors/Placement.h"

namespace porvane
{
namespace
{
constexpr SIZE HostWindow{640, 453};
constexpr int TaskBarHeight = 25;

// The offset is added only once the sum is known to be on the screen: the saved numbers can be anything.
bool Fits(POINT corner, POINT offset, SIZE window, SIZE screen)
{
    return corner.x >= -offset.x && corner.x <= screen.cx - window.cx - offset.x && corner.y >= -offset.y &&
           corner.y <= screen.cy - window.cy - offset.y;
}

// A desktop more than twice as wide as it is high is two screens side by side, and the left one is used.
POINT Centred(SIZE screen, SIZE window, int widthOnTwoScreens)
{
    const bool twoScreens = screen.cx > 2 * screen.cy;
    return {twoScreens ? (screen.cx / 2 - widthOnTwoScreens) / 2 : (screen.cx - window.cx) / 2,
            (screen.cy - TaskBarHeight - window.cy) / 2};
}

POINT Moved(POINT corner, POINT offset)
{
    return {corner.x + offset.x, corner.y + offset.y};
}
}

POINT DefaultHostPosition(SIZE screen)
{
    return Centred(screen, HostWindow, HostWindow.cx);
}

POINT CheckedHostPosition(POINT host, SIZE screen, int formWidth)
{
    return Fits(host, {}, HostWindow, screen) ? host : Centred(screen, HostWindow, formWidth);
}

POINT ErrorBoxPosition(POINT host, SIZE screen, int boxWidth)
{
    return Fits(host, {}, HostWindow, screen) ? Moved(host, {130, 150}) : Centred(screen, HostWindow, boxWidth);
}

POINT PathDialogPosition(POINT host)
{
    return Moved(host, {92, 100});
}

POINT LoginPosition(std::optional<POINT> host, SIZE screen, SIZE form)
{
    constexpr POINT offset{25, 70};
    if (screen.cx <= form.cx || screen.cy <= form.cy)
        return {0, 0};
    return host && Fits(*host, offset, form, screen) ? Moved(*host, offset) : Centred(screen, form, form.cx);
}
}

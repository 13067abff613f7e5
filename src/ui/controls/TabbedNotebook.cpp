#include "ui/controls/TabbedNotebook.h"

#include "base/Filer.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
void TTabbedNotebook::SetTabFont(const TFont& font)
{
    FTabFont = font;
    ArrangePages();
}

void TTabbedNotebook::Publish(TFiler& filer)
{
    TCustomControl::Publish(filer);
    filer.Field("TabFont", FTabFont);
}

void TTabbedNotebook::Paint(HDC dc)
{
    const FontHandle font = FTabFont.CreateHandle();
    const Selected selected{dc, font};
    const auto color = TransparentText(dc, FTabFont.Color);
    for (int page = 0; page < std::ssize(Controls()); ++page)
    {
        RECT tab = TabRect(page);
        DrawEdge(dc, &tab, page == FPageIndex ? EDGE_RAISED : EDGE_ETCHED, BF_LEFT | BF_TOP | BF_RIGHT);
        Draw(dc, Controls()[page]->Caption(), tab, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
}

void TTabbedNotebook::MouseDown(TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    for (int page = 0; page < std::ssize(Controls()); ++page)
        if (const RECT tab = TabRect(page); button == mbLeft && PtInRect(&tab, {x, y}))
            FPageIndex = page;
    ArrangePages();
}

void TTabbedNotebook::BoundsChanged(const RECT& previous)
{
    TCustomControl::BoundsChanged(previous);
    ArrangePages();
}

void TTabbedNotebook::ChangeScale(int multiplier, int divisor)
{
    TCustomControl::ChangeScale(multiplier, divisor);
    ArrangePages();
}

RECT TTabbedNotebook::TabRect(int page) const
{
    const int width = Width() / std::ssize(Controls());
    return Bounds(page * width, 0, width, TabHeight());
}

void TTabbedNotebook::ArrangePages()
{
    for (int page = 0; page < std::ssize(Controls()); ++page)
    {
        Controls()[page]->SetBounds(0, TabHeight(), Width(), Height() - TabHeight());
        Controls()[page]->SetVisible(page == FPageIndex);
    }
    Invalidate();
}
}

#include "ui/controls/Label.h"

#include "base/Filer.h"
#include "ui/WinControl.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
void TLabel::Publish(TFiler& filer)
{
    TControl::Publish(filer);
    filer.Field("Transparent", Transparent);
}

void TLabel::PaintOnParent(HDC dc)
{
    if (!Transparent)
        Fill(dc, BoundsRect(), Parent()->Color);
    const Selected font{dc, WindowsFont()};
    const auto color = TransparentText(dc, Font().Color);
    // Not clipped: the stored size fits the font of the design, and another may run a little wider.
    Draw(dc, Caption(), BoundsRect(), DT_SINGLELINE | DT_NOCLIP);
}
}

#include "ui/controls/Shape.h"

#include "base/Filer.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
ValueNames NamesOf(TShapeType)
{
    return {"stRectangle", "stCircle"};
}

void TShape::Publish(TFiler& filer)
{
    TControl::Publish(filer);
    filer.Field("Shape", Shape);
    filer.Field("BrushColor", BrushColor);
}

void TShape::PaintOnParent(HDC dc)
{
    const Brush brush{CreateSolidBrush(ColorToRGB(BrushColor))};
    const Selected fill{dc, brush};
    const Selected outline{dc, GetStockObject(BLACK_PEN)};
    if (Shape == stRectangle)
    {
        Rectangle(dc, Left(), Top(), Left() + Width(), Top() + Height());
        return;
    }
    const int side = std::min(Width(), Height());
    const RECT square = Bounds(Left() + (Width() - side) / 2, Top() + (Height() - side) / 2, side, side);
    Ellipse(dc, square.left, square.top, square.right, square.bottom);
}
}

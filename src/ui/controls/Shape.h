// A filled rectangle or circle with a black outline, drawn on the parent.
#pragma once

#include "ui/Control.h"

namespace porvane
{
enum TShapeType
{
    stRectangle,
    stCircle,
};

ValueNames NamesOf(TShapeType);

class TShape : public TControl
{
public:
    using TControl::TControl;

    void Publish(TFiler& filer) override;

    TShapeType Shape = stRectangle;
    TColor BrushColor = clWhite;

protected:
    void PaintOnParent(HDC dc) override;
};
}

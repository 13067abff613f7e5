// One line of text, drawn on the parent.
#pragma once

#include "ui/Control.h"

namespace porvane
{
class TLabel : public TControl
{
public:
    using TControl::TControl;

    void Publish(TFiler& filer) override;

    bool Transparent = false;

protected:
    void PaintOnParent(HDC dc) override;
};
}

// An icon, drawn on the parent.
#pragma once

#include "base/Filer.h"
#include "ui/Control.h"
#include "ui/graphics/Icon.h"

namespace porvane
{
class TImage : public TControl
{
public:
    using TControl::TControl;

    void Publish(TFiler& filer) override
    {
        TControl::Publish(filer);
        filer.Field("Picture", Picture.ResourceName);
    }

    TIcon Picture;

protected:
    void PaintOnParent(HDC dc) override { DrawIcon(dc, Left(), Top(), Picture.Handle()); }
};
}

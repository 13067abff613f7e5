// A raised area that holds other controls.
#pragma once

#include "ui/CustomControl.h"

namespace porvane
{
class TPanel : public TCustomControl
{
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint(HDC dc) override
    {
        RECT client = ClientRect();
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    }
};
}

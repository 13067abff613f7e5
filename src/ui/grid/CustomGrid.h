// The base of every control that shows cells in rows and columns.
#pragma once

#include "ui/CustomControl.h"

namespace porvane
{
class TCustomGrid : public TCustomControl
{
public:
    explicit TCustomGrid(TComponent* owner) : TCustomControl{owner}
    {
        TabStop = true;
        Color = clWindow;
        FDoubleBuffered = true;
    }

protected:
    void CreateParams(TCreateParams& params) const override
    {
        TCustomControl::CreateParams(params);
        params.ExStyle = WS_EX_CLIENTEDGE;
    }
};
}

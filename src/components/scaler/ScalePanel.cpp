/*
 * Builds a disabled panel aligned to the form's top, to follow its width, or to its left side, to
 * follow its height.
 */
#include "components/scaler/ScalePanel.h"

#include "ui/Form.h"

namespace porvane
{
TScalePanel* TScalePanel::CreateAligned(TComponent& scaler, bool widthPanel)
{
    auto* const panel = Create<TScalePanel>(scaler);
    panel->SetEnabled(false);
    panel->SetAlign(widthPanel ? alTop : alLeft);
    panel->Name = widthPanel ? "ScalerW" : "ScalerH";
    panel->SetParent(dynamic_cast<TForm*>(scaler.Owner()));
    return panel;
}
}

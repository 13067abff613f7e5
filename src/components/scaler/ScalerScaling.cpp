// What the scaler does to its form: at the load, and when the width changes later.
#include "base/FloatingPointGuard.h"
#include "base/ScopeExit.h"
#include "components/scaler/Arithmetic.h"
#include "components/scaler/Corrections.h"
#include "components/scaler/FormFit.h"
#include "components/scaler/Scaler.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/controls/TabbedNotebook.h"
#include "ui/grid/CustomGrid.h"

namespace porvane
{
// Runs once the design values are loaded and FTextMetrics is filled. When no width fits, the form,
// its grids and its notebooks all stay as they are.
void TCustomScaler::ScaleToScreen()
{
    const FloatingPointGuard arithmetic;
    // While this is set, RuntimeResize returns at once. Otherwise the SetBounds below could start
    // a second scaling from within the first.
    const auto scaling = Temporarily(FScaling, true);
    const SIZE screen = Screen.Size();
    const double fontRatio = FontRatio(FTextMetrics.tmHeight, FormFontHeight);
    const bool cancelled = ScalingCancelled(screen.cx, fontRatio);
    const FormDesign design{Xdevelop, {ClientWidth, ClientHeight}, {FFrameWidth, FFrameHeight}};
    const std::optional<FormFit> fit = FitToScreen(design, screen, fontRatio, cancelled);
    if (!fit)
        return;

    FTargetWidth = fit->TargetWidth;
    FScaleExcess = ScaleExcess(FTargetWidth, fit->Divisor);
    // A cancelled scaling leaves the form's own size and font alone, but still sets the excess and
    // goes on to AdjustComponents.
    if (!cancelled)
    {
        TForm& form = *Form();
        form.ScaleBy(FTargetWidth, fit->Divisor);
        // Only a form placed by its design moves with the scale: at a factor of 0.8, a left edge
        // of 100 goes to 80.
        const Extended moved = form.Position == poDesigned ? fit->Factor : 1;
        // The outer size comes from the fit, so it is set after ScaleBy and has the last word.
        form.SetBounds(Round(form.Left() * moved), Round(form.Top() * moved), fit->OuterSize.cx, fit->OuterSize.cy);
    }
    AdjustComponents();
}

bool TCustomScaler::ScalingCancelled(int screenWidth, double fontRatio)
{
    // On a screen of the design width OnScale is not raised, and only a different font height
    // leads to scaling.
    if (screenWidth == Xdevelop)
        return fontRatio == 1.0;
    const bool upwards = screenWidth > Xdevelop;
    // LimitScale gives the answer that a handler of OnScale finds, and the handler may reverse it
    // in either direction.
    bool cancelScaling = LimitForbids(LimitScale, upwards);
    Raise(OnScale, upwards, cancelScaling);
    return cancelScaling;
}

void TCustomScaler::RuntimeResize(TObject* /*sender*/)
{
    const TForm* const form = Form();
    // A form with no inside is passed over, so its contents are in proportion again once it has one.
    if (!ScaleRuntime || FScaling || form == nullptr || form->Width() <= FFrameWidth)
        return;
    // The previous inside width is the divisor of the scale, so it must be positive. On the first
    // report FLastWidth is still 0 and the size is only recorded, as it is when just the height
    // has changed.
    if (!form->Designing() && FLastWidth > FFrameWidth && FLastWidth != form->Width())
        ScaleToWidth(form->Width());
    FLastWidth = form->Width();
    FLastHeight = form->Height();
}

void TCustomScaler::ScaleToWidth(int width)
{
    const FloatingPointGuard arithmetic;
    const auto scaling = Temporarily(FScaling, true);
    // From here on, grids are corrected against the previous size rather than against the design.
    FormFontWidth = ZeroWidth();
    // FTextMetrics still holds the font from before this change; AdjustComponents fetches the new
    // one after ScaleBy.
    FormFontHeight = FTextMetrics.tmHeight;

    TForm& form = *Form();
    // The form already has its new width. It goes back to the previous size so that ScaleBy starts
    // from the size its divisor stands for.
    form.SetBounds(form.Left(), form.Top(), FLastWidth, FLastHeight);
    // Going from 408 to 808 with a frame of 8 scales by 800 / 400, and the excess is 400 / 800 - 1
    // = -0.5.
    FScaleExcess = ScaleExcess(width - FFrameWidth, FLastWidth - FFrameWidth);
    form.ScaleBy(width - FFrameWidth, FLastWidth - FFrameWidth);
    form.SetBounds(form.Left(), form.Top(), width,
                   HeightForWidth(width, {FLastWidth, FLastHeight}, {FFrameWidth, FFrameHeight}));
    AdjustComponents();
}

void TCustomScaler::AdjustComponents()
{
    // ScaleBy may have changed the font, and ScaleGrid takes its current character height from
    // here.
    FetchTextMetrics();
    AdjustComponent(*Form());
}

// Starts at the form and descends through ownership, not through parents.
void TCustomScaler::AdjustComponent(TComponent& component)
{
    if (auto* const notebook = dynamic_cast<TTabbedNotebook*>(&component))
    {
        // The tab font goes first, because CorrectNotebook is given the height of the font already
        // scaled.
        notebook->SetTabFont(ScaleTabFont(notebook->TabFont(), FScaleExcess));
        notebook->SetBoundsRect(
            CorrectNotebook(notebook->BoundsRect(), notebook->TabFont().Height, NoteBookScaleHeight, FScaleExcess));
    }
    else if (auto* const grid = dynamic_cast<TCustomGrid*>(&component))
        ScaleGrid(*grid);
    // A copy, since a handler of OnGridScale may add or free components.
    const std::vector<Watched<TComponent>> owned(component.Components().begin(), component.Components().end());
    for (TComponent* const next : owned)
        if (next != nullptr)
            AdjustComponent(*next);
}

void TCustomScaler::ScaleGrid(TCustomGrid& grid)
{
    const GridMetrics current{{ZeroWidth(), FTextMetrics.tmHeight},
                              {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)}};
    // The guess at the number of cells rests on the character size, so a grid is left alone
    // without one.
    if (current.Character.cx <= 0 || current.Character.cy <= 0)
        return;
    GridParts parts = GuessGridParts(grid.BoundsRect(), current.Character);
    // The scaler's settings go in before the event, so that a handler can overrule them for a
    // single grid.
    parts.HCorrect = GridScaleWidth;
    parts.VCorrect = GridScaleHeight;
    Raise(OnGridScale, &grid, parts.HasHScrollBar, parts.HasVScrollBar, parts.HasIndicator, parts.HasTitles,
          parts.RowLines, parts.ColLines, parts.Rows, parts.Columns, parts.HCorrect, parts.VCorrect);
    const GridMetrics design{{FormFontWidth, FormFontHeight}, {ScrollWidth, ScrollHeight}};
    // The bounds are read again here, since a handler may have changed them after the guess.
    grid.SetBoundsRect(CorrectGrid(grid.BoundsRect(), parts, design, current, FScaleExcess));
}
}

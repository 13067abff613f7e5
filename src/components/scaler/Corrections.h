// What grids and tabbed notebooks need beyond plain proportion, since some of their parts keep their size.
#pragma once

#include "components/scaler/ScalerTypes.h"
#include "ui/graphics/Font.h"

namespace porvane
{
struct GridParts
{
    bool HasHScrollBar = true;
    bool HasVScrollBar = true;
    bool HasIndicator = true;
    bool HasTitles = true;
    bool RowLines = true;
    bool ColLines = true;
    int Rows = 0;
    int Columns = 0;
    THcorrection HCorrect = THcorrection::CorrectAtRight;
    TVcorrection VCorrect = TVcorrection::CorrectAtBottom;
};

struct GridMetrics
{
    // The width of "0" and the height of a line; 0 where the design did not record them.
    SIZE Character;
    // The width of a vertical one and the height of a horizontal one.
    SIZE ScrollBar;
};

// A grid with every part, and as many cells as its size suggests.
GridParts GuessGridParts(const RECT& grid, SIZE character);

RECT CorrectGrid(const RECT& grid, const GridParts& parts, const GridMetrics& design, const GridMetrics& current,
                 double scaleExcess);

TFont ScaleTabFont(TFont font, double scaleExcess);
RECT CorrectNotebook(const RECT& notebook, int tabFontHeight, TVcorrection where, double scaleExcess);
}

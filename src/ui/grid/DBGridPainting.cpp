// Where the grid's cells lie and how they look. Only the rows in view are read.
#include "ui/graphics/Canvas.h"
#include "ui/grid/DBGrid.h"

namespace porvane
{
namespace
{
constexpr int TextMargin = 2;

void DrawCellText(HDC dc, RECT cell, const std::string& text, TAlignment alignment, HFONT font, TColor color)
{
    const Selected selected{dc, font};
    const auto colored = TransparentText(dc, color);
    InflateRect(&cell, -TextMargin, 0);
    Draw(dc, text, cell,
         DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ByAlignment(alignment, DT_LEFT, DT_RIGHT, DT_CENTER));
}

void DrawLines(HDC dc, const RECT& cell, TSet<TDBGridOption> options, TColor color)
{
    if (options.Has(dgColLines))
        Fill(dc, Bounds(cell.right, cell.top, 1, HeightOf(cell) + 1), color);
    if (options.Has(dgRowLines))
        Fill(dc, Bounds(cell.left, cell.bottom, WidthOf(cell) + 1, 1), color);
}
}

void TDBGrid::FontChanged()
{
    FTextHeight = 0;
    TCustomGrid::FontChanged();
}

// The line below the row included.
int TDBGrid::RowHeight() const
{
    if (FTextHeight == 0)
        FTextHeight = TCanvas{WindowsFont()}.TextMetrics().tmHeight;
    return FTextHeight + 2 * TextMargin + 1;
}

int TDBGrid::WholeRows() const
{
    return std::max(1, ClientHeight() / RowHeight() - (Options.Has(dgTitles) ? 1 : 0));
}

// Without its lines. The titles lie where the row above the first one in view would.
RECT TDBGrid::CellRect(Cell cell) const
{
    int left = 0;
    for (int column = 0; column < cell.Column; ++column)
        left += Columns[column].Width + 1;
    const int top = (cell.Row - FTopRow + (Options.Has(dgTitles) ? 1 : 0)) * RowHeight();
    return Bounds(left, top, Columns.empty() ? 0 : Columns[cell.Column].Width, RowHeight() - 1);
}

RECT TDBGrid::ButtonRect() const
{
    RECT button = CellRect(CurrentCell());
    button.left = button.right - HeightOf(button);
    return button;
}

std::optional<TDBGrid::Cell> TDBGrid::CellAt(POINT point) const
{
    const int below = point.y - CellRect({0, FTopRow}).top;
    const int row = FTopRow + below / RowHeight();
    if (point.x < 0 || below < 0 || row >= std::max(1, RowCount()))
        return std::nullopt;
    for (int column = 0; column < std::ssize(Columns); ++column)
        if (point.x <= CellRect({column, row}).right)
            return Cell{column, row};
    return std::nullopt;
}

void TDBGrid::Paint(HDC dc)
{
    if (Options.Has(dgTitles))
        PaintTitles(dc);
    if (!FLink.Active())
        return;

    std::vector<FontHandle> fonts;
    for (const TColumn& column : Columns)
        fonts.push_back(column.Font ? column.Font->CreateHandle() : FontHandle{});
    const Cell current = CurrentCell();
    const auto paintRow = [&](int row) {
        for (int column = 0; column < std::ssize(Columns); ++column)
            PaintCell(dc, {column, row}, current == Cell{column, row}, fonts[column] ? fonts[column] : WindowsFont());
    };
    if (RowCount() == 0)
        paintRow(0);
    for (int row = FTopRow; row < std::min(RowCount(), FTopRow + WholeRows() + 1); ++row)
        FLink.DataSet()->VisitRow(row, [&] { paintRow(row); });
    if (ShowsButton())
        PaintButton(dc);
}

void TDBGrid::PaintTitles(HDC dc)
{
    const FontHandle font = TitleFont.CreateHandle();
    for (int index = 0; index < std::ssize(Columns); ++index)
    {
        const TColumn& column = Columns[index];
        const TField* const field = FieldOf(column);
        const std::string label = field != nullptr ? field->DisplayLabel() : column.FieldName;
        RECT rect = CellRect({index, FTopRow - 1});
        Fill(dc, rect, clBtnFace);
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        DrawCellText(dc, rect, column.Title.empty() ? label : column.Title, column.TitleAlignment, font,
                     TitleFont.Color);
        DrawLines(dc, rect, Options, clBtnShadow);
    }
}

void TDBGrid::PaintCell(HDC dc, Cell cell, bool current, HFONT font)
{
    const TColumn& column = Columns[cell.Column];
    const RECT rect = CellRect(cell);
    const bool focused = current && GetFocus() == Handle();
    // Around the editor, what is left of the highlight makes a frame.
    const bool selected = current && (focused || EditorMode() || Options.Has(dgAlwaysShowSelection));
    TGridDrawState state;
    if (selected)
    {
        state.Include(gdSelected);
        Fill(dc, rect, clHighlight);
    }
    if (TField* const field = FieldOf(column); field != nullptr && RowCount() > 0 && !(current && EditorMode()))
        DrawCellText(dc, rect, field->DisplayText(), column.Alignment, font,
                     selected ? clHighlightText : column.Font.value_or(Font()).Color);
    if (focused)
    {
        state.Include(gdFocused);
        DrawFocusRect(dc, &rect);
    }
    DrawLines(dc, rect, Options, clSilver);
    Raise(OnDrawColumnCell, this, rect, cell.Column, column, state);
}

void TDBGrid::PaintButton(HDC dc) const
{
    RECT button = ButtonRect();
    const bool pushed = FPress == Press::OnButton;
    DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const int x = (button.left + button.right) / 2 - (pushed ? 0 : 1);
    const int y = (button.top + button.bottom) / 2 + (pushed ? 1 : 0);
    for (const int dot : {-4, 0, 4})
        Fill(dc, Bounds(x + dot, y, 2, 2), clBtnText);
}
}

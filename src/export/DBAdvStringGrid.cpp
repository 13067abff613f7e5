/*
 * Exports the records of a data set as a workbook, plain text or HTML. Each export first copies
 * the whole table into cells through ReadCells, so a missing or closed source raises before the
 * writer is called. Titles and records alike pass through AlignedCell, which raises OnGetAlignment
 * for each cell.
 */
#include "export/DBAdvStringGrid.h"

#include "base/Filer.h"
#include "export/Excel.h"
#include "export/Html.h"
#include "export/OutputFile.h"
#include "export/PlainText.h"

namespace porvane
{
void TExportField::Publish(TFiler& filer)
{
    filer.Field("FieldName", FieldName);
    filer.Field("Title", Title);
}

TDBAdvStringGrid::TDBAdvStringGrid(TComponent* owner) : TCustomGrid{owner}
{
    SetVisible(false);
}

void TDBAdvStringGrid::SaveToXLS(const std::string& fileName)
{
    WriteWorkbook(fileName, ReadCells());
}

void TDBAdvStringGrid::SaveToASCII(const std::string& fileName)
{
    WriteOutputFile(fileName, AsPlainText(ReadCells()));
}

void TDBAdvStringGrid::SaveToHTML(const std::string& fileName)
{
    WriteOutputFile(fileName, AsHtml(ReadCells()));
}

void TDBAdvStringGrid::Publish(TFiler& filer)
{
    TCustomGrid::Publish(filer);
    filer.Reference("Datasource", Datasource(), [this](TDataSource* source) { SetDatasource(source); });
    filer.Collection("Fields", Fields);
    filer.Field("ColCount", ColCount);
    filer.Field("RowCount", RowCount);
    filer.Field("FixedCols", FixedCols);
    filer.Field("FixedRows", FixedRows);
    filer.Field("DefaultRowHeight", DefaultRowHeight);
    filer.Field("FixedColWidth", FixedColWidth);
    filer.Field("ShowBooleanFields", ShowBooleanFields);
    filer.Field("ShowIndicator", ShowIndicator);
    filer.Field("ShowMemoFields", ShowMemoFields);
    filer.Field("ShowPictureFields", ShowPictureFields);
    filer.Event("OnGetAlignment", OnGetAlignment);
}

CellTable TDBAdvStringGrid::ReadCells()
{
    TDataSet* const dataSet = FDatasource ? FDatasource->DataSet() : nullptr;
    // Without fields the rows would have no cells, which CellTable does not allow.
    if (dataSet == nullptr || !dataSet->Active() || Fields.empty())
        throw EExportError{"There is no open table to export"};

    // Row 0 holds the titles, so three records make four rows.
    CellTable table(1 + dataSet->RecordCount());
    for (size_t field = 0; field < Fields.size(); ++field)
        table[0].push_back(AlignedCell(Fields[field].Title, 0, field));
    // Records count from 0 and table rows from 1 here: table row 1 is filled from record 0.
    for (int row = 1; row < std::ssize(table); ++row)
        dataSet->VisitRow(row - 1, [&] {
            for (size_t field = 0; field < Fields.size(); ++field)
                table[row].push_back(
                    AlignedCell(dataSet->FieldByName(Fields[field].FieldName)->DisplayText(), row, field));
        });
    return table;
}

Cell TDBAdvStringGrid::AlignedCell(std::string text, int row, size_t field)
{
    Cell cell{std::move(text)};
    // With ShowIndicator on, the handler gets column 1 for field 0, though the exported row has no
    // cell for the indicator. Without a handler the cell stays left-justified.
    Raise(OnGetAlignment, this, row, static_cast<int>(field) + (ShowIndicator ? 1 : 0), cell.Alignment);
    return cell;
}
}

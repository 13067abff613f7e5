// The export grid: it is never shown, and writes the display texts of a data set to a file.
#pragma once

#include "db/DataSource.h"
#include "export/Cells.h"
#include "ui/grid/CustomGrid.h"

namespace porvane
{
struct TExportField
{
    std::string FieldName;
    std::string Title;

    void Publish(TFiler& filer);
};

class TDBAdvStringGrid : public TCustomGrid
{
public:
    explicit TDBAdvStringGrid(TComponent* owner);

    TDataSource* Datasource() const { return FDatasource; }
    void SetDatasource(TDataSource* source) { FDatasource = source; }

    // Each writes the titles and every record, and leaves the cursor where it is. The data set must be open.
    void SaveToXLS(const std::string& fileName);
    void SaveToASCII(const std::string& fileName);
    void SaveToHTML(const std::string& fileName);

    void Publish(TFiler& filer) override;

    std::vector<TExportField> Fields;
    // Row 0 holds the titles. The indicator, which is in no file, counts as column 0 when ShowIndicator is set.
    std::function<void(TObject* sender, int row, int column, TAlignment& alignment)> OnGetAlignment;
    bool ShowIndicator = true;

    // How the grid is laid out on its form. The files do not depend on it.
    int ColCount = 5;
    int RowCount = 2;
    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultRowHeight = 21;
    int FixedColWidth = 12;
    bool ShowBooleanFields = false;
    bool ShowMemoFields = false;
    bool ShowPictureFields = false;

private:
    CellTable ReadCells();
    Cell AlignedCell(std::string text, int row, size_t field);

    Watched<TDataSource> FDatasource;
};
}

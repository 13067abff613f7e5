#include "export/Excel.h"

#include "base/FloatingPointGuard.h"
#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "export/Automation.h"

namespace porvane
{
namespace
{
constexpr int xlWBATWorksheet = -4167;
constexpr int xlWorkbookNormal = -4143;
constexpr int xlExcel8 = 56;
constexpr int xlLeft = -4131;
constexpr int xlRight = -4152;
constexpr int xlCenter = -4108;

// A newer Excel would drop the rest without a word when it saves the old format.
constexpr size_t MostRows = 65536;

// The format has had a number of its own only since version 12 brought another.
int XlsFormat(const std::string& version)
{
    return TryStrToInt(Split(version, '.').front()).value_or(0) >= 12 ? xlExcel8 : xlWorkbookNormal;
}

// Excel takes a leading apostrophe for its own mark of a text, and drops it.
std::string AsEntered(const std::string& text)
{
    return text.starts_with('\'') ? '\'' + text : text;
}

void FillSheet(const Variant& sheet, const CellTable& table)
{
    const int rows = std::ssize(table);
    const int columns = std::ssize(table.front());
    const Variant range = sheet.Call("Range", {"A1"}).Call("Resize", {rows, columns});
    // Before the values, so that none is taken for a formula, a number or a date.
    range.Set("NumberFormat", "@");
    range.Set("HorizontalAlignment", xlLeft);

    // Every call goes to another process, so the values travel together.
    Variant values = Variant::Matrix(rows, columns);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
        {
            const Cell& cell = table[row - 1][column - 1];
            values.SetElement(row, column, AsEntered(cell.Text));
            if (const int alignment = ByAlignment(cell.Alignment, xlLeft, xlRight, xlCenter); alignment != xlLeft)
                range.Call("Item", {row, column}).Set("HorizontalAlignment", alignment);
        }
    range.Set("Value", values);
    range.Call("Columns").Call("AutoFit");
}

void Quit(const Variant& excel) noexcept
{
    try
    {
        excel.Call("Quit");
    }
    catch (const std::exception&)
    {
        // Either the file is written, or the failure that matters is on its way up already.
    }
}
}

void WriteWorkbook(const std::string& fileName, const CellTable& table)
{
    if (table.size() > MostRows)
        throw EExportError{"The table has more rows than an Excel sheet holds"};

    // COM loads libraries that neither expect the host's floating-point settings nor leave them alone.
    const FloatingPointGuard arithmetic;
    const ComScope com;
    const Variant excel = Variant::StartServer(L"Excel.Application");
    if (!excel.IsObject())
        throw EExportError{"Excel OLE server not found"};
    const ScopeExit quit{[&] { Quit(excel); }};
    // Nobody would see its questions, about replacing the file or about quitting with a workbook unsaved.
    excel.Set("DisplayAlerts", false);

    const Variant book = excel.Call("Workbooks").Call("Add", {xlWBATWorksheet});
    FillSheet(book.Call("Worksheets").Call("Item", {1}), table);
    // Excel has a current directory of its own.
    book.Call("SaveAs", {ExpandFileName(fileName), XlsFormat(excel.Call("Version").Text())});
    book.Call("Close", {false});
}
}

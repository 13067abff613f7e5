#include "export/PlainText.h"

namespace porvane
{
namespace
{
constexpr size_t ColumnGap = 2;

std::vector<size_t> ColumnWidths(const CellTable& table)
{
    std::vector<size_t> widths(table.front().size());
    for (const CellRow& row : table)
        for (size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].Text.size());
    return widths;
}

std::string Line(const CellRow& row, const std::vector<size_t>& widths)
{
    std::string line;
    for (size_t column = 0; column < widths.size(); ++column)
    {
        const size_t spare = widths[column] - row[column].Text.size();
        const size_t before = ByAlignment<size_t>(row[column].Alignment, 0, spare, spare / 2);
        line.append(before, ' ').append(row[column].Text).append(spare - before + ColumnGap, ' ');
    }
    // A tab or a line break in a cell would throw the columns out.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    std::ranges::replace_if(line, isControl, ' ');
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}
}

std::string AsPlainText(const CellTable& table)
{
    const std::vector<size_t> widths = ColumnWidths(table);
    std::string text;
    for (const CellRow& row : table)
        text += Line(row, widths) + "\r\n";
    return text;
}
}

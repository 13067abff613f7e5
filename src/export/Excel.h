// A table as an Excel 97 workbook, written by Excel itself.
#pragma once

#include "export/Cells.h"

namespace porvane
{
// Starts an unseen Excel of its own and quits it again. Replaces the file.
void WriteWorkbook(const std::string& fileName, const CellTable& table);
}

// A table as ANSI text: a line for each row, the cells padded with blanks into columns.
#pragma once

#include "export/Cells.h"

namespace porvane
{
std::string AsPlainText(const CellTable& table);
}

// A table as a web page, in UTF-8.
#pragma once

#include "export/Cells.h"

namespace porvane
{
std::string AsHtml(const CellTable& table);
}

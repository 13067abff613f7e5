// What the writers are given.
#pragma once

#include "ui/graphics/Alignment.h"

namespace porvane
{
class EExportError : public Exception
{
public:
    using Exception::Exception;
};

class ECannotCreateFile : public EExportError
{
public:
    explicit ECannotCreateFile(const std::string& fileName) : EExportError{"Cannot Create file " + fileName} {}
};

struct Cell
{
    std::string Text;
    TAlignment Alignment = taLeftJustify;
};

using CellRow = std::vector<Cell>;

// The row of titles, then the records. All rows have the same number of cells, at least one.
using CellTable = std::vector<CellRow>;
}

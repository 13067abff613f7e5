// The login form's grid: a data grid whose cell editor can be reached from outside.
#pragma once

#include "ui/grid/DBGrid.h"

namespace porvane
{
class TDBGridActInPlace : public TDBGrid
{
public:
    using TDBGrid::InplaceEditor;
    using TDBGrid::TDBGrid;
};
}

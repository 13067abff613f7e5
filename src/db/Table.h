// A data set on a Paradox table in a database alias. It shows the table as it was at the opening or at its own last
// write, and keeps no file open in between.
#pragma once

#include "db/DataSet.h"

namespace porvane
{
class TTable : public TDataSet
{
public:
    using TDataSet::TDataSet;

    void Publish(TFiler& filer) override;

    std::string DatabaseName;
    std::string TableName;

private:
    std::unique_ptr<RowCache> OpenRows() override;
    const RowCache* SiblingOn(const std::string& path) const;
};
}

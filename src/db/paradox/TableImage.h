// The bytes of a table's file, checked, and where its records are in them. An image never changes, so cursors share it.
#pragma once

#include "db/paradox/Structure.h"

#include <memory>

namespace porvane::paradox
{
using Records = std::vector<std::string_view>;

// What the primary index knows of a block that holds records.
struct BlockSummary
{
    unsigned Number;
    std::string_view FirstRecord;
    size_t RecordCount;
};

class TableImage
{
public:
    // Raises EDatabaseError unless the bytes are a sound table.
    explicit TableImage(std::string bytes);
    TableImage(const TableImage&) = delete;
    TableImage& operator=(const TableImage&) = delete;

    const std::string& Bytes() const { return FBytes; }
    const Structure& Layout() const { return FLayout; }
    // Both in the order of the block chain.
    const Records& Rows() const { return FRows; }
    const std::vector<BlockSummary>& Blocks() const { return FBlocks; }

private:
    std::string FBytes;
    Structure FLayout;
    Records FRows;
    std::vector<BlockSummary> FBlocks;
};

using SharedImage = std::shared_ptr<const TableImage>;
}

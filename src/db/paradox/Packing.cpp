#include "db/paradox/Packing.h"

#include "db/DatabaseError.h"
#include "db/paradox/Header.h"
#include "db/paradox/Values.h"

#include <algorithm>
#include <span>

namespace porvane::paradox
{
namespace
{
// A file whose blocks are chained in the order in which they are added.
class BlockWriter
{
public:
    BlockWriter(std::string_view oldFile, size_t expectedRecords)
        : FGeometry{oldFile}, FBytes{oldFile.substr(0, FGeometry.HeaderSize)}
    {
        FBytes.reserve(StartOf(expectedRecords / Capacity() + 2));
    }

    size_t Capacity() const { return FGeometry.RecordsPerBlock(); }

    // Returns the new block's number.
    unsigned Add(std::span<const std::string_view> records)
    {
        constexpr unsigned mostBlocks = 0xFFFF;
        if (FBlocks == mostBlocks)
            throw EDatabaseError{"the table is full"};
        if (FBlocks > 0)
            PutInLastBlock(block::Next, FBlocks + 1);
        ++FBlocks;
        FBytes.append(block::HeadSize, '\0');
        PutInLastBlock(block::Previous, FBlocks - 1);
        PutInLastBlock(block::LastRecordOffset, (records.size() - 1) * FGeometry.RecordSize);
        for (const std::string_view record : records)
            FBytes += record;
        FBytes.resize(StartOf(FBlocks + 1));
        FRecords += records.size();
        return FBlocks;
    }

    std::string Finish()
    {
        Put(FBytes, header::Records, FRecords);
        for (const Slot slot : {header::UsedBlocks, header::FileBlocks, header::LastBlock, header::HighestBlock})
            Put(FBytes, slot, FBlocks);
        Put(FBytes, header::FirstBlock, FBlocks > 0 ? 1 : 0);
        Put(FBytes, header::FirstFreeBlock, 0);
        return std::move(FBytes);
    }

private:
    size_t StartOf(unsigned number) const { return FGeometry.HeaderSize + (number - 1) * FGeometry.BlockSize; }
    void PutInLastBlock(Slot slot, unsigned value) { Put(FBytes, {StartOf(FBlocks) + slot.Offset, slot.Size}, value); }

    Geometry FGeometry;
    std::string FBytes;
    unsigned FBlocks = 0;
    size_t FRecords = 0;
};

template <class T>
std::span<const T> Portion(const std::vector<T>& all, size_t first, size_t most)
{
    return std::span{all}.subspan(first, std::min(most, all.size() - first));
}

BlockSummary AddIndexBlock(BlockWriter& writer, std::span<const BlockSummary> below, size_t keySize)
{
    std::vector<std::string> entries;
    size_t total = 0;
    for (const BlockSummary& summary : below)
    {
        entries.push_back(std::string{summary.FirstRecord.substr(0, keySize)} + EncodeSmallint(summary.Number) +
                          EncodeSmallint(summary.RecordCount) + EncodeSmallint(0));
        total += summary.RecordCount;
    }
    return {writer.Add(Records{entries.begin(), entries.end()}), below.front().FirstRecord, total};
}
}

SharedImage PackTable(const TableImage& old, const Records& records)
{
    BlockWriter writer{old.Bytes(), records.size()};
    for (size_t first = 0; first < records.size(); first += writer.Capacity())
        writer.Add(Portion(records, first, writer.Capacity()));
    return std::make_shared<const TableImage>(writer.Finish());
}

void CheckIndexHeader(std::string_view index, const Structure& layout)
{
    const Geometry geometry{index};
    RequireSound(Get(index, header::Kind) == PrimaryIndex && geometry.RecordSize == layout.KeySize + IndexTailSize &&
                     Get(index, header::ShortEncryption) == 0,
                 "it does not belong to the table");
    // With one record to a block, no level would be narrower than the one below it.
    RequireSound(geometry.RecordsPerBlock() > 1, "its blocks are too small");
}

std::string PackIndex(std::string_view oldIndex, const TableImage& table)
{
    CheckIndexHeader(oldIndex, table.Layout());
    BlockWriter writer{oldIndex, table.Blocks().size()};
    std::vector<BlockSummary> level = table.Blocks();
    unsigned levels = 0;
    for (; level.size() > (levels == 0 ? 0U : 1U); ++levels)
    {
        std::vector<BlockSummary> above;
        for (size_t first = 0; first < level.size(); first += writer.Capacity())
            above.push_back(AddIndexBlock(writer, Portion(level, first, writer.Capacity()), table.Layout().KeySize));
        level = std::move(above);
    }
    std::string bytes = writer.Finish();
    Put(bytes, header::IndexRoot, level.empty() ? 1 : level.front().Number);
    Put(bytes, header::IndexLevels, levels);
    return bytes;
}
}

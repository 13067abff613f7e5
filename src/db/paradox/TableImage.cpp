#include "db/paradox/TableImage.h"

#include "db/DatabaseError.h"
#include "db/paradox/Header.h"

namespace porvane::paradox
{
namespace
{
// Keeps the lists of rows within what a 32-bit host can spare.
constexpr size_t MostRecords = 2'000'000;

size_t RecordsIn(std::string_view bytes, const Geometry& geometry)
{
    const auto last = static_cast<std::int16_t>(Get(bytes, block::LastRecordOffset));
    const size_t count = last < 0 ? 0 : last / geometry.RecordSize + 1;
    RequireSound(count <= geometry.RecordsPerBlock(), "a block overflows");
    // The file may end within its last block, once the records are complete.
    RequireSound(block::HeadSize + count * geometry.RecordSize <= bytes.size(), "it is truncated");
    return count;
}
}

TableImage::TableImage(std::string bytes) : FBytes{std::move(bytes)}, FLayout{FBytes}
{
    const std::string_view file = FBytes;
    const Geometry geometry{file};
    const size_t stated = Get(file, header::Records);
    RequireSound(stated <= file.size() / geometry.RecordSize, "it is truncated, or its record count is wrong");
    if (stated > MostRecords)
        throw EDatabaseError{"the table is too large"};
    FRows.reserve(stated);

    std::vector<bool> visited(Get(file, header::FileBlocks) + 1);
    for (unsigned number = Get(file, header::FirstBlock); number != 0;)
    {
        RequireSound(number < visited.size(), "its block chain leaves the file");
        RequireSound(!visited[number], "its block chain loops");
        visited[number] = true;

        const size_t start = geometry.HeaderSize + (number - 1) * geometry.BlockSize;
        RequireSound(start < file.size(), "it is truncated");
        const std::string_view content = file.substr(start, geometry.BlockSize);
        const size_t count = RecordsIn(content, geometry);
        RequireSound(FRows.size() + count <= stated, "its record count is wrong");
        for (size_t index = 0; index < count; ++index)
            FRows.emplace_back(content.data() + block::HeadSize + index * geometry.RecordSize, geometry.RecordSize);
        if (count > 0)
            FBlocks.push_back({number, FRows[FRows.size() - count], count});
        number = Get(content, block::Next);
    }
    RequireSound(FRows.size() == stated, "its record count is wrong");
}
}

// Where the numbers stand in the header of a table (.DB) or primary index (.PX) and at the start of a block.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace porvane::paradox
{
// The place of a little-endian number.
struct Slot
{
    size_t Offset;
    size_t Size;
};

// Raises EDatabaseError when the bytes end before the slot does.
std::uint32_t Get(std::string_view bytes, Slot slot);
void Put(std::string& bytes, Slot slot, std::uint32_t value);

// Raises EDatabaseError, calling the file damaged, unless the condition holds.
void RequireSound(bool condition, const char* problem);

enum FileKind
{
    KeyedTable,
    PrimaryIndex,
    UnkeyedTable
};

namespace header
{
inline constexpr Slot RecordSize{0x00, 2};
inline constexpr Slot Size{0x02, 2};
inline constexpr Slot Kind{0x04, 1};
inline constexpr Slot BlockKiB{0x05, 1};
inline constexpr Slot Records{0x06, 4};
inline constexpr Slot UsedBlocks{0x0A, 2};
inline constexpr Slot FileBlocks{0x0C, 2};
inline constexpr Slot FirstBlock{0x0E, 2};
inline constexpr Slot LastBlock{0x10, 2};
inline constexpr Slot IndexRoot{0x1E, 2};
inline constexpr Slot IndexLevels{0x20, 1};
inline constexpr Slot Columns{0x21, 2};
inline constexpr Slot KeyColumns{0x23, 2};
inline constexpr Slot ShortEncryption{0x25, 4};
inline constexpr Slot SortOrder{0x29, 1};
inline constexpr Slot WriteProtected{0x38, 1};
inline constexpr Slot Version{0x39, 1};
inline constexpr Slot HighestBlock{0x3A, 2};
inline constexpr Slot FirstFreeBlock{0x4D, 2};
// Only the long header has these two.
inline constexpr Slot LongEncryption{0x5C, 4};
inline constexpr Slot CodePage{0x6A, 2};

// The columns' descriptions follow the fixed part, which is long in tables from version 4 on.
inline constexpr size_t ShortFixedPart = 0x58;
inline constexpr size_t LongFixedPart = 0x78;

// Values of the version byte.
inline constexpr unsigned Version3 = 3;
inline constexpr unsigned Version4 = 5;
inline constexpr unsigned Version7 = 12;

constexpr size_t TableNameSize(unsigned version)
{
    return version == Version7 ? 261 : 79;
}
}

namespace block
{
inline constexpr Slot Next{0, 2};
inline constexpr Slot Previous{2, 2};
// Signed, and negative in an empty block.
inline constexpr Slot LastRecordOffset{4, 2};
inline constexpr size_t HeadSize = 6;
}

// An index record is a key and three 16-bit integers.
inline constexpr size_t IndexTailSize = 6;

// The sizes that tables and indexes state alike. Raises EDatabaseError when they cannot be true of these bytes.
struct Geometry
{
    explicit Geometry(std::string_view file);

    size_t RecordsPerBlock() const { return (BlockSize - block::HeadSize) / RecordSize; }

    size_t HeaderSize;
    size_t BlockSize;
    size_t RecordSize;
};
}

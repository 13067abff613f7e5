#include "db/paradox/Header.h"

#include "db/DatabaseError.h"

namespace porvane::paradox
{
std::uint32_t Get(std::string_view bytes, Slot slot)
{
    RequireSound(slot.Offset + slot.Size <= bytes.size(), "it is truncated");
    std::uint32_t value = 0;
    for (size_t byte = slot.Size; byte-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[slot.Offset + byte]);
    return value;
}

void Put(std::string& bytes, Slot slot, std::uint32_t value)
{
    for (size_t byte = 0; byte < slot.Size; ++byte, value >>= 8)
        bytes[slot.Offset + byte] = static_cast<char>(value);
}

void RequireSound(bool condition, const char* problem)
{
    if (!condition)
        throw EDatabaseError{std::string{"the file is damaged: "} + problem};
}

Geometry::Geometry(std::string_view file)
    : HeaderSize{Get(file, header::Size)}, BlockSize{Get(file, header::BlockKiB) * size_t{1024}},
      RecordSize{Get(file, header::RecordSize)}
{
    // The signed offset of a block's last record reaches no further.
    constexpr size_t largestBlock = 0x8000;
    RequireSound(HeaderSize >= header::ShortFixedPart, "its header is too short");
    RequireSound(HeaderSize <= file.size(), "it is truncated");
    RequireSound(RecordSize > 0 && block::HeadSize + RecordSize <= BlockSize && BlockSize <= largestBlock,
                 "its block or record size is impossible");
}
}

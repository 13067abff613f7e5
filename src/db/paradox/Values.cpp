#include "db/paradox/Values.h"

#include "base/Text.h"
#include "db/DatabaseError.h"
#include "db/paradox/CodePage.h"

namespace porvane::paradox
{
namespace
{
constexpr int SignBit = 0x8000;

std::string SmallintBytes(std::string_view value)
{
    if (value.empty())
        return {};
    // The lowest number would be stored as zeros, which mean blank.
    const int number = StrToInt(value);
    if (number <= -SignBit || number >= SignBit)
        throw ERangeError{};
    return EncodeSmallint(number);
}
}

std::string_view BytesOf(std::string_view record, const Column& column)
{
    const std::string_view bytes = record.substr(column.Offset, column.Size);
    return column.Type == ColumnType::Text ? bytes.substr(0, bytes.find('\0')) : bytes;
}

std::string ReadColumn(std::string_view record, const Column& column, unsigned codePage)
{
    const std::string_view bytes = BytesOf(record, column);
    if (column.Type == ColumnType::Text)
        return ToAnsi(bytes, codePage);
    const int stored = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    return stored == 0 ? std::string{} : std::to_string(stored - SignBit);
}

void WriteColumn(std::string& record, const Column& column, unsigned codePage, std::string_view value)
{
    value = value.substr(0, value.find('\0'));
    // Reading may have lost characters that ANSI lacks; writing back what was read must not lose them for good.
    if (value == ReadColumn(record, column, codePage))
        return;
    std::string bytes = column.Type == ColumnType::Text ? FromAnsi(value, codePage) : SmallintBytes(value);
    if (bytes.size() > column.Size)
        throw EDatabaseError{"the text is too long for the column '" + column.Name + "'"};
    bytes.resize(column.Size);
    record.replace(column.Offset, column.Size, bytes);
}

std::string EncodeSmallint(std::uint16_t bits)
{
    return {static_cast<char>((bits ^ SignBit) >> 8), static_cast<char>(bits)};
}
}

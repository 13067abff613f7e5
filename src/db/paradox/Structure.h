// What a table's header says about its records: columns, key and the language of the texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace porvane::paradox
{
// Columns of the types that have no name here are carried along as bytes.
enum class ColumnType : unsigned char
{
    Text = 1,
    Smallint = 3,
    AutoIncrement = 22,
    Decimal = 23
};

struct Column
{
    bool operator==(const Column&) const = default;

    std::string Name;
    ColumnType Type;
    size_t Offset;
    size_t Size;
};

struct Structure
{
    // Raises EDatabaseError unless the file begins with the sound header of a table that is not encrypted.
    explicit Structure(std::string_view file);

    bool operator==(const Structure&) const = default;
    bool Keyed() const { return KeyColumns > 0; }
    // Case is ignored. Raises EDatabaseError when there is none.
    const Column& ColumnNamed(std::string_view name) const;

    std::vector<Column> Columns;
    size_t RecordSize = 0;
    // The key is the leading part of a record.
    size_t KeyColumns = 0;
    size_t KeySize = 0;
    unsigned CodePage = 0;
    bool SortsByLanguage = false;
};
}

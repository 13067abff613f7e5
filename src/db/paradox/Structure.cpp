#include "db/paradox/Structure.h"

#include "base/Text.h"
#include "db/DatabaseError.h"
#include "db/paradox/CodePage.h"
#include "db/paradox/Header.h"

namespace porvane::paradox
{
namespace
{
// The "ascii" order has one number in tables from DOS and another in those of the Windows code page.
bool IsByteOrder(unsigned sortOrder)
{
    return sortOrder == 0 || sortOrder == 0x4C;
}

std::vector<Column> ReadColumns(std::string_view head, size_t descriptions, unsigned codePage)
{
    constexpr size_t mostColumns = 255;
    constexpr size_t decimalSize = 17;
    constexpr size_t pointerSize = 4;

    const size_t count = Get(head, header::Columns);
    RequireSound(count > 0 && count <= mostColumns, "its number of columns is impossible");
    size_t name =
        descriptions + 2 * count + pointerSize * (1 + count) + header::TableNameSize(Get(head, header::Version));
    size_t offset = 0;
    std::vector<Column> columns;
    for (size_t at = descriptions; columns.size() < count; at += 2)
    {
        const size_t nameEnd = head.find('\0', name);
        RequireSound(nameEnd != std::string_view::npos, "the names of its columns are cut off");
        const auto type = static_cast<ColumnType>(Get(head, {at, 1}));
        const size_t size = type == ColumnType::Decimal ? decimalSize : Get(head, {at + 1, 1});
        RequireSound(size > 0 && (type != ColumnType::Smallint || size == 2), "a column's size is impossible");
        columns.push_back({ToAnsi(head.substr(name, nameEnd - name), codePage), type, offset, size});
        name = nameEnd + 1;
        offset += size;
    }
    RequireSound(offset == Get(head, header::RecordSize), "its columns do not add up to a record");
    return columns;
}
}

Structure::Structure(std::string_view file)
{
    const unsigned kind = Get(file, header::Kind);
    const unsigned version = Get(file, header::Version);
    if ((kind != KeyedTable && kind != UnkeyedTable) || version < header::Version3 || version > header::Version7)
        throw EDatabaseError{"the file is not a Paradox table of version 3 to 7"};

    const Geometry geometry{file};
    const std::string_view head = file.substr(0, geometry.HeaderSize);
    const bool isLong = version >= header::Version4;
    if (Get(head, isLong ? header::LongEncryption : header::ShortEncryption) != 0)
        throw EDatabaseError{"the table is encrypted"};

    RecordSize = geometry.RecordSize;
    SortsByLanguage = !IsByteOrder(Get(head, header::SortOrder));
    CodePage = InstalledCodePage(isLong ? Get(head, header::CodePage) : 0);
    Columns = ReadColumns(head, isLong ? header::LongFixedPart : header::ShortFixedPart, CodePage);
    if (kind == KeyedTable)
    {
        KeyColumns = Get(head, header::KeyColumns);
        RequireSound(KeyColumns > 0 && KeyColumns <= Columns.size(), "its key is impossible");
        KeySize = Columns[KeyColumns - 1].Offset + Columns[KeyColumns - 1].Size;
    }
}

const Column& Structure::ColumnNamed(std::string_view name) const
{
    const std::string wanted = AnsiUpperCase(name);
    for (const Column& column : Columns)
        if (AnsiUpperCase(column.Name) == wanted)
            return column;
    throw EDatabaseError{"there is no column '" + std::string{name} + "'"};
}
}

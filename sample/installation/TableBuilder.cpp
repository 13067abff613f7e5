#include "installation/TableBuilder.h"

#include "base/Exceptions.h"
#include "base/Paths.h"
#include "db/paradox/Header.h"
#include "db/paradox/KeyOrder.h"
#include "db/paradox/Packing.h"
#include "db/paradox/Values.h"
#include "db/storage/Alias.h"
#include "db/storage/Files.h"

namespace porvane::sample
{
using namespace paradox;

namespace
{
constexpr size_t HeaderSize = 2048;
constexpr size_t PointerSize = 4;

// What only a new header needs.
constexpr Slot Signature{0x3E, 2};
constexpr Slot BytesInUse{0x51, 2};
constexpr Slot LongVersion{0x58, 2};
constexpr Slot LongVersionAgain{0x5A, 2};
constexpr Slot ColumnsPlusOne{0x64, 2};

void WriteWhole(const std::string& path, const std::string& bytes)
{
    const KernelHandle file{CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
    DWORD written = 0;
    if (file == nullptr || !WriteFile(file, bytes.data(), bytes.size(), &written, nullptr))
        throw EInOutError{GetLastError()};
}

std::string Terminated(std::string_view text)
{
    return std::string{text} + '\0';
}

std::string TableName(const std::string& path)
{
    std::string name = path.substr(ExtractFilePath(path).size());
    name.resize(header::TableNameSize(header::Version7));
    return name;
}

// The header up to the descriptions of the first so many columns.
std::string BeginHeader(FileKind kind, const TableDefinition& definition, size_t columns)
{
    const bool isIndex = kind == PrimaryIndex;
    std::string head(isIndex ? header::ShortFixedPart : header::LongFixedPart, '\0');
    size_t recordSize = isIndex ? IndexTailSize : 0;
    for (size_t index = 0; index < columns; ++index)
    {
        const ColumnDefinition& column = definition.Columns.at(index);
        head += {static_cast<char>(column.Type), static_cast<char>(column.Size)};
        recordSize += column.Size;
    }
    Put(head, header::RecordSize, recordSize);
    Put(head, header::Size, HeaderSize);
    Put(head, header::Kind, kind);
    Put(head, header::BlockKiB, 2);
    Put(head, header::Columns, columns);
    Put(head, header::Version, header::Version7);
    return head;
}

std::string EndHeader(std::string head)
{
    if (head.size() > HeaderSize)
        throw Exception{"The columns do not fit a header"};
    Put(head, BytesInUse, head.size());
    head.resize(HeaderSize);
    return head;
}

std::string EmptyTable(const std::string& path, const TableDefinition& definition)
{
    const size_t count = definition.Columns.size();
    std::string head = BeginHeader(definition.KeyColumns > 0 ? KeyedTable : UnkeyedTable, definition, count);
    Put(head, header::KeyColumns, definition.KeyColumns);
    Put(head, header::ShortEncryption, 0xFF00FF00);
    Put(head, Signature, 0x0F1F);
    Put(head, LongVersion, 0x0100 + header::Version7);
    Put(head, LongVersionAgain, 0x0100 + header::Version7);
    Put(head, ColumnsPlusOne, count + 1);
    Put(head, header::CodePage, definition.CodePage);
    head += std::string(PointerSize * (1 + count), '\0') + TableName(path);
    for (const ColumnDefinition& column : definition.Columns)
        head += Terminated(column.Name);
    for (size_t number = 1; number <= count; ++number)
        head += {static_cast<char>(number), '\0'};
    return EndHeader(head + Terminated("ascii"));
}

std::string EmptyIndex(const std::string& path, const TableDefinition& definition)
{
    return EndHeader(BeginHeader(PrimaryIndex, definition, definition.KeyColumns) + std::string(PointerSize, '\0') +
                     TableName(path));
}

std::string Section(std::string_view name, const std::string& content)
{
    using namespace storage::config;
    return std::string{BeforeSection}
        .append(Terminated(name))
        .append(AfterSection)
        .append(content)
        .append(EndOfSection);
}

std::string Value(std::string_view name, std::string_view text)
{
    using namespace storage::config;
    return std::string{BeforeName}.append(Terminated(name)).append(BeforeValue).append(Terminated(text));
}
}

void WriteTable(const std::string& path, const TableDefinition& definition, const std::vector<TableRow>& rows)
{
    const TableImage empty{EmptyTable(path, definition)};
    const Structure& layout = empty.Layout();
    std::vector<std::string> bytes;
    for (const TableRow& row : rows)
    {
        std::string& record = bytes.emplace_back(layout.RecordSize, '\0');
        for (size_t index = 0; index < row.size(); ++index)
            WriteColumn(record, layout.Columns.at(index), layout.CodePage, row[index]);
    }
    const Records records{bytes.begin(), bytes.end()};
    const SharedImage table = PackTable(empty, layout.Keyed() ? InsertByKey(layout, {}, records) : records);
    WriteWhole(path, table->Bytes());

    const std::string indexPath = path.substr(0, path.rfind('.')) + ".PX";
    if (layout.Keyed())
        WriteWhole(indexPath, PackIndex(EmptyIndex(indexPath, definition), *table));
    else
        DeleteFileA(indexPath.c_str());
}

std::vector<TableRow> ReadTable(const std::string& path)
{
    const TableImage table{storage::InputFile{path}.ReadAll()};
    std::vector<TableRow> rows;
    for (const std::string_view record : table.Rows())
    {
        TableRow& row = rows.emplace_back();
        for (const Column& column : table.Layout().Columns)
            row.push_back(ReadColumn(record, column, table.Layout().CodePage));
    }
    return rows;
}

void WriteAliasFile(const std::string& path, const std::vector<AliasDefinition>& aliases)
{
    std::string databases;
    for (const AliasDefinition& alias : aliases)
        databases += Section(alias.Name, Section("DB INFO", Value("TYPE", "STANDARD") + Value("PATH", alias.Folder) +
                                                                Value("DEFAULT DRIVER", "PARADOX")));
    WriteWhole(path, Section("DATABASES", databases));
}
}

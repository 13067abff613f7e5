// Makes the files that the library itself only reads or rewrites: new Paradox tables and the alias file.
#pragma once

#include "db/paradox/Structure.h"

namespace porvane::sample
{
struct ColumnDefinition
{
    std::string Name;
    size_t Size;
    paradox::ColumnType Type = paradox::ColumnType::Text;
};

struct TableDefinition
{
    std::vector<ColumnDefinition> Columns;
    // How many of the leading columns form the key; 0 for a table without one.
    size_t KeyColumns = 0;
    unsigned CodePage = 1252;
};

// The values of a row's columns as ANSI text. Those that are left out at the end are blank.
using TableRow = std::vector<std::string>;

// Writes a table of version 7 to a path that ends in ".DB". A keyed one is sorted and gets its ".PX".
void WriteTable(const std::string& path, const TableDefinition& definition, const std::vector<TableRow>& rows);

// The rows of a table of text and 16-bit integer columns.
std::vector<TableRow> ReadTable(const std::string& path);

struct AliasDefinition
{
    std::string Name;
    std::string Folder;
};

void WriteAliasFile(const std::string& path, const std::vector<AliasDefinition>& aliases);
}

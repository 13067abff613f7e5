// The value of a text or 16-bit integer column in a record, as ANSI text. A blank value is the empty text.
#pragma once

#include "db/paradox/Structure.h"

#include <cstdint>

namespace porvane::paradox
{
// The column's bytes, without the padding of a text.
std::string_view BytesOf(std::string_view record, const Column& column);

std::string ReadColumn(std::string_view record, const Column& column, unsigned codePage);

// Raises an exception, and leaves the record as it was, when the column cannot hold the value.
void WriteColumn(std::string& record, const Column& column, unsigned codePage, std::string_view value);

// Big-endian with the top bit flipped, so that the bytes sort as the numbers do.
std::string EncodeSmallint(std::uint16_t bits);
}

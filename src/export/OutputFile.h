// The file that an export ends up in.
#pragma once

#include <string>
#include <string_view>

namespace porvane
{
// Replaces the file. Raises EExportError unless all of the bytes have reached the disk.
void WriteOutputFile(const std::string& fileName, std::string_view bytes);
}

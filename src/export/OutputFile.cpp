#include "export/OutputFile.h"

#include "base/Handles.h"
#include "export/Cells.h"

namespace porvane
{
void WriteOutputFile(const std::string& fileName, std::string_view bytes)
{
    const KernelHandle file{
        CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file == nullptr)
        throw ECannotCreateFile{fileName};

    const auto failure = [&](DWORD error) {
        return EExportError{"Cannot write file " + fileName + ": " + SysErrorMessage(error)};
    };
    DWORD written = 0;
    // On a network drive, a full disk may show only when the cache is emptied.
    if (!WriteFile(file, bytes.data(), bytes.size(), &written, nullptr) || !FlushFileBuffers(file))
        throw failure(GetLastError());
    if (written != bytes.size())
        throw failure(ERROR_DISK_FULL);
}
}

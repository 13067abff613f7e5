// The file operations that tables need. Failures raise EDatabaseError with the file's name and the reason. A file that
// is busy is tried again for a moment, since other processes and virus scanners open files briefly.
#pragma once

#include "base/Handles.h"

#include <string>
#include <string_view>

namespace porvane::storage
{
// Is in nobody's way while it is open.
class InputFile
{
public:
    explicit InputFile(std::string path);

    std::string ReadAll() const;
    // Compares piece by piece, without making room for the whole file.
    bool Holds(std::string_view bytes) const;

private:
    void Read(size_t offset, char* buffer, size_t count) const;

    std::string FPath;
    KernelHandle FHandle;
    size_t FSize = 0;
};

// Whether both paths lead to one existing file or folder, through whatever links, drive letters or short names.
bool IsSameFile(const std::string& a, const std::string& b);

// Keeps a file from being deleted, renamed or replaced while the handle lives. Null when it cannot be opened.
KernelHandle TryHold(const std::string& path);

// Proves that a file may be replaced, and keeps other programs from writing to it while the handle lives.
KernelHandle Claim(const std::string& path);

// A file that one process at a time can hold and that goes with its handle, also when the process is killed.
KernelHandle Lock(const std::string& path, DWORD patienceMs);

// Writes a file through to the disk, with the access rights and attributes of the model.
void WriteLike(const std::string& model, const std::string& path, std::string_view bytes);

// Puts a file in the place of another in one step.
void MoveOver(const std::string& source, const std::string& target);
}

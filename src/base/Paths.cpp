#include "base/Paths.h"

#include "base/Exceptions.h"
#include "base/Handles.h"
#include "base/ScopeExit.h"

namespace porvane
{
namespace
{
// A drive without a medium is to be an error code, not a box of Windows' own.
[[nodiscard]] auto WithoutDriveBoxes()
{
    return ScopeExit{[mode = SetErrorMode(SEM_FAILCRITICALERRORS)] { SetErrorMode(mode); }};
}

// Grows the buffer until the answer of a Windows function fits.
template <class Query>
std::string PathFrom(Query query)
{
    for (std::string path(MAX_PATH, '\0');; path.resize(2 * path.size()))
    {
        const DWORD length = query(path.data(), path.size());
        if (length < path.size())
            return path.substr(0, length);
    }
}
}

std::string JoinPath(const std::string& directory, const std::string& name)
{
    return directory.empty() || directory.ends_with('\\') ? directory + name : directory + "\\" + name;
}

std::string ExtractFilePath(std::string_view fileName)
{
    return std::string{fileName.substr(0, fileName.find_last_of("\\:") + 1)};
}

std::string ExpandFileName(const std::string& path)
{
    return PathFrom([&](char* buffer, DWORD size) { return GetFullPathNameA(path.c_str(), size, buffer, nullptr); });
}

std::string HostFolder()
{
    return ExtractFilePath(
        PathFrom([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); }));
}

std::string CurrentDir()
{
    return PathFrom([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

DWORD TryChDir(const std::string& path)
{
    const auto quiet = WithoutDriveBoxes();
    // Wine would enter a device such as "NUL".
    if (FileExists(path))
        return ERROR_DIRECTORY;
    return SetCurrentDirectoryA(path.c_str()) ? ERROR_SUCCESS : GetLastError();
}

void ChDir(const std::string& path)
{
    if (const DWORD error = TryChDir(path))
        throw EInOutError{error};
}

void MkDir(const std::string& path)
{
    if (!CreateDirectoryA(path.c_str(), nullptr))
        throw EInOutError{GetLastError()};
}

bool DirectoryExists(const std::string& path)
{
    const auto quiet = WithoutDriveBoxes();
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileExists(const std::string& path)
{
    return (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<FoundFile> FindFiles(const std::string& pattern)
{
    std::vector<FoundFile> files;
    WIN32_FIND_DATAA found{};
    const Owned<HANDLE, FindClose> search{FindFirstFileA(pattern.c_str(), &found)};
    for (bool more = search != nullptr; more; more = FindNextFileA(search, &found))
    {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            files.push_back({name, found.dwFileAttributes});
    }
    return files;
}
}

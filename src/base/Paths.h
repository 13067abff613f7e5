// File names and directories. Operations that fail raise EInOutError.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace porvane
{
// One backslash goes between the two, unless the directory is empty or ends in one.
std::string JoinPath(const std::string& directory, const std::string& name);

// The folder of a file name, with its trailing backslash; empty when there is none.
std::string ExtractFilePath(std::string_view fileName);

// The absolute path that Windows makes of this one: dots and forward slashes resolved. Empty when it makes none.
std::string ExpandFileName(const std::string& path);

// The folder of the running program, with its trailing backslash.
std::string HostFolder();

std::string CurrentDir();
// Returns the Windows error code instead of raising it.
DWORD TryChDir(const std::string& path);
void ChDir(const std::string& path);
void MkDir(const std::string& path);
bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);

struct FoundFile
{
    std::string Name;
    DWORD Attributes;
};

// The files and directories that match a path with wildcards, without "." and "..". Never raises.
std::vector<FoundFile> FindFiles(const std::string& pattern);
}

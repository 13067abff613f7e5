#include "dialogs/Directories.h"

#include "Porvane.h"
#include "base/Exceptions.h"
#include "base/Paths.h"
#include "base/ShortString.h"
#include "base/Text.h"

namespace porvane
{
namespace
{
// Walks up from the full path until a directory can be created, and returns that one; empty when none can.
std::string CreateOutermostMissing(std::string path)
{
    // Windows makes something else of some names: of "NUL" a device, of one that ends in a blank or a dot another name.
    for (; !path.empty() && ExpandFileName(path) == path; path.resize(path.size() - LastPathPart(path).size()))
    {
        if (CreateDirectoryA(path.c_str(), nullptr))
            return path;
        if (GetLastError() == ERROR_ALREADY_EXISTS)
            break;
    }
    return "";
}

// What is created is the directory that the path names, not those that its text passes through.
bool CreateWithParents(const std::string& path)
{
    const std::string directory = ExpandFileName(path);
    for (size_t reached = 0; reached < directory.size();)
    {
        const size_t created = CreateOutermostMissing(directory).size();
        if (created <= reached)
            return false;
        reached = created;
    }
    return DirectoryExists(path);
}

// A relative path stays as it is: what it names depends on where the user happens to be browsing.
std::string Resolved(const std::string& path)
{
    const bool absolute = path.find(":\\") == 1 || path.find(":/") == 1 || path.starts_with("\\\\");
    return absolute ? ExpandFileName(path) : path;
}
}

unsigned short EnterOrCreateDirectory(const std::string& path)
{
    if (path.find(":\\") == std::string::npos)
        return PORVANE_INVALID_PATH;
    const DWORD error = TryChDir(path);
    if (error == ERROR_SUCCESS)
        return 0;
    if (error == ERROR_INVALID_NAME)
        return PORVANE_INVALID_PATH;
    const bool missing = error <= ERROR_PATH_NOT_FOUND;
    return missing && path.size() <= MaxShortString && CreateWithParents(path) ? 0 : PORVANE_UNUSABLE_DIRECTORY;
}

std::string LastPathPart(const std::string& path)
{
    const size_t backslash = path.size() < 2 ? std::string::npos : path.rfind('\\', path.size() - 2);
    return backslash == std::string::npos ? path : path.substr(backslash);
}

bool LiesBelow(const std::string& base, const std::string& entry)
{
    const std::string prefix = Resolved(base) + "\\";
    std::string directory = Resolved(entry);
    directory.erase(directory.find_last_not_of('\\') + 1);
    return SameText(directory.substr(0, prefix.size()), prefix);
}

std::string WithoutTrailingBackslash(const std::string& text)
{
    const bool drop = text.ends_with('\\') && text.find('\\') != text.size() - 1;
    return text.substr(0, text.size() - (drop ? 1 : 0));
}

std::string StartDirectory(const std::string& hostFolder)
{
    constexpr std::string_view programs = "EXEDLL";
    std::string folder = CutToShortString(hostFolder);
    if (const size_t at = AnsiUpperCase(folder).find(programs); at != std::string::npos && at > 0)
        folder.erase(at - 1, programs.size() + 1);
    return folder;
}

bool IsDriveUnavailable(unsigned long windowsError)
{
    return windowsError == ERROR_NOT_READY || windowsError == ERROR_BAD_NETPATH;
}
}

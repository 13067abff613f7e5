#include "support/Files.h"

#include "base/Exceptions.h"
#include "base/Paths.h"

#include <fstream>
#include <sstream>

namespace porvane::test
{
namespace
{
void RemoveTree(const std::string& folder)
{
    for (const FoundFile& file : FindFiles(folder + "\\*"))
    {
        const std::string path = folder + "\\" + file.Name;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if ((file.Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            RemoveTree(path);
        else
            DeleteFileA(path.c_str());
    }
    RemoveDirectoryA(folder.c_str());
}
}

TempFolder::TempFolder() : FCurrentDir{CurrentDir()}
{
    static int count = 0;
    FPath = "C:\\Test" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
    RemoveTree(FPath);
    MkDir(FPath);
}

TempFolder::~TempFolder()
{
    SetCurrentDirectoryA(FCurrentDir.c_str());
    RemoveTree(FPath);
}

std::string ReadBytes(const std::string& path)
{
    const std::ifstream file{path, std::ios::binary};
    if (!file)
        throw Exception{"Cannot read " + path};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file{path, std::ios::binary};
    if (!(file << bytes).flush())
        throw Exception{"Cannot write " + path};
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
}

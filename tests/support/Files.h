// Scratch folders and whole files.
#pragma once

#include <string>

namespace porvane::test
{
// A new, empty folder with a short path. It goes with all that it holds, and the current directory is put back.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Without a trailing backslash.
    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + "\\" + name; }

private:
    std::string FPath;
    std::string FCurrentDir;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
}

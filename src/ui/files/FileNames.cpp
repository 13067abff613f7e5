#include "ui/files/FileNames.h"

#include "base/Paths.h"
#include "base/Text.h"

#include <algorithm>

namespace porvane
{
namespace
{
std::vector<std::string> SortedNames(const std::string& pattern, DWORD kind)
{
    std::vector<std::string> names;
    for (const FoundFile& file : FindFiles(pattern))
        if ((file.Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN)) == kind)
            names.push_back(file.Name);
    std::ranges::sort(names, [](const auto& a, const auto& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    return names;
}
}

std::vector<std::string> DirectoriesIn(const std::string& directory)
{
    return SortedNames(JoinPath(directory, "*"), FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> FilesIn(const std::string& directory, const std::string& mask)
{
    return SortedNames(JoinPath(directory, mask), 0);
}

std::vector<std::string> PathSteps(const std::string& directory)
{
    std::vector<std::string> steps = Split(directory, '\\');
    std::erase(steps, "");
    if (directory.starts_with("\\\\") && steps.size() >= 2)
    {
        steps[1] = "\\\\" + steps[0] + "\\" + steps[1];
        steps.erase(steps.begin());
    }
    if (!steps.empty())
        steps[0] += '\\';
    return steps;
}
}

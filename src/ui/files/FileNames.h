// The names that the file controls list.
#pragma once

#include <string>
#include <vector>

namespace porvane
{
// Both leave out what is hidden and sort as a user expects, case ignored.
std::vector<std::string> DirectoriesIn(const std::string& directory);
std::vector<std::string> FilesIn(const std::string& directory, const std::string& mask);

// The steps from the root down to a directory: "C:\", "Data", "Lab1". The root of a network path is its share.
std::vector<std::string> PathSteps(const std::string& directory);
}

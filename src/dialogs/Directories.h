// The rules for data directories: entering and creating one, and which ones a user may choose.
#pragma once

#include <string>

namespace porvane
{
// The body of the export MakeChangePath. Returns its error code, 0 for success.
unsigned short EnterOrCreateDirectory(const std::string& path);

// From the last backslash on, where a backslash at the very end does not count; the whole text when there is none.
std::string LastPathPart(const std::string& path);

// Whether the directory that an entry really names lies strictly below the base. A base that ends in a backslash has
// nothing below it.
bool LiesBelow(const std::string& base, const std::string& entry);

// Without a backslash at its end, unless that is the only one.
std::string WithoutTrailingBackslash(const std::string& text);

// Where to start looking for a user who has no directory: the host's folder, less the folder of its programs.
std::string StartDirectory(const std::string& hostFolder);

// The file errors that the user can do something about: no medium in the drive, or the network path is gone.
bool IsDriveUnavailable(unsigned long windowsError);
}

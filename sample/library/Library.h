// Porvane.dll as a C++ host might wrap it: loaded at run time, with std::string in place of short strings.
#pragma once

#include "base/Handles.h"

#include <string>

namespace porvane::sample
{
struct LoginResult
{
    bool operator==(const LoginResult&) const = default;

    bool Accepted;
    std::string User;
    std::string Dir;
};

struct PathResult
{
    bool operator==(const PathResult&) const = default;

    bool Accepted;
    std::string Path;
};

class Library
{
public:
    // Raises when the file cannot be loaded.
    explicit Library(const std::string& fileName);

    HMODULE Module() const { return FModule; }

    // The error code; 0 for success.
    unsigned MakeChangePath(const std::string& path) const;
    PathResult ShowPathWahl(const std::string& baseDir, const std::string& path) const;
    LoginResult ShowLogin(const std::string& userName) const;

private:
    template <class Proc>
    Proc Export(const char* name) const;

    Owned<HMODULE, FreeLibrary> FModule;
};
}

// A registry of this process's own, so that the sample and the tests touch no real installation.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace porvane::sample
{
// While it lives, HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER are, for every thread of the process, two new keys that hold
// nothing but a copy of the desktop's colours and appearance. There can be one at a time.
//
// The keys lie below the user's "Software". They are not volatile: no program could create an ordinary key below them.
class RegistrySandbox
{
public:
    RegistrySandbox();
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;
    ~RegistrySandbox();

    // Paths may begin with a backslash. Setting a value creates its key; a missing value or key reads as none, and
    // deleting it does nothing.
    void SetString(HKEY root, const std::string& path, const std::string& name, const std::string& value) const;
    void SetDword(HKEY root, const std::string& path, const std::string& name, DWORD value) const;
    std::optional<std::string> ReadString(HKEY root, const std::string& path, const std::string& name) const;
    std::optional<DWORD> ReadDword(HKEY root, const std::string& path, const std::string& name) const;
    void DeleteValue(HKEY root, const std::string& path, const std::string& name) const;
    // With all that is below it, whatever its rights.
    void DeleteKey(HKEY root, const std::string& path) const;

private:
    void Remove() const;

    std::string FPath;
};
}

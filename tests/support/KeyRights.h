// Gives a registry key real access rights.
#pragma once

#include "base/Exceptions.h"
#include "base/Handles.h"

#include <sddl.h>

namespace porvane::test
{
// Everyone gets these rights and no others: "KR" reads, "KRKW" reads and writes.
inline void RestrictKey(HKEY root, const std::string& path, const std::string& rights)
{
    HKEY opened = nullptr;
    RegOpenKeyExA(root, path.c_str(), 0, WRITE_DAC, &opened);
    const RegistryKey key{opened};
    PSECURITY_DESCRIPTOR made = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorA(("D:P(A;;" + rights + ";;;WD)").c_str(), SDDL_REVISION_1,
                                                         &made, nullptr);
    const Owned<HLOCAL, LocalFree> descriptor{made};
    if (RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) != ERROR_SUCCESS)
        throw Exception{"Cannot restrict " + path};
}
}

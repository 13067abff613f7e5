#include "installation/RegistrySandbox.h"

#include "base/Exceptions.h"
#include "base/Handles.h"

#include <array>
#include <cstring>

namespace porvane::sample
{
namespace
{
bool SandboxExists = false;

using NameBuffer = std::array<char, 256>;

struct StoredValue
{
    DWORD Type;
    std::string Bytes;
};

void Check(LONG status)
{
    if (status != ERROR_SUCCESS)
        throw Exception{"Registry sandbox: " + SysErrorMessage(status)};
}

const char* Relative(const std::string& path)
{
    return path.c_str() + (path.starts_with('\\') ? 1 : 0);
}

RegistryKey OpenKey(HKEY root, const std::string& path, REGSAM access)
{
    HKEY key = nullptr;
    return RegistryKey{RegOpenKeyExA(root, Relative(path), 0, access, &key) == ERROR_SUCCESS ? key : nullptr};
}

RegistryKey CreateKey(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    Check(RegCreateKeyExA(root, Relative(path), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    return RegistryKey{key};
}

std::optional<StoredValue> Read(HKEY root, const std::string& path, const std::string& name)
{
    const RegistryKey key = OpenKey(root, path, KEY_QUERY_VALUE);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (key == nullptr || RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string bytes(size, '\0');
    Check(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()), &size));
    return StoredValue{type, bytes.substr(0, size)};
}

void Write(HKEY root, const std::string& path, const std::string& name, const StoredValue& value)
{
    Check(RegSetValueExA(CreateKey(root, path), name.c_str(), 0, value.Type,
                         reinterpret_cast<const BYTE*>(value.Bytes.data()), value.Bytes.size()));
}

void CopyUserValues(const std::string& path, HKEY targetRoot)
{
    const RegistryKey source = OpenKey(HKEY_CURRENT_USER, path, KEY_QUERY_VALUE);
    if (source == nullptr)
        return;
    CreateKey(targetRoot, path);
    NameBuffer name{};
    for (DWORD index = 0, length = name.size();
         RegEnumValueA(source, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++index, length = name.size())
        if (const auto value = Read(HKEY_CURRENT_USER, path, name.data()))
            Write(targetRoot, path, name.data(), *value);
}

// Tests take rights away from keys; their owner may always give them back.
bool DeleteTree(HKEY parent, const std::string& path)
{
    SECURITY_DESCRIPTOR unrestricted{};
    InitializeSecurityDescriptor(&unrestricted, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&unrestricted, TRUE, nullptr, FALSE);
    if (const RegistryKey key = OpenKey(parent, path, WRITE_DAC))
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &unrestricted);

    if (const RegistryKey key = OpenKey(parent, path, KEY_READ))
        for (NameBuffer child{}; RegEnumKeyA(key, 0, child.data(), child.size()) == ERROR_SUCCESS;)
            if (!DeleteTree(key, child.data()))
                return false;
    return RegDeleteKeyA(parent, Relative(path)) == ERROR_SUCCESS;
}
}

RegistrySandbox::RegistrySandbox() : FPath{"Software\\PorvaneSandbox" + std::to_string(GetCurrentProcessId())}
{
    if (std::exchange(SandboxExists, true))
        throw Exception{"There already is a registry sandbox"};
    try
    {
        // A killed process of the same number may have left its keys.
        DeleteTree(HKEY_CURRENT_USER, FPath);
        const RegistryKey machine = CreateKey(HKEY_CURRENT_USER, FPath + "\\Machine");
        const RegistryKey user = CreateKey(HKEY_CURRENT_USER, FPath + "\\User");
        CopyUserValues("Control Panel\\Colors", user);
        CopyUserValues("Control Panel\\Appearance", user);
        Check(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine));
        Check(RegOverridePredefKey(HKEY_CURRENT_USER, user));
    }
    catch (...)
    {
        Remove();
        throw;
    }
}

RegistrySandbox::~RegistrySandbox()
{
    Remove();
}

void RegistrySandbox::SetString(HKEY root, const std::string& path, const std::string& name,
                                const std::string& value) const
{
    Write(root, path, name, {REG_SZ, value + '\0'});
}

void RegistrySandbox::SetDword(HKEY root, const std::string& path, const std::string& name, DWORD value) const
{
    Write(root, path, name, {REG_DWORD, {reinterpret_cast<const char*>(&value), sizeof value}});
}

std::optional<std::string> RegistrySandbox::ReadString(HKEY root, const std::string& path,
                                                       const std::string& name) const
{
    const auto value = Read(root, path, name);
    if (!value || value->Type != REG_SZ)
        return std::nullopt;
    return value->Bytes.substr(0, value->Bytes.find('\0'));
}

std::optional<DWORD> RegistrySandbox::ReadDword(HKEY root, const std::string& path, const std::string& name) const
{
    const auto value = Read(root, path, name);
    DWORD number = 0;
    if (!value || value->Type != REG_DWORD || value->Bytes.size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, value->Bytes.data(), sizeof number);
    return number;
}

void RegistrySandbox::DeleteValue(HKEY root, const std::string& path, const std::string& name) const
{
    if (const RegistryKey key = OpenKey(root, path, KEY_SET_VALUE))
        RegDeleteValueA(key, name.c_str());
}

void RegistrySandbox::DeleteKey(HKEY root, const std::string& path) const
{
    DeleteTree(root, path);
}

void RegistrySandbox::Remove() const
{
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    DeleteTree(HKEY_CURRENT_USER, FPath);
    SandboxExists = false;
}
}

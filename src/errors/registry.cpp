/*
 * Keeps one registry key open at a time and reads and writes the values under it. OpenKey resolves
 * a path against the open key or the root and replaces the old key only after success; ChangeKey
 * swaps key and path together so that they agree. The typed readers and writers go through GetData
 * and PutData, which turn a failed Windows call into an exception, and the readers then check the
 * stored type.
 */
#include "errors/registry.h"

#include <algorithm>
#include <array>

namespace porvane
{
namespace
{
// In the order of TRegDataType.
constexpr std::array<DWORD, 5> WindowsTypes{REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_DWORD, REG_BINARY};

TRegDataType RegTypeToDataKind(DWORD type)
{
    // The index found is the enumerator's value: REG_DWORD at index 3 gives rdInteger. An unlisted
    // type gives rdUnknown.
    const auto* const found = std::ranges::find(WindowsTypes, type);
    return found != WindowsTypes.end() ? static_cast<TRegDataType>(found - WindowsTypes.begin()) : rdUnknown;
}

bool IsRelativeKeyPath(const std::string& path)
{
    return !path.starts_with('\\');
}

[[noreturn]] void RaiseInvalidDataType(const std::string& name)
{
    throw ERegistryException{"Invalid data type for '" + name + "'"};
}

[[noreturn]] void RaiseGetDataFailed(const std::string& name)
{
    throw ERegistryException{"Failed to get data for '" + name + "'"};
}

[[noreturn]] void RaiseSetDataFailed(const std::string& name)
{
    throw ERegistryException{"Failed to set data for '" + name + "'"};
}

RegistryKey OpenWithMostRights(HKEY base, const std::string& path, bool create)
{
    HKEY key = nullptr;
    const auto opens = [&](REGSAM rights) {
        return (create ? RegCreateKeyExA(base, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, rights, nullptr, &key,
                                         nullptr)
                       : RegOpenKeyExA(base, path.c_str(), 0, rights, &key)) == ERROR_SUCCESS;
    };
    // Rights are tried from most to least. Read-only access is accepted only when not creating, so
    // a key opened that way can be read while writes to it still raise.
    const bool open = opens(KEY_ALL_ACCESS) || opens(KEY_READ | KEY_WRITE) || (!create && opens(KEY_READ));
    return RegistryKey{open ? key : nullptr};
}
}

void TRegistry::SetRootKey(HKEY value)
{
    // Relative paths would go on resolving under the old root if its key stayed open. Setting the
    // same root again leaves the key alone.
    if (std::exchange(FRootKey, value) != value)
        CloseKey();
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    const bool relative = IsRelativeKeyPath(key);
    const std::string path = key.substr(relative ? 0 : 1);
    // An empty path means the base key itself, which is opened and never created.
    RegistryKey opened = OpenWithMostRights(GetBaseKey(relative), path, canCreate && !path.empty());
    if (opened == nullptr)
        return false;
    // With "A" open, "B" is recorded as "A\B", but "\B" as "B".
    ChangeKey(std::move(opened), FCurrentKey != nullptr && relative ? FCurrentPath + "\\" + path : path);
    return true;
}

void TRegistry::CloseKey()
{
    ChangeKey({}, "");
}

void TRegistry::ChangeKey(RegistryKey value, std::string path)
{
    FCurrentKey = std::move(value);
    FCurrentPath = std::move(path);
}

HKEY TRegistry::GetBaseKey(bool relative) const
{
    return FCurrentKey != nullptr && relative ? CurrentKey() : FRootKey;
}

bool TRegistry::GetDataInfo(const std::string& valueName, TRegDataInfo& info) const
{
    DWORD type = REG_NONE;
    DWORD size = 0;
    const bool found =
        RegQueryValueExA(FCurrentKey, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    info = {RegTypeToDataKind(type), static_cast<int>(size)};
    return found;
}

int TRegistry::GetDataSize(const std::string& valueName) const
{
    TRegDataInfo info;
    return GetDataInfo(valueName, info) ? info.DataSize : -1;
}

int TRegistry::GetData(const std::string& name, void* buffer, int bufSize, TRegDataType& regData) const
{
    DWORD type = REG_NONE;
    // Goes in as the buffer's capacity and comes back as the number of bytes stored. A value that
    // does not fit makes the call fail.
    DWORD size = bufSize;
    if (RegQueryValueExA(FCurrentKey, name.c_str(), nullptr, &type, static_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        RaiseGetDataFailed(name);
    regData = RegTypeToDataKind(type);
    return static_cast<int>(size);
}

void TRegistry::PutData(const std::string& name, const void* buffer, int bufSize, TRegDataType regData)
{
    if (RegSetValueExA(FCurrentKey, name.c_str(), 0, WindowsTypes.at(regData), static_cast<const BYTE*>(buffer),
                       bufSize) != ERROR_SUCCESS)
        RaiseSetDataFailed(name);
}

std::string TRegistry::ReadString(const std::string& name) const
{
    const int length = GetDataSize(name);
    // Covers both a missing value (-1) and one without data (0), before any check of the type.
    if (length <= 0)
        return "";
    std::string text(length, '\0');
    TRegDataType kind = rdUnknown;
    GetData(name, text.data(), length, kind);
    if (kind != rdString && kind != rdExpandString)
        RaiseInvalidDataType(name);
    // The stored size normally counts the closing zero: "abc" takes 4 bytes and is cut back to 3.
    // Text stored without one is kept whole.
    return text.substr(0, text.find('\0'));
}

int TRegistry::ReadInteger(const std::string& name) const
{
    int value = 0;
    TRegDataType kind = rdUnknown;
    GetData(name, &value, sizeof value, kind);
    if (kind != rdInteger)
        RaiseInvalidDataType(name);
    return value;
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    // The extra byte stores the closing zero along with the text.
    PutData(name, value.c_str(), std::ssize(value) + 1, rdString);
}

void TRegistry::WriteInteger(const std::string& name, int value)
{
    PutData(name, &value, sizeof value, rdInteger);
}
}

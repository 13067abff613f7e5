// Registry access that settles for fewer rights where full access is refused. Values are read strictly.
#pragma once

#include "base/Component.h"
#include "base/Exceptions.h"
#include "base/Handles.h"

namespace porvane
{
class ERegistryException : public Exception
{
public:
    using Exception::Exception;
};

enum TRegDataType
{
    rdUnknown,
    rdString,
    rdExpandString,
    rdInteger,
    rdBinary,
};

struct TRegDataInfo
{
    TRegDataType RegData = rdUnknown;
    int DataSize = 0;
};

class TRegistry : public TObject
{
public:
    // Keys are closed without being forced to disk.
    static constexpr bool LazyWrite = true;

    HKEY RootKey() const { return FRootKey; }
    // Another root closes the open key.
    void SetRootKey(HKEY value);
    // Null, and the path empty, when no key is open.
    HKEY CurrentKey() const { return FCurrentKey; }
    const std::string& CurrentPath() const { return FCurrentPath; }

    // A path that begins with a backslash starts at the root. On failure the key that was open stays open.
    bool OpenKey(const std::string& key, bool canCreate);
    void CloseKey();

    bool GetDataInfo(const std::string& valueName, TRegDataInfo& info) const;
    // -1 when there is no such value.
    int GetDataSize(const std::string& valueName) const;

    // A missing text reads as empty; every other failure raises ERegistryException.
    std::string ReadString(const std::string& name) const;
    int ReadInteger(const std::string& name) const;
    bool ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int value);
    void WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

private:
    void ChangeKey(RegistryKey value, std::string path);
    HKEY GetBaseKey(bool relative) const;
    int GetData(const std::string& name, void* buffer, int bufSize, TRegDataType& regData) const;
    void PutData(const std::string& name, const void* buffer, int bufSize, TRegDataType regData);

    RegistryKey FCurrentKey;
    HKEY FRootKey = HKEY_CURRENT_USER;
    std::string FCurrentPath;
};
}

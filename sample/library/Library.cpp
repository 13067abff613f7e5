#include "library/Library.h"

#include "Porvane.h"
#include "base/Exceptions.h"
#include "base/ShortString.h"

#include <array>

namespace porvane::sample
{
namespace
{
using ShortString = std::array<unsigned char, MaxShortString + 1>;

ShortString ToShortString(const std::string& text)
{
    ShortString buffer{};
    WriteShortString(buffer.data(), MaxShortString, text);
    return buffer;
}
}

Library::Library(const std::string& fileName) : FModule{LoadLibraryA(fileName.c_str())}
{
    if (FModule == nullptr)
        throw Exception{"Cannot load " + fileName + ": " + SysErrorMessage(GetLastError())};
}

template <class Proc>
Proc Library::Export(const char* name) const
{
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(FModule, name)));
}

unsigned Library::MakeChangePath(const std::string& path) const
{
    unsigned short errCode = 0;
    Export<MakeChangePathProc>("MakeChangePath")(path.c_str(), &errCode);
    return errCode;
}

PathResult Library::ShowPathWahl(const std::string& baseDir, const std::string& path) const
{
    ShortString chosen = ToShortString(path);
    unsigned char accepted = 0;
    Export<ShowPathWahlProc>("ShowPathWahl")(ToShortString(baseDir).data(), chosen.data(), MaxShortString, &accepted);
    return {accepted != 0, ReadShortString(chosen.data())};
}

LoginResult Library::ShowLogin(const std::string& userName) const
{
    ShortString name = ToShortString(userName);
    ShortString dir{};
    unsigned char accepted = 0;
    Export<ShowLoginProc>("ShowLogin")(name.data(), MaxShortString, dir.data(), &accepted, MaxShortString);
    return {accepted != 0, ReadShortString(name.data()), ReadShortString(dir.data())};
}
}

#include "db/storage/Files.h"

#include "base/Paths.h"
#include "db/DatabaseError.h"

#include <algorithm>
#include <vector>

namespace porvane::storage
{
namespace
{
constexpr DWORD BusyPatienceMs = 1000;
// All that a table of the usual 2 KiB blocks can grow to.
constexpr LONGLONG LargestFile = 128 << 20;

[[noreturn]] void Fail(const char* action, const std::string& path, DWORD error = GetLastError())
{
    const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    throw EDatabaseError{std::string{"cannot "} + action + " " + path + ": " +
                         (busy ? "it is in use by another program" : SysErrorMessage(error))};
}

// Windows also denies access to a file that is just being deleted or replaced.
template <class Attempt>
void Persist(const char* action, const std::string& path, DWORD patienceMs, Attempt attempt)
{
    constexpr DWORD pauseMs = 10;
    for (const DWORD start = GetTickCount(); !attempt(); Sleep(pauseMs))
    {
        const DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || GetTickCount() - start >= patienceMs)
            Fail(action, path, error);
    }
}

struct OpenMode
{
    const char* Action;
    DWORD Access;
    DWORD Sharing;
    DWORD Disposition = OPEN_EXISTING;
    DWORD Flags = 0;
};

KernelHandle Open(const std::string& path, const OpenMode& mode, DWORD patienceMs = BusyPatienceMs)
{
    HANDLE file = nullptr;
    Persist(mode.Action, path, patienceMs, [&] {
        file = CreateFileA(path.c_str(), mode.Access, mode.Sharing, nullptr, mode.Disposition, mode.Flags, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    return KernelHandle{file};
}

// Empty on a file system that keeps no rights.
std::vector<char> SecurityOf(const std::string& path, SECURITY_INFORMATION parts)
{
    std::vector<char> descriptor;
    for (DWORD size = 0; !GetFileSecurityA(path.c_str(), parts, descriptor.data(), descriptor.size(), &size);)
    {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
            return {};
        if (error != ERROR_INSUFFICIENT_BUFFER || size <= descriptor.size())
            Fail("read the access rights of", path, error);
        descriptor.resize(size);
    }
    return descriptor;
}

// The rights are given at creation, so the content is never open to more people than the model's is.
KernelHandle CreateLike(const std::string& model, const std::string& path)
{
    constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    constexpr SECURITY_INFORMATION rights = DACL_SECURITY_INFORMATION;
    const DWORD attributes = GetFileAttributesA(model.c_str()) & keptAttributes;
    DWORD error = ERROR_SUCCESS;
    // Only privileged users may give a file to another owner.
    for (const SECURITY_INFORMATION parts : {rights | OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, rights})
    {
        std::vector<char> descriptor = SecurityOf(model, parts);
        SECURITY_ATTRIBUTES security{sizeof security, descriptor.empty() ? nullptr : descriptor.data(), FALSE};
        KernelHandle file{CreateFileA(path.c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW, attributes, nullptr)};
        if (file != nullptr)
        {
            // Creation may have mixed in the folder's defaults. Not every share lets us put that right.
            if (!descriptor.empty())
                SetFileSecurityA(path.c_str(), rights, descriptor.data());
            return file;
        }
        error = GetLastError();
    }
    Fail("create", path, error);
}
}

InputFile::InputFile(std::string path)
    : FPath{std::move(path)}, FHandle{Open(FPath, {"open", GENERIC_READ,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE})}
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(FHandle, &size))
        Fail("read", FPath);
    if (size.QuadPart > LargestFile)
        throw EDatabaseError{FPath + " is too large"};
    FSize = size.LowPart;
}

std::string InputFile::ReadAll() const
{
    std::string bytes(FSize, '\0');
    Read(0, bytes.data(), FSize);
    return bytes;
}

bool InputFile::Holds(std::string_view bytes) const
{
    constexpr size_t pieceSize = 128 << 10;
    if (bytes.size() != FSize)
        return false;
    std::string piece;
    for (size_t offset = 0; offset < FSize; offset += piece.size())
    {
        piece.resize(std::min(pieceSize, FSize - offset));
        Read(offset, piece.data(), piece.size());
        if (piece != bytes.substr(offset, piece.size()))
            return false;
    }
    return true;
}

void InputFile::Read(size_t offset, char* buffer, size_t count) const
{
    OVERLAPPED position{};
    position.Offset = offset;
    DWORD done = 0;
    if (count > 0 && !ReadFile(FHandle, buffer, count, &done, &position))
        Fail("read", FPath);
    if (done != count)
        Fail("read", FPath, ERROR_HANDLE_EOF);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    // Both are open at once: some file systems keep a file's number only for that long.
    const auto open = [](const std::string& path) {
        return KernelHandle{CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    };
    const KernelHandle first = open(a);
    const KernelHandle second = open(b);
    BY_HANDLE_FILE_INFORMATION one{};
    BY_HANDLE_FILE_INFORMATION other{};
    return GetFileInformationByHandle(first, &one) && GetFileInformationByHandle(second, &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

KernelHandle TryHold(const std::string& path)
{
    return KernelHandle{CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr)};
}

KernelHandle Claim(const std::string& path)
{
    if (FileExists(path) && (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0)
        throw EDatabaseError{path + " is read-only"};
    return Open(path, {"write to", GENERIC_WRITE | DELETE, FILE_SHARE_READ});
}

KernelHandle Lock(const std::string& path, DWORD patienceMs)
{
    return Open(path, {"take the lock", GENERIC_WRITE, 0, OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE}, patienceMs);
}

void WriteLike(const std::string& model, const std::string& path, std::string_view bytes)
{
    DeleteFileA(path.c_str());
    const KernelHandle file = CreateLike(model, path);
    for (DWORD done = 0; !bytes.empty(); bytes.remove_prefix(done))
        if (!WriteFile(file, bytes.data(), bytes.size(), &done, nullptr) || done == 0)
            Fail("write", path);
    if (!FlushFileBuffers(file))
        Fail("write", path);
}

// Not ReplaceFile: that takes several steps, and between two of them the target does not exist.
void MoveOver(const std::string& source, const std::string& target)
{
    Persist("replace", target, BusyPatienceMs, [&] {
        return MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
}
}

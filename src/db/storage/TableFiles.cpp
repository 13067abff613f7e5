#include "db/storage/TableFiles.h"

#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "db/DatabaseError.h"
#include "db/paradox/Header.h"
#include "db/paradox/Packing.h"
#include "db/storage/Files.h"

#include <algorithm>

namespace porvane::storage
{
namespace
{
constexpr DWORD LockPatienceMs = 3000;

std::string DraftOf(const std::string& path)
{
    return path + ".~new";
}

std::string LockOf(const std::string& path)
{
    return path + ".~lock";
}

// X or Y, then a column's number in hex or G and a count. An exported "Users.xls" is none.
bool IsSecondaryIndex(const std::string& fileName)
{
    const std::string extension = AnsiUpperCase(fileName.substr(fileName.rfind('.') + 1));
    return extension.size() == 3 && (extension[0] == 'X' || extension[0] == 'Y') &&
           std::string_view{"0123456789ABCDEFG"}.find(extension[1]) != std::string_view::npos;
}
}

TableFiles::TableFiles(const std::string& folder, const std::string& name)
{
    // Absolute, because the current directory may change while a cursor is open.
    const std::string fileName = name.find('.') == std::string::npos ? name + ".DB" : name;
    FTable = ExpandFileName(JoinPath(folder, fileName));
    FStem = FTable.substr(0, FTable.rfind('.'));
}

std::vector<std::string> TableFiles::ExistingFiles() const
{
    std::vector<std::string> paths;
    for (const FoundFile& file : FindFiles(FStem + ".*"))
        if (HasFileNamed(file.Name))
            paths.push_back(ExtractFilePath(FTable) + file.Name);
    return paths;
}

bool TableFiles::Includes(const std::string& fileName) const
{
    const std::string path = ExpandFileName(fileName);
    const std::string folder = ExtractFilePath(path);
    return (HasFileNamed(path.substr(folder.size())) && IsSameFile(folder, ExtractFilePath(FTable))) ||
           std::ranges::any_of(ExistingFiles(), [&](const std::string& own) { return IsSameFile(own, fileName); });
}

bool TableFiles::HasFileNamed(const std::string& name) const
{
    const std::string path = ExtractFilePath(FTable) + name;
    return SameText(path, FTable) || SameText(path, IndexPath()) ||
           (IsSecondaryIndex(name) && SameText(path.substr(0, path.rfind('.')), FStem));
}

paradox::SharedImage TableFiles::Load(const paradox::SharedImage& known) const
{
    const InputFile file{FTable};
    paradox::SharedImage table = known;
    if (known == nullptr || !file.Holds(known->Bytes()))
        table = std::make_shared<const paradox::TableImage>(file.ReadAll());
    if (table->Layout().Keyed())
        LoadIndex(table->Layout());
    return table;
}

paradox::SharedImage TableFiles::Update(
    const paradox::SharedImage& known, const std::function<paradox::Records(const paradox::SharedImage&)>& change) const
{
    const KernelHandle lock = Lock(LockOf(FTable), LockPatienceMs);
    Recover();
    KernelHandle claim = Claim(FTable);
    const paradox::SharedImage stored = Load(known);
    RequireWritable(*stored);
    paradox::SharedImage table = paradox::PackTable(*stored, change(stored));

    bool indexAhead = false;
    const ScopeExit dropDraft{[&] {
        if (!indexAhead)
            DeleteFileA(DraftOf(FTable).c_str());
    }};
    WriteLike(FTable, DraftOf(FTable), table->Bytes());
    std::string oldIndex;
    if (table->Layout().Keyed())
    {
        oldIndex = LoadIndex(table->Layout());
        ReplaceIndex(paradox::PackIndex(oldIndex, *table));
        indexAhead = true;
    }
    try
    {
        // Windows replaces no file that is open, not even by us.
        claim = {};
        MoveOver(DraftOf(FTable), FTable);
    }
    catch (const EDatabaseError&)
    {
        if (indexAhead)
            ReplaceIndex(oldIndex);
        indexAhead = false;
        throw;
    }
    return table;
}

void TableFiles::TryRecover() const
{
    if (!FileExists(DraftOf(FTable)))
        return;
    try
    {
        const KernelHandle lock = Lock(LockOf(FTable), 0);
        Recover();
    }
    catch (const EDatabaseError&)
    {
        // The draft's writer is still at work, or we may not write here. The rows can be read all the same.
    }
}

std::string TableFiles::LoadIndex(const paradox::Structure& layout) const
{
    try
    {
        std::string index = InputFile{IndexPath()}.ReadAll();
        paradox::CheckIndexHeader(index, layout);
        return index;
    }
    catch (const EDatabaseError& cause)
    {
        throw EDatabaseError{std::string{"primary index: "} + cause.what()};
    }
}

void TableFiles::RequireWritable(const paradox::TableImage& table) const
{
    if (paradox::Get(table.Bytes(), paradox::header::WriteProtected) != 0)
        throw EDatabaseError{"the table is write-protected"};
    for (const FoundFile& file : FindFiles(FStem + ".???"))
        if (IsSecondaryIndex(file.Name))
            throw EDatabaseError{"the secondary index " + file.Name + " cannot be kept up to date"};
}

void TableFiles::Recover() const
{
    if (!FileExists(DraftOf(FTable)))
        return;
    const KernelHandle claim = Claim(FTable);
    const paradox::SharedImage table = Load(nullptr);
    if (table->Layout().Keyed())
        ReplaceIndex(paradox::PackIndex(LoadIndex(table->Layout()), *table));
    DeleteFileA(DraftOf(FTable).c_str());
}

void TableFiles::ReplaceIndex(std::string_view bytes) const
{
    const std::string index = IndexPath();
    const std::string draft = DraftOf(index);
    const ScopeExit dropDraft{[&] { DeleteFileA(draft.c_str()); }};
    {
        const KernelHandle claim = Claim(index);
        WriteLike(index, draft, bytes);
    }
    MoveOver(draft, index);
}
}

// A table and its primary index on disk: reading them, and replacing them all or nothing.
//
// Two files cannot be replaced in one step. Both are first written as drafts beside the old ones; then the index is
// swapped in, and the table last. Rows are read from the table alone, so that last step decides between old and new.
// As long as the table's draft exists the index may be ahead of the table; whoever finds a draft that a killed process
// has left rebuilds the index.
#pragma once

#include "db/paradox/TableImage.h"

#include <functional>

namespace porvane::storage
{
class TableFiles
{
public:
    // A name without an extension gets ".DB".
    TableFiles(const std::string& folder, const std::string& name);

    const std::string& Path() const { return FTable; }
    // The table and its indexes, as far as they exist.
    std::vector<std::string> ExistingFiles() const;
    // Whether the file is one of those under whatever name, or would be taken for one once it is written.
    bool Includes(const std::string& fileName) const;

    // The table as it is stored now. That is the known image itself, if any, when the file still has its bytes.
    paradox::SharedImage Load(const paradox::SharedImage& known) const;

    // Under the lock, loads the table and gives it the records that the function makes of it.
    paradox::SharedImage Update(const paradox::SharedImage& known,
                                const std::function<paradox::Records(const paradox::SharedImage&)>& change) const;

    // Clears up after a killed process, if that can be done right now.
    void TryRecover() const;

private:
    std::string IndexPath() const { return FStem + ".PX"; }
    bool HasFileNamed(const std::string& name) const;
    std::string LoadIndex(const paradox::Structure& layout) const;
    void RequireWritable(const paradox::TableImage& table) const;
    void Recover() const;
    void ReplaceIndex(std::string_view bytes) const;

    std::string FTable;
    std::string FStem;
};
}

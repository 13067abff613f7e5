// The rows of an open cursor: the table as it was read, with the cursor's own changes laid over it.
#pragma once

#include "db/Merge.h"
#include "db/storage/TableFiles.h"

#include <map>

namespace porvane
{
class RowCache
{
public:
    RowCache(storage::TableFiles files, paradox::SharedImage image);

    const std::string& Path() const { return FFiles.Path(); }
    const paradox::SharedImage& Image() const { return FImage; }
    const paradox::Structure& Layout() const { return FImage->Layout(); }

    int Count() const { return FRows.size(); }
    int IdAt(int index) const { return FRows[index].Id; }
    std::string_view RecordAt(int index) const { return {FRows[index].Record, Layout().RecordSize}; }

    // The first row whose text in the column, taken byte by byte through a table of 256, is the wanted one; or -1.
    int Find(const paradox::Column& column, const std::string& translation, std::string_view wanted) const;

    void InsertBlank(int index);
    void Put(int index, const std::string& record);
    void Remove(int index);

    // Both take the index of a row and return where it is afterwards, or a place nearby when it is gone.
    // A failed Apply raises EDBEngineError and keeps the changes.
    int Apply(int current);
    int Discard(int current);

private:
    struct Row
    {
        int Id;
        const char* Record;
    };

    // The rows of the image have consecutive ids; new rows have higher ones.
    size_t ImageIndex(int id) const { return id - FFirstId; }
    bool IsNew(int id) const { return ImageIndex(id) >= FImage->Rows().size(); }
    ChangeSet Changes() const;
    void Adopt(paradox::SharedImage image);
    void ShowImage();

    storage::TableFiles FFiles;
    paradox::SharedImage FImage;
    // Newer than FImage after a failed Apply has met somebody else's changes.
    paradox::SharedImage FLastSeen;
    std::vector<Row> FRows;
    // By row id; null for a deleted row. Shared, so that the rows of a copy of the cache stay valid.
    std::map<int, std::shared_ptr<const std::string>> FChanged;
    int FFirstId = 0;
    int FNextId = 1;
};
}

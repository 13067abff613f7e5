// A cursor on rows: its fields, its current row, the editing of that row, and a cache of the changes.
#pragma once

#include "db/DatabaseError.h"
#include "db/Field.h"

namespace porvane
{
class RowCache;
class TDataSource;

enum TDataSetState
{
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert
};

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

class TDataSet : public TComponent
{
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    void Open();
    // Drops a pending edit and the cache.
    void Close();
    bool Active() const { return FState != dsInactive; }
    TDataSetState State() const { return FState; }
    bool IsEditing() const { return FState == dsEdit || FState == dsInsert; }
    // A value has been stored since the edit or insert began.
    bool Modified() const { return FModified; }
    bool CanModify() const { return Active() && !ReadOnly; }

    // Case is ignored. For an unknown name the first gives null and the second raises EDatabaseError.
    TField* FindField(std::string_view name) const;
    TField* FieldByName(std::string_view name) const;

    // A row that is being inserted counts, at its place. RecNo counts from 0 and is -1 when there is no row.
    int RecordCount() const;
    int RecNo() const;
    // Tells a row from all others, whatever they hold, until the cursor is closed or its changes are applied.
    // No id is given twice in between; 0 stands for no row.
    int RowId() const;
    // During the call the fields, RecNo and RowId answer for another row. The cursor stays where it is, and cannot be
    // moved or edited meanwhile. May be called from any event, and raises none but OnCalcFields.
    void VisitRow(int index, const std::function<void()>& visit);

    // Every move begins with CheckBrowseMode.
    void First();
    // Returns how far it got.
    int MoveBy(int distance);
    // To the first row with this whole value, case ignored. The row stays when there is none.
    bool Locate(std::string_view fieldName, std::string_view value);
    // Likewise for exactly this value in the first column of the primary key.
    bool FindKey(std::string_view value);

    // Inserts when there is no row.
    void Edit();
    void Insert();
    void Append();
    // The row keeps its place until it is applied.
    void Post();
    // After an insert, the row that was current before it is current again.
    void Cancel();
    void Delete();
    // While editing, has the links store their pending text.
    void UpdateRecord();
    // Ends an edit or insert: posts it when it has modified the row and cancels it otherwise.
    void CheckBrowseMode();

    // Writes the cache to the table, all or nothing, and shows the table as it is then. A failure keeps the cache.
    void ApplyUpdates();
    // Both drop a pending edit and all that has not been applied. CommitUpdates raises nothing and no AfterScroll.
    void CommitUpdates();
    void CancelUpdates();

    void Publish(TFiler& filer) override;

    bool ReadOnly = false;
    // Without it, each post and deletion is applied at once.
    bool CachedUpdates = false;

    TDataSetNotifyEvent BeforeInsert;
    TDataSetNotifyEvent AfterInsert;
    TDataSetNotifyEvent BeforeEdit;
    TDataSetNotifyEvent AfterEdit;
    TDataSetNotifyEvent BeforeDelete;
    TDataSetNotifyEvent AfterDelete;
    TDataSetNotifyEvent AfterScroll;
    // Raised when a calculated field is read and the row has not been calculated since it was reached or changed.
    TDataSetNotifyEvent OnCalcFields;

protected:
    // Null while closed.
    const RowCache* Rows() const { return FRows.get(); }

private:
    friend class TDataSource;
    friend class TField;

    // The row that the fields answer for.
    struct View
    {
        // None for the current row.
        std::optional<int> Visited;
        bool Calculating = false;
        bool Calculated = false;
        std::vector<std::pair<const TField*, std::string>> Values;
    };

    virtual std::unique_ptr<RowCache> OpenRows() = 0;

    std::string ValueOf(const TField& field);
    std::string CalculatedValue(const TField& field);
    void Store(TField& field, const std::string& value);

    void RequireOpen() const;
    void RequireModifiable() const;
    void RequireEditing() const;
    void Changed(TField* field = nullptr);
    void TellSources(const std::function<void(TDataSource&)>& tell);

    void MoveTo(int index);
    bool MoveToFound(int index);
    void BeginInsert(bool atEnd);
    void Commit(const std::function<void(RowCache&)>& change);
    void DropEdit();
    void DropChanges();

    std::vector<Watched<TField>> FFields;
    std::vector<Watched<TDataSource>> FSources;
    std::unique_ptr<RowCache> FRows;
    TDataSetState FState = dsInactive;
    int FCurrent = -1;
    int FBeforeInsert = -1;
    bool FModified = false;
    std::string FEditBuffer;
    View FView;
};
}

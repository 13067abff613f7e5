// The way from a data set to the controls that show it. Data sets, sources and links may be freed in any order, and
// that raises no event.
#pragma once

#include "db/DataSet.h"

namespace porvane
{
class TDataLink;

class TDataSource : public TComponent
{
public:
    using TComponent::TComponent;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);

    void Publish(TFiler& filer) override;

    // Follows the links' DataChanged, with the same argument.
    std::function<void(TObject* sender, TField* field)> OnDataChange;

private:
    friend class TDataLink;
    friend class TDataSet;

    void DataChanged(TField* field);
    void UpdateData();
    // False when the source was freed on the way or is about to be.
    bool TellLinks(const std::function<void(TDataLink&)>& tell);

    Watched<TDataSet> FDataSet;
    std::vector<TDataLink*> FLinks;
};

// A control's ear on a data source.
class TDataLink : public TObject
{
public:
    ~TDataLink() override;

    TDataSource* DataSource() const { return FDataSource; }
    // Calls DataChanged when the source is another one.
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    bool Active() const { return DataSet() != nullptr && DataSet()->Active(); }

    // One field's value has changed; or, with null, anything may have: being open, the state, the row, the rows.
    virtual void DataChanged(TField* /*field*/) {}
    // The row is about to be posted or left: text that was typed but not yet stored must go to its field now.
    virtual void UpdateData() {}

private:
    void Leave();

    Watched<TDataSource> FDataSource;
};
}

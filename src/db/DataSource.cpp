/*
 * Connects a data set with the links that listen to it, and carries calls from the one to the
 * others. DataChanged and UpdateData both go through TellLinks, which copes with links and sources
 * that are freed on the way. SetDataSet and SetDataSource take the object off its old list before
 * they put it on the new one.
 */
#include "db/DataSource.h"

#include "base/Filer.h"

#include <algorithm>

namespace porvane
{
void TDataSource::SetDataSet(TDataSet* dataSet)
{
    TDataSet* const old = FDataSet;
    if (dataSet == old)
        return;
    if (old != nullptr)
        std::erase(old->FSources, this);
    FDataSet = dataSet;
    if (dataSet != nullptr)
        dataSet->FSources.emplace_back(this);
    // A change between data sets that are closed or null shows nothing new, so the links are not
    // told.
    if ((old != nullptr && old->Active()) || (dataSet != nullptr && dataSet->Active()))
        DataChanged(nullptr);
}

void TDataSource::Publish(TFiler& filer)
{
    TComponent::Publish(filer);
    filer.Reference("DataSet", DataSet(), [this](TDataSet* dataSet) { SetDataSet(dataSet); });
    filer.Event("OnDataChange", OnDataChange);
}

void TDataSource::DataChanged(TField* field)
{
    if (TellLinks([field](TDataLink& link) { link.DataChanged(field); }))
        Raise(OnDataChange, this, field);
}

void TDataSource::UpdateData()
{
    TellLinks([](TDataLink& link) { link.UpdateData(); });
}

bool TDataSource::TellLinks(const std::function<void(TDataLink&)>& tell)
{
    if (Destroying())
        return false;
    // A link may free others, or the source, when it is told.
    const Watched<TDataSource> self = this;
    // Walks a copy, since a link may change FLinks when it is told. The search below skips one
    // that has left meanwhile and may no longer exist.
    for (TDataLink* const link : std::vector{FLinks})
    {
        if (std::ranges::find(FLinks, link) != FLinks.end())
            tell(*link);
        if (self == nullptr)
            return false;
    }
    return true;
}

TDataLink::~TDataLink()
{
    Leave();
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    Leave();
    FDataSource = source;
    if (source != nullptr)
        source->FLinks.push_back(this);
    DataChanged(nullptr);
}

TDataSet* TDataLink::DataSet() const
{
    return DataSource() != nullptr ? DataSource()->DataSet() : nullptr;
}

void TDataLink::Leave()
{
    if (DataSource() != nullptr)
        std::erase(DataSource()->FLinks, this);
}
}

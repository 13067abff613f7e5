/*
 * Gives typed access to one value of the current row, which the data set keeps and the field does
 * not. Every value travels as text: a setter normalizes it for the field's kind and hands it to
 * the data set's Store, and a getter asks ValueOf. Bind ties the field to a column of the table's
 * layout and must find one of a type that the field reads, unless the field is calculated.
 */
#include "db/Field.h"

#include "base/Filer.h"
#include "base/Text.h"
#include "db/DataSet.h"

namespace porvane
{
namespace
{
constexpr char TrueText[] = "True";
constexpr char FalseText[] = "False";
}

TDataSet* TField::DataSet() const
{
    return FDataSet;
}

bool TField::CanModify() const
{
    return !Calculated && DataSet() != nullptr && DataSet()->CanModify();
}

std::string TField::AsString() const
{
    return DataSet() != nullptr ? DataSet()->ValueOf(*this) : std::string{};
}

void TField::SetAsString(const std::string& value)
{
    if (DataSet() == nullptr)
        throw EDatabaseError{"Field '" + DisplayLabel() + "' has no data set"};
    DataSet()->Store(*this, Normalized(value));
}

bool TField::AsBoolean() const
{
    // The comparison is exact, and a blank value counts as false.
    return AsString() == TrueText;
}

void TField::SetAsBoolean(bool value)
{
    SetAsString(value ? TrueText : FalseText);
}

void TField::Publish(TFiler& filer)
{
    TComponent::Publish(filer);
    filer.Field("FieldName", FieldName);
    filer.Field("Required", Required, Required);
    filer.Field("Calculated", Calculated, Calculated);
    filer.Field("DisplayLabel", FDisplayLabel, !FDisplayLabel.empty());
    filer.Field("DisplayWidth", DisplayWidth, DisplayWidth != 0);
    filer.Event("OnGetText", OnGetText);
    filer.Event("OnValidate", OnValidate);
    filer.Event("OnChange", OnChange);
}

TComponent* TField::ParentComponent() const
{
    return DataSet();
}

void TField::SetParentComponent(TComponent* parent)
{
    auto* const dataSet = dynamic_cast<TDataSet*>(parent);
    // Checked before anything is changed, so a refused field stays with its old data set. Columns
    // are bound for an opening, and a field that came later would have none.
    if (dataSet != nullptr && dataSet->Active())
        throw EDatabaseError{"A field cannot join an open data set"};
    if (DataSet() != nullptr)
        std::erase(DataSet()->FFields, this);
    FDataSet = dataSet;
    if (dataSet != nullptr)
        dataSet->FFields.emplace_back(this);
}

void TField::Bind(const paradox::Structure& layout)
{
    // Cleared first, so that neither a calculated field nor a failed binding keeps the column of
    // an earlier opening.
    FColumn.reset();
    if (Calculated)
        return;
    const paradox::Column& column = layout.ColumnNamed(FieldName);
    if (!Reads(column.Type))
        throw EDatabaseError{"the column '" + column.Name + "' is of the wrong type"};
    FColumn = column;
}

std::string TField::TextFor(bool display)
{
    // Without a current row the handler is not called, as it would have no row to work from.
    if (!OnGetText || DataSet() == nullptr || DataSet()->RecNo() < 0)
        return AsString();
    std::string text;
    OnGetText(this, text, display);
    return text;
}

void TStringField::Publish(TFiler& filer)
{
    TField::Publish(filer);
    filer.Field("Size", FSize);
}

std::string TSmallintField::Normalized(const std::string& value) const
{
    // Blank stays blank instead of becoming a number; "007" is stored as "7".
    return value.empty() ? value : std::to_string(StrToInt(value));
}

std::string TBooleanField::Normalized(const std::string& value) const
{
    // Returns the constant and not the caller's spelling: "TRUE" becomes "True", which AsBoolean
    // needs for its exact comparison.
    for (const char* const known : {TrueText, FalseText, ""})
        if (SameText(value, known))
            return known;
    throw EDatabaseError{"'" + value + "' is not a valid value for field '" + DisplayLabel() + "'"};
}
}

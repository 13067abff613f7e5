// Fields: the values of a data set's current row. A field of a closed or empty data set is blank.
#pragma once

#include "base/Component.h"
#include "db/paradox/Structure.h"

#include <optional>

namespace porvane
{
class TDataSet;

class TField : public TComponent
{
public:
    using TComponent::TComponent;

    TDataSet* DataSet() const;
    // The field's name unless one was set.
    const std::string& DisplayLabel() const { return FDisplayLabel.empty() ? FieldName : FDisplayLabel; }
    // The most characters of a text field; 0 for the others.
    virtual int Size() const { return 0; }
    bool CanModify() const;

    std::string AsString() const;
    // The data set must be editing, or for a calculated field be in its OnCalcFields.
    void SetAsString(const std::string& value);
    // During OnValidate, the value that is about to be stored.
    const std::string& PendingValue() const { return FPendingValue; }
    bool AsBoolean() const;
    void SetAsBoolean(bool value);

    // What a cell shows and what its editor starts with; both come from OnGetText when that is set.
    std::string DisplayText() { return TextFor(true); }
    std::string Text() { return TextFor(false); }
    void SetText(const std::string& text) { SetAsString(text); }

    void Publish(TFiler& filer) override;
    TComponent* ParentComponent() const override;
    // Joins a data set, which must be closed.
    void SetParentComponent(TComponent* parent) override;

    std::string FieldName;
    bool Required = false;
    bool Calculated = false;
    int DisplayWidth = 0;

    std::function<void(TField* sender, std::string& text, bool displayText)> OnGetText;
    // Runs while the field still has its old value, and refuses the new one by raising an exception.
    std::function<void(TField* sender)> OnValidate;
    std::function<void(TField* sender)> OnChange;

private:
    friend class TDataSet;

    virtual bool Reads(paradox::ColumnType type) const = 0;
    // The value as the field holds it. Raises an exception when it is not of the field's kind.
    virtual std::string Normalized(const std::string& value) const = 0;

    void Bind(const paradox::Structure& layout);
    std::string TextFor(bool display);

    Watched<TDataSet> FDataSet;
    std::string FDisplayLabel;
    std::string FPendingValue;
    // As of the last opening; none for a calculated field.
    std::optional<paradox::Column> FColumn;
};

// Values are cut to Size. The column may be wider or narrower; a value that it cannot hold is an error.
class TStringField : public TField
{
public:
    using TField::TField;

    int Size() const override { return FSize; }
    void SetSize(int size) { FSize = size; }
    void Publish(TFiler& filer) override;

private:
    bool Reads(paradox::ColumnType type) const override { return type == paradox::ColumnType::Text; }
    std::string Normalized(const std::string& value) const override { return value.substr(0, FSize); }

    int FSize = 20;
};

class TSmallintField : public TField
{
public:
    using TField::TField;

private:
    bool Reads(paradox::ColumnType type) const override { return type == paradox::ColumnType::Smallint; }
    std::string Normalized(const std::string& value) const override;
};

// "True", "False" or blank. Can only be calculated.
class TBooleanField : public TField
{
public:
    using TField::TField;

private:
    bool Reads(paradox::ColumnType /*type*/) const override { return false; }
    std::string Normalized(const std::string& value) const override;
};
}

// A column of the data grid.
#pragma once

#include "base/Filer.h"
#include "ui/graphics/Alignment.h"
#include "ui/graphics/Font.h"

#include <optional>

namespace porvane
{
enum TColumnButtonStyle
{
    cbsNone,
    cbsEllipsis,
};

inline ValueNames NamesOf(TColumnButtonStyle)
{
    return {"cbsNone", "cbsEllipsis"};
}

struct TColumn
{
    std::string FieldName;
    int Width = 64;
    // The field's display label when empty.
    std::string Title;
    TAlignment TitleAlignment = taLeftJustify;
    TAlignment Alignment = taLeftJustify;
    // The grid's font when there is none.
    std::optional<TFont> Font;
    TColumnButtonStyle ButtonStyle = cbsNone;
    // The cell editor shows an asterisk for each character.
    bool Masked = false;

    void Publish(TFiler& filer)
    {
        filer.Field("FieldName", FieldName);
        filer.Field("Width", Width);
        filer.Field("Title", Title);
        filer.Field("TitleAlignment", TitleAlignment);
        filer.Field("Alignment", Alignment);
        filer.Property(
            "Font", Font.value_or(TFont{}), [this](const TFont& font) { Font = font; }, Font.has_value());
        filer.Field("ButtonStyle", ButtonStyle);
        filer.Field("Masked", Masked);
    }
};
}

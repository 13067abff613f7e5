// Several lines of text, wrapped at the right edge.
#pragma once

#include "ui/controls/Edit.h"
#include "ui/graphics/Alignment.h"

namespace porvane
{
class TMemo : public TEdit
{
public:
    using TEdit::TEdit;

    void SetLines(const std::vector<std::string>& lines);
    void Publish(TFiler& filer) override;

    TAlignment Alignment = taLeftJustify;

protected:
    void CreateParams(TCreateParams& params) const override;
};
}

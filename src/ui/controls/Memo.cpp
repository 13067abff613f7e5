#include "ui/controls/Memo.h"

#include "base/Filer.h"
#include "base/Text.h"

namespace porvane
{
void TMemo::SetLines(const std::vector<std::string>& lines)
{
    SetText(Join(lines, "\r\n"));
}

void TMemo::Publish(TFiler& filer)
{
    TEdit::Publish(filer);
    filer.Field("Alignment", Alignment);
}

void TMemo::CreateParams(TCreateParams& params) const
{
    TEdit::CreateParams(params);
    params.Style &= ~ES_AUTOHSCROLL;
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ByAlignment(Alignment, ES_LEFT, ES_RIGHT, ES_CENTER);
}
}

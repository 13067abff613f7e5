#include "ui/controls/ListBox.h"

#include "base/Filer.h"

namespace porvane
{
TListBox::TListBox(TComponent* owner)
    : TItemsControl{owner, {LB_RESETCONTENT, LB_ADDSTRING, LB_GETCURSEL, LB_SETCURSEL}}
{
}

void TListBox::Publish(TFiler& filer)
{
    TItemsControl::Publish(filer);
    filer.Field("ItemHeight", ItemHeight);
}

void TListBox::CreateParams(TCreateParams& params) const
{
    params.NativeClass = "LISTBOX";
    params.Style |= LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
    params.ExStyle = WS_EX_CLIENTEDGE;
}

void TListBox::WindowCreated()
{
    Send(LB_SETITEMHEIGHT, 0, ItemHeight);
    TItemsControl::WindowCreated();
}

void TListBox::ChangeScale(int multiplier, int divisor)
{
    TItemsControl::ChangeScale(multiplier, divisor);
    ItemHeight = MulDiv(ItemHeight, multiplier, divisor);
    Send(LB_SETITEMHEIGHT, 0, ItemHeight);
}
}

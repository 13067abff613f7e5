#include "ui/controls/ItemsControl.h"

namespace porvane
{
TItemsControl::TItemsControl(TComponent* owner, const Messages& messages) : TWinControl{owner}, FMessages{messages}
{
    TabStop = true;
    Color = clWindow;
}

void TItemsControl::SetItems(std::vector<std::string> items)
{
    FItems = std::move(items);
    FItemIndex = -1;
    FillWindow();
}

int TItemsControl::ItemIndex() const
{
    return HandleAllocated() ? Send(FMessages.GetSelection) : FItemIndex;
}

void TItemsControl::SetItemIndex(int index)
{
    FItemIndex = index >= 0 && index < std::ssize(FItems) ? index : -1;
    Send(FMessages.SetSelection, FItemIndex);
}

std::string TItemsControl::SelectedText() const
{
    const int index = ItemIndex();
    return index >= 0 ? FItems.at(index) : "";
}

void TItemsControl::WindowCreated()
{
    FillWindow();
    SetItemIndex(FItemIndex);
}

void TItemsControl::FillWindow()
{
    Send(FMessages.Clear);
    for (const std::string& item : FItems)
        Send(FMessages.Add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}
}

#include "ui/Menu.h"

#include "base/Filer.h"
#include "base/Handles.h"

namespace porvane
{
void TMenuItem::Publish(TFiler& filer)
{
    filer.Field("Caption", Caption);
    filer.Event("OnClick", OnClick);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    FMenu = parent;
    if (auto* const menu = dynamic_cast<TMenu*>(parent))
        menu->FItems.emplace_back(this);
}

void TMenu::AppendItems(HMENU menu) const
{
    for (size_t index = 0; index < FItems.size(); ++index)
        if (FItems[index])
            AppendMenuA(menu, MF_STRING, index + 1, FItems[index]->Caption.c_str());
}

void TMenu::Execute(size_t command)
{
    if (command == 0 || command > FItems.size())
        return;
    if (TMenuItem* const item = FItems[command - 1])
        Raise(item->OnClick, item);
}

void TPopupMenu::Popup(HWND owner, POINT at)
{
    const MenuHandle menu{CreatePopupMenu()};
    AppendItems(menu);
    Execute(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
}
}

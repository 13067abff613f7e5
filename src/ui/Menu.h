// Menus and their items.
#pragma once

#include "base/Component.h"

#include <windows.h>

namespace porvane
{
class TMenuItem : public TComponent
{
public:
    using TComponent::TComponent;

    void Publish(TFiler& filer) override;
    TComponent* ParentComponent() const override { return FMenu; }
    void SetParentComponent(TComponent* parent) override;

    std::string Caption;
    TNotifyEvent OnClick;

private:
    Watched<TComponent> FMenu;
};

class TMenu : public TComponent
{
public:
    using TComponent::TComponent;

protected:
    // The items' commands count from 1.
    void AppendItems(HMENU menu) const;
    void Execute(size_t command);

private:
    friend class TMenuItem;

    std::vector<Watched<TMenuItem>> FItems;
};

// The bar below a form's caption; the form names it as its Menu.
class TMainMenu : public TMenu
{
public:
    using TMenu::TMenu;

private:
    friend class TForm;
};

class TPopupMenu : public TMenu
{
public:
    using TMenu::TMenu;

    // Returns when the menu has closed and the chosen item has been clicked.
    void Popup(HWND owner, POINT at);
};
}

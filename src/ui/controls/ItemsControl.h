// What a list box and a combo box have in common: texts, of which one can be selected. Both work without a window.
#pragma once

#include "ui/WinControl.h"

namespace porvane
{
class TItemsControl : public TWinControl
{
public:
    const std::vector<std::string>& Items() const { return FItems; }
    // Leaves nothing selected.
    void SetItems(std::vector<std::string> items);

    // -1 for none, which is also what an index outside the list selects. Raises no event.
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string SelectedText() const;

protected:
    // The two kinds of control do the same things under different message numbers.
    struct Messages
    {
        UINT Clear;
        UINT Add;
        UINT GetSelection;
        UINT SetSelection;
    };

    TItemsControl(TComponent* owner, const Messages& messages);
    void WindowCreated() override;

private:
    void FillWindow();

    Messages FMessages;
    std::vector<std::string> FItems;
    int FItemIndex = -1;
};
}

// A windowed control's part in keeping the focus; the form does the rest.
#include "ui/Form.h"

namespace porvane
{
std::vector<TWinControl*> TWinControl::TabOrderList() const
{
    std::vector<TWinControl*> children;
    for (TControl* control : FControls)
        if (auto* const windowed = dynamic_cast<TWinControl*>(control))
            children.insert(std::ranges::upper_bound(children, windowed->TabOrder, {}, &TWinControl::TabOrder),
                            windowed);

    std::vector<TWinControl*> all;
    for (TWinControl* child : children)
    {
        all.push_back(child);
        std::ranges::copy(child->TabOrderList(), std::back_inserter(all));
    }
    return all;
}

bool TWinControl::CanFocus() const
{
    return Parent() == nullptr || (Visible() && Enabled() && Parent()->CanFocus());
}

void TWinControl::SetFocus()
{
    if (TForm* const form = ParentForm())
        form->SetActiveControl(this);
}

void TWinControl::DoExit()
{
    Raise(OnExit, this);
}

// Windows would leave the focus nowhere, and the keyboard dead.
void TWinControl::GiveUpFocus()
{
    TForm* const form = ParentForm();
    if (form != nullptr && form->ActiveControl() != nullptr && !form->ActiveControl()->CanFocus())
        form->SelectNext(true);
}
}

// The edit that lies over the current cell of a data grid. The grid sees each of its keys first.
#pragma once

#include "ui/controls/Edit.h"

namespace porvane
{
class TDBGrid;

class TInplaceEdit : public TEdit
{
public:
    explicit TInplaceEdit(TDBGrid* grid);

    // Shows the edit with the whole text selected, and takes the focus.
    void Open(const RECT& cell, const std::string& text, int maxLength, bool masked);
    void Close();
    // Puts in a character that the grid has seen already.
    void TypeCharacter(char character);

protected:
    void CreateParams(TCreateParams& params) const override;
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void Notified(WORD code) override;
    TWinControl* FocusOwner() override;

private:
    bool BelongsToGrid(WORD key, TShiftState shift);

    TDBGrid& FGrid;
};
}

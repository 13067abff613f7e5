// Password entry. In user mode the Password cell gets an asterisk for each key and the hidden edit gets the key;
// leaving the cell has the field judge what was typed, and refuse the asterisks either way.
#include "base/Text.h"
#include "db/DatabaseError.h"
#include "dialogs/Login.h"
#include "dialogs/UserCode.h"

namespace porvane
{
void TfLogin::dbGrUsersColEnter(TObject* /*sender*/)
{
    if (dbGrUsers->SelectedField() == Table1Password)
        dbGrUsers->Options.Include(dgEditing);
    dbGrUsers->ReadOnly = IsCellReadOnly();
}

void TfLogin::dbGrUsersColExit(TObject* /*sender*/)
{
    if (InPasswordCell())
    {
        dbGrUsers->CloseEditor();
        dbGrUsers->Options.Exclude(dgEditing);
    }
    else if (FAdminMode && dbGrUsers->SelectedField() == Table1ExecuteOnly)
        dbGrUsers->Options.Include(dgEditing);
}

bool TfLogin::InPasswordCell() const
{
    return !FAdminMode && dbGrUsers->SelectedField() == Table1Password;
}

void TfLogin::MirrorCellEditor()
{
    if (Table1->IsEditing())
    {
        edPasswort->Select(dbGrUsers->InplaceEditor().Selection());
        return;
    }
    // No entry is under way: nothing of an undone one may be left, and the row may be another than last time.
    edPasswort->SetText("");
    FStoredPassword = AnsiUpperCase(Table1Password->AsString());
}

void TfLogin::dbGrUsersKeyDown(TObject* /*sender*/, WORD& key, TShiftState /*shift*/)
{
    if (!InPasswordCell())
        return;
    MirrorCellEditor();
    SendMessageA(edPasswort->Handle(), WM_KEYDOWN, key, 0);
    // A fast typist's Enter comes before the last letter is released, and so before the focus has moved on to Run.
    // Posted, because the grid must store the cell first.
    if (key == VK_RETURN)
        PostMessageA(btRun->Handle(), BM_CLICK, 0, 0);
}

void TfLogin::dbGrUsersKeyPress(TObject* /*sender*/, char& key)
{
    if (!InPasswordCell() || key == '\t' || key == '\r')
        return;
    MirrorCellEditor();
    // The cell takes no more than the field holds, and the two texts must stay in step.
    edPasswort->SetMaxLength(Table1Password->Size());
    SendMessageA(edPasswort->Handle(), WM_CHAR, static_cast<unsigned char>(key), 0);
    if (key != '\b')
        key = '*';
}

void TfLogin::dbGrUsersKeyUp(TObject* /*sender*/, WORD& key, TShiftState /*shift*/)
{
    if (!InPasswordCell())
        return;
    MirrorCellEditor();
    SendMessageA(edPasswort->Handle(), WM_KEYUP, key, 0);
    if (key == VK_BACK || key == VK_TAB || (key >= VK_LEFT && key <= VK_DOWN) || !TypedPasswordFits())
        return;

    // The first two keys leave the cell, which has it judged, and Tab leaves the grid.
    // Posted, not sent: the grid must finish with this key before it leaves the cell.
    const bool admin = Table1User->AsString().find(AdminName) != std::string::npos;
    for (const int next : {VK_END, admin ? VK_HOME : VK_RIGHT, VK_TAB})
        PostMessageA(dbGrUsers->Handle(), WM_KEYDOWN, next, 0);
}

bool TfLogin::TypedPasswordFits()
{
    return FStoredPassword.empty() || AnsiUpperCase(edPasswort->Text()) == FStoredPassword;
}

void TfLogin::Table1BeforeEdit(TDataSet* dataSet)
{
    FStoredPassword = AnsiUpperCase(dataSet->FieldByName("Password")->AsString());
}

void TfLogin::Table1BeforeInsert(TDataSet* /*dataSet*/)
{
    FStoredPassword.clear();
}

void TfLogin::Table1AfterEdit(TDataSet* /*dataSet*/)
{
    if (FAdminMode)
        ShowChangesPending(true);
    else
        SetLoginRow(false);
}

void TfLogin::Table1PasswordValidate(TField* /*sender*/)
{
    if (FAdminMode)
        return;
    SetLoginRow(TypedPasswordFits());
    edPasswort->SetText("");
    if (FPasswordOK)
    {
        FAdminMode = AnsiUpperCase(NamePart(FLoginUser)) == AdminName;
        gbAdmin->SetEnabled(FAdminMode);
        btNew->SetEnabled(FAdminMode);
        btDelete->SetEnabled(FAdminMode && Table1->RecordCount() > 0 && !IsBuiltInName(FLoginUser));
    }
    throw EDatabaseError{std::string{PasswordInput}};
}

// The row and the verdict are only ever set together, so no row can come by another's acceptance.
void TfLogin::SetLoginRow(bool passwordOK)
{
    FLoginUser = Table1User->AsString();
    FLoginRow = Table1->RowId();
    FPasswordOK = passwordOK;
    dbGrUsers->Invalidate();
}

bool TfLogin::CurrentRowAccepted() const
{
    return FPasswordOK && Table1->RowId() == FLoginRow;
}
}

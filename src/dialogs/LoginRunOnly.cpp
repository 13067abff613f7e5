// The Run Only column: worked out from the stored name, and switched by the administrator's click.
#include "dialogs/Login.h"
#include "dialogs/UserCode.h"

namespace porvane
{
void TfLogin::AppendUserCode(std::string& name)
{
    name = WithUserCode(name);
}

bool TfLogin::IsRunOnlyUser(Cursor source) const
{
    return !HasOwnUserCode((source == Cursor::Grid ? Table1User : StringField1)->AsString());
}

// Upper case first: storing the name makes it so, and the code must be that of the name as it is stored.
void TfLogin::MarkFullUser()
{
    std::string user = WithUpperCaseName(Table1User->AsString());
    AppendUserCode(user);
    Table1User->SetAsString(user);
}

void TfLogin::Table1CalcFields(TDataSet* /*dataSet*/)
{
    Table1ExecuteOnly->SetAsBoolean(IsRunOnlyUser(Cursor::Grid));
}

void TfLogin::Table2CalcFields(TDataSet* /*dataSet*/)
{
    BooleanField1->SetAsBoolean(IsRunOnlyUser(Cursor::Export));
}

void TfLogin::dbGrUsersCellClick(const TColumn& /*column*/)
{
    if (dbGrUsers->SelectedField() != Table1ExecuteOnly)
        return;
    if (!FAdminMode)
    {
        MessageBeep(MB_OK);
        return;
    }
    dbGrUsers->CloseEditor();
    dbGrUsers->Options.Exclude(dgEditing);
    Table1->Edit();
    if (Table1ExecuteOnly->AsBoolean())
        MarkFullUser();
    else
        Table1User->SetAsString(NamePart(Table1User->AsString()));

    if (NamePart(Table1User->AsString()) == StandardUserName)
    {
        StdUserRunOnlyChanged = true;
        FStdUserRunOnly = Table1ExecuteOnly->AsBoolean();
    }
    Table1->Post();
}
}

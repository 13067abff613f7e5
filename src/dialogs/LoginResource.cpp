// Ties the login form to its resource.
#include "dialogs/Login.h"
#include "ui/streaming/FormBindings.h"

namespace porvane
{
TfLogin::TfLogin(TComponent* owner) : TForm{owner}
{
    TFormBindings bindings;
    bindings.Field("Label3", Label3);
    bindings.Field("Label2", Label2);
    bindings.Field("Label1", Label1);
    bindings.Field("Selko_Icon", Selko_Icon);
    bindings.Field("dbGrUsers", dbGrUsers);
    bindings.Field("gbAdmin", gbAdmin);
    bindings.Field("btNew", btNew);
    bindings.Field("btDelete", btDelete);
    bindings.Field("btSave", btSave);
    bindings.Field("btCancel", btCancel);
    bindings.Field("gbUser", gbUser);
    bindings.Field("btRun", btRun);
    bindings.Field("btExit", btExit);
    bindings.Field("btHelp", btHelp);
    bindings.Field("edPasswort", edPasswort);
    bindings.Field("DBAdvStringGrid1", DBAdvStringGrid1);
    bindings.Field("Table1", Table1);
    bindings.Field("Table1User", Table1User);
    bindings.Field("Table1Password", Table1Password);
    bindings.Field("Table1Dir", Table1Dir);
    bindings.Field("Table1ExecuteOnly", Table1ExecuteOnly);
    bindings.Field("DataSource1", DataSource1);
    bindings.Field("Table2", Table2);
    bindings.Field("StringField1", StringField1);
    bindings.Field("StringField2", StringField2);
    bindings.Field("StringField3", StringField3);
    bindings.Field("BooleanField1", BooleanField1);
    bindings.Field("DataSource2", DataSource2);
    bindings.Field("tablePopupMenu", tablePopupMenu);
    bindings.Field("Savetable1", Savetable1);
    bindings.Field("SaveTableDialog", SaveTableDialog);
    bindings.Field("Tarncaption1", Tarncaption1);

    bindings.Handler("FormCreate", this, &TfLogin::FormCreate);
    bindings.Handler("FormShow", this, &TfLogin::FormShow);
    bindings.Handler("FormPaint", this, &TfLogin::FormPaint);
    bindings.Handler("FormClose", this, &TfLogin::FormClose);
    bindings.Handler("btHelpClick", this, &TfLogin::btHelpClick);
    bindings.Handler("dbGrUsersColEnter", this, &TfLogin::dbGrUsersColEnter);
    bindings.Handler("dbGrUsersColExit", this, &TfLogin::dbGrUsersColExit);
    bindings.Handler("dbGrUsersKeyDown", this, &TfLogin::dbGrUsersKeyDown);
    bindings.Handler("dbGrUsersKeyPress", this, &TfLogin::dbGrUsersKeyPress);
    bindings.Handler("dbGrUsersKeyUp", this, &TfLogin::dbGrUsersKeyUp);
    bindings.Handler("Table1BeforeEdit", this, &TfLogin::Table1BeforeEdit);
    bindings.Handler("Table1BeforeInsert", this, &TfLogin::Table1BeforeInsert);
    bindings.Handler("Table1AfterEdit", this, &TfLogin::Table1AfterEdit);
    bindings.Handler("Table1PasswordValidate", this, &TfLogin::Table1PasswordValidate);
    bindings.Handler("btRunClick", this, &TfLogin::btRunClick);
    bindings.Handler("Table1UserGetText", this, &TfLogin::Table1UserGetText);
    bindings.Handler("Table1PasswordGetText", this, &TfLogin::Table1PasswordGetText);
    bindings.Handler("Table1DirGetText", this, &TfLogin::Table1DirGetText);
    bindings.Handler("Table1ExecuteOnlyGetText", this, &TfLogin::Table1ExecuteOnlyGetText);
    bindings.Handler("BooleanField1GetText", this, &TfLogin::BooleanField1GetText);
    bindings.Handler("DataSource1DataChange", this, &TfLogin::DataSource1DataChange);
    bindings.Handler("dbGrUsersDrawColumnCell", this, &TfLogin::dbGrUsersDrawColumnCell);
    bindings.Handler("Table1CalcFields", this, &TfLogin::Table1CalcFields);
    bindings.Handler("Table2CalcFields", this, &TfLogin::Table2CalcFields);
    bindings.Handler("dbGrUsersCellClick", this, &TfLogin::dbGrUsersCellClick);
    bindings.Handler("btNewClick", this, &TfLogin::btNewClick);
    bindings.Handler("dbGrUsersExit", this, &TfLogin::dbGrUsersExit);
    bindings.Handler("btDelClick", this, &TfLogin::btDelClick);
    bindings.Handler("btSaveClick", this, &TfLogin::btSaveClick);
    bindings.Handler("Table1AfterInsert", this, &TfLogin::Table1AfterInsert);
    bindings.Handler("Table1BeforeDelete", this, &TfLogin::Table1BeforeDelete);
    bindings.Handler("Table1AfterDelete", this, &TfLogin::Table1AfterDelete);
    bindings.Handler("Table1AfterScroll", this, &TfLogin::Table1AfterScroll);
    bindings.Handler("Table1UserValidate", this, &TfLogin::Table1UserValidate);
    bindings.Handler("Table1UserChange", this, &TfLogin::Table1UserChange);
    bindings.Handler("dbGrUsersEditButtonClick", this, &TfLogin::dbGrUsersEditButtonClick);
    bindings.Handler("Savetable1Click", this, &TfLogin::Savetable1Click);
    bindings.Handler("DBAdvStringGrid1GetAlignment", this, &TfLogin::DBAdvStringGrid1GetAlignment);
    Load("TFLOGIN", bindings);
}
}

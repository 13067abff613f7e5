// The login dialog: a grid over the user table in which a user types the password, and the administrator keeps the
// users. Its handlers are split by topic over the Login*.cpp files.
#pragma once

#include "components/caption/Tarncap2.h"
#include "db/Table.h"
#include "db/storage/HeldTables.h"
#include "dialogs/DBGridActInPlace.h"
#include "export/DBAdvStringGrid.h"
#include "ui/Form.h"
#include "ui/controls/Button.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/files/SaveDialog.h"

namespace porvane
{
inline constexpr auto LoginTitle = "Lumivex Orbana - Login";

// The database error with which the Password field turns down the asterisks typed into its cell. The application's
// exception handler knows it by this text, and cancels the edit without a word.
inline constexpr std::string_view PasswordInput = "Password Input";

class TfLogin : public TForm
{
public:
    explicit TfLogin(TComponent* owner);

    TLabel* Label3 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label1 = nullptr;
    TImage* Selko_Icon = nullptr;
    TDBGridActInPlace* dbGrUsers = nullptr;
    TGroupBox* gbAdmin = nullptr;
    TBitBtn* btNew = nullptr;
    TBitBtn* btDelete = nullptr;
    TBitBtn* btSave = nullptr;
    TBitBtn* btCancel = nullptr;
    TGroupBox* gbUser = nullptr;
    TBitBtn* btRun = nullptr;
    TBitBtn* btExit = nullptr;
    TBitBtn* btHelp = nullptr;
    // Hidden; holds the password as it is typed, while the cell gets asterisks.
    TEdit* edPasswort = nullptr;
    TDBAdvStringGrid* DBAdvStringGrid1 = nullptr;
    // The grid's cursor. Its changes wait in its update cache for Save.
    TTable* Table1 = nullptr;
    TStringField* Table1User = nullptr;
    TStringField* Table1Password = nullptr;
    TStringField* Table1Dir = nullptr;
    TBooleanField* Table1ExecuteOnly = nullptr;
    TDataSource* DataSource1 = nullptr;
    // The table as it is stored, for the administrator's export.
    TTable* Table2 = nullptr;
    TStringField* StringField1 = nullptr;
    TStringField* StringField2 = nullptr;
    TStringField* StringField3 = nullptr;
    TBooleanField* BooleanField1 = nullptr;
    TDataSource* DataSource2 = nullptr;
    TPopupMenu* tablePopupMenu = nullptr;
    TMenuItem* Savetable1 = nullptr;
    TSaveDialog* SaveTableDialog = nullptr;
    TTarncaption2* Tarncaption1 = nullptr;

    // The user to start at; after an attempt to sign on, the stored name and the directory of that attempt.
    std::string FUserName;
    std::string FUserDir;

private:
    enum class Cursor : unsigned char
    {
        Grid = 1,
        Export = 2,
    };

    // Login.cpp: the life of the form
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormPaint(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void btHelpClick(TObject* sender);
    std::string ReadMainDir();
    void GiveDefaultDirectory(const std::string& user, const std::string& directory);
    void SetSystemCaptionColors(bool useGradient);
    void SelectIncomingUser();

    // LoginPassword.cpp
    void dbGrUsersColEnter(TObject* sender);
    void dbGrUsersColExit(TObject* sender);
    void dbGrUsersKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void dbGrUsersKeyPress(TObject* sender, char& key);
    void dbGrUsersKeyUp(TObject* sender, WORD& key, TShiftState shift);
    void Table1BeforeEdit(TDataSet* dataSet);
    void Table1BeforeInsert(TDataSet* dataSet);
    void Table1AfterEdit(TDataSet* dataSet);
    void Table1PasswordValidate(TField* sender);
    bool InPasswordCell() const;
    void MirrorCellEditor();
    bool TypedPasswordFits();
    void SetLoginRow(bool passwordOK);
    bool CurrentRowAccepted() const;

    // LoginSignOn.cpp
    void btRunClick(TObject* sender);
    std::optional<std::string> SignOn();

    // LoginDisplay.cpp
    void Table1UserGetText(TField* sender, std::string& text, bool displayText);
    void Table1PasswordGetText(TField* sender, std::string& text, bool displayText);
    void Table1DirGetText(TField* sender, std::string& text, bool displayText);
    void Table1ExecuteOnlyGetText(TField* sender, std::string& text, bool displayText);
    void BooleanField1GetText(TField* sender, std::string& text, bool displayText);
    void DataSource1DataChange(TObject* sender, TField* field);
    void dbGrUsersDrawColumnCell(TObject* sender, const RECT& rect, int dataCol, const TColumn& column,
                                 TGridDrawState state);
    bool IsCellReadOnly() const;

    // LoginRunOnly.cpp
    void Table1CalcFields(TDataSet* dataSet);
    void Table2CalcFields(TDataSet* dataSet);
    void dbGrUsersCellClick(const TColumn& column);
    static void AppendUserCode(std::string& name);
    bool IsRunOnlyUser(Cursor source) const;
    void MarkFullUser();

    // LoginAdmin.cpp
    void btNewClick(TObject* sender);
    void dbGrUsersExit(TObject* sender);
    void btDelClick(TObject* sender);
    void btSaveClick(TObject* sender);
    void Table1AfterInsert(TDataSet* dataSet);
    void Table1BeforeDelete(TDataSet* dataSet);
    void Table1AfterDelete(TDataSet* dataSet);
    void Table1AfterScroll(TDataSet* dataSet);
    void Table1UserValidate(TField* sender);
    void Table1UserChange(TField* sender);
    void dbGrUsersEditButtonClick(TObject* sender);
    void ShowChangesPending(bool pending);
    bool AllDirectoriesUsable();
    void WriteStandardUserSettings() const;

    // LoginExport.cpp
    void Savetable1Click(TObject* sender);
    void DBAdvStringGrid1GetAlignment(TObject* sender, int row, int column, TAlignment& alignment);
    void ExportTable(const storage::HeldTables& tables);

    bool FProductMissing = false;
    bool FRefreshed = false;

    // In upper case.
    std::string FStoredPassword;
    // The row that FPasswordOK speaks of. The name alone would not do: a table without a key can hold it twice.
    std::string FLoginUser;
    int FLoginRow = 0;
    bool FPasswordOK = false;
    bool FAdminMode = false;

    // What Save is to tell the host about the standard user.
    bool StdUserDirChanged = false;
    bool StdUserRunOnlyChanged = false;
    std::string FStdUserDir;
    bool FStdUserRunOnly = false;
};

// The live form; null between the library's calls.
inline TfLogin* fLogin = nullptr;

// The grid ends with its last column.
inline WORD GridClientWidth = 0;

// True while an export writes its file.
inline bool Exporting = false;
}

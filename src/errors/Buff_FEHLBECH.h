// The error box: shows a numbered message from the installation's message tables.
#pragma once

#include "components/caption/tarnCap.h"
#include "components/scaler/Scaler.h"
#include "db/DataSource.h"
#include "db/Table.h"
#include "errors/Messages.h"
#include "ui/Form.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Shape.h"

namespace porvane
{
class TfErrMess : public TForm
{
public:
    explicit TfErrMess(TComponent* owner);

    // A modal box returns mrOk or mrCancel; any other returns mrNone at once and stays on top until it is dismissed
    // or replaced. A failed look-up goes to the application, and the box shows all the same.
    TModalResult ShowError(TMessageSource source, const std::string& code, const std::string& caption, bool modal,
                           bool showCancel, TWinControl* focusControl);

    static std::string JoinPath(const std::string& dir, const std::string& name);

    // The hidden list and edit record what the box shows: the table and the number.
    TComboBox* cbQuelle = nullptr;
    TEdit* edKod = nullptr;
    TBitBtn* btOK = nullptr;
    TPanel* Panel1 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape2 = nullptr;
    TMemo* memMeldung = nullptr;
    TBitBtn* btCancel = nullptr;
    TTable* tabMeldungen = nullptr;
    TStringField* tabMeldungenKod = nullptr;
    TSmallintField* tabMeldungenDDEKod = nullptr;
    TStringField* tabMeldungenKundMeldung = nullptr;
    TDataSource* dsMeld = nullptr;
    TScaler* Scaler1 = nullptr;
    TTarnCaption* TarnCaption1 = nullptr;

private:
    void FormCreate(TObject* /*sender*/) {}
    void FormClose(TObject* sender, TCloseAction& action);
    void cbQuelleChange(TObject* sender);
    void btOKClick(TObject* sender);
    void memMeldungEnter(TObject* sender);
    void Scaler1Scale(bool upwards, bool& cancelScaling);

    void LookUpMessage(const std::string& table, const std::string& code);
    void SetMessageText(const std::string& msg);

    bool FUseGradientBar = false;
    // Takes the place of a message's first "%1".
    std::string FParam;
};
}

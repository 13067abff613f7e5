// What the cells show, on screen and in exports, and which of them can be typed into.
#include "base/Text.h"
#include "dialogs/Login.h"
#include "dialogs/UserCode.h"

namespace porvane
{
namespace
{
constexpr auto Masked = "**********";
constexpr auto Cross = "X";
// In Wingdings, the font of its column.
constexpr auto CheckMark = "\xFC";
}

void TfLogin::Table1UserGetText(TField* sender, std::string& text, bool /*displayText*/)
{
    text = NamePart(sender->AsString());
}

// The same for every row, so that nobody can tell who has a password or how long it is.
void TfLogin::Table1PasswordGetText(TField* /*sender*/, std::string& text, bool /*displayText*/)
{
    text = Masked;
}

void TfLogin::Table1DirGetText(TField* sender, std::string& text, bool /*displayText*/)
{
    text = FAdminMode || CurrentRowAccepted() ? sender->AsString() : Masked;
}

void TfLogin::Table1ExecuteOnlyGetText(TField* sender, std::string& text, bool /*displayText*/)
{
    const char* const mark = Exporting ? Cross : CheckMark;
    text = sender->AsBoolean() ? mark : "";
}

void TfLogin::BooleanField1GetText(TField* sender, std::string& text, bool /*displayText*/)
{
    text = sender->AsBoolean() ? Cross : "";
}

// A directory is set only through its button, and the built-in accounts keep their names.
bool TfLogin::IsCellReadOnly() const
{
    const TField* const field = dbGrUsers->SelectedField();
    if (field != Table1User)
        return field == Table1Dir;
    const std::string user = AnsiUpperCase(Table1User->AsString());
    return IsStoredFormOf(AdminName, user) || IsStoredFormOf(StandardUserName, user);
}

void TfLogin::DataSource1DataChange(TObject* /*sender*/, TField* /*field*/)
{
    dbGrUsers->ReadOnly = IsCellReadOnly();
}

void TfLogin::dbGrUsersDrawColumnCell(TObject* /*sender*/, const RECT& /*rect*/, int /*dataCol*/,
                                      const TColumn& /*column*/, TGridDrawState state)
{
    dbGrUsers->SetClientWidth(GridClientWidth);
    if (!FAdminMode || !state.Has(gdFocused))
        return;
    // The repaint draws this cell again, and the flag keeps that from starting another.
    FRefreshed = !FRefreshed;
    if (FRefreshed)
        dbGrUsers->Repaint();
}
}

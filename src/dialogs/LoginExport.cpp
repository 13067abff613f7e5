// The popup menu's export of the user table.
#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "dialogs/Login.h"
#include "dialogs/Pathwa.h"

namespace porvane
{
namespace
{
// The save dialog's filters. The one that is chosen decides the format, whatever the file is called.
enum ExportFilter : unsigned char
{
    ExcelFilter = 1,
    TextFilter,
    HtmlFilter,
};

// Kept from one login dialog to the next.
std::string LastExportDir;
unsigned char LastExportFilterIndex = ExcelFilter;
}

void TfLogin::Savetable1Click(TObject* /*sender*/)
{
    if (btSave->Enabled())
        btSave->Click();
    SaveTableDialog->InitialDir = LastExportDir.empty() ? HostFolder() + "..\\Extern\\" : LastExportDir;
    SaveTableDialog->FileName.clear();
    SaveTableDialog->FilterIndex = LastExportFilterIndex;
    // Nobody needs a password to get here, and the save dialog can delete and rename files too.
    std::vector<std::string> names = fErrMess->cbQuelle->Items();
    names.insert(names.begin(), Table1->TableName);
    const storage::HeldTables tables{Table1->DatabaseName, names};
    if (SaveTableDialog->Execute())
        ExportTable(tables);
    dbGrUsers->SetFocus();
    BringToFront();
    SetFocus();
}

void TfLogin::ExportTable(const storage::HeldTables& tables)
{
    const auto exporting = Temporarily(Exporting, true);
    Table2->Close();
    Table2->Open();
    // In user mode the grid's own cursor, whose texts mask the directories.
    DBAdvStringGrid1->SetDatasource(FAdminMode ? DataSource2 : DataSource1);
    const ScopeExit finish{[this] {
        DBAdvStringGrid1->SetDatasource(nullptr);
        // The grid may have been painted with the export's texts while Excel worked.
        dbGrUsers->Invalidate();
    }};

    const std::string& fileName = SaveTableDialog->FileName;
    LastExportDir = ExtractFilePath(fileName);
    LastExportFilterIndex = static_cast<unsigned char>(SaveTableDialog->FilterIndex);
    if (tables.Includes(fileName))
        throw ECannotCreateFile{fileName};
    if (LastExportFilterIndex == ExcelFilter)
        DBAdvStringGrid1->SaveToXLS(fileName);
    else if (LastExportFilterIndex == TextFilter)
        DBAdvStringGrid1->SaveToASCII(fileName);
    else if (LastExportFilterIndex == HtmlFilter)
        DBAdvStringGrid1->SaveToHTML(fileName);
}

void TfLogin::DBAdvStringGrid1GetAlignment(TObject* /*sender*/, int /*row*/, int /*column*/, TAlignment& alignment)
{
    alignment = taLeftJustify;
}
}

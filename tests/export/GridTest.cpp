#include "export/DBAdvStringGrid.h"

#include "db/Table.h"
#include "installation/Installation.h"
#include "standin/StandInExcel.h"
#include "support/Files.h"
#include "ui/Form.h"
#include "ui/streaming/FormLoader.h"
#include "ui/streaming/FormWriter.h"

#include <gmock/gmock.h>

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Resource = R"(TfUsers form {
    TDBAdvStringGrid grid {
        Width = 320  Height = 120  Datasource = source  OnGetAlignment = Align
        Fields = [ { FieldName = "User"  Title = "User" }, { FieldName = "Password"  Title = "Password" },
                   { FieldName = "Dir"  Title = "Directory" } ]
        ColCount = 5  RowCount = 2  FixedCols = 1  FixedRows = 1  DefaultRowHeight = 21  FixedColWidth = 12
        ShowBooleanFields = False  ShowIndicator = True  ShowMemoFields = True  ShowPictureFields = True
    }
    TTable table {
        DatabaseName = "LUMIVOORBANA-STAMM"  TableName = "Users.DB"  CachedUpdates = True
        TStringField user { FieldName = "User"  Size = 30 }
        TStringField password { FieldName = "Password"  Size = 10  OnGetText = Mask }
        TStringField dir { FieldName = "Dir"  Size = 255 }
    }
    TDataSource source { DataSet = table }
})";

class TfUsers : public TForm
{
public:
    explicit TfUsers(const std::string& resource) : TForm{nullptr}
    {
        TFormBindings bindings;
        bindings.Field("grid", grid);
        bindings.Field("table", table);
        bindings.Field("user", user);
        bindings.Field("password", password);
        bindings.Field("dir", dir);
        bindings.Field("source", source);
        bindings.Handler("Align", this, &TfUsers::Align);
        bindings.Handler("Mask", this, &TfUsers::Mask);
        LoadComponents(*this, resource, bindings);
    }

    void Align(TObject* /*sender*/, int row, int column, TAlignment& alignment)
    {
        if (row == 1 && column == 2)
            alignment = taRightJustify;
    }

    void Mask(TField* /*sender*/, std::string& text, bool /*displayText*/) { text = "***"; }

    TDBAdvStringGrid* grid = nullptr;
    TTable* table = nullptr;
    TStringField* user = nullptr;
    TStringField* password = nullptr;
    TStringField* dir = nullptr;
    TDataSource* source = nullptr;
};

class ExportGrid : public testing::Test
{
protected:
    TempFolder Folder;
    sample::Installation Site{Folder.Path()};
    const std::string File = Folder / "export";
    // By way of the writer, so that all of the grid's settings are seen to survive it.
    TfUsers Form{SaveComponents(*std::make_unique<TfUsers>(Resource))};
};

TEST_F(ExportGrid, WritesTheDisplayTextsOfEveryRowWithoutMovingTheCursor)
{
    Site.WriteUsers({{"ANN", "secret", "C:\\A"}, {"BOB", "", ""}, {"EVE", "x", "C:\\E"}});
    Form.Show();
    Form.table->Open();
    Form.table->MoveBy(1);
    Form.table->Edit();
    Form.dir->SetAsString("C:\\Pending");
    Form.table->Post();
    Form.table->AfterScroll = [](TDataSet*) { ADD_FAILURE() << "the cursor moved"; };

    Form.grid->SaveToASCII(File);
    EXPECT_EQ(ReadBytes(File), "User  Password  Directory\r\n"
                               "ANN        ***  C:\\A\r\n"
                               "BOB   ***       C:\\Pending\r\n"
                               "EVE   ***       C:\\E\r\n");
    Form.grid->SaveToHTML(File);
    EXPECT_THAT(ReadBytes(File), HasSubstr("<tr><td>EVE</td><td>***</td><td>C:\\E</td></tr>"));
    const StandInExcel excel{ThisModule()};
    Form.grid->SaveToXLS(File);
    EXPECT_THAT(excel.SavedCells.at(3), ElementsAre(L"EVE", L"***", L"C:\\E"));

    EXPECT_EQ(Form.user->AsString(), "BOB");
    EXPECT_FALSE(Form.grid->HandleAllocated());
}

TEST_F(ExportGrid, WritesTheTitlesOfAnEmptyTableButNothingWithoutAnOpenOne)
{
    EXPECT_THROW(Form.grid->SaveToASCII(File), EExportError);
    EXPECT_FALSE(Exists(File));

    Form.table->Open();
    Form.grid->SaveToASCII(File);
    Form.grid->SetDatasource(nullptr);
    EXPECT_THROW(Form.grid->SaveToHTML(File), EExportError);
    EXPECT_EQ(ReadBytes(File), "User  Password  Directory\r\n");
}
}
}

#include "UserTable.h"

#include "base/Text.h"
#include "db/DataSource.h"

namespace porvane::test
{
namespace
{
struct Link : TDataLink
{
    void DataChanged(TField* field) override { Raise(OnChanged, field); }
    void UpdateData() override { Raise(OnUpdate); }

    std::function<void(TField*)> OnChanged;
    std::function<void()> OnUpdate;
};

class DataSet : public UserTable
{
protected:
    DataSet()
    {
        Table.FieldByName("User")->Required = true;
        Open.Calculated = true;
        Table.OnCalcFields = [this](TDataSet*) { Open.SetAsBoolean(Get(Table, "Password").empty()); };
        for (const auto& [event, name] : {std::pair{&Table.BeforeInsert, "BeforeInsert"},
                                          {&Table.AfterInsert, "AfterInsert"},
                                          {&Table.BeforeEdit, "BeforeEdit"},
                                          {&Table.AfterEdit, "AfterEdit"},
                                          {&Table.BeforeDelete, "BeforeDelete"},
                                          {&Table.AfterDelete, "AfterDelete"},
                                          {&Table.AfterScroll, "AfterScroll"}})
            *event = [this, name](TDataSet*) { Log.push_back(name + (":" + Get(Table))); };
        Source.SetDataSet(&Table);
        Grid.SetDataSource(&Source);
        Table.Open();
    }

    Texts Events() { return std::exchange(Log, {}); }

    TTable& Table = NewCursor();
    TField& Open = AddField<TBooleanField>(Table, "Open");
    TDataSource& Source = *Create<TDataSource>(Form);
    Link Grid;
    Texts Log;
};
}

TEST_F(DataSet, MovesStopAtTheEnds)
{
    Texts walked;
    do
        walked.push_back(Get(Table));
    while (Table.MoveBy(1) == 1);
    EXPECT_THAT(walked, ElementsAre("ANN", "BOB", "EVE"));
    EXPECT_EQ(Table.MoveBy(INT_MIN), -2);
    EXPECT_EQ(Get(Table), "ANN");
    EXPECT_EQ(Table.MoveBy(INT_MAX), 2);
    EXPECT_EQ(Get(Table), "EVE");
}

TEST_F(DataSet, EventsComeInOrderAndOnTheRightRow)
{
    Table.MoveBy(1);
    Table.Edit();
    Table.Edit();
    Table.Cancel();
    EXPECT_THAT(Events(), ElementsAre("AfterScroll:BOB", "BeforeEdit:BOB", "AfterEdit:BOB"));

    Table.Insert();
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "", "BOB", "EVE"));
    Table.Cancel();
    EXPECT_THAT(Events(), ElementsAre("BeforeInsert:BOB", "AfterInsert:", "AfterScroll:", "AfterScroll:BOB"));

    Table.Append();
    Set(Table, "User", "NEW");
    Events();
    Table.Delete();
    EXPECT_THAT(Events(), ElementsAre("BeforeDelete:NEW", "AfterDelete:BOB", "AfterScroll:BOB"));

    Table.Delete();
    EXPECT_THAT(Events(), ElementsAre("BeforeDelete:BOB", "AfterDelete:EVE", "AfterScroll:EVE"));
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "EVE"));
}

TEST_F(DataSet, HandlersCanCallThingsOff)
{
    Table.BeforeDelete = [](TDataSet*) { throw EAbort{}; };
    EXPECT_THROW(Table.Delete(), EAbort);

    // The row that was asked about is gone, and no other may go in its place.
    Table.Append();
    Table.BeforeDelete = [](TDataSet* table) { table->Cancel(); };
    Table.Delete();

    Table.AfterInsert = [](TDataSet* table) { table->Cancel(); };
    Table.Append();
    EXPECT_EQ(Table.State(), dsBrowse);
    EXPECT_EQ(Get(Table), "ANN");
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "BOB", "EVE"));
}

TEST_F(DataSet, AValueIsValidatedCutStoredCalculatedAndAnnounced)
{
    TField& password = *Table.FieldByName("PASSWORD");
    EXPECT_THROW(password.SetText("x"), EDatabaseError);
    Table.Edit();
    EXPECT_THROW(Open.SetAsBoolean(true), EDatabaseError);

    password.OnValidate = [](TField*) { throw EDatabaseError{"no"}; };
    EXPECT_THROW(password.SetText("x"), EDatabaseError);
    EXPECT_EQ(password.AsString(), "a");
    EXPECT_FALSE(Table.Modified());

    Events();
    password.OnValidate = [&](TField*) { Log.push_back("validate " + Open.AsString()); };
    Grid.OnChanged = [&](TField* field) { Log.push_back("link " + field->FieldName + " " + Open.AsString()); };
    Source.OnDataChange = [&](TObject*, TField*) { Log.emplace_back("source"); };
    password.OnChange = [&](TField*) { Log.emplace_back("change"); };
    password.SetText("");
    EXPECT_THAT(Events(), ElementsAre("validate False", "link Password True", "source", "change"));

    password.SetText("0123456789abc");
    password.OnGetText = [](TField*, std::string& text, bool display) { text = display ? "shown" : "edited"; };
    EXPECT_THAT((Texts{password.AsString(), password.DisplayText(), password.Text()}),
                ElementsAre("0123456789", "shown", "edited"));
}

TEST_F(DataSet, AMovePostsPendingTextOrIsAbandoned)
{
    Table.Append();
    Table.First();
    EXPECT_EQ(Table.RecordCount(), 3) << "an untouched new row is dropped";

    Table.Append();
    Set(Table, "Dir", "C:\\N");
    EXPECT_THAT([&] { Table.First(); },
                testing::ThrowsMessage<EDatabaseError>(testing::StrEq("Field 'User' must have a value")));
    EXPECT_EQ(Table.State(), dsInsert);
    EXPECT_EQ(Table.RecNo(), 3);

    Table.FieldByName("User")->OnChange = [](TField* user) {
        if (user->AsString() != AnsiUpperCase(user->AsString()))
            user->SetAsString(AnsiUpperCase(user->AsString()));
    };
    Grid.OnUpdate = [&] { Set(Table, "User", "typed"); };
    Table.First();
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "BOB", "EVE", "TYPED"));
    EXPECT_EQ(Table.RecNo(), 0);
}

TEST_F(DataSet, RowsCanBeVisitedFromInsideANotification)
{
    Table.Edit();
    Events();
    Texts painted;
    Grid.OnChanged = [&](TField*) { painted = Shown(Table, "Open"); };
    Set(Table, "Password", "");
    EXPECT_THAT(painted, ElementsAre("True", "False", "True"));

    Table.VisitRow(1, [&] {
        Table.VisitRow(2, [&] { EXPECT_TRUE(Open.AsBoolean()); });
        EXPECT_FALSE(Open.AsBoolean());
        EXPECT_EQ(Table.RecNo(), 1);
        EXPECT_THROW(Set(Table, "Dir", "x"), EDatabaseError);
        EXPECT_THROW(Table.Delete(), EDatabaseError);
    });
    EXPECT_THROW(Table.VisitRow(1, [] { throw EAbort{}; }), EAbort);
    Table.VisitRow(3, [&] { EXPECT_EQ(Get(Table), ""); });
    EXPECT_EQ(Get(Table), "ANN");
    EXPECT_EQ(Table.State(), dsEdit);
    EXPECT_THAT(Events(), ElementsAre());
}

TEST_F(DataSet, SearchesTakeTheWholeValueAndSeeTheCache)
{
    const std::string full(30, 'W');
    Add(Table, full);
    Remove(Table, "BOB");
    EXPECT_TRUE(Table.Locate("user", std::string(30, 'w')));
    for (const std::string& missing : Texts{"AN", "ANNA", "BOB", "", full + "W"})
        EXPECT_FALSE(Table.Locate("User", missing)) << missing;
    EXPECT_FALSE(Table.FindKey("ann"));
    EXPECT_EQ(Get(Table), full);

    EXPECT_TRUE(Table.FindKey("ANN"));
    EXPECT_TRUE(Table.Locate("Open", "true"));
    EXPECT_EQ(Get(Table), "EVE");

    WriteUsers({{"ANN"}}, 0);
    EXPECT_THAT([&] { OpenCursor().FindKey("ANN"); }, FailsWith("no primary index"));
}

TEST_F(DataSet, CancelUpdatesKeepsTheRowAndItsId)
{
    const auto files = Files();
    Table.MoveBy(INT_MAX);
    const int id = Table.RowId();
    Remove(Table, "ANN");
    Change(Table, "EVE", "User", "ADA");
    EXPECT_EQ(Table.RowId(), id);
    Table.Edit();
    Events();
    Table.CancelUpdates();
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "BOB", "EVE"));
    EXPECT_EQ(Table.RowId(), id);
    EXPECT_THAT(Events(), ElementsAre());

    Add(Table, "ZED");
    const int dropped = Table.RowId();
    Events();
    Table.CancelUpdates();
    EXPECT_THAT(Events(), ElementsAre("AfterScroll:EVE"));

    Table.Append();
    EXPECT_NE(Table.RowId(), dropped);
    Set(Table, "Dir", "a row that could not be posted");
    Grid.OnChanged = [](TField*) { throw EAbort{}; };
    Table.CommitUpdates();
    EXPECT_THAT(Shown(Table), ElementsAre("ANN", "BOB", "EVE"));
    EXPECT_EQ(Files(), files);
}

TEST_F(DataSet, ClosedEmptyAndReadOnlySets)
{
    Table.Close();
    Table.CommitUpdates();
    EXPECT_EQ(Get(Table) + Open.DisplayText(), "");
    EXPECT_THROW(Table.First(), EDatabaseError);

    Site.WriteUsers({});
    Table.Open();
    Table.MoveBy(INT_MAX);
    Table.MoveBy(1);
    EXPECT_EQ(Get(Table) + Open.DisplayText(), "");
    EXPECT_EQ(Table.RecNo(), -1);
    EXPECT_THROW(Table.Delete(), EDatabaseError);
    Table.Edit();
    EXPECT_EQ(Table.State(), dsInsert);
    Table.Cancel();
    EXPECT_EQ(Table.RecordCount(), 0);

    Table.ReadOnly = true;
    EXPECT_THROW(Table.Edit(), EDatabaseError);
}

TEST_F(DataSet, ItsPartsCanBeFreedInAnyOrder)
{
    for (std::string order = "dfls"; std::ranges::next_permutation(order).found;)
    {
        TTable* const table = &OpenCursor();
        auto* const source = Create<TDataSource>(Form);
        auto* const link = new Link;
        source->SetDataSet(table);
        link->SetDataSource(source);
        link->OnChanged = [](TField*) { ADD_FAILURE(); };
        TField* const field = table->FieldByName("User");
        std::map<char, TObject*> alive{{'d', table}, {'f', field}, {'l', link}, {'s', source}};
        for (const char part : order)
        {
            delete alive.extract(part).mapped();
            const bool hasTable = alive.contains('d');
            EXPECT_TRUE(!alive.contains('f') || field->AsString() == (hasTable ? "ANN" : "")) << order;
            EXPECT_TRUE(!alive.contains('l') || link->Active() == (hasTable && alive.contains('s'))) << order;
            EXPECT_TRUE(!hasTable || (table->FindField("User") != nullptr) == alive.contains('f')) << order;
        }
    }
}
}

#include "errors/Buff_FEHLBECH.h"
#include "installation/Installation.h"
#include "support/Files.h"
#include "support/FormTest.h"

namespace porvane::test
{
namespace
{
using Lines = std::vector<std::string>;

TEST(MessageLines, AreCutAtTheSeparatorAndFramedForDevices)
{
    const std::tuple<const char*, const char*, const char*, Lines> cases[] = {
        {"MeldProg", "0812", "$a$$b$", {"", "a", "", "b"}},
        {"MeldDev", "0812", "", {"Reader Error", "", "Reset Lumivex"}},
        {"MeldDev", "0847", "a", {"Memory Error", "a"}},
        {"MeldDev", "0870", "a", {"Temperature Error", "a"}},
        {"MeldDev", "0880", "a", {"a"}},
        {"MeldDev", "0201", "a", {"a", "Reset Lumivex"}},
    };
    for (const auto& [table, code, text, lines] : cases)
        EXPECT_EQ(MessageLines(table, code, text), lines) << table << code;
    EXPECT_THROW(MessageLines("MeldDev", "08", "a"), EConvertError);
}

class ErrorBox : public FormTest
{
protected:
    ErrorBox()
    {
        installation.WriteMessages("MeldProg", {{"0001", "One$Two"}, {"0002", "a %1 b %1"}, {"9999", "unused"}});
        installation.WriteMessages("MeldTemp", {{"0001", "Warm"}});
    }

    std::future<TModalResult> Show(TMessageSource source, const char* code, bool modal, bool cancel = false)
    {
        auto result = ui.Start(
            [=, this] { return box->ShowError(source, code, cancel ? "Warning" : "Error", modal, cancel, box->btOK); });
        UiThread::Settle();
        window = AwaitWindow("TfErrMess");
        return result;
    }

    std::string Memo() const { return TextOf(Child(window, "Edit")); }

    TempFolder folder;
    sample::Installation installation{folder.Path()};
    TfErrMess* box = ui.Run([] { return Create<TfErrMess>(Application); });
    HWND window = nullptr;
};

TEST_F(ErrorBox, WaitsForOKAndAnswersEscapeOnlyWithACancelButton)
{
    auto result = Show(MeldProg, "0001", true, true);
    EXPECT_EQ(TextOf(window), "Warning");
    EXPECT_EQ(Memo(), "One\r\nTwo");
    Press(VK_ESCAPE);
    EXPECT_EQ(result.get(), mrCancel);

    result = Show(MeldTemp, "0404", true);
    EXPECT_EQ(Memo(), "");
    Press(VK_ESCAPE);
    ASSERT_TRUE(IsWindowVisible(window));
    Click(Child(window, "Edit"));
    EXPECT_EQ(ui.Focus(), Button(window, "OK"));
    Press(VK_RETURN);
    EXPECT_EQ(result.get(), mrOk);

    result = Show(MeldProg, "0001", true);
    Press({VK_MENU, VK_F4});
    EXPECT_EQ(result.get(), mrCancel);
}

TEST_F(ErrorBox, StopsWaitingWhenItIsHidden)
{
    auto result = Show(MeldProg, "0001", true);
    ui.Run([this] { box->Hide(); });
    EXPECT_EQ(result.get(), mrCancel);
}

TEST_F(ErrorBox, StaysModalAfterTheBoxOfLastResort)
{
    HWND below = ui.Run([] {
        auto* const form = Create<TForm>(Application);
        form->SetBounds(0, 0, 200, 100);
        form->Show();
        Application.OnException = [](TObject*, const std::exception&) { throw Exception{"The handler fails too"}; };
        return form->Handle();
    });
    DeleteFileA((installation.DataFolder() + "\\MeldProg.DB").c_str());
    auto result = ui.Start([this] { return box->ShowError(MeldProg, "0001", "Error", true, false, box->btOK); });
    Click(Child(AwaitWindow("#32770"), "Button"));
    AwaitWindow("TfErrMess");
    EXPECT_FALSE(IsWindowEnabled(below));
    Press(VK_RETURN);
    EXPECT_EQ(result.get(), mrOk);
    EXPECT_TRUE(IsWindowEnabled(below));
}

TEST_F(ErrorBox, AMessageThatDoesNotWaitIsReplacedByTheNext)
{
    EXPECT_EQ(Show(MeldProg, "0002", false).get(), mrNone);
    EXPECT_EQ(Memo(), "a  b %1");
    Show(MeldProg, "0404", false).get();
    EXPECT_EQ(Memo(), "MeldProg Error. Error Cod: 0404");

    installation.WriteMessages("MeldProg", {{"0404", "Added since"}});
    Show(MeldProg, "0404", false).get();
    EXPECT_EQ(Memo(), "Added since");
    Click(Button(window, "OK"));
    EXPECT_FALSE(IsWindowVisible(window));
}
}
}

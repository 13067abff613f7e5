// How the dialogs behave among the host's own windows, and what they leave behind.
#include "fixtures/LoginTest.h"
#include "support/ImportPatch.h"

namespace porvane::test
{
namespace
{
std::vector<std::pair<std::string, ULONG_PTR>> helpRequests;

BOOL WINAPI RecordHelp(HWND /*window*/, LPCSTR file, UINT command, ULONG_PTR context)
{
    if (command == HELP_CONTEXT)
        helpRequests.emplace_back(file, context);
    return TRUE;
}

class Guest : public LoginTest
{
protected:
    Guest()
    {
        ui.Run([this] {
            const auto make = [](const char* type, DWORD style, int x, HWND parent) {
                return CreateWindowA(type, "", style | WS_VISIBLE, x, 0, 150, 100, parent, nullptr, nullptr, nullptr);
            };
            locked = make("STATIC", WS_CAPTION | WS_DISABLED, 400, nullptr);
            other = make("STATIC", WS_CAPTION, 200, nullptr);
            host = make("STATIC", WS_CAPTION, 0, nullptr);
            hostEdit = make("EDIT", WS_CHILD, 0, host);
            SetFocus(hostEdit);
        });
    }

    HWND locked = nullptr;
    HWND other = nullptr;
    HWND host = nullptr;
    HWND hostEdit = nullptr;
};

TEST_F(Guest, DisablesTheHostsWindowsServesTheirMessagesAndGivesAllBack)
{
    Open("JONES");
    EXPECT_EQ(GetWindow(login, GW_OWNER), host);
    EXPECT_FALSE(IsWindowEnabled(host) || IsWindowEnabled(other));
    PostMessageA(hostEdit, WM_CHAR, 'x', 0);
    UiThread::Settle();
    EXPECT_EQ(TextOf(hostEdit), "x");

    ClickButton("&Run");
    ExpectMessage("0200");
    EXPECT_FALSE(IsWindowEnabled(host));
    ClickButton("&Exit");
    LoginEnded();
    EXPECT_TRUE(IsWindowEnabled(host) && IsWindowEnabled(other));
    EXPECT_FALSE(IsWindowEnabled(locked));
    EXPECT_EQ(ui.Active(), host);
    EXPECT_EQ(ui.Focus(), hostEdit);
}

TEST_F(Guest, AQuitEndsNestedDialogsAndIsPassedOn)
{
    auto call = ui.Start([this] {
        const bool accepted = library.ShowLogin("JONES").Accepted;
        MSG quit{};
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        return std::tuple{accepted, quit.message, quit.wParam};
    });
    AwaitWindow("TfLogin");
    Press(VK_RETURN);
    AwaitWindow("TfErrMess");
    ui.Run([] { PostQuitMessage(7); });
    EXPECT_EQ(Ended(call), std::tuple(false, WM_QUIT, 7));
    EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(Guest, EndsWhenTheHostDestroysTheWindowUnderIt)
{
    UseClassicLook();
    Open("JONES");
    Type("se");
    ui.Run([this] { DestroyWindow(host); });
    EXPECT_FALSE(LoginEnded().Accepted);
    EXPECT_TRUE(IsWindowEnabled(other));
}

TEST_F(Guest, AsksTheHostsHelpFileForEachTopic)
{
    const ImportPatch patch{library.Module(), "WinHelpA", RecordHelp};
    OpenAsAdministrator();
    Press(VK_F1);
    ClickCell(JonesRow, UserColumn);
    Press(VK_F1);
    ClickButton("Help");
    ClickButton("&Exit");
    LoginEnded();
    Click(Button(OpenPathDialog("", ""), "Help"));

    const std::string file = HostFolder() + "KESP32.hlp";
    EXPECT_EQ(std::exchange(helpRequests, {}),
              (decltype(helpRequests){{file, 44}, {file, 52}, {file, 52}, {HostFolder() + "Kesp32.hlp", 160}}));
}

TEST(Unloading, LeavesNoWindowOrClassAndCanBeRepeated)
{
    const TempFolder folder;
    const sample::Installation installation{folder.Path()};
    installation.Registry().SetString(HKEY_CURRENT_USER, "Control Panel\\Appearance", "Current", "Classic");
    UiThread ui;
    for (int round = 0; round < 3; ++round)
    {
        HMODULE module = nullptr;
        auto call = ui.Start([&] {
            const sample::Library library{DllPath()};
            module = library.Module();
            library.ShowLogin("");
        });
        AwaitWindow("TfLogin");
        Press(VK_RETURN);
        AwaitWindow("TfErrMess");
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        call.get();

        EXPECT_EQ(GetModuleHandleA("Porvane.dll"), nullptr);
        for (const char* name : {"TfLogin", "TfErrMess", "TfPathWahl", "TPanel", "TDBGridActInPlace"})
        {
            WNDCLASSA registered{};
            EXPECT_FALSE(GetClassInfoA(module, name, &registered)) << name;
            EXPECT_THAT(TopLevelWindows(name), testing::IsEmpty());
        }
    }
}
}
}

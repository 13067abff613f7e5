// How the dialogs behave among the host's own windows, and what they leave behind.
#include "fixtures/LoginTest.h"
#include "support/ImportPatch.h"

#include <span>

namespace porvane::test
{
namespace
{
std::vector<std::pair<std::string, ULONG_PTR>> helpRequests;

BOOL WINAPI RecordHelp(HWND /*window*/, LPCSTR file, UINT command, ULONG_PTR context)
{
    // Other commands are answered with success but not recorded, so the list holds just the
    // requests for a topic.
    if (command == HELP_CONTEXT)
        helpRequests.emplace_back(file, context);
    return TRUE;
}

// Heap bytes in use, open handles, and the first free thread-local slot.
std::tuple<size_t, int, DWORD> ProcessHoldings()
{
    std::array<HANDLE, 16> heaps{};
    size_t bytes = 0;
    // A zeroed entry makes HeapWalk start at the beginning of the heap. Free blocks add nothing,
    // so the sum is what is really allocated.
    for (HANDLE heap : std::span{heaps.data(), GetProcessHeaps(heaps.size(), heaps.data())})
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);)
            bytes += (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? block.cbData : 0;
    int handles = 0;
    DWORD flags = 0;
    // Handles are multiples of four, and GetHandleInformation fails for a number that is not open.
    // Handles from 4000 upwards are not counted.
    for (ULONG_PTR handle = 4; handle < 4000; handle += 4)
        handles += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) ? 1 : 0;
    // The slot is given back at once. If a library left one allocated, a later call would get a
    // higher number.
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return {bytes, handles, slot};
}

class Guest : public LoginTest
{
protected:
    Guest()
    {
        // Windows belong to the thread that creates them, so these are made on the thread that
        // later shows the dialogs.
        ui.Run([this] {
            const auto make = [](const char* type, DWORD style, int x, HWND parent) {
                return CreateWindowA(type, "", style | WS_VISIBLE, x, 0, 150, 100, parent, nullptr, nullptr, nullptr);
            };
            // Disabled before any dialog opens, so it shows whether the library enables only what
            // it has disabled itself.
            locked = make("STATIC", WS_CAPTION | WS_DISABLED, 400, nullptr);
            other = make("STATIC", WS_CAPTION, 200, nullptr);
            // Created after the other two and given the focus through its edit field, so it is the
            // active window and becomes the dialog's owner.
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
    // Posted, not sent, so the character arrives only if the dialog's own message loop also serves
    // the host's windows.
    PostMessageA(hostEdit, WM_CHAR, 'x', 0);
    UiThread::Settle();
    EXPECT_EQ(TextOf(hostEdit), "x");

    ClickButton("&Run");
    ExpectMessage("0200");
    // Closing the inner box must not enable the host while the login dialog is still open.
    EXPECT_FALSE(IsWindowEnabled(host));
    ClickButton("&Exit");
    LoginEnded();
    EXPECT_TRUE(IsWindowEnabled(host) && IsWindowEnabled(other));
    EXPECT_FALSE(IsWindowEnabled(locked));
    EXPECT_EQ(ui.Active(), host);
    EXPECT_EQ(ui.Focus(), hostEdit);
}

TEST_F(Guest, AnExceptionBoxDuringAShowLeavesTheDialogModal)
{
    // Without this table the text for the message cannot be read, which raises an exception while
    // the box is being shown.
    DeleteFileA((installation.DataFolder() + "\\MeldProg.DB").c_str());
    Open("JONES");
    ClickButton("&Run");
    TakeExceptionBox();
    // Once the exception box is gone the message box must still come up and hold the dialog and
    // the host disabled.
    EXPECT_EQ(ui.Active(), AwaitWindow("TfErrMess"));
    EXPECT_FALSE(IsWindowEnabled(login) || IsWindowEnabled(host));
    Press(VK_RETURN);
    EXPECT_EQ(ui.Focus(), grid);
    Press(VK_ESCAPE);
    LoginEnded();
    EXPECT_TRUE(IsWindowEnabled(host));
}

// As a scanner's driver might post them: the second arrives while the box that the first has raised is up.
TEST_F(Guest, TwoPostedEntersLeaveADialogThatCanBeClosed)
{
    Open("JONES");
    // Both messages are posted within one task, so the second is already queued when the first is
    // handled.
    ui.Run([this] {
        for (int count = 0; count < 2; ++count)
            PostMessageA(grid, WM_KEYDOWN, VK_RETURN, 0);
    });
    UiThread::Settle();
    ExpectMessage("0200");
    Press(VK_ESCAPE);
    EXPECT_FALSE(LoginEnded().Accepted);
}

// Those buttons take the capture after the focus, and so after any box that the change of focus brings up.
TEST_F(Guest, AButtonOfTheNewerControlsDoesNotStayPushedAfterABox)
{
    const std::string manifest = folder / "Host.manifest";
    // Asks for version 6 of the common controls, whose buttons behave differently from the older
    // ones.
    WriteBytes(manifest, R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
        <dependency><dependentAssembly><assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls"
            version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
        </dependentAssembly></dependency></assembly>)");
    ACTCTXA request{};
    request.cbSize = sizeof request;
    request.lpSource = manifest.c_str();
    const Owned<HANDLE, ReleaseActCtx> context{CreateActCtxA(&request)};
    ULONG_PTR cookie = 0;
    // An activation context counts for the calling thread, so it is activated on the thread that
    // will create the dialogs.
    ASSERT_TRUE(ui.Run([&] { return context != nullptr && ActivateActCtx(context, &cookie); }));

    OpenAsAdministrator();
    ClickButton("&New");
    Type("admin");
    // The click moves the focus out of the new row, and the exception box appears in the middle of
    // the click.
    ClickButton("&Cancel");
    TakeExceptionBox();
    EXPECT_EQ(SendMessageA(Button(login, "&Cancel"), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // GetCapture reports the capture of its own thread, so it has to run on the UI thread.
    EXPECT_EQ(ui.Run(GetCapture), nullptr);
}

TEST_F(Guest, AQuitEndsNestedDialogsAndIsPassedOn)
{
    auto call = ui.Start([this] {
        const bool accepted = library.ShowLogin("JONES").Accepted;
        // Taken in the same task, directly after ShowLogin returns, before the thread's own loop
        // can see the message. If the library kept the quit to itself, the structure would stay
        // zero and the comparison below would fail.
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
    // The login dialog is owned by the host, so Windows destroys it too, here with a password half
    // typed.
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
    // One entry for each F1 or Help above, in order. The spelling of the file name differs between
    // the two dialogs and is compared exactly. The exchange also empties the list, so a repeated
    // run starts afresh.
    EXPECT_EQ(std::exchange(helpRequests, {}),
              (decltype(helpRequests){{file, 44}, {file, 52}, {file, 52}, {HostFolder() + "Kesp32.hlp", 160}}));
}

// The parameter tells whether the host has MinGW's shared runtime loaded.
using Unloading = testing::TestWithParam<bool>;

TEST_P(Unloading, LeavesNothingBehindAndCanBeRepeated)
{
    const Owned<HMODULE, FreeLibrary> hostPart{GetParam() ? LoadLibraryA("HostPart.dll") : nullptr};
    // Checks the starting point both ways: without HostPart.dll the shared runtime must not be
    // loaded already, or the two cases would be the same.
    ASSERT_EQ(GetModuleHandleA("libgcc_s_dw2-1.dll") != nullptr, GetParam());
    const TempFolder folder;
    const sample::Installation installation{folder.Path()};
    installation.Registry().SetString(HKEY_CURRENT_USER, "Control Panel\\Appearance", "Current", "Classic");
    installation.WriteUsers({{"JONES", "secret", ""}});
    // Held throughout, because Wine's own printing library below it leaks a handle at every load.
    const Owned<HMODULE, FreeLibrary> commonDialogs{LoadLibraryA("comdlg32.dll")};
    // One thread serves all three rounds, so what it holds itself is the same in each measurement.
    UiThread ui;
    std::array<decltype(ProcessHoldings()), 3> holdings;
    for (auto& held : holdings)
    {
        HMODULE module = nullptr;
        // The library object lives inside the task, so the DLL is released on the UI thread,
        // before get() returns.
        auto call = ui.Start([&] {
            const sample::Library library{DllPath()};
            module = library.Module();
            library.ShowLogin("");
        });
        AwaitWindow("TfLogin");
        Type("x\r");
        AwaitWindow("TfErrMess");
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        call.get();
        if (hostPart != nullptr)
        {
            // With the DLL unloaded, exceptions in the host's own part must still work.
            EXPECT_TRUE(GetProcAddress(hostPart, "ThrowsAndCatches")());
        }
        held = ui.Run(ProcessHoldings);

        EXPECT_EQ(GetModuleHandleA("Porvane.dll"), nullptr);
        for (const char* name : {"TfLogin", "TfErrMess", "TfPathWahl", "TPanel", "TDBGridActInPlace"})
        {
            // Uses the handle of the unloaded module as the key: window classes registered by a
            // DLL stay behind unless it unregisters them itself.
            WNDCLASSA registered{};
            EXPECT_FALSE(GetClassInfoA(module, name, &registered)) << name;
            EXPECT_THAT(TopLevelWindows(name), testing::IsEmpty());
        }
    }
    // The first round has filled Windows' own caches.
    const auto [bytes, handles, slot] = holdings[1];
    // Round 1 is the measure for round 2. Up to 1024 more bytes of heap are tolerated, but one
    // more handle or another slot fails.
    EXPECT_THAT(holdings[2], testing::FieldsAre(testing::Le(bytes + 1024), handles, slot));
}

INSTANTIATE_TEST_SUITE_P(, Unloading, testing::Bool(),
                         [](const auto& host) { return host.param ? "SharedRuntime" : "StaticRuntime"; });
}
}

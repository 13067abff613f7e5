// The DLL as a file, and its exports as a Pascal host calls them.
#include "fixtures/LoginTest.h"
#include "support/ImportPatch.h"

#include <array>

namespace porvane::test
{
namespace
{
template <class T>
DWORD Address(T* pointer)
{
    // This cast needs pointers as wide as a DWORD, so the code builds for 32 bits only.
    return reinterpret_cast<DWORD>(pointer);
}

// Places the registers and pushes the rest from left to right by hand, so that it owes nothing to our header. Returns
// EAX, and fails the test unless the callee has removed exactly what was pushed.
DWORD CallByRegisters(FARPROC function, std::array<DWORD, 3> registers, std::vector<DWORD> stack)
{
    // Function, count, arguments; afterwards the first word holds the bytes left on the stack.
    stack.insert(stack.begin(), {Address(function), static_cast<DWORD>(stack.size())});
    // The order of the names fixes which argument goes where: the first to EAX, the second to EDX,
    // the third to ECX.
    auto [eax, edx, ecx] = registers;
    // EBX keeps the old stack pointer and EDI counts up to stack[1], pushing stack[2], stack[3]
    // and so on, so the first argument lies deepest. After the call the first word becomes EBX
    // minus ESP: 0 if the callee removed everything, 4 if it left one argument. ESP is then
    // restored, so a wrong count fails the check below instead of upsetting the return. EBX and
    // ESI must survive the call.
    asm volatile("mov %%esp, %%ebx\n"
                 "xor %%edi, %%edi\n"
                 "1: cmp 4(%%esi), %%edi\n"
                 "je 2f\n"
                 "push 8(%%esi, %%edi, 4)\n"
                 "inc %%edi\n"
                 "jmp 1b\n"
                 "2: call *(%%esi)\n"
                 "mov %%ebx, (%%esi)\n"
                 "sub %%esp, (%%esi)\n"
                 "mov %%ebx, %%esp"
                 : "+a"(eax), "+d"(edx), "+c"(ecx)
                 : "S"(stack.data())
                 : "ebx", "edi", "memory", "cc");
    EXPECT_EQ(stack[0], 0U);
    return eax;
}

// A short string with a row of '#' behind it.
std::string Buffer(const std::string& text)
{
    // The text may have at most 40 characters, and the result is always 41 bytes. "C:\\Tes" gives
    // a length byte of 6, six characters and 34 times '#', so comparing whole buffers also reveals
    // a write beyond the result.
    return static_cast<char>(text.size()) + text + std::string(40 - text.size(), '#');
}

// Read by the replacement below while a call runs, so a test sets it before it starts the call. It
// holds a view, not a copy, and must refer to text that lives on, such as a literal.
std::string_view missingForm;

HRSRC WINAPI FindAllButOneForm(HMODULE module, LPCSTR name, LPCSTR type)
{
    return name == missingForm ? nullptr : FindResourceA(module, name, type);
}

class Exports : public LoginTest
{
protected:
    FARPROC ByOrdinal(int ordinal) const { return GetProcAddress(library.Module(), MAKEINTRESOURCEA(ordinal)); }

    template <class T>
    const T* At(DWORD offset) const
    {
        // A module handle is the address at which the module is loaded, so adding an offset from
        // the headers gives a usable pointer.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(library.Module()) + offset);
    }

    DWORD Directory(int index) const
    {
        return At<IMAGE_NT_HEADERS32>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)
            ->OptionalHeader.DataDirectory[index]
            .VirtualAddress;
    }
};

TEST_F(Exports, AreExactlyThreeAndNeedOnlyWindows)
{
    const auto* const exports = At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
    EXPECT_STREQ(At<char>(exports->Name), "Porvane.dll");
    EXPECT_EQ(exports->NumberOfFunctions, 3U);
    // Ordinals count from 1 in the order of this list, which ties each name to its number.
    for (int ordinal = 0; const char* name : {"MakeChangePath", "ShowPathWahl", "ShowLogin"})
        EXPECT_EQ(GetProcAddress(library.Module(), name), ByOrdinal(++ordinal)) << name;

    // The table of imports ends with an entry whose Name is 0. Every DLL named before that must
    // exist in the system folder, so a dependency on a compiler's runtime would fail here.
    for (const auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT)); import->Name != 0;
         ++import)
        EXPECT_TRUE(Exists(std::string{"C:\\windows\\system32\\"} + At<char>(import->Name))) << At<char>(import->Name);
}

TEST_F(Exports, MakeChangePathTakesItsArgumentsInRegisters)
{
    // The second word is a guard: it must still be 99 after each call, which shows that the code
    // is written as one WORD.
    std::array<WORD, 2> code{99, 99};
    // A Pascal Boolean comes back in AL alone, so the upper bytes of EAX are ignored.
    EXPECT_EQ(LOBYTE(CallByRegisters(ByOrdinal(1), {Address(folder.Path().c_str()), Address(code.data())}, {})), 1);
    EXPECT_THAT(code, testing::ElementsAre(0, 99));
    // A null pointer for the path is refused with code 35, like the empty path further down.
    EXPECT_EQ(LOBYTE(CallByRegisters(ByOrdinal(1), {0, Address(code.data())}, {})), 0);
    EXPECT_THAT(code, testing::ElementsAre(35, 99));
}

TEST_F(Exports, ShowPathWahlCutsItsResultToTheBuffer)
{
    const std::string base = Buffer(folder.Path());
    std::string path = Buffer("");
    // The flag takes one byte. The second '?' must survive, hence the expected "\1?".
    std::string accepted = "??";
    auto call = ui.Start([&] {
        // The 6 is the greatest length that the result may have, so a path beginning "C:\\Test"
        // comes back as "C:\\Tes".
        return CallByRegisters(ByOrdinal(2), {Address(base.data()), Address(path.data()), 6},
                               {Address(accepted.data())});
    });
    HWND edit = Child(AwaitWindow("TfPathWahl"), "Edit");
    SendMessageA(edit, WM_SETTEXT, 0, Address(Home("Long").c_str()));
    Press(VK_RETURN);
    Ended(call);
    EXPECT_EQ(path, Buffer("C:\\Tes"));
    EXPECT_EQ(accepted, "\1?");
}

TEST_F(Exports, ShowLoginCutsEachResultToItsOwnBuffer)
{
    installation.WriteUsers({{"AL%1234", "", Home("Al")}});
    std::string name = Buffer("");
    std::string dir = Buffer("");
    std::string accepted = "??";
    auto call = ui.Start([&] {
        // The two limits differ on purpose: 5 cuts "AL%1234" to "AL%12" and 4 cuts the directory
        // to "C:\\T". Mixing them up would change both results.
        return CallByRegisters(ByOrdinal(3), {Address(name.data()), 5, Address(dir.data())},
                               {4, Address(accepted.data())});
    });
    AwaitWindow("TfLogin");
    Press(VK_RETURN);
    Ended(call);
    EXPECT_EQ(name, Buffer("AL%12"));
    EXPECT_EQ(dir, Buffer("C:\\T"));
    EXPECT_EQ(accepted, "\1?");
}

TEST_F(Exports, AFormThatCannotBeCreatedEndsTheCallWithTheBuffersAsTheyCame)
{
    // Stays in force for both halves of the test, and missingForm chooses which dialog fails.
    const ImportPatch patch{library.Module(), "FindResourceA", FindAllButOneForm};
    missingForm = "TFLOGIN";
    loginCall = ui.Start([this] { return library.ShowLogin("JONES"); });
    EXPECT_THAT(TakeExceptionBox(), testing::HasSubstr("TFLOGIN"));
    // The name comes back as it was passed in, and no directory is filled in.
    EXPECT_EQ(LoginEnded(), (LoginResult{false, "JONES", ""}));
    EXPECT_THAT(TopLevelWindows("TfPathWahl"), testing::IsEmpty());

    missingForm = "TFPATHWAHL";
    pathCall = ui.Start([this] { return library.ShowPathWahl(folder.Path(), Home("Jones")); });
    EXPECT_THAT(TakeExceptionBox(), testing::HasSubstr("TFPATHWAHL"));
    EXPECT_EQ(PathDialogEnded(), (PathResult{false, Home("Jones")}));
    EXPECT_THAT(TopLevelWindows("TfErrMess"), testing::IsEmpty());
}

using MakeChangePath = DllTest;

TEST_F(MakeChangePath, CreatesWhatIsMissingAndEntersWhatExists)
{
    const std::string before = CurrentDir();
    // With a trailing backslash the directories are made but not entered. The next call, without
    // it, finds them and makes the last one current.
    EXPECT_EQ(library.MakeChangePath(folder / "a\\b\\c\\"), 0U);
    EXPECT_EQ(CurrentDir(), before);
    EXPECT_EQ(library.MakeChangePath(folder / "a\\b\\c"), 0U);
    EXPECT_EQ(CurrentDir(), folder / "a\\b\\c");
    EXPECT_EQ(library.MakeChangePath(folder / "p/q/r"), 0U);
    EXPECT_TRUE(DirectoryExists(folder / "p\\q\\r"));
}

TEST_F(MakeChangePath, RefusesWithACodeAndLeavesNothingBehind)
{
    WriteBytes(folder / "file", "");
    // Makes the relative name "new" point into the folder, so the check at the end would notice if
    // it were created.
    ChDir(folder.Path());
    // The last path is one character too long for a Pascal short string: the folder, a separator,
    // "new\\" and 251 minus the folder's length of 'x' add up to 256.
    const std::pair<std::string, unsigned> cases[] = {
        {"", 35},
        {"new", 35},
        {"\\\\server\\share", 35},
        {folder / "ne*w", 35},
        {folder / "file", 59},
        {folder / "new\\..\\file\\below", 59},
        {"Q:\\new", 59},
        {folder / "NUL\\x", 59},
        {folder / "NUL", 59},
        {folder / "new \\x", 59},
        {folder / ("new\\" + std::string(256 - folder.Path().size() - 5, 'x')), 59},
    };
    for (const auto& [path, code] : cases)
        EXPECT_EQ(library.MakeChangePath(path), code) << path;
    // Several of the paths start with a "new" that could be made before a later part fails, so a
    // half-finished tree would show here.
    EXPECT_FALSE(Exists(folder / "new"));
    EXPECT_EQ(CurrentDir(), folder.Path());
}
}
}

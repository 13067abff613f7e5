#include "support/Files.h"
#include "base/Module.h"
#include "export/Html.h"
#include "export/OutputFile.h"
#include "export/PlainText.h"
#include "support/ImportPatch.h"

#include <gmock/gmock.h>

namespace porvane::test
{
namespace
{
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

const CellTable Table{{{"User"}, {"Code", taRightJustify}, {"Run Only"}},
                      {{"<b>&\"M\xFC\x80"}, {"7", taRightJustify}, {"X", taCenter}},
                      {{"a\r\nb"}, {""}, {""}}};

TEST(PlainText, HasALineForEachRowWithTheCellsInColumns)
{
    EXPECT_EQ(AsPlainText(Table), "User      Code  Run Only\r\n"
                                  "<b>&\"M\xFC\x80     7     X\r\n"
                                  "a  b\r\n");
}

TEST(Html, DeclaresItsCharacterSetAndEscapesEveryCell)
{
    const std::string page = AsHtml(Table);
    EXPECT_THAT(page, StartsWith("<!DOCTYPE html>"));
    EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\">"));
    EXPECT_EQ(page.substr(page.find("<tr>")),
              "<tr><th>User</th><th style=\"text-align: right\">Code</th><th>Run Only</th></tr>\r\n"
              "<tr><td>&lt;b&gt;&amp;&quot;M\xC3\xBC\xE2\x82\xAC</td><td style=\"text-align: right\">7</td>"
              "<td style=\"text-align: center\">X</td></tr>\r\n"
              "<tr><td>a  b</td><td></td><td></td></tr>\r\n"
              "</table>\r\n</body>\r\n</html>\r\n");
}

TEST(OutputFile, ReplacesALongerFileAndNamesOneThatCannotBeCreated)
{
    const TempFolder folder;
    WriteBytes(folder / "users.txt", "what was there before");
    WriteOutputFile(folder / "users.txt", "new");
    EXPECT_EQ(ReadBytes(folder / "users.txt"), "new");

    const std::string nowhere = folder / "missing\\users.txt";
    EXPECT_THAT([&] { WriteOutputFile(nowhere, "new"); }, ThrowsMessage<EExportError>("Cannot Create file " + nowhere));
}

template <BOOL Result>
BOOL WINAPI WriteHalf(HANDLE /*file*/, const void* /*bytes*/, DWORD size, DWORD* written, OVERLAPPED* /*overlapped*/)
{
    *written = size / 2;
    SetLastError(Result ? NO_ERROR : ERROR_DISK_FULL);
    return Result;
}

BOOL WINAPI FailToFlush(HANDLE /*file*/)
{
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST(OutputFile, ReportsAWriteThatFailsPartWay)
{
    const TempFolder folder;
    const auto expectFailure = [&](const char* function, auto* replacement) {
        const auto write = [&] {
            const ImportPatch patch{ThisModule(), function, replacement};
            WriteOutputFile(folder / "users.txt", "all of this");
        };
        EXPECT_THAT(write, ThrowsMessage<EExportError>("Cannot write file " + folder / "users.txt" + ": " +
                                                       SysErrorMessage(ERROR_DISK_FULL)));
    };
    expectFailure("WriteFile", WriteHalf<FALSE>);
    expectFailure("WriteFile", WriteHalf<TRUE>);
    expectFailure("FlushFileBuffers", FailToFlush);
}
}
}

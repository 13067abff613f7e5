#include "export/Excel.h"

#include "base/Module.h"
#include "base/Paths.h"
#include "base/Unicode.h"
#include "standin/StandInExcel.h"

#include <gmock/gmock.h>
#include <ole2.h>

#include <cfloat>

namespace porvane::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const CellTable Table{{{"User"}, {"Code", taRightJustify}}, {{"=1+1"}, {"007"}}, {{"'t M\xFCller", taCenter}, {""}}};

// Entering an apartment gives S_OK only to a thread that is in none.
bool InNoApartment()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(result))
        CoUninitialize();
    return result == S_OK;
}

TEST(Excel, GetsEveryCellAsTextAndSavesTheOldFormatInAnyVersion)
{
    for (const auto& [version, format] : {std::pair{L"8.0e", -4143}, {L"11.0", -4143}, {L"12.0", 56}, {L"16.0", 56}})
    {
        StandInExcel excel{ThisModule()};
        excel.Version = version;
        WriteWorkbook("users.xls", Table);

        EXPECT_THAT(excel.SavedCells, ElementsAre(ElementsAre(L"User", L"Code"), ElementsAre(L"=1+1", L"007"),
                                                  ElementsAre(L"'t M\u00FCller", L"")));
        EXPECT_EQ(excel.SavedFile, ToWide(JoinPath(CurrentDir(), "users.xls")));
        EXPECT_EQ(excel.SavedFormat, format);
        EXPECT_EQ((excel.Alignments[{1, 2}]), -4152);
        EXPECT_EQ((excel.Alignments[{2, 1}]), -4131);
        EXPECT_EQ((excel.Alignments[{3, 1}]), -4108);
        EXPECT_EQ(excel.Quits, 1);
        EXPECT_EQ(excel.LiveObjects, 0);
    }
}

TEST(Excel, IsQuitAndReleasedWhateverFails)
{
    for (const char* member : {"DisplayAlerts", "Add", "NumberFormat", "Value", "SaveAs"})
    {
        SCOPED_TRACE(member);
        StandInExcel excel{ThisModule()};
        excel.FailingMember = ToWide(member);
        EXPECT_THAT([] { WriteWorkbook("users.xls", Table); }, ThrowsMessage<EExportError>(HasSubstr("Out of order")));
        EXPECT_EQ(excel.SavedFile, L"");
        EXPECT_EQ(excel.Quits, 1);
        EXPECT_EQ(excel.Questions, 0);
        EXPECT_EQ(excel.LiveObjects, 0);
        EXPECT_TRUE(InNoApartment());
    }
    StandInExcel excel{ThisModule()};
    excel.FailingMember = L"Quit";
    EXPECT_NO_THROW(WriteWorkbook("users.xls", Table));
}

TEST(Excel, LeavesTheHostsApartmentAndFloatingPointSettingsAsTheyWere)
{
    StandInExcel excel{ThisModule()};
    const unsigned usual = _controlfp(0, 0);
    for (const COINIT model : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED})
    {
        ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
        const unsigned trapping = _controlfp(_EM_INEXACT | _EM_UNDERFLOW | _EM_DENORMAL, _MCW_EM);
        WriteWorkbook("users.xls", Table);
        EXPECT_EQ(_controlfp(0, 0), trapping);
        _controlfp(usual, _MCW_EM);
        EXPECT_FALSE(InNoApartment());
        CoUninitialize();
        EXPECT_TRUE(InNoApartment());
    }
    EXPECT_EQ(excel.Quits, 2);
}

TEST(Excel, ReportsAMissingServerAndATableThatIsTooLong)
{
    EXPECT_THAT([] { WriteWorkbook("users.xls", Table); }, ThrowsMessage<EExportError>("Excel OLE server not found"));
    EXPECT_TRUE(InNoApartment());
    EXPECT_THAT([] { WriteWorkbook("users.xls", CellTable(65537, CellRow(1))); },
                ThrowsMessage<EExportError>(HasSubstr("more rows")));
}
}
}

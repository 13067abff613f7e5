// An automation server that knows the little of Excel's object model that the export uses. It lives in an apartment of
// its own, so every call and value is marshalled as it would be to another process.
#pragma once

#include "support/ImportPatch.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace porvane::test
{
struct ExcelState
{
    // Set these before the export. The member of that name fails with the text "Out of order".
    std::wstring Version = L"16.0";
    std::wstring FailingMember;

    // As of SaveAs; no file is made. A value that Excel would not have kept as text reads "#not text".
    std::vector<std::vector<std::wstring>> SavedCells;
    std::wstring SavedFile;
    int SavedFormat = 0;
    // By row and column, from 1.
    std::map<std::pair<int, int>, int> Alignments;

    // How often Excel would have waited, unseen, for an answer.
    int Questions = 0;
    int Quits = 0;
    LONG LiveObjects = 0;
};

// While it lives, "Excel.Application" leads the module here. The registry is not touched.
class StandInExcel : public ExcelState
{
public:
    explicit StandInExcel(HMODULE client);
    ~StandInExcel();

private:
    ImportPatch FProgramId;
    DWORD FThreadId = 0;
    std::thread FThread;
};
}

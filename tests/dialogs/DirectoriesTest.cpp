#include "dialogs/Directories.h"

#include <gmock/gmock.h>

namespace porvane
{
namespace
{
TEST(Directories, OnlyWhatReallyLiesBelowTheBaseCounts)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"(C:\Data)", R"(C:\Data\Lab1)", true},
        {R"(C:\Data)", R"(c:\data\lab1\run5)", true},
        {R"(C:\Data)", R"(C:\Data\Lab1\)", true},
        {R"(C:\Data)", R"(C:\Data\x\../Lab1)", true},
        {R"(C:\Prog\..\Data)", R"(C:\Prog\..\Data\Lab1)", true},
        {R"(C:\Data)", R"(C:\Data)", false},
        {R"(C:\Data)", R"(C:\Database)", false},
        {R"(C:\Data\)", R"(C:\Data\Lab1)", false},
        {R"(C:\)", R"(C:\Data)", false},
        {"", R"(C:\Data)", false},
        {R"(C:\Data)", R"(C:\Data\..\Windows)", false},
        {R"(C:\Data)", R"(C:\Data\../Windows)", false},
        {R"(C:\Data)", R"(C:\Data\.)", false},
        {R"(C:\Data)", R"(C:\Data\)", false},
        {R"(C:\Data)", R"(C:\Data\\/)", false},
        {R"(C:\Data)", R"(C:\Data\Lab1\..)", false},
        {R"(C:\Data)", "Lab1", false},
    };
    for (const auto& [base, entry, below] : cases)
        EXPECT_EQ(LiesBelow(base, entry), below) << base << " " << entry;
}

TEST(Directories, PathTextsAreCutAtTheRightBackslash)
{
    const std::pair<std::string, const char*> cases[] = {
        {LastPathPart(R"(C:\A\B)"), R"(\B)"},
        {LastPathPart(R"(C:\A\)"), R"(\A\)"},
        {LastPathPart(R"(C:\)"), R"(C:\)"},
        {LastPathPart(""), ""},
        {WithoutTrailingBackslash(R"(C:\Data\\)"), R"(C:\Data\)"},
        {WithoutTrailingBackslash(R"(C:\)"), R"(C:\)"},
        {WithoutTrailingBackslash(""), ""},
        {StartDirectory(R"(C:\Prog\ExeDll\)"), R"(C:\Prog\)"},
        {StartDirectory(R"(C:\Prog\Bin\)"), R"(C:\Prog\Bin\)"},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted);
}
}
}

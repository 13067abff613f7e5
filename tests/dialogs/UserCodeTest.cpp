#include "dialogs/UserCode.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace porvane
{
namespace
{
// Stored tables and the host rely on these very codes.
TEST(UserCode, OfTheBuiltInAccountsNeverChanges)
{
    EXPECT_EQ(WithUserCode("ADMIN"), "ADMIN%MMLM");
    EXPECT_EQ(WithUserCode("USER%old"), "USER%MUCM");
}

TEST(UserCode, OfAnyNameReadsBackAndSurvivesEveryCodePage)
{
    std::vector<std::string> names{"", std::string(30, '\x01'), std::string(30, '\xFF')};
    std::minstd_rand random;
    for (int count = 0; count < 2000; ++count)
        for (char& c : names.emplace_back(1 + random() % 30, ' '))
            c = static_cast<char>('&' + random() % (256 - '&'));

    std::set<std::string> markers;
    for (const std::string& name : names)
    {
        const std::string stored = WithUserCode(name);
        const std::string code = stored.substr(name.size() + 1);
        ASSERT_TRUE(HasOwnUserCode(stored)) << stored;
        ASSERT_THAT(code, testing::Each(testing::AllOf(testing::Gt('%'), testing::Lt('a')))) << stored;
        markers.insert(code.substr(3));
    }
    EXPECT_EQ(markers.size(), 4U);
}

TEST(UserCode, CountsOnlyWholeAndForItsOwnName)
{
    const std::string marked = WithUserCode("JONES");
    const std::string code = marked.substr(5);
    ASSERT_EQ(code.size(), 5U);
    EXPECT_TRUE(HasOwnUserCode(marked + "ignored"));
    for (const std::string& stored : {std::string{"JONES"}, marked.substr(0, 8), marked.substr(0, 9),
                                      marked.substr(0, 9) + "?", "Jones" + code, "JONSE" + code})
        EXPECT_FALSE(HasOwnUserCode(stored)) << stored;
    EXPECT_EQ(WithUpperCaseName("jones" + code + "rest"), marked);
}
}
}

#include "errors/registry.h"
#include "installation/RegistrySandbox.h"
#include "support/KeyRights.h"

#include <gmock/gmock.h>

namespace porvane::test
{
namespace
{
auto Raises(const std::string& message)
{
    return testing::ThrowsMessage<ERegistryException>(message);
}

class Registry : public testing::Test
{
protected:
    Registry() { sandbox.SetDword(HKEY_CURRENT_USER, "Lab", "Number", 7); }

    bool MayChangeRights() const
    {
        SECURITY_DESCRIPTOR open{};
        InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
        return RegSetKeySecurity(registry.CurrentKey(), DACL_SECURITY_INFORMATION, &open) == ERROR_SUCCESS;
    }

    sample::RegistrySandbox sandbox;
    TRegistry registry;
};

TEST_F(Registry, TakesFullAccessWhereItCan)
{
    ASSERT_TRUE(registry.OpenKey("\\Lab\\New", true));
    registry.WriteBool("Flag", true);
    registry.WriteString("Text", "abc");
    EXPECT_TRUE(MayChangeRights());
    EXPECT_EQ(sandbox.ReadDword(HKEY_CURRENT_USER, "Lab\\New", "Flag"), 1U);
    EXPECT_EQ(registry.GetDataSize("Text"), 4);
}

TEST_F(Registry, SettlesForReadingAndWriting)
{
    RestrictKey(HKEY_CURRENT_USER, "Lab", "KRKW");
    for (const bool create : {false, true})
    {
        ASSERT_TRUE(registry.OpenKey("\\Lab", create));
        registry.WriteInteger("Number", create ? 9 : 8);
        EXPECT_EQ(registry.ReadInteger("Number"), create ? 9 : 8);
        EXPECT_FALSE(MayChangeRights());
    }
}

TEST_F(Registry, SettlesForReadingOnlyWhenItDoesNotCreate)
{
    RestrictKey(HKEY_CURRENT_USER, "Lab", "KR");
    EXPECT_FALSE(registry.OpenKey("\\Lab", true));
    ASSERT_TRUE(registry.OpenKey("\\Lab", false));
    EXPECT_TRUE(registry.ReadBool("Number"));
    EXPECT_THAT([&] { registry.WriteInteger("Number", 8); }, Raises("Failed to set data for 'Number'"));
}

TEST_F(Registry, TheOpenKeyStaysUntilAnotherOpensOrTheRootChanges)
{
    ASSERT_TRUE(registry.OpenKey("\\Lab", false));
    EXPECT_FALSE(registry.OpenKey("\\Missing", false));
    registry.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_EQ(registry.ReadInteger("Number"), 7);
    ASSERT_TRUE(registry.OpenKey("Below", true));
    EXPECT_EQ(registry.CurrentPath(), "Lab\\Below");

    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.CurrentKey(), nullptr);
    EXPECT_EQ(registry.CurrentPath(), "");
}

TEST_F(Registry, ReadsValuesStrictly)
{
    ASSERT_TRUE(registry.OpenKey("\\Lab", false));
    registry.WriteString("Short", "ab");
    registry.WriteString("Long", "abcdefghij");
    RegSetValueExA(registry.CurrentKey(), "Split", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>("%a%\0b"), 5);

    EXPECT_EQ(registry.ReadString("Split"), "%a%");
    EXPECT_EQ(registry.ReadString("Missing"), "");
    EXPECT_THAT([&] { registry.ReadString("Number"); }, Raises("Invalid data type for 'Number'"));
    EXPECT_THAT([&] { registry.ReadInteger("Short"); }, Raises("Invalid data type for 'Short'"));
    EXPECT_THAT([&] { registry.ReadInteger("Long"); }, Raises("Failed to get data for 'Long'"));
    EXPECT_THAT([&] { registry.ReadBool("Missing"); }, Raises("Failed to get data for 'Missing'"));
}
}
}

#include "UserTable.h"

#include "base/Handles.h"

#include <sddl.h>

#include <future>

namespace porvane::test
{
namespace
{
bool KeyExists(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    return RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS && RegCloseKey(key) == ERROR_SUCCESS;
}
}

TEST(RegistrySandbox, HoldsForEveryThreadAndLeavesNothing)
{
    {
        const sample::RegistrySandbox sandbox;
        EXPECT_THROW(sample::RegistrySandbox{}, Exception);
        EXPECT_TRUE(sandbox.ReadString(HKEY_CURRENT_USER, "\\Control Panel\\Colors", "GradientActiveTitle"));
        for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        {
            EXPECT_FALSE(std::async(std::launch::async, KeyExists, root, "Software\\Microsoft").get());
            EXPECT_EQ(sandbox.ReadDword(root, "Software\\Probe", "n"), std::nullopt);
            std::async(std::launch::async, [&] { sandbox.SetDword(root, "Software\\Probe", "n", 7); }).get();
            EXPECT_EQ(sandbox.ReadDword(root, "Software\\Probe", "n"), 7U);
        }
        sandbox.DeleteValue(HKEY_CURRENT_USER, "Software\\Probe", "n");
        EXPECT_EQ(sandbox.ReadDword(HKEY_CURRENT_USER, "Software\\Probe", "n"), std::nullopt);

        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Probe\\Guarded", &key), ERROR_SUCCESS);
        PSECURITY_DESCRIPTOR readOnly = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr);
        EXPECT_EQ(RegSetKeySecurity(RegistryKey{key}, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
        LocalFree(readOnly);
    }
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
    {
        EXPECT_TRUE(KeyExists(root, "Software\\Microsoft"));
        EXPECT_FALSE(KeyExists(root, "Software\\Probe"));
    }
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\PorvaneSandbox" + std::to_string(GetCurrentProcessId())));
}

using Installation = UserTable;

TEST_F(Installation, ItsMessagesAreFoundByTheirKey)
{
    TTable& table = *Create<TTable>(Form);
    table.DatabaseName = sample::AliasName;
    table.TableName = "MeldProg.db";
    table.ReadOnly = true;
    const TField& number = AddField<TSmallintField>(table, "DDEKod");
    const TField& text = AddField<TStringField>(table, "KundMeldung");
    table.Open();
    ASSERT_TRUE(table.FindKey("0200"));
    EXPECT_EQ(number.AsString(), "200");
    EXPECT_EQ(text.AsString(), Site.MessageText("MeldProg", "0200"));
}
}

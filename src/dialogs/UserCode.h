// Stored user names. A name followed by '%' and the code of that very name is a full user; any other is "Run Only".
#pragma once

#include <string>

namespace porvane
{
// The built-in accounts.
inline const std::string AdminName = "ADMIN";
inline const std::string StandardUserName = "USER";

// The text before the first '%'.
std::string NamePart(const std::string& stored);

// The name part, '%' and the name part's code. Letter case counts.
std::string WithUserCode(const std::string& stored);
bool HasOwnUserCode(const std::string& stored);

// The name part in upper case, with the code as it was.
std::string WithUpperCaseName(const std::string& stored);

// Exactly this account's name, bare or with its own code.
bool IsStoredFormOf(const std::string& account, const std::string& stored);
// Exactly the name of one of the two built-in accounts, in any letter case.
bool IsBuiltInName(const std::string& name);
}

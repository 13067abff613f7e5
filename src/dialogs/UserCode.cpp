#include "dialogs/UserCode.h"

#include "base/Text.h"

#include <array>

namespace porvane
{
namespace
{
// A host that checks the code needs these same constants, and changing one makes every stored user "Run Only".
//
// They keep each character of a code between '+' and 'Z', with its offset or without. Those are the same in every
// code page, have no other letter case to be confused with, and are neither blank nor '%'.
constexpr int Multiplier = 131;
constexpr int CharacterOffset = 32;
constexpr std::array Weights{3, 7, 11, 13, 17};
constexpr int BaseConstant = 250'000;
constexpr int SmallerDivisor = 91;
constexpr int LargerDivisor = SmallerDivisor * SmallerDivisor;
constexpr int GroupOffset = '0';
constexpr int CharacterLimit = 'Z';
// Which groups are stored without the offset.
constexpr char MiddleBare = 'M';
constexpr char LowBare = 'L';
constexpr char BothBare = 'B';

constexpr size_t GroupCount = 3;

int Difference(const std::string& name)
{
    int sum = std::ssize(name) * Multiplier;
    for (size_t index = 0; index < name.size(); ++index)
        sum += Weights[index % Weights.size()] * (static_cast<unsigned char>(name[index]) - CharacterOffset);
    return BaseConstant - sum;
}

std::string Encode(int difference)
{
    const int middle = difference % LargerDivisor / SmallerDivisor;
    const int low = difference % SmallerDivisor;
    const bool middleBare = middle + GroupOffset > CharacterLimit;
    const bool lowBare = low + GroupOffset > CharacterLimit;
    const auto character = [](int group, bool bare) { return static_cast<char>(bare ? group : group + GroupOffset); };

    std::string code{character(difference / LargerDivisor, false), character(middle, middleBare),
                     character(low, lowBare)};
    if (middleBare)
        code += lowBare ? BothBare : MiddleBare;
    else if (lowBare)
        code += LowBare;
    return code;
}

// 0, which is no name's difference, for what is no code.
int Decode(const std::string& code)
{
    if (code.size() < GroupCount)
        return 0;
    const char marker = code[GroupCount];
    const bool middleBare = marker == MiddleBare || marker == BothBare;
    const bool lowBare = marker == LowBare || marker == BothBare;
    if (code.size() > GroupCount && !middleBare && !lowBare)
        return 0;
    const auto group = [](unsigned char character, bool bare) { return bare ? character : character - GroupOffset; };
    return group(code[0], false) * LargerDivisor + group(code[1], middleBare) * SmallerDivisor +
           group(code[2], lowBare);
}
}

std::string NamePart(const std::string& stored)
{
    return stored.substr(0, stored.find('%'));
}

std::string WithUserCode(const std::string& stored)
{
    const std::string name = NamePart(stored);
    return name + "%" + Encode(Difference(name));
}

bool HasOwnUserCode(const std::string& stored)
{
    const std::string name = NamePart(stored);
    return name != stored && Decode(stored.substr(name.size() + 1)) == Difference(name);
}

std::string WithUpperCaseName(const std::string& stored)
{
    constexpr size_t longestSuffix = 1 + GroupCount + 1;
    const std::string name = NamePart(stored);
    const std::string upper = AnsiUpperCase(name);
    return upper == name ? stored : upper + stored.substr(name.size(), longestSuffix);
}

bool IsStoredFormOf(const std::string& account, const std::string& stored)
{
    return stored == account || stored == WithUserCode(account);
}

bool IsBuiltInName(const std::string& name)
{
    const std::string upper = AnsiUpperCase(name);
    return upper == AdminName || upper == StandardUserName;
}
}

// A set of the values of a small enumeration that counts from 0.
#pragma once

#include <initializer_list>

namespace porvane
{
template <class Enum>
class TSet
{
public:
    constexpr TSet() = default;

    constexpr TSet(std::initializer_list<Enum> members)
    {
        for (const Enum member : members)
            Include(member);
    }

    constexpr bool Has(Enum member) const { return (FBits & Bit(member)) != 0; }
    constexpr void Include(Enum member) { FBits |= Bit(member); }
    constexpr void Exclude(Enum member) { FBits &= ~Bit(member); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr unsigned Bit(Enum member) { return 1U << static_cast<unsigned>(member); }

    unsigned FBits = 0;
};
}

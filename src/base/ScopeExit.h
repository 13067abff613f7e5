// Steps that run when a scope ends, however it ends.
#pragma once

#include <utility>

namespace porvane
{
template <class Step>
class ScopeExit
{
public:
    explicit ScopeExit(Step step) : FStep{std::move(step)} {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { FStep(); }

private:
    Step FStep;
};

// Gives a variable a value for the length of a scope.
template <class T>
[[nodiscard]] auto Temporarily(T& variable, std::type_identity_t<T> value)
{
    return ScopeExit{[&variable, saved = std::exchange(variable, std::move(value))] { variable = saved; }};
}
}

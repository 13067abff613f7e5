#include "base/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace porvane
{
std::string ClassNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    const std::string name = demangled != nullptr ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}
}

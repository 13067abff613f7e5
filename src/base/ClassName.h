// The name of a class as form resources and window classes spell it: without its namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace porvane
{
std::string ClassNameOf(const std::type_info& type);
}

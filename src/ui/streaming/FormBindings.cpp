#include "ui/streaming/FormBindings.h"

namespace porvane
{
void TFormBindings::AddField(const char* name, ComponentField field)
{
    FFields.emplace(name, std::move(field));
}

void TFormBindings::AddHandler(const char* name, std::any handler)
{
    FHandlers.emplace(name, std::move(handler));
}

const TFormBindings::ComponentField& TFormBindings::FieldNamed(const std::string& name) const
{
    const auto found = FFields.find(name);
    if (found == FFields.end())
        throw EReadError{"The form has no field for the component '" + name + "'"};
    return found->second;
}

const std::any& TFormBindings::HandlerNamed(const std::string& name) const
{
    const auto found = FHandlers.find(name);
    if (found == FHandlers.end())
        throw EReadError{"the form has no handler '" + name + "'"};
    return found->second;
}
}

// What a form publishes to its resource: a variable for each component, and its event handlers by name.
#pragma once

#include "base/Filer.h"

#include <map>

namespace porvane
{
class TFormBindings
{
public:
    struct ComponentField
    {
        const std::type_info* Class;
        std::function<TComponent*(TComponent& owner)> Make;
    };

    // The variable is set as soon as the component exists, so handlers that run during the load can use it.
    template <class T>
    void Field(const char* name, T*& field)
    {
        AddField(name, {&typeid(T), [&field](TComponent& owner) { return field = Create<T>(owner); }});
    }

    template <class Form, class... Parameters>
    void Handler(const char* name, Form* form, void (Form::*method)(Parameters...))
    {
        // Windows still sends messages while the form goes, when the derived part is no longer there to handle them.
        const auto call = [component = static_cast<TComponent*>(form), form, method](Parameters... parameters) {
            if (!component->Destroying())
                (form->*method)(parameters...);
        };
        AddHandler(name, NamedHandler<void(Parameters...)>{call, name});
    }

    // Both raise EReadError for a name that the form does not publish.
    const ComponentField& FieldNamed(const std::string& name) const;
    const std::any& HandlerNamed(const std::string& name) const;

private:
    void AddField(const char* name, ComponentField field);
    void AddHandler(const char* name, std::any handler);

    std::map<std::string, ComponentField> FFields;
    std::map<std::string, std::any> FHandlers;
};
}

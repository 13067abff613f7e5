// The list of a component's stored entries. A component fills it in Publish and DefineProperties just before it is
// read or written, so one declaration serves both directions.
#pragma once

#include "base/Component.h"
#include "base/StoredValues.h"

namespace porvane
{
// An event handler that remembers the name under which the form publishes it.
template <class Signature>
struct NamedHandler : std::function<Signature>
{
    std::string Name;
};

class TFiler
{
public:
    struct Entry
    {
        std::string Name;
        std::function<void(TReader&)> Read;
        std::function<void(TWriter&)> Write;
        bool HasData;
    };

    const std::vector<Entry>& Entries() const { return FEntries; }

    // An entry without data can be read but is not written.
    void DefineProperty(std::string_view name, std::function<void(TReader&)> read, std::function<void(TWriter&)> write,
                        bool hasData = true)
    {
        FEntries.push_back({std::string{name}, std::move(read), std::move(write), hasData});
    }

    // A value that is stored straight into its variable.
    template <class T>
    void Field(std::string_view name, T& field, bool hasData = true)
    {
        DefineProperty(
            name, [&field](TReader& reader) { ReadValue(reader, field); },
            [&field](TWriter& writer) { WriteValue(writer, field); }, hasData);
    }

    // A value that is stored through its setter.
    template <class T>
    void Property(std::string_view name, const T& current, std::type_identity_t<std::function<void(const T&)>> set,
                  bool hasData = true)
    {
        const auto read = [set = std::move(set)](TReader& reader) {
            T value{};
            ReadValue(reader, value);
            set(value);
        };
        DefineProperty(
            name, read, [current](TWriter& writer) { WriteValue(writer, current); }, hasData);
    }

    // A list of items that each publish their own properties.
    template <class Item>
    void Collection(std::string_view name, std::vector<Item>& items)
    {
        const auto add = [&items](TFiler& filer) { items.emplace_back().Publish(filer); };
        const auto publish = [&items](size_t index, TFiler& filer) { items[index].Publish(filer); };
        DefineProperty(
            name, [add](TReader& reader) { reader.ReadCollection(add); },
            [&items, publish](TWriter& writer) { writer.WriteCollection(items.size(), publish); });
    }

    // Another component of the same form, stored by its name.
    template <class T>
    void Reference(std::string_view name, T* current, std::type_identity_t<std::function<void(T*)>> set)
    {
        const auto connect = [set = std::move(set)](TComponent& component) {
            auto* const target = dynamic_cast<T*>(&component);
            if (target == nullptr)
                throw EReadError{"'" + component.Name + "' is of the wrong class"};
            set(target);
        };
        DefineProperty(
            name, [connect](TReader& reader) { reader.ReadReference(connect); },
            [current](TWriter& writer) { writer.WriteIdent(current->Name); }, current != nullptr);
    }

    // An event, stored by the name of its handler.
    template <class Signature>
    void Event(std::string_view name, std::function<Signature>& event)
    {
        const auto read = [&event](TReader& reader) {
            const auto* const handler = std::any_cast<NamedHandler<Signature>>(&reader.ReadHandler());
            if (handler == nullptr)
                throw EReadError{"the handler's parameters do not fit the event"};
            event = *handler;
        };
        const auto* const bound = event.template target<NamedHandler<Signature>>();
        DefineProperty(
            name, read, [bound](TWriter& writer) { writer.WriteIdent(bound->Name); }, bound != nullptr);
    }

private:
    std::vector<Entry> FEntries;
};
}

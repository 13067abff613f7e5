// How one value of a form resource is read and written. A type becomes storable by a pair of ReadValue and WriteValue
// overloads, an enumeration by a NamesOf overload that lists its values' names in order.
#pragma once

#include "base/Exceptions.h"
#include "base/Set.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace porvane
{
class TComponent;
class TFiler;

class EReadError : public Exception
{
public:
    using Exception::Exception;
};

// The value of the entry being read. Asking for another kind than is stored raises EReadError.
class TReader
{
public:
    virtual ~TReader() = default;

    virtual bool AtIdent() const = 0;
    virtual int ReadInteger() = 0;
    virtual std::string ReadString() = 0;
    virtual std::string ReadIdent() = 0;
    virtual std::vector<std::string> ReadIdents() = 0;
    virtual std::vector<std::string> ReadStrings() = 0;
    // addItem is called for each stored item; it makes the item and publishes its properties.
    virtual void ReadCollection(const std::function<void(TFiler&)>& addItem) = 0;
    // The named component may stand later in the resource, so connect is called when all exist.
    virtual void ReadReference(std::function<void(TComponent&)> connect) = 0;
    // The form's handler of the stored name, as a std::function.
    virtual const std::any& ReadHandler() = 0;
};

class TWriter
{
public:
    virtual ~TWriter() = default;

    virtual void WriteInteger(int value) = 0;
    virtual void WriteString(const std::string& value) = 0;
    virtual void WriteIdent(const std::string& value) = 0;
    virtual void WriteIdents(const std::vector<std::string>& values) = 0;
    virtual void WriteStrings(const std::vector<std::string>& values) = 0;
    virtual void WriteCollection(size_t count, const std::function<void(size_t, TFiler&)>& publishItem) = 0;
};

void ReadValue(TReader& reader, int& value);
void ReadValue(TReader& reader, bool& value);
void ReadValue(TReader& reader, std::string& value);
void ReadValue(TReader& reader, std::vector<std::string>& value);
void WriteValue(TWriter& writer, int value);
void WriteValue(TWriter& writer, bool value);
void WriteValue(TWriter& writer, const std::string& value);
void WriteValue(TWriter& writer, const std::vector<std::string>& value);

using ValueNames = std::vector<const char*>;

template <class Enum>
concept NamedEnum = requires(Enum value)
{
    NamesOf(value);
};

// Raises EReadError when the name is not among the names.
int IndexOfName(const ValueNames& names, const std::string& name);

template <NamedEnum Enum>
void ReadValue(TReader& reader, Enum& value)
{
    value = static_cast<Enum>(IndexOfName(NamesOf(Enum{}), reader.ReadIdent()));
}

template <NamedEnum Enum>
void WriteValue(TWriter& writer, Enum value)
{
    writer.WriteIdent(NamesOf(value).at(static_cast<size_t>(value)));
}

template <NamedEnum Enum>
void ReadValue(TReader& reader, TSet<Enum>& value)
{
    value = {};
    for (const std::string& name : reader.ReadIdents())
        value.Include(static_cast<Enum>(IndexOfName(NamesOf(Enum{}), name)));
}

template <NamedEnum Enum>
void WriteValue(TWriter& writer, TSet<Enum> value)
{
    const ValueNames names = NamesOf(Enum{});
    std::vector<std::string> members;
    for (size_t index = 0; index < names.size(); ++index)
        if (value.Has(static_cast<Enum>(index)))
            members.emplace_back(names[index]);
    writer.WriteIdents(members);
}
}

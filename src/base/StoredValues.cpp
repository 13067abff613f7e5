#include "base/StoredValues.h"

namespace porvane
{
void ReadValue(TReader& reader, int& value)
{
    value = reader.ReadInteger();
}

void ReadValue(TReader& reader, bool& value)
{
    value = IndexOfName({"False", "True"}, reader.ReadIdent()) == 1;
}

void ReadValue(TReader& reader, std::string& value)
{
    value = reader.ReadString();
}

void ReadValue(TReader& reader, std::vector<std::string>& value)
{
    value = reader.ReadStrings();
}

void WriteValue(TWriter& writer, int value)
{
    writer.WriteInteger(value);
}

void WriteValue(TWriter& writer, bool value)
{
    writer.WriteIdent(value ? "True" : "False");
}

void WriteValue(TWriter& writer, const std::string& value)
{
    writer.WriteString(value);
}

void WriteValue(TWriter& writer, const std::vector<std::string>& value)
{
    writer.WriteStrings(value);
}

int IndexOfName(const ValueNames& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw EReadError{"'" + name + "' is not one of its values"};
    return found - names.begin();
}
}

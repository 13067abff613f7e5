#include "ui/streaming/FormWriter.h"

#include "base/ClassName.h"
#include "base/Filer.h"
#include "base/Text.h"

namespace porvane
{
namespace
{
// A resource is plain ASCII, so that no editor's code page can change it.
std::string Quoted(const std::string& text)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const unsigned char c : text)
    {
        if (c < ' ' || c > '~')
            quoted += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        else if (c == '"' || c == '\\')
            quoted += {'\\', static_cast<char>(c)};
        else
            quoted += static_cast<char>(c);
    }
    return quoted + '"';
}

std::vector<std::string> Assignments(const TFiler& filer);

class ValueWriter : public TWriter
{
public:
    const std::string& Text() const { return FText; }

    void WriteInteger(int value) override { FText = std::to_string(value); }
    void WriteString(const std::string& value) override { FText = Quoted(value); }
    void WriteIdent(const std::string& value) override { FText = value; }
    void WriteIdents(const std::vector<std::string>& values) override { WriteList(values); }

    void WriteStrings(const std::vector<std::string>& values) override
    {
        std::vector<std::string> items;
        std::ranges::transform(values, std::back_inserter(items), Quoted);
        WriteList(items);
    }

    void WriteCollection(size_t count, const std::function<void(size_t, TFiler&)>& publishItem) override
    {
        std::vector<std::string> items;
        for (size_t index = 0; index < count; ++index)
        {
            TFiler filer;
            publishItem(index, filer);
            items.push_back("{ " + Join(Assignments(filer), "  ") + " }");
        }
        if (count == 1)
            FText = items.front();
        else
            WriteList(items);
    }

private:
    void WriteList(const std::vector<std::string>& items) { FText = "[" + Join(items, ", ") + "]"; }

    std::string FText;
};

std::vector<std::string> Assignments(const TFiler& filer)
{
    std::vector<std::string> assignments;
    for (const TFiler::Entry& entry : filer.Entries())
        if (entry.HasData)
        {
            ValueWriter writer;
            entry.Write(writer);
            assignments.push_back(entry.Name + " = " + writer.Text());
        }
    return assignments;
}

std::string Block(TComponent& component, const TComponent& root, const std::string& indent)
{
    const std::string className = ClassNameOf(typeid(component));
    if (component.Name.empty())
        throw Exception{"A " + className + " without a name cannot be stored"};
    TFiler filer;
    component.Publish(filer);
    component.DefineProperties(filer);

    const std::string inner = indent + "    ";
    std::string text = indent + className + " " + component.Name + " {\n";
    for (const std::string& assignment : Assignments(filer))
        text += inner + assignment + "\n";
    for (TComponent* child : root.Components())
        if (const TComponent* const parent = child->ParentComponent(); (parent ? parent : &root) == &component)
            text += Block(*child, root, inner);
    return text + indent + "}\n";
}
}

std::string SaveComponents(TComponent& root)
{
    return Block(root, root, "");
}
}

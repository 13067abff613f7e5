#include "ui/streaming/FormLoader.h"

#include "base/ClassName.h"
#include "base/Module.h"
#include "ui/streaming/ResourceParser.h"

namespace porvane
{
namespace
{
struct PendingReference
{
    std::string Property;
    std::string Target;
    std::function<void(TComponent&)> Connect;
};

struct Load
{
    TComponent& Root;
    const TFormBindings& Bindings;
    std::vector<TComponent*> Components;
    std::vector<PendingReference> References;
};

template <class Step>
void Reading(const std::string& property, const Step& step)
{
    try
    {
        step();
    }
    catch (const Exception& error)
    {
        throw EReadError{"Error reading " + property + ": " + error.what()};
    }
}

void ReadProperty(Load& load, const TFiler& filer, const ResourceNode& node, const std::string& path);

class NodeReader : public TReader
{
public:
    NodeReader(Load& load, const ResourceNode& node, std::string path)
        : FLoad{load}, FNode{node}, FPath{std::move(path)}
    {
    }

    bool AtIdent() const override { return FNode.Kind == NodeKind::Ident; }
    int ReadInteger() override { return As(NodeKind::Integer, FNode).Number; }
    std::string ReadString() override { return As(NodeKind::String, FNode).Text; }
    std::string ReadIdent() override { return As(NodeKind::Ident, FNode).Text; }
    std::vector<std::string> ReadIdents() override { return Texts(NodeKind::Ident); }
    std::vector<std::string> ReadStrings() override { return Texts(NodeKind::String); }
    const std::any& ReadHandler() override { return FLoad.Bindings.HandlerNamed(ReadIdent()); }

    void ReadReference(std::function<void(TComponent&)> connect) override
    {
        FLoad.References.push_back({FPath, ReadIdent(), std::move(connect)});
    }

    // A collection of one item needs no list around it.
    void ReadCollection(const std::function<void(TFiler&)>& addItem) override
    {
        const auto readItem = [&](const ResourceNode& item) {
            TFiler filer;
            addItem(filer);
            for (const ResourceNode& property : As(NodeKind::Record, item).Children)
                ReadProperty(FLoad, filer, property, property.Name);
        };
        if (FNode.Kind == NodeKind::List)
            std::ranges::for_each(FNode.Children, readItem);
        else
            readItem(FNode);
    }

private:
    static const ResourceNode& As(NodeKind kind, const ResourceNode& node)
    {
        if (node.Kind != kind)
            throw EReadError{"the value is of the wrong kind"};
        return node;
    }

    std::vector<std::string> Texts(NodeKind kind) const
    {
        std::vector<std::string> texts;
        for (const ResourceNode& item : As(NodeKind::List, FNode).Children)
            texts.push_back(As(kind, item).Text);
        return texts;
    }

    Load& FLoad;
    const ResourceNode& FNode;
    std::string FPath;
};

void ReadProperty(Load& load, const TFiler& filer, const ResourceNode& node, const std::string& path)
{
    Reading(path, [&] {
        const auto entry = std::ranges::find(filer.Entries(), node.Name, &TFiler::Entry::Name);
        if (entry == filer.Entries().end())
            throw EReadError{"there is no such property"};
        NodeReader reader{load, node, path};
        entry->Read(reader);
    });
}

void CheckClass(const ResourceNode& node, const std::type_info& type)
{
    if (const std::string name = ClassNameOf(type); name != node.Text)
        throw EReadError{"'" + node.Name + "' is stored as a " + node.Text + " but declared as a " + name};
}

void ReadComponent(Load& load, TComponent& component, const ResourceNode& node)
{
    component.Name = node.Name;
    TFiler filer;
    component.Publish(filer);
    component.DefineProperties(filer);
    for (const ResourceNode& member : node.Children)
    {
        if (member.Kind != NodeKind::Component)
        {
            ReadProperty(load, filer, member, node.Name + "." + member.Name);
            continue;
        }
        const auto& field = load.Bindings.FieldNamed(member.Name);
        CheckClass(member, *field.Class);
        TComponent& child = *load.Components.emplace_back(field.Make(load.Root));
        child.SetParentComponent(&component);
        ReadComponent(load, child, member);
    }
}

void Connect(const Load& load, const PendingReference& reference)
{
    const auto target = std::ranges::find(load.Components, reference.Target, &TComponent::Name);
    if (target == load.Components.end())
        throw EReadError{"there is no component '" + reference.Target + "'"};
    reference.Connect(**target);
}
}

std::string_view EmbeddedResource(const char* name)
{
    HRSRC resource = FindResourceA(ThisModule(), name, RT_RCDATA);
    if (resource == nullptr)
        throw EReadError{std::string{"Resource "} + name + " not found"};
    return {static_cast<const char*>(LockResource(LoadResource(ThisModule(), resource))),
            SizeofResource(ThisModule(), resource)};
}

void LoadComponents(TComponent& root, std::string_view resource, const TFormBindings& bindings)
{
    const ResourceNode tree = ParseResource(resource);
    CheckClass(tree, typeid(root));
    Load load{root, bindings, {}, {}};
    ReadComponent(load, root, tree);
    for (const PendingReference& reference : load.References)
        Reading(reference.Property, [&] { Connect(load, reference); });
    for (TComponent* component : load.Components)
        component->Loaded();
    root.Loaded();
}
}

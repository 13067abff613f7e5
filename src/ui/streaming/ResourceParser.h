// Turns the text of a form resource into a tree.
//
//     TfDemo fDemo {                          # a component: its class and its name
//         Caption = "Text, \"quoted\", \xA4"  # a property
//         Width = 100  Color = 0x00FF00  BorderIcons = [biSystemMenu, biHelp]
//         Font = { Name = "Arial"  Height = -11 }
//         TButton btOK { OnClick = btOKClick }
//     }
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace porvane
{
enum class NodeKind
{
    Integer,
    String,
    Ident,
    List,
    Record,
    Component,
};

struct ResourceNode
{
    NodeKind Kind = NodeKind::Record;
    // Of the property or the component; empty for an item of a list.
    std::string Name;
    // A string, an identifier, or a component's class.
    std::string Text;
    int Number = 0;
    std::vector<ResourceNode> Children;
};

// Raises EReadError with the line of the fault.
ResourceNode ParseResource(std::string_view text);
}

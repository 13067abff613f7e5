/*
 * A recursive-descent parser that walks the text once from left to right, with FAt as the one
 * position that its methods share. Members, Member and Value call one another for nested braces
 * and lists. Peek, Take and Word skip blanks and comments first, while Next reads the raw
 * characters inside quotes. Any fault leaves through Fail as an exception, so a caller gets a
 * whole tree or none.
 */
#include "ui/streaming/ResourceParser.h"

#include "base/StoredValues.h"

#include <charconv>

namespace porvane
{
namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_';
}

class Parser
{
public:
    explicit Parser(std::string_view text) : FText{text} {}

    ResourceNode Resource()
    {
        ResourceNode root = Member();
        if (root.Kind != NodeKind::Component || Peek() != '\0')
            Fail("a resource is one component");
        return root;
    }

private:
    // One word is not enough to tell the two forms apart: a '=' after it makes it a property,
    // anything else must be a second word and a brace. "Width = 100" gives an Integer named Width,
    // "TButton btOK {" a Component with Text TButton and Name btOK.
    ResourceNode Member()
    {
        ResourceNode node;
        std::string first = Word();
        if (Take('='))
        {
            // Stays set once the value is read, hence the "at or after" in the message of Fail.
            FProperty = first;
            node = Value();
            node.Name = std::move(first);
            return node;
        }
        node.Kind = NodeKind::Component;
        node.Text = std::move(first);
        node.Name = Word();
        if (!Take('{'))
            Fail("'{' expected");
        node.Children = Members();
        return node;
    }

    std::vector<ResourceNode> Members()
    {
        std::vector<ResourceNode> members;
        // At the end of the text Take finds nothing and Member raises, so a missing brace cannot
        // loop forever.
        while (!Take('}'))
            members.push_back(Member());
        return members;
    }

    ResourceNode Value()
    {
        ResourceNode node;
        if (Take('{'))
            node.Children = Members();
        else if (Take('['))
        {
            node.Kind = NodeKind::List;
            // The comma is optional: "[a b]" reads like "[a, b]", and one before the bracket does
            // no harm.
            for (; !Take(']'); Take(','))
                node.Children.push_back(Value());
        }
        else if (Take('"'))
        {
            node.Kind = NodeKind::String;
            node.Text = RestOfString();
        }
        else if (Peek() == '-' || IsDigit(Peek()))
        {
            node.Kind = NodeKind::Integer;
            node.Number = Integer();
        }
        else
        {
            node.Kind = NodeKind::Ident;
            node.Text = Word();
        }
        return node;
    }

    int Integer()
    {
        const std::string sign = Take('-') ? "-" : "";
        const std::string digits = Word();
        // from_chars knows no "0x", so the prefix is cut and the sign put back in front: "-0x10"
        // becomes "-10" in base 16, which is -16.
        return digits.starts_with("0x") ? Number(sign + digits.substr(2), 16) : Number(sign + digits, 10);
    }

    int Number(std::string_view digits, int base) const
    {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        // The second test refuses leftovers such as the x of "12x"; the first also catches a value
        // too large for an int.
        if (error != std::errc{} || end != digits.data() + digits.size())
            Fail("a number expected");
        return value;
    }

    std::string RestOfString()
    {
        std::string text;
        for (char c = Next(); c != '"'; c = Next())
            text += c == '\\' ? Escaped() : c;
        return text;
    }

    char Escaped()
    {
        const char c = Next();
        // The braces guarantee that the two calls run from left to right, so the high digit comes
        // first.
        return c == 'x' ? static_cast<char>(Number(std::string{Next(), Next()}, 16)) : c;
    }

    char Next()
    {
        if (FAt == FText.size() || FText[FAt] == '\n')
            Fail("the text has no closing quote");
        return FText[FAt++];
    }

    std::string Word()
    {
        if (!IsNameCharacter(Peek()))
            Fail("a name or a value expected");
        const size_t start = FAt;
        while (FAt < FText.size() && IsNameCharacter(FText[FAt]))
            ++FAt;
        return std::string{FText.substr(start, FAt - start)};
    }

    // The next character that is neither blank nor comment; zero at the end.
    char Peek()
    {
        // A comment on the last line leaves FAt at npos; the min brings that back to the size,
        // which ends the loop.
        while ((FAt = std::min(FText.find_first_not_of(" \t\r\n", FAt), FText.size())) < FText.size())
        {
            if (FText[FAt] != '#')
                return FText[FAt];
            FAt = FText.find('\n', FAt);
        }
        return '\0';
    }

    bool Take(char wanted)
    {
        const bool there = Peek() == wanted;
        FAt += there ? 1 : 0;
        return there;
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        const auto line = 1 + std::ranges::count(FText.substr(0, FAt), '\n');
        throw EReadError{"Error in line " + std::to_string(line) + " of a form resource" +
                         (FProperty.empty() ? "" : ", at or after " + FProperty) + ": " + problem};
    }

    std::string_view FText;
    size_t FAt = 0;
    std::string FProperty;
};
}

ResourceNode ParseResource(std::string_view text)
{
    return Parser{text}.Resource();
}
}

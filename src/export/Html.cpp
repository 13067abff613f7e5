#include "export/Html.h"

#include "base/Unicode.h"

namespace porvane
{
namespace
{
constexpr char PageStart[] = "<!DOCTYPE html>\r\n"
                             "<html lang=\"en\">\r\n"
                             "<head>\r\n"
                             "<meta charset=\"utf-8\">\r\n"
                             "<title>Exported table</title>\r\n"
                             "<style>\r\n"
                             "table { border-collapse: collapse; font-family: sans-serif }\r\n"
                             "th, td { border: 1px solid gray; padding: 2px 8px }\r\n"
                             "th, td { text-align: left; white-space: pre }\r\n"
                             "th { background: #eee }\r\n"
                             "</style>\r\n"
                             "</head>\r\n"
                             "<body>\r\n"
                             "<table>\r\n";
constexpr char PageEnd[] = "</table>\r\n</body>\r\n</html>\r\n";

std::wstring Escaped(wchar_t c)
{
    switch (c)
    {
    case L'&':
        return L"&amp;";
    case L'<':
        return L"&lt;";
    case L'>':
        return L"&gt;";
    case L'"':
        return L"&quot;";
    default:
        // A page may hold no control characters, not even by number.
        return {c < 0x20 || (c >= 0x7F && c <= 0x9F) ? L' ' : c};
    }
}

std::string Element(const std::string& tag, const Cell& cell)
{
    std::wstring text;
    for (const wchar_t c : ToWide(cell.Text))
        text += Escaped(c);
    const char* const style =
        ByAlignment(cell.Alignment, "", " style=\"text-align: right\"", " style=\"text-align: center\"");
    return "<" + tag + style + ">" + FromWide(text, CP_UTF8) + "</" + tag + ">";
}
}

std::string AsHtml(const CellTable& table)
{
    std::string page = PageStart;
    for (const CellRow& row : table)
    {
        page += "<tr>";
        for (const Cell& cell : row)
            page += Element(&row == &table.front() ? "th" : "td", cell);
        page += "</tr>\r\n";
    }
    return page + PageEnd;
}
}

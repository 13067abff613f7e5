#include "ui/files/DirectoryListBox.h"

#include "base/Paths.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
namespace
{
// Drawn on a grid of 16 by 16, so that the picture grows with the item.
void DrawFolder(HDC dc, POINT corner, int size, bool open)
{
    const auto polygon = [&](std::vector<POINT> points, COLORREF color) {
        for (POINT& point : points)
            point = {corner.x + MulDiv(point.x, size, 16), corner.y + MulDiv(point.y, size, 16)};
        const Brush brush{CreateSolidBrush(color)};
        const Selected fill{dc, brush};
        Polygon(dc, points.data(), static_cast<int>(points.size()));
    };
    constexpr COLORREF outside = RGB(255, 226, 120);
    constexpr COLORREF inside = RGB(226, 182, 66);
    const Pen pen{CreatePen(PS_SOLID, 1, RGB(128, 96, 0))};
    const Selected outline{dc, pen};
    polygon({{0, 3}, {1, 2}, {5, 2}, {7, 4}, {13, 4}, {13, 13}, {0, 13}}, open ? inside : outside);
    if (open)
        polygon({{3, 7}, {16, 7}, {13, 13}, {0, 13}}, outside);
}
}

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TListBox{owner}, FDirectory{CurrentDir()} {}

void TDirectoryListBox::SetDirectory(const std::string& directory)
{
    if (directory.empty())
        return;
    ChDir(directory);
    const std::string previous = std::exchange(FDirectory, CurrentDir());
    if (HandleAllocated())
        ReadDirectory();
    Raise(FTellDriveBox);
    if (FDirectory != previous)
        Raise(OnChange, this);
}

void TDirectoryListBox::Publish(TFiler& filer)
{
    TListBox::Publish(filer);
    filer.Reference("FileList", FileList.Get(), [this](TFileListBox* list) { FileList = list; });
    filer.Event("OnChange", OnChange);
}

void TDirectoryListBox::CreateParams(TCreateParams& params) const
{
    TListBox::CreateParams(params);
    params.Style |= LBS_OWNERDRAWFIXED;
}

// The disk is not read for a list that is never shown.
void TDirectoryListBox::WindowCreated()
{
    TListBox::WindowCreated();
    ReadDirectory();
}

void TDirectoryListBox::ReadDirectory()
{
    std::vector<std::string> items = PathSteps(FDirectory);
    FDepth = std::ssize(items) - 1;
    std::ranges::move(DirectoriesIn(FDirectory), std::back_inserter(items));
    SetItems(std::move(items));
    SetItemIndex(FDepth);
    // Deep down, the room goes to the directories that can be chosen next rather than to the way there.
    constexpr int parentsInView = 2;
    Send(LB_SETTOPINDEX, std::max(0, FDepth - parentsInView));
    if (FileList)
        FileList->SetDirectory(FDirectory);
}

void TDirectoryListBox::OpenSelected()
{
    const int selected = ItemIndex();
    if (selected < 0)
        return;
    std::string path;
    for (int step = 0; step < std::min(selected, FDepth + 1); ++step)
        path = JoinPath(path, Items()[step]);
    SetDirectory(JoinPath(path, Items()[selected]));
}

// Enter opens the selected directory; on the one that is open already it goes to the default button.
void TDirectoryListBox::WndProc(TMessage& message)
{
    const bool opens = (message.Msg == WM_GETDLGCODE || message.Msg == WM_KEYDOWN) && message.WParam == VK_RETURN &&
                       ItemIndex() != FDepth;
    if (!opens)
        TListBox::WndProc(message);
    else if (message.Msg == WM_GETDLGCODE)
        message.Result = DLGC_WANTMESSAGE;
    else
        OpenSelected();
}

void TDirectoryListBox::Notified(WORD code)
{
    if (code == LBN_DBLCLK)
        OpenSelected();
}

void TDirectoryListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const auto index = static_cast<int>(item.itemID);
    if (index < 0 || index >= std::ssize(Items()))
        return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    Fill(item.hDC, item.rcItem, selected ? clHighlight : Color);

    const int size = HeightOf(item.rcItem);
    RECT text = item.rcItem;
    text.left += 2 + std::min(index, FDepth + 1) * size / 2;
    DrawFolder(item.hDC, {text.left, text.top}, size, index <= FDepth);
    text.left += size + size / 4;
    {
        const auto color = TransparentText(item.hDC, selected ? clHighlightText : Font().Color);
        Draw(item.hDC, Items()[index], text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if ((item.itemState & ODS_FOCUS) != 0)
        DrawFocusRect(item.hDC, &item.rcItem);
}
}

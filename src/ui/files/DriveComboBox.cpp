#include "ui/files/DriveComboBox.h"

#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

namespace porvane
{
namespace
{
std::vector<std::string> DriveTexts()
{
    std::vector<std::string> texts;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if ((drives >> (letter - 'A') & 1) != 0)
            texts.push_back({letter, ':'});
    return texts;
}
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list)
{
    FDirList = list;
    list->FTellDriveBox = [box = Watched{this}] {
        if (box)
            box->FollowList();
    };
    FollowList();
}

void TDriveComboBox::Publish(TFiler& filer)
{
    TComboBox::Publish(filer);
    filer.Reference("DirList", FDirList.Get(), [this](TDirectoryListBox* list) { SetDirList(list); });
}

void TDriveComboBox::WindowCreated()
{
    TComboBox::WindowCreated();
    SetItems(DriveTexts());
    FollowList();
}

// A box that is closed without a choice would go on showing the drive that was last highlighted.
void TDriveComboBox::Notified(WORD code)
{
    if (code == CBN_SELENDCANCEL)
        FollowList();
    TComboBox::Notified(code);
}

void TDriveComboBox::Change()
{
    const std::string drive = SelectedText();
    if (FDirList && !drive.empty())
    {
        // When the drive cannot be entered, the box goes back to where the list still is.
        const ScopeExit follow{[this] { FollowList(); }};
        const std::string& last = FLastDirectories.at(drive[0] - 'A');
        FDirList->SetDirectory(!last.empty() && DirectoryExists(last) ? last : drive);
    }
    TComboBox::Change();
}

void TDriveComboBox::FollowList()
{
    if (!FDirList)
        return;
    const char letter = AnsiUpperCase(FDirList->Directory())[0];
    if (letter >= 'A' && letter <= 'Z')
        FLastDirectories.at(letter - 'A') = FDirList->Directory();
    const auto item = std::ranges::find_if(Items(), [=](const std::string& text) { return text[0] == letter; });
    SetItemIndex(item - Items().begin());
}
}

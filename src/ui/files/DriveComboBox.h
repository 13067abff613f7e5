// The machine's drives. Choosing one moves a directory list there, and the box follows wherever the list goes.
#pragma once

#include "ui/controls/ComboBox.h"
#include "ui/files/DirectoryListBox.h"

#include <array>

namespace porvane
{
class TDriveComboBox : public TComboBox
{
public:
    using TComboBox::TComboBox;

    void SetDirList(TDirectoryListBox* list);
    void Publish(TFiler& filer) override;

protected:
    void WindowCreated() override;
    void Notified(WORD code) override;
    void Change() override;

private:
    void FollowList();

    Watched<TDirectoryListBox> FDirList;
    // Where the list last was on each drive; Windows keeps one current directory only.
    std::array<std::string, 26> FLastDirectories;
};
}

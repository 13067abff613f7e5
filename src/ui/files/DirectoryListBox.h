// The way down to a directory and the directories in it, as an indented tree. It moves the process's current
// directory along.
#pragma once

#include "ui/files/FileListBox.h"

namespace porvane
{
class TDirectoryListBox : public TListBox
{
public:
    // Starts at the current directory.
    explicit TDirectoryListBox(TComponent* owner);

    const std::string& Directory() const { return FDirectory; }
    // An empty text changes nothing; a directory that cannot be entered raises EInOutError and changes nothing.
    void SetDirectory(const std::string& directory);

    void Publish(TFiler& filer) override;

    Watched<TFileListBox> FileList;
    // Raised when the list has moved to another directory.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WndProc(TMessage& message) override;
    void Notified(WORD code) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    friend class TDriveComboBox;

    void ReadDirectory();
    void OpenSelected();

    std::string FDirectory;
    // The index of the list's own directory; the items before it are its parents, those after it its children.
    int FDepth = 0;
    std::function<void()> FTellDriveBox;
};
}

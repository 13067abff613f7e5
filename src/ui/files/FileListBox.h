// The files of a directory that match a mask.
#pragma once

#include "base/Filer.h"
#include "ui/controls/ListBox.h"
#include "ui/files/FileNames.h"

namespace porvane
{
class TFileListBox : public TListBox
{
public:
    using TListBox::TListBox;

    void SetDirectory(const std::string& directory) { SetItems(FilesIn(directory, Mask)); }

    void Publish(TFiler& filer) override
    {
        TListBox::Publish(filer);
        filer.Field("Mask", Mask);
    }

    std::string Mask = "*";
};
}

#include "ui/files/SaveDialog.h"

#include "base/Filer.h"
#include "base/FloatingPointGuard.h"
#include "base/Paths.h"
#include "base/ScopeExit.h"
#include "ui/Modality.h"

#include <commdlg.h>

#include <array>

namespace porvane
{
ValueNames NamesOf(TOpenOption)
{
    return {"ofOverwritePrompt", "ofHideReadOnly"};
}

bool TSaveDialog::Execute()
{
    std::string filter = Filter + "|";
    std::ranges::replace(filter, '|', '\0');
    const std::string initialDir = ExpandFileName(InitialDir);
    std::array<char, MAX_PATH> fileName{};
    FileName.copy(fileName.data(), fileName.size() - 1);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrTitle = Title.c_str();
    dialog.lpstrDefExt = DefaultExt.c_str();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = FilterIndex;
    dialog.lpstrInitialDir = initialDir.c_str();
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = fileName.size();
    dialog.Flags = OFN_NOCHANGEDIR | (Options.Has(ofOverwritePrompt) ? OFN_OVERWRITEPROMPT : 0) |
                   (Options.Has(ofHideReadOnly) ? OFN_HIDEREADONLY : 0);

    // The dialog loads shell extensions, which neither expect nor respect the host's floating-point settings, and not
    // every Windows honours OFN_NOCHANGEDIR.
    const FloatingPointGuard floatingPoint;
    const ScopeExit stay{[current = CurrentDir()] { SetCurrentDirectoryA(current.c_str()); }};
    const SystemDialogScope modal;
    dialog.hwndOwner = modal.Owner();
    if (!GetSaveFileNameA(&dialog))
    {
        if (const DWORD error = CommDlgExtendedError())
            throw Exception{"The save dialog failed with error " + std::to_string(error)};
        return false;
    }
    FileName = fileName.data();
    FilterIndex = static_cast<int>(dialog.nFilterIndex);
    return true;
}

void TSaveDialog::Publish(TFiler& filer)
{
    filer.Field("Title", Title);
    filer.Field("DefaultExt", DefaultExt);
    filer.Field("Filter", Filter);
    filer.Field("Options", Options);
}
}

// Windows' own dialog for naming a file to be written.
#pragma once

#include "base/Component.h"
#include "base/StoredValues.h"

namespace porvane
{
enum TOpenOption
{
    ofOverwritePrompt,
    ofHideReadOnly,
};

ValueNames NamesOf(TOpenOption);

class TSaveDialog : public TComponent
{
public:
    using TComponent::TComponent;

    // True when the user has chosen; FileName and FilterIndex then hold the choice. The current directory stays.
    bool Execute();
    void Publish(TFiler& filer) override;

    std::string Title;
    // Any value has Windows add an extension to a name without one: that of the chosen filter where it can tell.
    std::string DefaultExt;
    // Descriptions and masks in turn, with "|" between them.
    std::string Filter;
    // Counts from 1.
    int FilterIndex = 1;
    std::string InitialDir;
    std::string FileName;
    TSet<TOpenOption> Options;
};
}

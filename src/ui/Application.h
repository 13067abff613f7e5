// The library's own application object: it owns the forms, runs the message loop and takes every exception.
#pragma once

#include "base/Component.h"
#include "ui/graphics/Icon.h"

#include <exception>

namespace porvane
{
class TForm;

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

class TApplication : public TComponent
{
public:
    TApplication() : TComponent{nullptr} {}

    // Runs a step; what it raises goes to OnException, or without a handler to ShowException. False when it raised.
    template <class Step>
    bool Guard(TComponent* sender, const Step& step) noexcept
    {
        const Watched<TComponent> watched = sender;
        try
        {
            step();
            return true;
        }
        catch (...)
        {
            HandleException(watched);
            return false;
        }
    }

    // The oldest of the forms that the application owns; null when it owns none.
    TForm* MainForm() const;

    // The standard exception box.
    void ShowException(const std::exception& error) const;

    // Handles the thread's messages, the host's too, until done. False when a WM_QUIT came first; that is passed on.
    bool RunUntil(const std::function<bool()>& done);

    std::string Title;
    std::string HelpFile;
    TIcon Icon;
    TExceptionEvent OnException;

private:
    void HandleException(TObject* sender) const noexcept;
    void PassOnException(TObject* sender) const;
    bool TakenByForm(const MSG& message);
};

extern TApplication Application;
}

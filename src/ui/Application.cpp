#include "ui/Application.h"

#include "ui/Form.h"
#include "ui/Modality.h"

namespace porvane
{
namespace
{
void ShowExceptionBox(const char* text, const char* title)
{
    const SystemDialogScope modal;
    MessageBoxA(modal.Owner(), text, title, MB_OK | MB_ICONERROR);
}
}

TApplication Application;

void TApplication::HandleException(TObject* sender) const noexcept
{
    try
    {
        PassOnException(sender);
    }
    catch (const std::exception& handlerFailure)
    {
        ShowExceptionBox(handlerFailure.what(), "Error");
    }
    catch (...)
    {
        MessageBeep(MB_ICONERROR);
    }
}

void TApplication::PassOnException(TObject* sender) const
{
    try
    {
        throw;
    }
    catch (const EAbort&)
    {
        return;
    }
    catch (const std::exception& error)
    {
        if (OnException)
            OnException(sender, error);
        else
            ShowException(error);
    }
}

TForm* TApplication::MainForm() const
{
    for (TComponent* component : Components())
        if (auto* const form = dynamic_cast<TForm*>(component))
            return form;
    return nullptr;
}

void TApplication::ShowException(const std::exception& error) const
{
    ShowExceptionBox(error.what(), Title.empty() ? "Error" : Title.c_str());
}

bool TApplication::RunUntil(const std::function<bool()>& done)
{
    while (!done())
    {
        MSG message{};
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // Looking into the queue has delivered what other threads sent, and that may have settled the matter.
            if (done())
                break;
            WaitMessage();
        }
        else if (message.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        else if (!TakenByForm(message))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return true;
}

bool TApplication::TakenByForm(const MSG& message)
{
    TWinControl* const control = TWinControl::FromHandle(message.hwnd);
    TForm* const form = control != nullptr ? control->ParentForm() : nullptr;
    bool taken = true;
    Guard(form, [&] { taken = form != nullptr && form->TakeDialogKey(message); });
    return taken;
}
}

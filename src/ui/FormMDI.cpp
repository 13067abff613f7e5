// Forms as the frame and the children of a multiple-document window.
#include "base/Module.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace porvane
{
void TForm::CreateMDIClient()
{
    constexpr UINT firstChildId = 0xFF00;
    CLIENTCREATESTRUCT client{nullptr, firstChildId};
    // With all styles allowed, a child keeps its own border and stays hidden until it is shown.
    FClientHandle = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES, 0,
                                    0, ClientWidth(), ClientHeight(), Handle(), nullptr, ThisModule(), &client);
}

HWND TForm::ParentWindow()
{
    if (FormStyle != fsMDIChild)
        return nullptr;
    TForm* const frame = Application.MainForm();
    if (frame == nullptr || frame->FormStyle != fsMDIForm)
        throw EInvalidOperation{"The MDI child '" + Name + "' needs an MDI frame as the main form"};
    frame->Handle();
    return frame->FClientHandle;
}

TForm* TForm::ActiveMDIChild() const
{
    if (FClientHandle == nullptr)
        return nullptr;
    return dynamic_cast<TForm*>(FromHandle(reinterpret_cast<HWND>(SendMessageA(FClientHandle, WM_MDIGETACTIVE, 0, 0))));
}

void TForm::DefaultHandler(TMessage& message)
{
    if (HandleAllocated() && FormStyle == fsMDIForm)
        message.Result = DefFrameProcA(Handle(), FClientHandle, message.Msg, message.WParam, message.LParam);
    else if (HandleAllocated() && FormStyle == fsMDIChild)
        message.Result = DefMDIChildProcA(Handle(), message.Msg, message.WParam, message.LParam);
    else
        TCustomControl::DefaultHandler(message);
}
}

#include "standin/StandInExcel.h"

#include "base/Exceptions.h"

#include <ole2.h>

#include <algorithm>
#include <functional>
#include <future>

namespace porvane::test
{
namespace
{
constexpr CLSID StandInId{0x6f0b5c1e, 0x3d52, 0x4a77, {0x9b, 0x1c, 0x52, 0x0e, 0x7a, 0x44, 0xd3, 0x19}};

HRESULT WINAPI StandInIdFor(LPCOLESTR programId, CLSID* id)
{
    *id = StandInId;
    return std::wstring_view{programId} == L"Excel.Application" ? S_OK : CO_E_CLASSSTRING;
}

template <class Interface>
class ComObject : public Interface
{
public:
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == __uuidof(Interface) ? this : nullptr;
        return *object != nullptr ? (AddRef(), S_OK) : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&FReferences); }

    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&FReferences);
        if (left == 0)
            delete this;
        return left;
    }

private:
    LONG FReferences = 1;
};

// The arguments are in the order in which they are written. The name of a property's setter ends in "=".
using Arguments = std::vector<VARIANT>;
using Members = std::map<std::wstring, std::function<void(const Arguments&, VARIANT& result)>>;

class Object : public ComObject<IDispatch>
{
public:
    Object(ExcelState& state, Members members) : FState{state}, FMembers{std::move(members)}
    {
        InterlockedIncrement(&FState.LiveObjects);
    }

    ~Object() override { InterlockedDecrement(&FState.LiveObjects); }

    STDMETHODIMP GetTypeInfoCount(UINT* /*count*/) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID /*null*/, LPOLESTR* names, UINT /*count*/, LCID /*locale*/, DISPID* id) override
    {
        *id = std::ssize(FNames);
        FNames.emplace_back(*names);
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID /*null*/, LCID /*locale*/, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* fault, UINT* /*badArgument*/) override
    {
        if (FNames.at(id) == FState.FailingMember)
        {
            *fault = {};
            fault->scode = E_FAIL;
            fault->bstrDescription = SysAllocString(L"Out of order");
            return DISP_E_EXCEPTION;
        }
        const bool sets = kind == DISPATCH_PROPERTYPUT && parameters->cNamedArgs == 1 &&
                          parameters->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        const auto member = FMembers.find(FNames.at(id) + (sets ? L"=" : L""));
        if (member == FMembers.end())
            return DISP_E_MEMBERNOTFOUND;
        Arguments arguments(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
        std::ranges::reverse(arguments);
        member->second(arguments, *result);
        return S_OK;
    }

private:
    ExcelState& FState;
    Members FMembers;
    std::vector<std::wstring> FNames;
};

// The class object, and the one Excel behind it.
class Server : public ComObject<IClassFactory>
{
public:
    explicit Server(ExcelState& state) : FState{state} {}

    STDMETHODIMP LockServer(BOOL /*lock*/) override { return S_OK; }

    STDMETHODIMP CreateInstance(IUnknown* /*outer*/, REFIID id, void** object) override
    {
        FAlerts = true;
        FUnsaved = FTextFormat = false;
        auto* const application = new Object{FState, Application()};
        const HRESULT result = application->QueryInterface(id, object);
        application->Release();
        return result;
    }

private:
    void Answer(VARIANT& result, Members members)
    {
        result.vt = VT_DISPATCH;
        result.pdispVal = new Object{FState, std::move(members)};
    }

    Members::mapped_type Gives(const Members& members)
    {
        return [this, members](auto&, VARIANT& result) { Answer(result, members); };
    }

    Members Application()
    {
        const auto version = [this](auto&, VARIANT& result) {
            result.vt = VT_BSTR;
            result.bstrVal = SysAllocString(FState.Version.c_str());
        };
        const auto add = [this](auto&, VARIANT& result) {
            FUnsaved = true;
            Answer(result, Workbook());
        };
        const auto quit = [this](auto&, auto&) {
            FState.Questions += FAlerts && FUnsaved ? 1 : 0;
            ++FState.Quits;
        };
        return {{L"DisplayAlerts=", [this](auto& given, auto&) { FAlerts = given.at(0).boolVal != VARIANT_FALSE; }},
                {L"Version", version},
                {L"Workbooks", Gives({{L"Add", add}})},
                {L"Quit", quit}};
    }

    Members Workbook()
    {
        const auto saveAs = [this](const Arguments& given, auto&) {
            FState.SavedFile = given.at(0).bstrVal;
            FState.SavedFormat = given.at(1).lVal;
            FState.SavedCells = FCells;
            FUnsaved = false;
        };
        const auto resize = [this](const Arguments& given, VARIANT& result) {
            Answer(result, Range({1, 1, given.at(1).lVal, given.at(0).lVal}));
        };
        const Members sheet{{L"Range", Gives({{L"Resize", resize}})}};
        return {
            {L"Worksheets", Gives({{L"Item", Gives(sheet)}})}, {L"SaveAs", saveAs}, {L"Close", [](auto&, auto&) {}}};
    }

    // The last row and column are included.
    Members Range(RECT cells)
    {
        const auto align = [this, cells](const Arguments& given, auto&) {
            for (int row = cells.top; row <= cells.bottom; ++row)
                for (int column = cells.left; column <= cells.right; ++column)
                    FState.Alignments[{row, column}] = given.at(0).lVal;
        };
        const auto item = [this](const Arguments& given, VARIANT& result) {
            Answer(result, Range({given.at(1).lVal, given.at(0).lVal, given.at(1).lVal, given.at(0).lVal}));
        };
        const auto format = [this](auto& given, auto&) { FTextFormat = std::wstring{given.at(0).bstrVal} == L"@"; };
        return {{L"NumberFormat=", format},
                {L"HorizontalAlignment=", align},
                {L"Item", item},
                {L"Value=", [this, cells](auto& given, auto&) { Enter(given.at(0).parray, cells); }},
                {L"Columns", Gives({{L"AutoFit", [](auto&, auto&) {}}})}};
    }

    void Enter(SAFEARRAY* values, RECT cells)
    {
        FCells.assign(cells.bottom, {});
        for (LONG row = 1; row <= cells.bottom; ++row)
            for (LONG column = 1; column <= cells.right; ++column)
            {
                LONG at[] = {row, column};
                VARIANT value{};
                SafeArrayGetElement(values, at, &value);
                const bool isText = FTextFormat && value.vt == VT_BSTR;
                const std::wstring text =
                    isText ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"#not text";
                FCells[row - 1].push_back(text.substr(text.starts_with(L'\'') ? 1 : 0));
                VariantClear(&value);
            }
    }

    ExcelState& FState;
    std::vector<std::vector<std::wstring>> FCells;
    bool FAlerts = true;
    bool FUnsaved = false;
    bool FTextFormat = false;
};

void Serve(ExcelState& state, std::promise<HRESULT> started)
{
    CoInitialize(nullptr);
    auto* const server = new Server{state};
    DWORD registration = 0;
    const HRESULT result =
        CoRegisterClassObject(StandInId, server, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &registration);
    // Makes sure of a queue for the WM_QUIT.
    MSG message{};
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    started.set_value(result);
    while (SUCCEEDED(result) && GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    CoRevokeClassObject(registration);
    CoUninitialize();
    server->Release();
}
}

StandInExcel::StandInExcel(HMODULE client) : FProgramId{client, "CLSIDFromProgID", StandInIdFor}
{
    std::promise<HRESULT> started;
    std::future<HRESULT> result = started.get_future();
    FThread = std::thread{[this, promise = std::move(started)]() mutable {
        FThreadId = GetCurrentThreadId();
        Serve(*this, std::move(promise));
    }};
    if (const HRESULT error = result.get(); FAILED(error))
    {
        FThread.join();
        throw Exception{"The stand-in for Excel does not start: " + SysErrorMessage(error)};
    }
}

StandInExcel::~StandInExcel()
{
    PostThreadMessageA(FThreadId, WM_QUIT, 0, 0);
    FThread.join();
}
}

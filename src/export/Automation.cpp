/*
 * Drives an automation server through late binding: Invoke looks up a member's id by its name and
 * then calls it. Call and Set only prepare the parameters, which are lent to the server, while the
 * answer belongs to the Variant returned. StartServer supplies the first object, and COM must be
 * usable on the thread before that.
 */
#include "export/Automation.h"

#include "base/Handles.h"
#include "base/Text.h"
#include "base/Unicode.h"
#include "export/Cells.h"

namespace porvane
{
namespace
{
// An English Excel refuses calls in the user's locale unless it has that language too.
constexpr LCID English = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

using ServerText = Owned<BSTR, SysFreeString>;

std::string TextOf(BSTR text)
{
    // SysStringLen gives 0 for a null BSTR, so a null text becomes an empty string.
    return FromWide({text, SysStringLen(text)});
}

void Check(HRESULT result)
{
    if (FAILED(result))
        throw EExportError{SysErrorMessage(result)};
}

// In the server's own words, where it has any.
std::string Reason(HRESULT result, EXCEPINFO& fault)
{
    if (result != DISP_E_EXCEPTION)
        return SysErrorMessage(result);
    // A server may put off filling in the texts until asked, so this must come before they are
    // read.
    if (fault.pfnDeferredFillIn != nullptr)
        fault.pfnDeferredFillIn(&fault);
    // The caller owns all three strings; the two that are not used are held just to free them.
    const ServerText source{fault.bstrSource};
    const ServerText helpFile{fault.bstrHelpFile};
    const ServerText description{fault.bstrDescription};
    const std::string words = Trim(TextOf(description));
    return words.empty() ? SysErrorMessage(FAILED(fault.scode) ? fault.scode : result) : words;
}
}

Variant::Variant(int number)
{
    FValue.vt = VT_I4;
    FValue.lVal = number;
}

Variant::Variant(bool flag)
{
    FValue.vt = VT_BOOL;
    FValue.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(const std::string& text)
{
    const std::wstring wide = ToWide(text);
    FValue.vt = VT_BSTR;
    FValue.bstrVal = SysAllocStringLen(wide.data(), wide.size());
    Check(FValue.bstrVal != nullptr ? S_OK : E_OUTOFMEMORY);
}

Variant::Variant(const Variant& other)
{
    // Strings and arrays are duplicated and an object gains a reference, so each Variant can clear
    // its own value.
    Check(VariantCopy(&FValue, const_cast<VARIANT*>(&other.FValue)));
}

Variant Variant::StartServer(const wchar_t* programId)
{
    Variant server;
    CLSID id{};
    // The type is set only on success; otherwise the Variant stays empty and IsObject is false.
    if (SUCCEEDED(CLSIDFromProgID(programId, &id)) &&
        SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(&server.FValue.pdispVal))))
        server.FValue.vt = VT_DISPATCH;
    return server;
}

Variant Variant::Matrix(size_t rows, size_t columns)
{
    SAFEARRAYBOUND bounds[] = {{rows, 1}, {columns, 1}};
    Variant matrix;
    matrix.FValue.parray = SafeArrayCreate(VT_VARIANT, std::size(bounds), bounds);
    Check(matrix.FValue.parray != nullptr ? S_OK : E_OUTOFMEMORY);
    matrix.FValue.vt = VT_ARRAY | VT_VARIANT;
    return matrix;
}

std::string Variant::Text() const
{
    return FValue.vt == VT_BSTR ? TextOf(FValue.bstrVal) : "";
}

void Variant::SetElement(int row, int column, Variant value)
{
    LONG at[] = {row, column};
    // The array stores its own copy, so the parameter still frees its value afterwards.
    Check(SafeArrayPutElement(FValue.parray, at, &value.FValue));
}

Variant Variant::Call(const char* member, const std::vector<Variant>& arguments) const
{
    // The server takes them last first, and only borrows them.
    std::vector<VARIANT> borrowed;
    // A plain VARIANT has no destructor, so these shallow copies free nothing. Arguments 1, 2 end
    // up as 2, 1.
    for (const Variant& argument : arguments)
        borrowed.insert(borrowed.begin(), argument.FValue);
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {borrowed.data(), nullptr, borrowed.size(), 0});
}

void Variant::Set(const char* property, const Variant& value) const
{
    VARIANT borrowed = value.FValue;
    // A property's new value must be passed as a named argument with this id.
    DISPID role = DISPID_PROPERTYPUT;
    Invoke(property, DISPATCH_PROPERTYPUT, {&borrowed, &role, 1, 1});
}

Variant Variant::Invoke(const char* member, WORD kind, DISPPARAMS parameters) const
{
    std::wstring name = ToWide(member);
    wchar_t* names = name.data();
    DISPID id = 0;
    Variant answer;
    EXCEPINFO fault{};
    // Calling a member on a Variant without an object, such as a server that did not start, raises
    // an error instead of following a null pointer.
    HRESULT result = IsObject() ? FValue.pdispVal->GetIDsOfNames(IID_NULL, &names, 1, English, &id) : E_NOINTERFACE;
    if (SUCCEEDED(result))
        result = FValue.pdispVal->Invoke(id, IID_NULL, English, kind, &parameters, &answer.FValue, &fault, nullptr);
    if (FAILED(result))
        throw EExportError{"OLE call \"" + std::string{member} + "\" failed: " + Reason(result, fault)};
    return answer;
}
}

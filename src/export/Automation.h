// Calls to an automation server by the names of its members, so that no version's type library is needed.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>
#include <vector>

namespace porvane
{
// COM is usable on this thread for the length of a scope. An apartment that the host has entered serves as it is.
class ComScope
{
public:
    ComScope() : FEntered{SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))} {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    ~ComScope()
    {
        if (FEntered)
            CoUninitialize();
    }

private:
    bool FEntered;
};

// A value that goes to a server or comes from it; it may be one of the server's objects. Failures raise EExportError.
class Variant
{
public:
    Variant() = default;
    Variant(int number);
    Variant(bool flag);
    Variant(const std::string& text);
    Variant(const char* text) : Variant{std::string{text}} {}
    Variant(const Variant& other);
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&FValue); }

    // Holds no object when the server is not installed or does not start.
    static Variant StartServer(const wchar_t* programId);
    // An array of two dimensions that count from 1, still without values.
    static Variant Matrix(size_t rows, size_t columns);

    bool IsObject() const { return FValue.vt == VT_DISPATCH && FValue.pdispVal != nullptr; }
    // Empty when it is no text.
    std::string Text() const;
    void SetElement(int row, int column, Variant value);

    // Reads a property or calls a method.
    Variant Call(const char* member, const std::vector<Variant>& arguments = {}) const;
    void Set(const char* property, const Variant& value) const;

private:
    Variant Invoke(const char* member, WORD kind, DISPPARAMS parameters) const;

    VARIANT FValue{};
};
}

// A fixture for the class library and the components: forms on a UI thread that runs the library's message loop.
#pragma once

#include "support/Input.h"
#include "support/Screen.h"
#include "support/UiThread.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <gmock/gmock.h>

namespace porvane::test
{
class FormTest : public testing::Test
{
protected:
    FormTest()
    {
        Application.OnException = [this](TObject*, const std::exception& error) { errors.emplace_back(error.what()); };
    }

    ~FormTest() override
    {
        FreeForms();
        EXPECT_THAT(errors, testing::IsEmpty()) << "exceptions that the test did not expect";
        Application.OnException = nullptr;
    }

    void FreeForms()
    {
        ui.Run([] {
            while (!Application.Components().empty())
                delete Application.Components().back();
        });
    }

    // On the UI thread.
    template <class T>
    static T* Add(TWinControl& parent, const RECT& bounds)
    {
        T* const control = Create<T>(*parent.ParentForm());
        control->SetBoundsRect(bounds);
        control->SetParent(&parent);
        return control;
    }

    // The messages of the exceptions that have reached the application since the last call.
    std::vector<std::string> TakeErrors()
    {
        return ui.Run([this] { return std::exchange(errors, {}); });
    }

    std::vector<std::string> errors;
    UiThread ui{[](const std::function<bool()>& done) {
        while (!Application.RunUntil(done))
        {
            MSG quit{};
            PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        }
    }};
};
}

// The single measurements. Times are in milliseconds.
#pragma once

#include "library/Library.h"

namespace porvane::bench
{
struct Opening
{
    // From the call until the dialog is painted and waits for the user.
    double Time;
    // What the process has committed by then, beyond what it had before the call.
    double Megabytes;
    size_t Controls;
};

struct Administration
{
    double Save;
    double TextExport;
};

Opening OpenLogin(const sample::Library& library, const std::string& user);

// The same for a plain window of the login dialog's size with this many buttons.
double OpenBareWindow(size_t controls);

// The table's first row must be ADMIN with the password "a".
Administration Administer(const sample::Library& library, const std::string& exportFile);
}

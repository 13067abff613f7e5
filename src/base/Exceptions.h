// The exceptions that every layer shares.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace porvane
{
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Abandons the running action without a message.
class EAbort : public Exception
{
public:
    EAbort() : Exception{"Operation aborted"} {}
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

class ERangeError : public Exception
{
public:
    ERangeError() : Exception{"Range check error"} {}
};

// A file or directory operation failed with this Windows error code.
class EInOutError : public Exception
{
public:
    explicit EInOutError(DWORD errorCode);

    DWORD ErrorCode;
};

// Windows' own words for an error code, without a line break at the end.
std::string SysErrorMessage(DWORD errorCode);
}

// The failures of data sets and of the files behind them.
#pragma once

#include "base/Exceptions.h"

namespace porvane
{
class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
};

// A table cannot be found, read or written.
class EDBEngineError : public EDatabaseError
{
public:
    EDBEngineError(const std::string& table, const std::string& cause)
        : EDatabaseError{"Table '" + table + "': " + cause}
    {
    }
};

// The code below the data sets raises the bare cause; this adds which table it was working on.
template <class Operation>
auto OnTable(const std::string& table, Operation operation)
{
    try
    {
        return operation();
    }
    catch (const Exception& cause)
    {
        throw EDBEngineError{table, cause.what()};
    }
}
}

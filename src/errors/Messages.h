// The numbered messages that the library shows, and how a message's text becomes the lines of the error box.
#pragma once

#include <string>
#include <vector>

namespace porvane
{
// The five message tables, in the order of the error box's list.
enum TMessageSource : unsigned char
{
    MeldDev,
    MeldIni,
    MeldComm,
    MeldProg,
    MeldTemp,
};

namespace message
{
// In MeldIni.
inline constexpr auto ProductNotInstalled = "0009";

// In MeldProg.
inline constexpr auto ConfirmDeleteUser = "0014";
inline constexpr auto NotBelowBaseDirectory = "0058";
inline constexpr auto DirectoryUnusable = "0059";
inline constexpr auto DriveNotReady = "0062";
inline constexpr auto PasswordNotAccepted = "0200";
inline constexpr auto DirectoryTooLong = "0201";

// A table that has this row has a message for every number.
inline constexpr auto FallBack = "9999";
}

inline constexpr char LineSep = '$';

// An error code as a message number: 35 becomes "0035".
std::string MessageNumber(unsigned errorCode);

// Device messages get a header and a trailer by their number; one whose digits are no digits raises EConvertError.
std::vector<std::string> MessageLines(const std::string& table, const std::string& code, const std::string& text);
}

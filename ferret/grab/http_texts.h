// The texts the grab queue shows for the outcome of a transfer.
#pragma once

#include <string>

// Network errors are those of Windows Sockets; the client's own failures use codes above
// them, so one field tells every way a transfer can fail.
inline constexpr int kErrorWouldBlock = 10035;
inline constexpr int kErrorTimedOut = 10060;
inline constexpr int kErrorRefused = 10061;
inline constexpr int kErrorHostNotFound = 11001;
inline constexpr int kErrorTryAgain = 11002;
inline constexpr int kErrorHeaderTooLarge = 20001;  // the header overflowed its bounds
inline constexpr int kErrorNoAnswer = 20002;        // nothing arrived within the read time-out
inline constexpr int kErrorCannotWrite = 20003;     // the grab cache file could not be written
inline constexpr int kErrorTooManyRedirects = 20004;

// "Not found" for 404 and the other texts of the table, "Server returned error %d" for the
// rest.
std::string StatusText(int status);
// "Connection refused" for 10061 and the other texts of the table, "Network returned error
// %d" for the rest.
std::string NetworkErrorText(int error);

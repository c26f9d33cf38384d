/*
 * Maps HTTP status codes and network error codes to the short texts shown for an entry's outcome.
 * Any code not in the table is shown by its number.
 */
#include "grab/http_texts.h"

#include "framework/string_routines.h"

std::string StatusText(int status) {
  switch (status) {
    case 204:
      return "No content";
    case 304:
      return "Not changed";
    case 400:
      return "Bad request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not found";
    case 500:
      return "Internal server error";
    case 501:
      return "Not implemented";
    case 502:
      return "Bad gateway";
    case 503:
      return "Service unavailable";
    default:
      // For example, 418 reads "Server returned error 418".
      return FormatText("Server returned error %d", status);
  }
}

std::string NetworkErrorText(int error) {
  switch (error) {
    case kErrorTryAgain:
      return "DNS Server not available";
    case kErrorTimedOut:
      return "Connect timed out";
    case kErrorRefused:
      return "Connection refused";
    case kErrorHeaderTooLarge:
      return "Server sent too long a header";
    case kErrorNoAnswer:
      return "Server stopped answering";
    case kErrorCannotWrite:
      return "Unable to write to the grab cache";
    case kErrorTooManyRedirects:
      return "Too many redirections";
    // Codes without a case, kErrorHostNotFound among them, read for example "Network returned
    // error 11001".
    default:
      return FormatText("Network returned error %d", error);
  }
}

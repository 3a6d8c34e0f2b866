#pragma once
// The failure of a download: what went wrong (Status) and a message that
// says it in words. A server's error answer keeps its status code.
#include <string>

#include "platform/system/Exception.h"

namespace System::Net {

enum class WebExceptionStatus : int {
    // The address is not an absolute http or https address, or a redirect
    // led to another scheme.
    UnsupportedScheme = 0,
    NameResolutionFailure = 1,
    ConnectFailure = 2,
    // The connect time-out or the total time-out ran out.
    Timeout = 3,
    // The server answered with a status outside 200..299.
    ProtocolError = 4,
    // The body is larger than the size cap.
    MessageLengthLimitExceeded = 5,
    // The certificate check of an https address failed.
    TrustFailure = 6,
    // More redirects than allowed.
    TooManyRedirects = 7,
    UnknownError = 8,
};

class WebException : public System::InvalidOperationException {
public:
    WebException(std::string message, WebExceptionStatus status, int statusCode = 0)
        : InvalidOperationException(std::move(message)), status_(status), statusCode_(statusCode) {}
    WebExceptionStatus Status() const noexcept { return status_; }
    // The HTTP status code of a ProtocolError (404, 500, ...); 0 otherwise.
    int StatusCode() const noexcept { return statusCode_; }

private:
    WebExceptionStatus status_;
    int statusCode_;
};

}  // namespace System::Net

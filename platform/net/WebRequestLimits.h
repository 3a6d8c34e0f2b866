#pragma once
// The bounds of one download. Every download runs synchronously on the
// calling thread, so these bounds are what keeps a stalled or hostile server
// from holding the user-interface thread or filling the memory.
#include <cstddef>

namespace System::Net {

struct WebRequestLimits {
    // Time to establish the connection (name look-up and TLS included).
    int connectTimeoutMs = 10000;
    // Time for the whole transfer, connection included.
    int timeoutMs = 30000;
    // Largest body accepted; a larger one fails with
    // MessageLengthLimitExceeded as soon as it is known to be larger.
    std::size_t maxBodyBytes = std::size_t{32} << 20;
    // Redirects followed (each to the request's own scheme only).
    int maxRedirects = 3;

    friend bool operator==(const WebRequestLimits&, const WebRequestLimits&) = default;
};

}  // namespace System::Net

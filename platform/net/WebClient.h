#pragma once
// A small synchronous HTTP client: downloads the body of an http or https
// address into memory, within the bounds of WebRequestLimits.
//
//   - Only absolute http:// and https:// addresses are accepted; any other
//     scheme (file:, ftp:, data:, ...) is refused before anything is sent.
//   - Certificates and host names of https addresses are always checked.
//   - Redirects are followed up to maxRedirects, and only to the scheme of
//     the request (an http address never ends at https, ftp or file, an
//     https address never falls back to http).
//   - A status outside 200..299 is a ProtocolError; a body over the cap
//     fails as soon as it passes the cap (or at once when the server
//     announces its length).
//
// The defaults apply to every new client; an application changes them with
// SetDefaultLimits (safe from any thread) or gives a client its own limits.
// A client belongs to the thread that uses it; every download blocks that
// thread until it ends, fails or times out. Failures throw WebException.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/WebException.h"
#include "platform/net/WebRequestLimits.h"

namespace System::Net {

class WebClient {
public:
    // A client with the current default limits.
    WebClient();
    explicit WebClient(const WebRequestLimits& limits);

    const WebRequestLimits& GetLimits() const { return limits_; }
    void SetLimits(const WebRequestLimits& limits) { limits_ = limits; }

    static WebRequestLimits GetDefaultLimits();
    static void SetDefaultLimits(const WebRequestLimits& limits);

    // The body of the answer to a GET of address.
    std::vector<std::uint8_t> DownloadData(const std::string& address) const;

    // "http" or "https" (lower case) when address is an absolute address of
    // one of the two schemes (the scheme's case does not matter), else "".
    static std::string SupportedScheme(const std::string& address);

private:
    WebRequestLimits limits_;
};

}  // namespace System::Net

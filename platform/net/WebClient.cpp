/*
 * Runs a blocking GET through libcurl and gathers the answer in memory. DownloadData checks the
 * scheme, sets up a fresh easy handle and lets Append collect the body under a byte cap. A failed
 * transfer goes to Fail, which turns curl's code into a WebException; an HTTP error status is
 * judged only after a transfer that succeeded. The default limits are shared by the whole process
 * behind a mutex, and a client built without limits copies them once.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace System::Net {

namespace {

std::mutex& DefaultsMutex() {
    static std::mutex m;
    return m;
}

// Hands out an unguarded reference, so callers hold DefaultsMutex for as long as they use it.
WebRequestLimits& Defaults() {
    static WebRequestLimits limits;
    return limits;
}

// Downloads may start on several threads at once; call_once makes the others wait until the global
// set-up is done.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};

// Collects one transfer's bytes. overCap records that Append itself stopped the transfer, which
// curl's write error alone does not tell.
struct Body {
    std::vector<std::uint8_t> bytes;
    std::size_t cap = 0;
    bool overCap = false;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    // Compares with the room left, so no sum can overflow, and the min keeps the unsigned
    // subtraction from wrapping. With cap 10 and 8 bytes stored, a chunk of 2 fits and a chunk of
    // 3 is refused whole.
    if (n > body->cap - std::min(body->cap, body->bytes.size())) {
        body->overCap = true;
        return 0;  // aborts the transfer
    }
    body->bytes.insert(body->bytes.end(), data, data + n);
    return n;
}

// curl reads a time-out of 0 as its own default or as no limit, so 0 and negative values become 1
// ms.
long ClampMs(int ms) { return ms < 1 ? 1L : static_cast<long>(ms); }

// Loopback addresses never go through a proxy; the environment's own
// exceptions are kept.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    // Setting CURLOPT_NOPROXY replaces what curl would read from the environment, so that list is
    // appended here. The first non-empty variable wins, lower case before upper case; the two are
    // not merged.
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* v = std::getenv(name); v && *v) {
            list += ',';
            list += v;
            break;
        }
    }
    return list;
}

// Only the request's own scheme, for the first request and for redirects.
void RestrictProtocols(CURL* curl, const std::string& scheme) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
#else
    // SupportedScheme has let through only the two names, so anything but "https" is http here.
    const long mask = scheme == "https" ? CURLPROTO_HTTPS : CURLPROTO_HTTP;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, mask);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, mask);
#endif
}

[[noreturn]] void Fail(CURLcode code, const Body& body, const char* detail) {
    // The error buffer stays empty when curl has nothing specific to say; the generic text for the
    // code then stands in.
    const std::string why = *detail ? std::string(detail) : std::string(curl_easy_strerror(code));
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            throw WebException("The address leads to a scheme other than the request's: " + why,
                               WebExceptionStatus::UnsupportedScheme);
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw WebException("The remote name could not be resolved: " + why,
                               WebExceptionStatus::NameResolutionFailure);
        case CURLE_COULDNT_CONNECT:
            throw WebException("Unable to connect to the remote server: " + why, WebExceptionStatus::ConnectFailure);
        case CURLE_OPERATION_TIMEDOUT:
            throw WebException("The operation has timed out.", WebExceptionStatus::Timeout);
        // Reported by curl itself, for instance when the announced length is over the cap; a body
        // that outgrows it unannounced shows up as the write error below.
        case CURLE_FILESIZE_EXCEEDED:
            throw WebException("The response is larger than the size limit.",
                               WebExceptionStatus::MessageLengthLimitExceeded);
        case CURLE_WRITE_ERROR:
            if (body.overCap)
                throw WebException("The response is larger than the size limit.",
                                   WebExceptionStatus::MessageLengthLimitExceeded);
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            throw WebException("The remote certificate could not be trusted: " + why,
                               WebExceptionStatus::TrustFailure);
        case CURLE_TOO_MANY_REDIRECTS:
            throw WebException("Too many automatic redirections were attempted.",
                               WebExceptionStatus::TooManyRedirects);
        default:
            break;
    }
    throw WebException("The download failed: " + why, WebExceptionStatus::UnknownError);
}

}  // namespace

// Takes a copy, so a later SetDefaultLimits does not reach this client.
WebClient::WebClient() : limits_(GetDefaultLimits()) {}

WebClient::WebClient(const WebRequestLimits& limits) : limits_(limits) {}

WebRequestLimits WebClient::GetDefaultLimits() {
    std::lock_guard lock(DefaultsMutex());
    // The returned copy is made before the lock is released.
    return Defaults();
}

void WebClient::SetDefaultLimits(const WebRequestLimits& limits) {
    std::lock_guard lock(DefaultsMutex());
    Defaults() = limits;
}

std::string WebClient::SupportedScheme(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || address.compare(colon, 3, "://") != 0) return {};
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" ? scheme : std::string();
}

std::vector<std::uint8_t> WebClient::DownloadData(const std::string& address) const {
    const std::string scheme = SupportedScheme(address);
    if (scheme.empty())
        throw WebException("The address '" + address + "' is not an http or https address.",
                           WebExceptionStatus::UnsupportedScheme);
    EnsureCurl();
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) throw WebException("The download could not be started.", WebExceptionStatus::UnknownError);
    CURL* c = curl.get();

    // curl keeps plain pointers to body and error, so both must stay in place while the transfer
    // runs.
    Body body;
    body.cap = limits_.maxBodyBytes;
    char error[CURL_ERROR_SIZE] = {};
    const std::string noProxy = NoProxyList();

    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // Keeps curl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    RestrictProtocols(c, scheme);
    // With no redirects allowed, following is switched off, so a 302 comes back as the final
    // answer and ends as a ProtocolError. The max below matters because curl takes -1 as
    // unlimited.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, limits_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(std::max(limits_.maxRedirects, 0)));
    // Two separate checks: the first covers the certificate chain, the second that the certificate
    // names this host. Either one alone would accept a wrong server.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ClampMs(limits_.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ClampMs(limits_.timeoutMs));
    // curl_off_t is signed, so a huge cap is cut to LLONG_MAX rather than turning negative. A cap
    // of 0 means no limit to curl, which leaves Append to refuse the first byte.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(
                                                       limits_.maxBodyBytes, static_cast<std::size_t>(LLONG_MAX))));
    curl_easy_setopt(c, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "OrvaQiv");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);

    const CURLcode code = curl_easy_perform(c);
    // An HTTP error is still CURLE_OK, as curl is not told to fail on it; a 404 passes here and is
    // caught by the status test below. An error page over the cap fails here first, as a size
    // error.
    if (code != CURLE_OK) Fail(code, body, error);

    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw WebException("The remote server returned an error: (" + std::to_string(status) + ").",
                           WebExceptionStatus::ProtocolError, static_cast<int>(status));
    // A member of a local is not moved implicitly; without std::move the whole body would be
    // copied.
    return std::move(body.bytes);
}

}  // namespace System::Net

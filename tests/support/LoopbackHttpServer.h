#pragma once
// A tiny HTTP/1.1 server for the download tests, started in process on
// 127.0.0.1 (an ephemeral port) and never on any other address. It answers
// one connection at a time from a table of routes:
//   Respond   a status, extra header lines and a body (Content-Length set);
//   Stall     accepts the request and sends nothing until the client gives
//             up (or the stall bound passes);
//   Flood     a 200 without Content-Length that streams bytes until the
//             client closes or `floodBytes` are sent;
// and 404 for any other path. Its loop is bounded: it serves at most
// kMaxConnections connections, waits at most kLifetime in all, and stops by
// itself; the destructor stops it early and joins the thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Orva::Test {

class LoopbackHttpServer {
public:
    struct Route {
        enum class Kind { Respond, Stall, Flood } kind = Kind::Respond;
        int status = 200;
        std::string headers;  // extra header lines, each ending in "\r\n"
        std::vector<std::uint8_t> body;
        std::size_t floodBytes = 0;
    };

    static constexpr int kMaxConnections = 64;
    static constexpr std::chrono::seconds kLifetime{30};
    static constexpr std::chrono::seconds kStallBound{5};

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket");
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0) {
            ::close(listener_);
            throw std::runtime_error("bind");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Routes are added before Start.
    void Add(const std::string& path, Route route) { routes_[path] = std::move(route); }
    void Start() {
        thread_ = std::thread([this] { Loop(); });
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // How many requests reached a path.
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }

private:
    using Clock = std::chrono::steady_clock;

    void Loop() {
        const auto end = Clock::now() + kLifetime;
        for (int served = 0; served < kMaxConnections && !stop_ && Clock::now() < end;) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            ++served;
            Serve(fd);
            ::close(fd);
        }
    }

    // Reads up to the end of the request head (bounded in size and time).
    std::string ReadHead(int fd) {
        std::string head;
        const auto end = Clock::now() + std::chrono::seconds(2);
        char buffer[2048];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && Clock::now() < end && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
            // Not a request line (a TLS handshake, say): stop listening.
            if (!std::isalpha(static_cast<unsigned char>(head[0]))) break;
        }
        return head;
    }

    static bool SendAll(int fd, const void* data, std::size_t n) {
        const char* p = static_cast<const char*>(data);
        while (n > 0) {
            const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
            if (k <= 0) return false;
            p += k;
            n -= static_cast<std::size_t>(k);
        }
        return true;
    }

    void Serve(int fd) {
        const std::string head = ReadHead(fd);
        const std::size_t sp1 = head.find(' ');
        const std::size_t sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
        if (sp2 == std::string::npos) return;
        const std::string path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
        }
        auto it = routes_.find(path);
        Route route = it != routes_.end() ? it->second : Route{Route::Kind::Respond, 404, "", {}, 0};
        if (route.kind == Route::Kind::Stall) {
            // Send nothing; wait for the client to hang up (bounded).
            const auto end = Clock::now() + kStallBound;
            char sink[256];
            while (!stop_ && Clock::now() < end) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 50) > 0 && ::recv(fd, sink, sizeof sink, 0) <= 0) break;
            }
            return;
        }
        std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " Status\r\nConnection: close\r\n" +
                            route.headers;
        if (route.kind == Route::Kind::Respond) {
            reply += "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n";
            if (SendAll(fd, reply.data(), reply.size())) SendAll(fd, route.body.data(), route.body.size());
            return;
        }
        reply += "\r\n";
        if (!SendAll(fd, reply.data(), reply.size())) return;
        const std::vector<char> chunk(16384, 'x');
        for (std::size_t sent = 0; sent < route.floodBytes && !stop_; sent += chunk.size())
            if (!SendAll(fd, chunk.data(), chunk.size())) break;
    }

    int listener_ = -1;
    int port_ = 0;
    std::map<std::string, Route> routes_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
};

}  // namespace Orva::Test

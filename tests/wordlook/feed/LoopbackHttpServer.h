#pragma once
#include <winsock2.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace feedtest {

// Winsock is counted per process: each user starts and ends its own session.
struct WinsockSession {
    WinsockSession();
    ~WinsockSession();
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
};

// A tiny HTTP server on 127.0.0.1 (ephemeral port), serving on a background
// thread until destroyed. The responder turns each raw request head into the
// raw response bytes; every request head is recorded for the test to check.
class LoopbackHttpServer {
public:
    using Responder = std::function<std::string(const std::string& request)>;

    explicit LoopbackHttpServer(Responder responder);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    unsigned short Port() const { return port_; }
    std::wstring Url(std::wstring_view path = L"/ads.html") const;
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(SOCKET connection);

    WinsockSession session_;
    Responder responder_;
    SOCKET listener_ = INVALID_SOCKET;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A whole response with Content-Length and Connection: close.
std::string HttpResponse(int status, std::string_view reason, std::string_view body,
                         std::string_view extraHeaders = {});

// A port on 127.0.0.1 that nobody listens on: bound once, then closed.
unsigned short ClosedLoopbackPort();

} // namespace feedtest

/*
 * Implements the test HTTP server on plain Winsock. The constructor binds and listens on an
 * ephemeral loopback port, then starts a thread that polls the listener, accepts one connection at
 * a time, reads the request head, records it and sends back whatever the responder returns. The
 * session_ member is declared first, so Winsock is started before the constructor body makes its
 * socket calls and is cleaned up only after the destructor has joined the thread and closed the
 * listener. requests_ is shared between the serving thread and the test thread and is guarded by
 * mutex_.
 */
#include "LoopbackHttpServer.h"

#include <ws2tcpip.h>

#include <stdexcept>
#include <utility>

namespace feedtest {

namespace {

// A move-only owner of a socket handle. A move leaves the source as INVALID_SOCKET, so only one
// owner closes the handle, and release() hands the handle over without closing it.
class Socket {
public:
    explicit Socket(SOCKET s = INVALID_SOCKET) noexcept : s_(s) {}
    Socket(Socket&& o) noexcept : s_(std::exchange(o.s_, INVALID_SOCKET)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket()
    {
        if (s_ != INVALID_SOCKET)
            closesocket(s_);
    }
    SOCKET get() const noexcept { return s_; }
    SOCKET release() noexcept { return std::exchange(s_, INVALID_SOCKET); }

private:
    SOCKET s_;
};

// Binds a fresh TCP socket to 127.0.0.1 on an ephemeral port.
Socket BoundLoopbackSocket(unsigned short& port)
{
    Socket s(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (s.get() == INVALID_SOCKET)
        throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back the one it chose,
    // converted from network byte order. If any step throws, the Socket closes the handle.
    addr.sin_port = 0;
    if (bind(s.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind failed");
    int len = sizeof addr;
    if (getsockname(s.get(), reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("getsockname failed");
    port = ntohs(addr.sin_port);
    return s;
}

bool SendAll(SOCKET s, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may write fewer bytes than asked, so the loop drops what was sent and retries; an
        // error or zero return gives false.
        const int sent = send(s, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

} // namespace

WinsockSession::WinsockSession()
{
    WSADATA data;
    // Asks for Winsock 2.2. A failure throws, so no object that holds a session can exist without
    // Winsock started.
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        throw std::runtime_error("WSAStartup failed");
}

WinsockSession::~WinsockSession()
{
    WSACleanup();
}

LoopbackHttpServer::LoopbackHttpServer(Responder responder) : responder_(std::move(responder))
{
    // Writes port_ before the thread starts, so Url() is valid as soon as the constructor returns.
    Socket s = BoundLoopbackSocket(port_);
    if (listen(s.get(), SOMAXCONN) != 0)
        throw std::runtime_error("listen failed");
    // Released so the Socket does not close it; from here on the destructor closes listener_.
    listener_ = s.release();
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The listener is closed only after the join, once Serve can no longer be waiting on it.
    stop_ = true;
    thread_.join();
    closesocket(listener_);
}

std::wstring LoopbackHttpServer::Url(std::wstring_view path) const
{
    return L"http://127.0.0.1:" + std::to_wstring(port_) + std::wstring(path);
}

std::vector<std::string> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while the server thread keeps
    // appending.
    return requests_;
}

void LoopbackHttpServer::Serve()
{
    // Waits in short slices so the destructor's stop flag is seen promptly.
    while (!stop_) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(listener_, &readable);
        timeval slice{0, 50 * 1000};
        // Winsock ignores the first argument. A timeout (0) or an error (-1) just loops back to
        // check stop_, which puts the stop delay at about 50 ms plus any answer in progress.
        if (select(0, &readable, nullptr, nullptr, &slice) <= 0)
            continue;
        // Each connection is answered before the next accept, and it is closed when `connection`
        // goes out of scope.
        Socket connection(accept(listener_, nullptr, nullptr));
        if (connection.get() != INVALID_SOCKET)
            Answer(connection.get());
    }
}

void LoopbackHttpServer::Answer(SOCKET connection)
{
    // A client that stalls must not hang the test run.
    DWORD timeoutMs = 10000;
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeoutMs), sizeof timeoutMs);

    std::string request;
    char buffer[512];
    // Reads until the blank line that ends the head; any body bytes that came in the same reads
    // stay in `request`. A close, error or timeout returns without recording anything or replying.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<size_t>(got));
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    SendAll(connection, responder_(request));
    // Ending the send side marks the end of the body for clients that read until close, as the
    // HTTP/1.0 test needs.
    shutdown(connection, SD_SEND);
}

std::string HttpResponse(int status, std::string_view reason, std::string_view body, std::string_view extraHeaders)
{
    std::string r = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) + "\r\n";
    r += "Content-Type: text/html; charset=utf-8\r\n";
    // Content-Length is the body's byte count. extraHeaders must end each line with CRLF, since it
    // goes just before the blank line; for example, (302, "Found", "", "Location: /moved\r\n")
    // gives Content-Length: 0 plus the Location line.
    r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    r += "Connection: close\r\n";
    r += extraHeaders;
    r += "\r\n";
    r += body;
    return r;
}

unsigned short ClosedLoopbackPort()
{
    // Its own session, because this can run while no server object is alive.
    WinsockSession session;
    unsigned short port = 0;
    // The temporary is bound but never listened on, and it is closed at the end of the statement,
    // so nothing accepts on the port it returns.
    BoundLoopbackSocket(port);  // closed again at once
    return port;
}

} // namespace feedtest

/*
 * Serves /route.txt over HTTP, a small XML text that tells a client the host and port of the game
 * socket. Each connection is accepted, counted, read up to the blank line after its headers,
 * answered and closed. All handlers run on one thread, so the counts and the map of addresses need
 * no lock; the picker is called on that thread too and holds up other visitors while it works.
 */
#include "server/route_host.h"

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>
#include <map>
#include <thread>

namespace zorvers::server {
namespace {

using asio::ip::tcp;

/// The file's format wants one, though nothing is served there.
constexpr int kHttpsPort = 8449;
/// From the connection to the last byte of the answer.
constexpr std::chrono::seconds kRequestLimit{3};
/// A request line and the headers of any browser fit easily.
constexpr std::size_t kMaxRequestBytes = 8 << 10;
constexpr std::size_t kMaxOpenPerAddress = 8;
constexpr std::size_t kMaxOpen = 1024;
constexpr std::chrono::milliseconds kAcceptPause{100};

/// The name by which the client reached this machine works for the socket too; the bound address may be "any".
std::string HostOf(std::string_view head, const std::string& bound) {
    std::string host;
    // The search begins at the first line break, which skips the request line. In the last round
    // no further break is found, and start becomes npos.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end - start - 2);
        // Moved on before the checks below, whose continue would otherwise repeat the same line
        // for ever.
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name(line.substr(0, colon));
        // Header names are case-insensitive. The unsigned char keeps std::tolower defined for
        // bytes above 127.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name != "host") continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        // Cuts off the port: "play:8089" becomes "play". An IPv6 literal such as [::1] is cut down
        // to "[", which fails the check below, so the bound address is used.
        host = value.substr(0, value.find(':'));
    }
    // The host goes into an XML attribute without escaping, so quotes and angle brackets must not
    // get through.
    const bool plain =
        std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
    return plain && !host.empty() ? host : bound;
}

// One connection's state, kept alive by the shared pointers in its pending handlers. The request
// buffer's limit makes the read fail when no blank line comes within it.
struct Visitor {
    explicit Visitor(tcp::socket accepted, std::string from)
        : socket(std::move(accepted)), address(std::move(from)), deadline(socket.get_executor()) {}

    tcp::socket socket;
    const std::string address;
    asio::steady_timer deadline;
    asio::streambuf request{kMaxRequestBytes};
    std::string answer;
};

}  // namespace

class RouteHost::Loop {
public:
    Loop(const std::string& address, int httpPort, int socketPort, Picker chooser)
        : bound(address), socketPort(socketPort), picker(std::move(chooser)) {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(httpPort));
        asio::error_code error;
        // Each step runs only if those before it succeeded, so that any failure ends in the one
        // message with the address and port.
        static_cast<void>(acceptor.open(endpoint.protocol(), error));
        if (!error) static_cast<void>(acceptor.set_option(tcp::acceptor::reuse_address(true), error));
        if (!error) static_cast<void>(acceptor.bind(endpoint, error));
        if (!error) static_cast<void>(acceptor.listen(asio::socket_base::max_listen_connections, error));
        if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, httpPort));
        // Read back because port 0 lets the system choose. It is set before the thread starts and
        // not changed afterwards, so Port() can read it from any thread.
        port = acceptor.local_endpoint().port();
        // Must come before the thread starts: without pending work, run() would return at once.
        Accept();
        thread = std::thread([this] { io.run(); });
    }

    ~Loop() {
        // Makes run() return although an accept or a pause is still pending. The thread is joined
        // before the members that its handlers use are destroyed.
        io.stop();
        thread.join();
    }

    int port = 0;

private:
    void Accept() {
        acceptor.async_accept([this](auto error, tcp::socket socket) {
            if (error) {
                // An accept that fails for want of file descriptors would fail again at once; the
                // pause keeps the loop from spinning.
                pause.expires_after(kAcceptPause);
                return pause.async_wait([this](auto) { Accept(); });
            }
            const auto remote = socket.remote_endpoint(error);
            const std::string from = error ? "" : remote.address().to_string();
            // A peer that has already gone has no remote address. A socket that is not served is
            // closed unanswered when this handler returns.
            if (!error && open < kMaxOpen && perAddress[from] < kMaxOpenPerAddress) Serve(std::move(socket), from);
            // Looking an address up creates an entry of zero, removed here so that the map holds
            // only addresses with open connections.
            if (perAddress[from] == 0) perAddress.erase(from);
            Accept();
        });
    }

    void Serve(tcp::socket socket, const std::string& from) {
        const auto visitor = std::make_shared<Visitor>(std::move(socket), from);
        ++open;
        ++perAddress[from];
        visitor->deadline.expires_after(kRequestLimit);
        // Covers reading and writing together. Closing the socket makes the pending operation
        // fail, and its handler then calls Leave, so the timer must not do so itself.
        visitor->deadline.async_wait([visitor](auto cancelled) {
            asio::error_code ignored;
            if (!cancelled) static_cast<void>(visitor->socket.close(ignored));
        });
        asio::async_read_until(
            visitor->socket, visitor->request, "\r\n\r\n", [this, visitor](auto error, std::size_t size) {
                if (error) return Leave(*visitor);
                const std::string_view head(static_cast<const char*>(visitor->request.data().data()), size);
                // Kept in the visitor because asio::buffer only refers to the text, which must
                // live until the write is done.
                visitor->answer = Answer(head);
                asio::async_write(visitor->socket, asio::buffer(visitor->answer),
                                  [this, visitor](auto, std::size_t) { Leave(*visitor); });
            });
    }

    // Must run once for each Serve, after a failed read or after the write, or the unsigned counts
    // would wrap. Cancelling the timer releases the visitor that its handler holds.
    void Leave(Visitor& visitor) {
        asio::error_code ignored;
        static_cast<void>(visitor.socket.shutdown(tcp::socket::shutdown_both, ignored));
        static_cast<void>(visitor.socket.close(ignored));
        visitor.deadline.cancel();
        --open;
        if (--perAddress[visitor.address] == 0) perAddress.erase(visitor.address);
    }

    std::string Answer(std::string_view head) {
        const std::string_view line = head.substr(0, head.find("\r\n"));
        // The character after the path makes it match as a whole: /route.txt.bak gets a 404.
        if (!line.starts_with("GET /route.txt ") && !line.starts_with("GET /route.txt?")) {
            return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        Route route{"", socketPort};
        // Without a picker, or when it chooses none, the route is this server's own socket. A
        // route with an empty host gets the name from the request.
        if (picker) route = picker().value_or(route);
        if (route.host.empty()) route.host = HostOf(head, bound);
        const auto ports = fmt::format(R"(Value="{}" HTTP="{}" HTTPS="{}")", route.port, port, kHttpsPort);
        const std::string body = fmt::format(
            "<Data>\n  <Item Key=\"ip\" Value=\"{0}\"/>\n  <Item Key=\"{1}\" {2}/>\n  <Item Key=\"beta\" "
            "{2}/>\n</Data>\n",
            route.host, ZORVERS_MAJOR_VERSION, ports);
        return fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            body.size(), body);
    }

    const std::string bound;
    const int socketPort;
    const Picker picker;
    // Declared before the acceptor and the timer, which are built on it and must be destroyed
    // before it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    std::size_t open = 0;
    std::map<std::string, std::size_t> perAddress;
    std::thread thread;
};

RouteHost::RouteHost(const std::string& address, int httpPort, int socketPort, Picker picker)
    : loop(std::make_unique<Loop>(address, httpPort, socketPort, std::move(picker))) {}

// Defined here because the unique_ptr needs the complete Loop to delete it.
RouteHost::~RouteHost() = default;

int RouteHost::Port() const { return loop->port; }

}  // namespace zorvers::server

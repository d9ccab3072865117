#include "server/route_host.h"

#include <fmt/format.h>
#include <httplib.h>

namespace zorvers::server {
namespace {

constexpr int kWorkers = 4;
/// The file's format wants one, though nothing is served there.
constexpr int kHttpsPort = 8449;

/// The name by which the client reached this machine works for the socket too; the bound address may be "any".
std::string HostOf(const httplib::Request& request, const std::string& bound) {
    const std::string header = request.get_header_value("Host");
    const std::string host = header.substr(0, header.find(':'));
    const bool plain =
        std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
    return plain && !host.empty() ? host : bound;
}

}  // namespace

RouteHost::RouteHost(const std::string& address, int httpPort, int socketPort)
    : http(std::make_unique<httplib::Server>()), port(httpPort) {
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    http->set_keep_alive_max_count(1);
    http->set_payload_max_length(0);
    // The library's default would let a second server share the port unnoticed.
    http->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->Get("/route\\.txt", [=, this](const httplib::Request& request, httplib::Response& response) {
        const auto ports = fmt::format(R"(Value="{}" HTTP="{}" HTTPS="{}")", socketPort, port, kHttpsPort);
        response.set_content(fmt::format("<Data>\n  <Item Key=\"ip\" Value=\"{0}\"/>\n  <Item Key=\"{1}\" {2}/>\n"
                                         "  <Item Key=\"beta\" {2}/>\n</Data>\n",
                                         HostOf(request, address), ZORVERS_MAJOR_VERSION, ports),
                             "text/xml");
    });
    if (port == 0) {
        port = http->bind_to_any_port(address);
    } else if (!http->bind_to_port(address, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, httpPort));
    serving = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
    // A stop that comes before the loop has begun would be missed.
    while (!http->is_running() && serving.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
}

RouteHost::~RouteHost() {
    http->stop();
    serving.wait();
}

}  // namespace zorvers::server

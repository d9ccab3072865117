#pragma once

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "crowd.h"
#include "platform/link/frame.h"

namespace zorvers::load {

inline bool IsPush(const std::string& name) {
    return name == "onlines" || name == "global_message" || name == "KickedFromChat";
}

/// One blocking connection that speaks the game's frames.
class Line {
public:
    /// From `source` if it is not empty.
    Line(const std::string& host, int port, const std::string& source = "") {
        addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
            throw std::runtime_error("unknown host " + host);
        }
        handle = socket(AF_INET, SOCK_STREAM, 0);
        if (!source.empty()) {
            sockaddr_in local{AF_INET, 0, {inet_addr(source.c_str())}};
            if (bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
                close(handle);
                freeaddrinfo(found);
                throw std::runtime_error("cannot send from " + source);
            }
        }
        const timeval patience{10, 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const int yes = 1;
        setsockopt(handle, IPPROTO_TCP, 1 /* TCP_NODELAY */, &yes, sizeof yes);
        const int connected = connect(handle, found->ai_addr, found->ai_addrlen);
        freeaddrinfo(found);
        if (connected != 0) throw std::runtime_error("cannot connect to " + host + ":" + std::to_string(port));
    }
    explicit Line(const Address& server, const std::string& source = "") : Line(server.host, server.port, source) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { close(handle); }

    void Send(const link::Frame& frame) { SendBytes(link::Encode(frame)); }

    void SendBytes(const std::string& bytes) {
        if (send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
            throw std::runtime_error("connection lost");
        }
    }

    /// Whether the other end has not closed, without waiting.
    bool Open() {
        char byte;
        const ssize_t size = recv(handle, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return size > 0 || (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    /// The next frame that is not pushed to everyone.
    link::Frame Await() {
        for (;;) {
            while (auto frame = reader.Next()) {
                if (frame->kind != link::FrameKind::Extension || !IsPush(frame->name)) return std::move(*frame);
            }
            char chunk[16384];
            const ssize_t size = recv(handle, chunk, sizeof chunk, 0);
            if (size <= 0) throw std::runtime_error("connection lost");
            reader.Feed({chunk, static_cast<std::size_t>(size)});
        }
    }

private:
    int handle = -1;
    link::FrameReader reader;
};

inline bool Join(Line& line, const std::string& user, const std::string& password, const std::string& zone) {
    line.Send({link::FrameKind::Login, zone, {{"user", user}, {"password", password}}});
    return line.Await().kind == link::FrameKind::Login;
}

}  // namespace zorvers::load

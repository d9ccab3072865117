#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace zorvers::server {

/// One end of a connection on loopback, for bytes that a client would not send.
class RawSocket {
public:
    explicit RawSocket(int descriptor = socket(AF_INET, SOCK_STREAM, 0)) : handle(descriptor) {
        const timeval patience{10, 0};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    RawSocket(const RawSocket&) = delete;
    ~RawSocket() { close(handle); }

    void Patience(timeval wait) { setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait); }

    /// Sends from another loopback address, such as 127.0.0.2, as if from another machine.
    void From(const char* source) {
        sockaddr_in local{AF_INET, 0, {inet_addr(source)}};
        ASSERT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    }

    void Connect(int port) {
        address.sin_port = htons(port);
        ASSERT_EQ(connect(handle, Address(), sizeof address), 0);
    }

    int Listen() {
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(handle, Address(), size) + listen(handle, 1) + getsockname(handle, Address(), &size), 0);
        return ntohs(address.sin_port);
    }

    RawSocket Accept() { return RawSocket(accept(handle, nullptr, nullptr)); }
    void Write(const std::string& bytes) { send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whether the other end has closed, without waiting.
    bool Closed() {
        char byte;
        return recv(handle, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
    }

    /// What has arrived, after waiting for something; nothing once the other end has closed or fallen silent.
    std::optional<std::string> ReadSome() {
        char chunk[4096];
        const ssize_t size = read(handle, chunk, sizeof chunk);
        return size > 0 ? std::optional<std::string>(std::in_place, chunk, size) : std::nullopt;
    }

    /// Everything up to the moment the other end closes; nothing if it never does.
    std::optional<std::string> ReadToEnd() {
        std::string bytes;
        char chunk[512];
        ssize_t size;
        while ((size = read(handle, chunk, sizeof chunk)) > 0) bytes.append(chunk, size);
        return size < 0 && errno == EAGAIN ? std::nullopt : std::optional(bytes);
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    int handle;
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
};

}  // namespace zorvers::server

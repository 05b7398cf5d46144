/*
 * Accepts connections on one thread and serves each on a thread of its own, so a slow answer does
 * not hold up the others. Waits are cut into short slices that look at a shared stop flag, which
 * lets the destructor end the server quickly even in the middle of a request. The constructor
 * returns with the socket already listening, so a client may connect at once.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the web request tests. Each connection gets one answer:
//   /hello       200 "hi"
//   /echo        200 with the request's method, X-Test header and body
//   /slow        200 after `slowSeconds`
//   anything else 404

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pk::test {

class LoopbackServer {
  public:
    explicit LoopbackServer(double slow = 2.0) : slowSeconds_(slow) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        // The port was left at 0, which makes the system pick a free one; getsockname reads it
        // back so that Url can name it.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~LoopbackServer() {
        // The order matters. The flag ends the loops, and joining the acceptor first means that no
        // handler is added while the handlers are joined. The listening socket is closed last,
        // when no thread polls it any more.
        stopping_ = true;
        acceptor_.join();
        for (auto& handler : handlers_) handler.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts accepted connections, including those whose request never arrives in full.
    int Requests() const { return requests_; }

  private:
    void Accept() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits at most 20 ms, since a plain accept would block and not notice the stop flag.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            ++requests_;
            handlers_.emplace_back([this, connection] { Serve(connection); });
        }
    }

    // Reads the head and, when it names a length, the body; empty when the client left.
    std::string ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        while (!stopping_) {
            const std::size_t head = request.find("\r\n\r\n");
            // The request may arrive in several pieces. It is complete once it holds the head, the
            // four bytes of the blank line and the announced body, so a head of 100 bytes with a
            // length of 5 needs 109.
            if (head != std::string::npos && request.size() >= head + 4 + ContentLength(request))
                return request;
            pollfd waiting{connection, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            // 0 means the client closed the connection and a negative value is an error; what was
            // read so far is dropped.
            if (got <= 0) return {};
            request.append(buffer, static_cast<std::size_t>(got));
        }
        return {};
    }

    static std::size_t ContentLength(const std::string& request) {
        const std::size_t at = request.find("Content-Length: ");
        // 16 is the length of the searched text, and stoul stops at the line end. Without the
        // header the body counts as empty.
        return at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
    }

    static std::string Header(const std::string& request, const std::string& name) {
        // The leading line break keeps the name from matching the end of a longer one. The value
        // starts after the break, the name, the colon and the space, which is 10 characters on for
        // X-Test.
        const std::size_t at = request.find("\r\n" + name + ": ");
        if (at == std::string::npos) return "";
        const std::size_t from = at + name.size() + 4;
        return request.substr(from, request.find("\r\n", from) - from);
    }

    void Serve(int connection) {
        const std::string request = ReadRequest(connection);
        // Takes the text between the first two spaces. In "GET /hello HTTP/1.1" they are at 3 and
        // 10, which gives 6 characters from position 4. An empty request gives an empty path and
        // so ends in the 404 branch.
        const std::string path = request.substr(
            request.find(' ') + 1, request.find(' ', request.find(' ') + 1) - request.find(' ') - 1);
        int status = 200;
        std::string body;
        if (path == "/hello") {
            body = "hi";
        } else if (path == "/echo") {
            // A POST with X-Test set to a and the body b gives POST|a|b.
            body = request.substr(0, request.find(' ')) + "|" + Header(request, "X-Test") + "|" +
                   request.substr(request.find("\r\n\r\n") + 4);
        } else if (path == "/slow") {
            // Sleeps in steps of 10 ms so that stopping the server does not have to wait out the
            // whole delay.
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(slowSeconds_);
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            body = "late";
        } else {
            status = 404;
            body = "no";
        }
        // The length and the close header tell the client where the answer ends. MSG_NOSIGNAL
        // keeps a client that has already left from ending the test process with SIGPIPE.
        const std::string answer =
            "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    double slowSeconds_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    // Atomic because the acceptor thread raises it while the test's thread reads it.
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::vector<std::thread> handlers_;  // acceptor thread only, joined after it
};

}  // namespace pk::test

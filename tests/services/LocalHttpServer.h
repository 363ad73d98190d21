/*
 * Runs a small blocking server on its own thread for as long as the object lives. The constructor
 * binds, listens and then starts the thread, so `base()` can be used as soon as it returns. A test
 * fills the reply table with `Set`, lets the code under test connect, and reads back what arrived.
 * The table and the request log are shared between both threads and are touched only under `m_`.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it answers from a table of
// paths and keeps every request it got. One connection at a time, closed
// after each answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  struct Request {
    std::string method, path, body;
  };
  struct Reply {
    int status = 200;
    std::string body;
  };

  LocalHttpServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers in parallel runs do not collide;
    // `getsockname` below reads back the chosen one.
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 16);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // The flag is set before the shutdown, which wakes a blocked `accept`. The join must finish
    // before the members that `Serve` uses are destroyed.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    if (thread_.joinable()) thread_.join();
  }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Set(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(m_);
    replies_[path] = std::move(reply);
  }
  std::vector<Request> requests() const {
    std::lock_guard<std::mutex> lock(m_);
    return requests_;
  }
  int Count(const std::string& path) const {
    int n = 0;
    // Counts on the copy from `requests()`, which takes the lock itself; `m_` is not recursive, so
    // it must not be held here.
    for (const Request& r : requests())
      if (r.path == path) ++n;
    return n;
  }

 private:
  void Serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) break;
      std::string data;
      char buf[4096];
      // The full request size, unknown until the blank line after the headers has come.
      size_t want = std::string::npos;
      for (;;) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        const size_t end = data.find("\r\n\r\n");
        if (end != std::string::npos && want == std::string::npos) {
          size_t length = 0;
          const size_t cl = data.find("Content-Length: ");
          if (cl != std::string::npos && cl < end) length = std::stoul(data.substr(cl + 16));
          // With the blank line at offset 60 and a length of 5, the request is complete at 60 + 4
          // + 5 = 69 bytes. Without a length header it ends at the blank line.
          want = end + 4 + length;
        }
        if (want != std::string::npos && data.size() >= want) break;
      }
      Request r;
      const size_t sp = data.find(' ');
      const size_t sp2 = data.find(' ', sp + 1);
      if (sp != std::string::npos && sp2 != std::string::npos) {
        r.method = data.substr(0, sp);
        // The path keeps any query string, so `Set` must be given the same text.
        r.path = data.substr(sp + 1, sp2 - sp - 1);
      }
      const size_t end = data.find("\r\n\r\n");
      if (end != std::string::npos) r.body = data.substr(end + 4);
      Reply reply{404, "not found"};
      {
        std::lock_guard<std::mutex> lock(m_);
        // Logged before the answer goes out, so a client that has its reply already finds its
        // request in `requests()`.
        requests_.push_back(r);
        if (auto it = replies_.find(r.path); it != replies_.end()) reply = it->second;
      }
      const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                              std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
      ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex m_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
};

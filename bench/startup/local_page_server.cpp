/*
 * Serves each accepted connection on a loopback listener with a single answer. start() binds a
 * socket whose port is left at zero so that the system picks a free one, reads that port back,
 * then starts serve() on its own thread. serve() polls the listener in 100 ms slices so that it
 * notices stopping_. Each connection is read up to the end of its request head, given a 200 or a
 * 404 built by response(), then closed.
 */
#include "bench/startup/local_page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace orlenta::bench {
namespace {

const std::string kPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>广告</title></head>"
    "<body style=\"margin:0;background:#c02040\"></body></html>";

// Content-Length and Connection: close tell the client where the body ends and that nothing
// follows it on this connection.
std::string response(bool found) {
  const std::string body = found ? kPage : std::string("not found");
  return std::string(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
         "Content-Type: " + (found ? "text/html; charset=utf-8" : "text/plain") + "\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\n" +
         "Cache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

// Reads the request head (at most one second) and answers it.
void answer(int connection) {
  std::string request;
  char buffer[2048];
  // The 64 KiB cap ends the wait for a head that never ends; what was read is then answered all
  // the same.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd readable{connection, POLLIN, 0};
    if (poll(&readable, 1, 1000) <= 0) return;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // rfind at position 0 is a prefix test, and the space after /gg keeps out paths such as /ggx.
  // /other, and anything else, gets 404.
  const bool found = request.rfind("GET /gg ", 0) == 0;
  const std::string text = response(found);
  std::size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL turns a write to a closed client into an error return instead of SIGPIPE; short
    // writes are resumed from `sent`.
    const ssize_t wrote = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

LocalPageServer::~LocalPageServer() {
  stopping_ = true;
  // The thread is joined before the listener is closed, so serve() never polls a closed
  // descriptor.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

bool LocalPageServer::start() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return false;
  // port_ stays 0 until here, which makes both URL getters return empty before a successful
  // start().
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
  return true;
}

std::string LocalPageServer::advertisementUrl() const {
  return port_ ? "http://127.0.0.1:" + std::to_string(port_) + "/gg" : std::string();
}

std::string LocalPageServer::otherPageUrl() const {
  return port_ ? "http://127.0.0.1:" + std::to_string(port_) + "/other" : std::string();
}

void LocalPageServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 100 ms timeout bounds how long the destructor waits for the loop to see stopping_.
    if (poll(&waiting, 1, 100) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    close(connection);
  }
}

}  // namespace orlenta::bench

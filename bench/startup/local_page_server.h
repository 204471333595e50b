#pragma once
// A web server on 127.0.0.1 for the start-up benchmark's local-page runs:
// every GET of /gg is answered with a small page titled "广告" in one colour,
// anything else with 404. It serves from a thread of its own, one request per
// connection, so the programs it serves load as from a quick web site.

#include <atomic>
#include <string>
#include <thread>

namespace orlenta::bench {

class LocalPageServer {
 public:
  LocalPageServer() = default;
  ~LocalPageServer();
  LocalPageServer(const LocalPageServer&) = delete;
  LocalPageServer& operator=(const LocalPageServer&) = delete;

  // Listens on a free port of 127.0.0.1; false when that fails.
  bool start();
  // "http://127.0.0.1:PORT/gg", empty until started.
  std::string advertisementUrl() const;
  // "http://127.0.0.1:PORT/other": a reachable page that is not the
  // advertisement (404, plain text), empty until started.
  std::string otherPageUrl() const;

 private:
  void serve();

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace orlenta::bench

#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace dwtest {

// One request as the server received it.
struct RecordedRequest {
  std::string method;
  std::string path;
  std::string query;  // the raw query, without "?"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string remoteAddress;

  // The first header of that name (without case), or empty.
  std::string Header(const std::string& name) const;
  bool HasHeader(const std::string& name) const;
};

// How the server answers a request.
struct ScriptedReply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // may repeat names (Set-Cookie)
  std::string body;
  std::string contentType = "text/plain";
  int delayMs = 0;     // wait before answering
  bool stall = false;  // answer only once released (see ReleaseStalls), or never
  // Streamed bodies: the full length is announced; the server sends `pauseAt`
  // bytes, then waits until released; sends only `truncateAt` bytes and then
  // drops the connection.
  size_t pauseAt = std::string::npos;
  size_t truncateAt = std::string::npos;

  static ScriptedReply Text(int status, std::string body) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
  }
  static ScriptedReply Json(std::string body, int status = 200) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = "application/json";
    return r;
  }
  ScriptedReply& WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

// A loopback HTTP server for tests: bound to 127.0.0.1 on a free port, it
// answers from scripted routes (404 for any other) and records every request.
class HttpTestServer {
 public:
  using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

  HttpTestServer();
  // Bound to that port of 127.0.0.1 (0: a free one); port() is 0 when it is taken.
  explicit HttpTestServer(int port);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path = "") const;

  // The same reply to every request of that method and path.
  void On(const std::string& method, const std::string& path, ScriptedReply reply);
  void On(const std::string& method, const std::string& path, Handler handler);
  // Replies used one per request in turn; the last one then repeats.
  void Sequence(const std::string& method, const std::string& path, std::vector<ScriptedReply> replies);

  std::vector<RecordedRequest> requests() const;
  size_t RequestCount() const;
  // Waits (really) until at least n requests have arrived; false on time-out.
  bool WaitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  // Waits until every reply begun has been sent or dropped.
  bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

  // Lets stalled and paused replies go on.
  void ReleaseStalls();

 private:
  struct Route {
    std::vector<ScriptedReply> replies;
    size_t next = 0;
    Handler handler;
  };
  ScriptedReply Answer(const RecordedRequest& r);
  void WaitReleased(uint64_t generation);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::pair<std::string, std::string>, Route> routes_;
  std::vector<RecordedRequest> requests_;
  uint64_t releases_ = 0;
  bool stopping_ = false;
  int busy_ = 0;
};

}  // namespace dwtest

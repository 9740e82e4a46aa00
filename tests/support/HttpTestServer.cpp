/*
 * Runs an httplib server on its own thread and answers from a route table. The handler records a
 * request and counts it as busy, looks up the reply, waits if the script says so, then sends the
 * body whole or through a provider that can pause or cut it. One mutex guards the shared state,
 * and one condition variable announces arrivals, releases, finished replies and shutdown, so each
 * waiter checks its own predicate.
 */
#include "support/HttpTestServer.hpp"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace dwtest {

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (SameName(k, name)) return v;
  return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (SameName(k, name)) return true;
  return false;
}

HttpTestServer::HttpTestServer() : HttpTestServer(0) {}

HttpTestServer::HttpTestServer(int port) : server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_max_count(1);
  server_->set_read_timeout(2, 0);
  server_->set_write_timeout(2, 0);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    auto q = req.target.find('?');
    // The query is cut from the raw target, so "/a?x=1" gives "x=1" with its escapes untouched.
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;
    r.remoteAddress = req.remote_addr;
    uint64_t generation;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(r);
      // Raised under the same lock that records the request, so a test that has seen the request
      // arrive cannot find the server idle before it is answered.
      ++busy_;
      // Remembers the release count at arrival. If it was 3 and ReleaseStalls makes it 4 before
      // this request starts waiting, WaitReleased(3) returns at once and the release is not lost.
      generation = releases_;
      changed_.notify_all();
    }
    // Called without the lock, since Answer takes the mutex itself and may run a test's handler.
    ScriptedReply reply = Answer(r);
    if (reply.delayMs > 0) {
      std::unique_lock lock(mutex_);
      changed_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return stopping_; });
    }
    if (reply.stall) WaitReleased(generation);
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.headers.emplace(k, v);
    bool streamed = reply.pauseAt != std::string::npos || reply.truncateAt != std::string::npos;
    if (!streamed) {
      res.set_content(reply.body, reply.contentType.c_str());
      std::lock_guard lock(mutex_);
      --busy_;
      changed_.notify_all();
      return;
    }
    // The provider runs after this handler has returned, so the body and the paused flag live in
    // shared pointers rather than on the stack.
    auto body = std::make_shared<std::string>(reply.body);
    size_t pauseAt = reply.pauseAt, truncateAt = reply.truncateAt;
    auto paused = std::make_shared<bool>(false);
    res.set_content_provider(
        body->size(), reply.contentType.c_str(),
        [this, body, pauseAt, truncateAt, paused, generation](size_t offset, size_t length,
                                                              httplib::DataSink& sink) {
          if (offset >= truncateAt) return false;  // drop the connection
          if (offset >= pauseAt && !*paused) {
            *paused = true;
            WaitReleased(generation);
          }
          size_t end = offset + length;
          // A chunk ends at the next boundary, so the following call starts exactly there. With 10
          // bytes, pauseAt 4 and truncateAt 7, it writes bytes 0 to 3, waits, writes 4 to 6, then
          // returns false at offset 7.
          if (offset < pauseAt) end = std::min(end, pauseAt);
          if (offset < truncateAt) end = std::min(end, truncateAt);
          return sink.write(body->data() + offset, end - offset);
        },
        [this](bool) {
          std::lock_guard lock(mutex_);
          --busy_;
          changed_.notify_all();
        });
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  server_->Patch(".*", handler);
  server_->Options(".*", handler);
  if (port == 0)
    port_ = server_->bind_to_any_port("127.0.0.1");
  else
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : 0;
  if (port_ <= 0) {
    port_ = 0;
    return;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Listening starts on the other thread; this waits up to about a second (500 times 2 ms) for it.
  for (int i = 0; i < 500 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard lock(mutex_);
    // Set before stop(), because a handler still held in a delay or stall would keep the server
    // thread from finishing and the join from returning.
    stopping_ = true;
    ++releases_;
    changed_.notify_all();
  }
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::On(const std::string& method, const std::string& path, ScriptedReply reply) {
  Sequence(method, path, {std::move(reply)});
}

void HttpTestServer::On(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  Route r;
  r.handler = std::move(handler);
  // Replaces the whole route, so a new sequence starts at its first reply and an earlier handler
  // is dropped.
  routes_[{method, path}] = std::move(r);
}

void HttpTestServer::Sequence(const std::string& method, const std::string& path,
                              std::vector<ScriptedReply> replies) {
  std::lock_guard lock(mutex_);
  Route r;
  r.replies = std::move(replies);
  routes_[{method, path}] = std::move(r);
}

ScriptedReply HttpTestServer::Answer(const RecordedRequest& req) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    auto it = routes_.find({req.method, req.path});
    if (it == routes_.end()) return ScriptedReply::Text(404, "no route for " + req.method + " " + req.path);
    Route& route = it->second;
    if (!route.handler) {
      if (route.replies.empty()) return ScriptedReply::Text(404, "no reply scripted");
      // The index stops at the last reply: three replies are used as 0, 1, 2, 2 and so on.
      size_t i = std::min(route.next, route.replies.size() - 1);
      ++route.next;
      return route.replies[i];
    }
    // Copied so that it runs after the lock is released; a handler that calls back into this
    // server would otherwise lock the same non-recursive mutex twice.
    handler = route.handler;
  }
  return handler(req);
}

void HttpTestServer::WaitReleased(uint64_t generation) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || releases_ > generation; });
}

void HttpTestServer::ReleaseStalls() {
  std::lock_guard lock(mutex_);
  ++releases_;
  changed_.notify_all();
}

std::vector<RecordedRequest> HttpTestServer::requests() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, which stays valid while further requests are recorded.
  return requests_;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

bool HttpTestServer::WaitForRequests(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= n; });
}

bool HttpTestServer::WaitUntilIdle(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return busy_ == 0; });
}

}  // namespace dwtest

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

class Engine;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One header line of a reply as the transfer hands it over (its line break
// included or not): a status line ("HTTP/...") begins a new reply and clears
// `headers`; "Name: value" is added with the value trimmed; anything else
// (a line without a name) is left out.
void AddHeaderLine(HttpHeaders& headers, std::string_view line);

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;
  std::string body;            // sent as the raw body of a POST
  double timeoutSeconds = 15;  // whole transfer; 0 for none
  uint64_t maxResponseBytes = uint64_t{256} << 20;
  // Off: a redirect is handed back as the reply it is, never followed (so a
  // body is never sent on to another address).
  bool followRedirects = true;
  // Also file:// addresses (content that ships beside the program); only for
  // requests that ask, and never through a redirect.
  bool allowFile = false;

  static HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
  }
  static HttpRequest Post(std::string url, std::string body, std::string contentType = "application/json") {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
  }
};

// Why a transfer ended without a reply. An HTTP error status is a reply, not
// a network error.
enum class HttpError : int { None = 0, Offline, Connect, Timeout, Aborted, TooLarge, Network };

struct HttpResponse {
  HttpError error = HttpError::None;
  std::string errorText;  // empty when a reply arrived
  long status = 0;        // 0 without a reply
  HttpHeaders headers;    // of the final reply, in the order received
  std::string body;

  bool networkError() const { return error != HttpError::None; }
  // A reply with a status from 200 to 299.
  bool ok() const { return !networkError() && status >= 200 && status < 300; }
  // The first header of that name (names compare without case).
  std::optional<std::string> Header(const std::string& name) const;
  // Every header of that name, in order (for example each "Set-Cookie").
  std::vector<std::string> Headers(const std::string& name) const;
};

// The main thread's view of one transfer. Its state changes only while work
// handed to the main thread runs, at the start of a frame.
class HttpCall {
 public:
  explicit HttpCall(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool done() const { return done_; }
  // Fraction of the reply received, 0 to 1 (0 while the size is unknown).
  float progress() const { return progress_; }
  const HttpResponse& response() const { return response_; }
  bool abortRequested() const { return abortRequested_; }

  // Internal: used by the client that runs the transfer.
  void SetProgress(float p) { progress_ = p; }
  void Finish(HttpResponse r) {
    response_ = std::move(r);
    if (response_.ok()) progress_ = 1;
    done_ = true;
  }
  void MarkAbortRequested() { abortRequested_ = true; }

 private:
  uint64_t id_;
  bool done_ = false;
  bool abortRequested_ = false;
  float progress_ = 0;
  HttpResponse response_;
};
using HttpHandle = std::shared_ptr<HttpCall>;

// The HTTP client. Transfers run off the main thread; their completions (and
// progress) are handed to the main thread and run at the start of a frame,
// in the order the transfers ended. A callback never runs inside Send.
class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  using Progress = std::function<void(float fraction)>;

  virtual ~Http() = default;
  virtual HttpHandle Send(HttpRequest request, Done done = {}, Progress progress = {}) = 0;
  // Ends a transfer; its completion then reports HttpError::Aborted (also when
  // the reply had already arrived but was not handed over yet).
  virtual void Abort(const HttpHandle& call) = 0;
  virtual void AbortAll() = 0;
  virtual size_t InFlight() const = 0;

  // Whether the device has any network. While false, new transfers fail at
  // once with HttpError::Offline; running ones go on.
  virtual bool reachable() const = 0;
  virtual void SetReachable(bool reachable) = 0;
};

// libcurl on a worker thread.
class CurlHttp : public Http {
 public:
  explicit CurlHttp(Engine& engine);
  ~CurlHttp() override;

  HttpHandle Send(HttpRequest request, Done done = {}, Progress progress = {}) override;
  void Abort(const HttpHandle& call) override;
  void AbortAll() override;
  size_t InFlight() const override;
  bool reachable() const override;
  void SetReachable(bool reachable) override;

  // Redirects followed per transfer (http and https only).
  static constexpr long kMaxRedirects = 5;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace dw

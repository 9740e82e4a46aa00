/*
 * Runs HTTP transfers on one libcurl worker thread and hands the results to the main thread. Send
 * builds a Transfer, queues it under the mutex and wakes the worker; Run starts it, drives the
 * multi handle and passes each ended transfer to Complete, which posts Deliver to finish the call
 * and run the caller's callback. A request refused up front skips the worker but takes the same
 * way back. Posted work holds the Shared state rather than the client, so after the client is
 * destroyed it finds the closed flag and calls nobody.
 */
#include "engine/platform/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"

namespace dw {

void AddHeaderLine(HttpHeaders& headers, std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {
    headers.clear();  // a new reply (after a redirect or a 100 Continue)
    return;
  }
  // Splits at the first colon only: "Date: 10:30:00" gives "Date" and "10:30:00". Lines without
  // one, such as the blank line that ends the headers, are dropped.
  size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  headers.emplace_back(std::string(line.substr(0, colon)), std::string(text::Trim(line.substr(colon + 1))));
}

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && text::ToLower(a) == text::ToLower(b);
}

// A header that could split the request or smuggle a second one is refused.
bool SafeHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (char c : name) {
    bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    if (!token) return false;
  }
  // NUL matters as well: Start passes the line to curl as a C string, which would end there.
  for (char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

HttpResponse ErrorResponse(HttpError e, std::string text) {
  HttpResponse r;
  r.error = e;
  r.errorText = std::move(text);
  return r;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (SameName(k, name)) return v;
  return std::nullopt;
}

// A reply may repeat a header, Set-Cookie for example, so every match is returned in order of
// arrival, where Header gives the first.
std::vector<std::string> HttpResponse::Headers(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : headers)
    if (SameName(k, name)) out.push_back(v);
  return out;
}

// State shared by the client, its worker and the work handed to the main thread.
struct Shared {
  std::atomic<bool> closed{false};
  std::atomic<bool> reachable{true};
  // Raised in Send and lowered in Deliver, so a call counts until its result reaches the main
  // thread.
  std::atomic<size_t> inFlight{0};
  std::unordered_map<uint64_t, std::weak_ptr<HttpCall>> live;  // main thread only
};

struct Transfer {
  HttpRequest request;
  HttpHandle call;  // main thread only
  Http::Done done;
  Http::Progress progress;
  uint64_t id = 0;

  // Worker only.
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;

  // Handed between the worker and the main thread.
  std::atomic<float> latestProgress{0};
  std::atomic<bool> progressPosted{false};
  std::function<void(std::function<void()>)> post;

  // Frees the easy handle before the header list it refers to. The request body and errorBuffer,
  // which curl also points into, are members and so outlive this body.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

struct CurlHttp::Worker {
  explicit Worker(Engine& e) : engine(e), shared(std::make_shared<Shared>()) {}

  Engine& engine;
  std::shared_ptr<Shared> shared;
  uint64_t nextId = 0;  // main thread only

  // Guards incoming, aborts and stopping, which the main thread fills and the worker reads.
  std::mutex mutex;
  std::deque<std::shared_ptr<Transfer>> incoming;
  std::vector<uint64_t> aborts;
  bool stopping = false;

  CURLM* multi = nullptr;
  std::thread thread;
  std::unordered_map<CURL*, std::shared_ptr<Transfer>> running;  // worker only

  void Post(std::function<void()> work) { engine.mainThread().Post(std::move(work)); }

  // Main thread: hands the finished transfer to its caller.
  static void Deliver(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Transfer>& t) {
    if (shared->closed) return;
    // Settled before the callback, which may itself call Send and should not find this call still
    // counted.
    shared->live.erase(t->id);
    shared->inFlight--;
    HttpResponse r = std::move(t->response);
    // An abort may arrive after the transfer ended but before this runs; the caller then gets
    // Aborted, not the finished reply.
    if (t->call->abortRequested() && r.error != HttpError::Aborted)
      r = ErrorResponse(HttpError::Aborted, "the transfer was aborted");
    t->call->Finish(std::move(r));
    if (!t->done) return;
    try {
      t->done(t->call->response());
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an HTTP completion: ") + e.what());
    } catch (...) {
      Log::Error("Exception in an HTTP completion");
    }
  }

  void Complete(const std::shared_ptr<Transfer>& t) {
    // Captures the shared state instead of this, as the client may be gone when the main thread
    // runs the work.
    auto s = shared;
    Post([s, t] { Deliver(s, t); });
  }

  static size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * n;
    // The limit applies to the sum: with 8 bytes held and a limit of 10, a block of 4 is refused
    // whole.
    if (t->response.body.size() + bytes > t->request.maxResponseBytes) {
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    t->response.body.append(data, bytes);
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * n;
    AddHeaderLine(t->response.headers, std::string_view(data, bytes));
    return bytes;
  }

  static int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Without a known total there is no fraction to report. With one, 50 of 200 bytes gives 0.25.
    if (dltotal <= 0) return 0;
    float f =
        static_cast<float>(static_cast<double>(std::min(dlnow, dltotal)) / static_cast<double>(dltotal));
    if (f == t->latestProgress.load()) return 0;
    t->latestProgress = f;
    // One hand-over at a time; it reads the latest value when it runs.
    if (!t->progressPosted.exchange(true)) t->post(nullptr);
    return 0;
  }

  bool Start(const std::shared_ptr<Transfer>& t) {
    CURL* e = curl_easy_init();
    if (!e) return false;
    t->easy = e;
    const HttpRequest& r = t->request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Signals belong to the whole process, so curl must not use them for timeouts on a worker
    // thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, r.allowFile ? "http,https,file" : "http,https");
    // Set apart from the protocols of the first URL, so a redirect cannot lead to a local file
    // even with allowFile.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Dishwold");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (r.timeoutSeconds > 0) {
      // 2.5 seconds becomes 2500 ms. The cap, one day, fits a 32-bit long; the floor of 1 keeps
      // 0.0004 seconds from becoming 0, which curl takes as no limit given.
      auto ms = static_cast<long>(std::min(r.timeoutSeconds * 1000.0, 86400000.0));
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(ms, 1L));
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(ms, 1L));
    } else {
      // With no overall limit, only connecting is bounded, to 30 seconds.
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    }
    if (r.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "POST") {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // curl keeps this pointer without copying, so the body must stay unchanged until the
      // transfer ends; running holds the Transfer that long. The explicit size lets the body
      // contain zero bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else {
      // Setting POSTFIELDS makes curl send a POST; the custom name replaces the verb, so a PUT
      // with a body is still sent as PUT.
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      if (!r.body.empty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      }
    }
    // A name with nothing after the colon removes curl's own "Expect: 100-continue", which can
    // hold back a body while waiting for the server.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [k, v] : r.headers) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (curl_multi_add_handle(multi, e) != CURLM_OK) return false;
    running[e] = t;
    return true;
  }

  void Finish(CURL* e, CURLcode code) {
    auto it = running.find(e);
    if (it == running.end()) return;
    // This copy keeps the Transfer, and with it the easy handle, alive past the erase; the handle
    // must still exist when it leaves the multi handle.
    auto t = it->second;
    running.erase(it);
    curl_multi_remove_handle(multi, e);
    // CURLE_OK tells of a complete exchange, not of a good status: a 404 also comes this way, with
    // 404 as its status.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
      // A file read has no status of its own: read whole, it is an OK reply.
      const char* scheme = nullptr;
      if (status == 0 && curl_easy_getinfo(e, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme &&
          (std::string_view(scheme) == "FILE" || std::string_view(scheme) == "file"))
        status = 200;
      t->response.status = status;
    } else {
      // curl does not fill the buffer for every failure; the general text for the code is used
      // then.
      std::string text = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
      HttpError kind = HttpError::Network;
      if (code == CURLE_OPERATION_TIMEDOUT)
        kind = HttpError::Timeout;
      else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
               code == CURLE_COULDNT_RESOLVE_PROXY)
        kind = HttpError::Connect;
      else if (code == CURLE_WRITE_ERROR && t->tooLarge) {
        // The short count from OnBody shows up as a write error; tooLarge tells it from other
        // write errors.
        kind = HttpError::TooLarge;
        text = "the reply is larger than " + std::to_string(t->request.maxResponseBytes) + " bytes";
      }
      // Replaces the whole response, so a failed transfer hands over no partial body or headers.
      t->response = ErrorResponse(kind, text);
    }
    Complete(t);
  }

  void Run() {
    for (;;) {
      // Both queues are swapped out under the lock and handled outside it, so Send and Abort do
      // not wait for curl. Starts come before stops: a call sent and aborted in the same round
      // must be in running to be found.
      std::deque<std::shared_ptr<Transfer>> start;
      std::vector<uint64_t> stop;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        start.swap(incoming);
        stop.swap(aborts);
      }
      for (auto& t : start)
        if (!Start(t)) {
          t->response = ErrorResponse(HttpError::Network, "the transfer could not be started");
          Complete(t);
        }
      // An id not found here has already ended or never reached the worker, and is skipped.
      for (uint64_t id : stop)
        for (auto it = running.begin(); it != running.end(); ++it)
          if (it->second->id == id) {
            auto t = it->second;
            curl_multi_remove_handle(multi, it->first);
            running.erase(it);
            t->response = ErrorResponse(HttpError::Aborted, "the transfer was aborted");
            Complete(t);
            // The erase invalidated the iterator, so the loop must end here.
            break;
          }
      int still = 0;
      curl_multi_perform(multi, &still);
      int queued = 0;
      // Handle and result are passed by value, because msg is no longer valid once Finish removes
      // the handle.
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
      // Waits for socket activity, a curl timer, a wakeup or one second. A wakeup sent before the
      // wait begins still ends it at once, so work queued in between is not held up.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at shutdown are dropped without delivery. Handles leave the multi
    // handle before clear() lets their Transfers go.
    for (auto& [e, t] : running) curl_multi_remove_handle(multi, e);
    running.clear();
  }
};

CurlHttp::CurlHttp(Engine& engine) : worker_(std::make_unique<Worker>(engine)) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Must be set before the thread starts, since Run uses it without a lock.
  worker_->multi = curl_multi_init();
  worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

CurlHttp::~CurlHttp() {
  // The order matters: closed silences work already posted, stopping and the wakeup end the loop,
  // and only after the join may incoming and the multi handle be cleared, as the worker uses both.
  worker_->shared->closed = true;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
  }
  curl_multi_wakeup(worker_->multi);
  if (worker_->thread.joinable()) worker_->thread.join();
  worker_->incoming.clear();
  curl_multi_cleanup(worker_->multi);
}

HttpHandle CurlHttp::Send(HttpRequest request, Done done, Progress progress) {
  Worker& w = *worker_;
  auto call = std::make_shared<HttpCall>(++w.nextId);
  auto t = std::make_shared<Transfer>();
  t->id = call->id();
  t->call = call;
  t->done = std::move(done);
  t->progress = std::move(progress);
  t->request = std::move(request);
  auto shared = w.shared;
  w.shared->live[t->id] = call;
  w.shared->inFlight++;

  // The function is stored in the Transfer itself; a strong pointer in it would keep the Transfer
  // alive for ever.
  std::weak_ptr<Transfer> weak = t;
  Engine* engine = &w.engine;
  t->post = [engine, shared, weak](std::function<void()>) {
    auto strong = weak.lock();
    if (!strong) return;
    engine->mainThread().Post([shared, strong] {
      // Cleared before the value is read: an update arriving after the read then posts again,
      // where clearing it later could lose that update.
      strong->progressPosted = false;
      if (shared->closed || strong->call->done()) return;
      float f = strong->latestProgress;
      strong->call->SetProgress(f);
      if (!strong->progress) return;
      try {
        strong->progress(f);
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in an HTTP progress callback: ") + e.what());
      }
    });
  };

  const HttpRequest& r = t->request;
  std::string refused;
  // Later findings overwrite earlier ones, so the last bad header is named. A refused request ends
  // as Network even while the network is marked unreachable.
  if (r.method.empty()) refused = "the request has no method";
  for (const auto& [k, v] : r.headers)
    if (!SafeHeader(k, v)) refused = "the request header \"" + k + "\" is not a valid header";
  if (!refused.empty() || !w.shared->reachable) {
    t->response = refused.empty() ? ErrorResponse(HttpError::Offline, "the network is not reachable")
                                  : ErrorResponse(HttpError::Network, refused);
    w.Complete(t);
    return call;
  }
  {
    std::lock_guard lock(w.mutex);
    w.incoming.push_back(t);
  }
  curl_multi_wakeup(w.multi);
  return call;
}

void CurlHttp::Abort(const HttpHandle& call) {
  if (!call || call->done()) return;
  // Marked before the id is queued, so Deliver sees it even if the transfer ends first. The
  // callback still runs, with Aborted.
  call->MarkAbortRequested();
  {
    std::lock_guard lock(worker_->mutex);
    worker_->aborts.push_back(call->id());
  }
  curl_multi_wakeup(worker_->multi);
}

void CurlHttp::AbortAll() {
  std::vector<HttpHandle> calls;
  for (auto& [id, weak] : worker_->shared->live)
    if (auto c = weak.lock()) calls.push_back(c);
  for (auto& c : calls) Abort(c);
}

size_t CurlHttp::InFlight() const { return worker_->shared->inFlight; }
bool CurlHttp::reachable() const { return worker_->shared->reachable; }
// Send looks at this for new calls only; transfers already under way go on.
void CurlHttp::SetReachable(bool reachable) { worker_->shared->reachable = reachable; }

}  // namespace dw

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "support/HttpTestServer.hpp"

namespace dwtest {

// The game-services backend as the game's client expects it, on a loopback
// HttpTestServer: every path of the request kinds, each body checked field
// by field and in order against the kinds that share its path, replies by
// kind from a small model of users, cloud saves and gifts, session cookies,
// friend pictures, and hostile replies on demand. The same backend serves
// tools/local_backend.
class TestBackend {
 public:
  // What a reply is made of instead of the model's answer.
  enum class Hostile {
    None,
    NotJson,               // status 200, an HTML page
    Truncated,             // the reply's length announced, the connection dropped halfway
    Huge,                  // a JSON reply of several MiB
    Stall,                 // no answer until ReleaseStalls (past any time-out)
    Status500,             // status 500 with a body that is no JSON
    CookieWithoutSession,  // a "Set-Cookie" header without PHPSESSID
    SecondCookie,          // a new PHPSESSID on every reply, also to a known session
  };

  // One request as the backend understood it.
  struct Exchange {
    std::string method;
    std::string path;
    std::string kind;    // the request kind the body matched, or "?"
    dw::Json body;       // null when it was no JSON
    std::string cookie;  // the "Cookie" header as sent
    std::vector<std::string> problems;  // why the body breaks the protocol; empty when it keeps it
  };

  // A user of the model.
  struct User {
    int64_t userId = 0;
    std::string mode = "Guest";
    std::string fbId;
    std::string appleId;
    std::string name;
    std::string picUrl;
    std::string secretKeyDataDeletion;
    int area = 0, key = 0, level = 0, sublevel = 0;
    bool inviteRewardGiven = false;
    std::string giftsSentData;
    std::vector<int64_t> friends;
  };

  // `secret` is the API secret every body must carry.
  explicit TestBackend(std::string secret, int port = 0);
  ~TestBackend();
  TestBackend(const TestBackend&) = delete;
  TestBackend& operator=(const TestBackend&) = delete;

  int port() const { return server_->port(); }
  // "http://127.0.0.1:PORT/": the base address for backend.sandboxUrl.
  std::string BaseUrl() const;
  // Full addresses of the friend pictures: a good PNG, bytes that are no
  // picture, a PNG claiming 10000 x 10000 pixels; any other name answers 404.
  std::string PictureUrl(const std::string& name = "friend.png") const;
  HttpTestServer& server() { return *server_; }

  // Replies of one path ("util/GetCountry.php"), or of every path when it is
  // empty, are hostile: `count` times, or until cleared when negative.
  void SetHostile(Hostile hostile, const std::string& path = "", int count = -1);
  void ClearHostile();
  void ReleaseStalls() { server_->ReleaseStalls(); }
  // Requests of one kind (as kinds() names it, "WELCOME_API") are answered
  // with this text (status 200, the model left as it is): `count` times, or
  // until cleared when negative. The first rule of the kind with replies left serves.
  void ScriptReply(const std::string& kind, std::string text, int count = -1);
  void ClearScripts();

  // The model.
  std::string country = "India";
  int globalVersion = 3;
  std::function<int64_t()> now;  // server time in ms; the system clock by default
  dw::Json config;               // the remote configuration of the welcome reply
  int64_t AddUser(User user);    // userId 0: the next free id
  std::optional<User> FindUser(int64_t userId) const;
  std::optional<std::string> StoredSave(int64_t userId) const;
  // The cloud save of a user, as STORE_DATA_API would keep it.
  void SetSave(int64_t userId, std::string payload);

  std::vector<Exchange> exchanges() const;
  // Every problem of every exchange, each prefixed by its path.
  std::vector<std::string> problems() const;
  // The kinds understood, in the order the requests arrived.
  std::vector<std::string> kinds() const;
  // Called (on a server thread) after each exchange; the tool prints them.
  void OnExchange(std::function<void(const Exchange&)> listener);

  // Every path of the protocol.
  static const std::vector<std::string>& Paths();
  // The CRC-32 of zlib (independent of the game's), as the checksum field writes it.
  static std::string Crc32Text(const std::string& bytes);

 private:
  struct Model;
  ScriptedReply Answer(const std::string& path, const RecordedRequest& request);
  std::unique_ptr<HttpTestServer> server_;
  std::unique_ptr<Model> model_;
  std::string secret_;
  mutable std::mutex mutex_;
};

}  // namespace dwtest

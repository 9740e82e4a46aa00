#pragma once
#include <filesystem>
#include <string>

#include "OnlineFixture.hpp"
#include "engine/platform/ProtectedStorage.hpp"
#include "engine/ui/Canvas.hpp"
#include "help/MapHelpGenerator.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/FbLoginPopUp.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/ExtraData.hpp"
#include "online/GiftManager.hpp"
#include "online/InviteAcceptedPopUpHandler.hpp"
#include "online/SettingManager.hpp"
#include "support/PlatformDoubles.hpp"

namespace social {

// A real picture: a 2 x 2 PNG.
inline std::string TinyPng() {
  static const unsigned char bytes[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00,
      0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x38, 0x11, 0xa0, 0x01, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x25,
      0x8e, 0x05, 0x01, 0x41, 0x32, 0xde, 0x47, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60,
      0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Analytics that notes the social events.
class SocialAnalytics : public gdtest::Analytics {
 public:
  void FacebookLoginAttempt(const std::string& loc) override { journal->push_back("LoginAttempt " + loc); }
  void FacebookLoginSucess() override { journal->push_back("LoginSucess"); }
  void FacebookLoginFailed() override { journal->push_back("LoginFailed"); }
  void FacebookLoginCancel() override { journal->push_back("LoginCancel"); }
  void GuestLogin() override { journal->push_back("GuestLogin"); }
  void FriendInviteSent() override { journal->push_back("FriendInviteSent"); }
};

// A map that notes what the social popups ask of it.
class SocialMap : public GameManager {
 public:
  gdtest::Journal* journal = nullptr;
  void StartFirstLevel() override { journal->push_back("StartFirstLevel"); }
  void CloseInvitePopUpPanel() override { journal->push_back("CloseInvitePopUpPanel"); }
  void OpenAboutPoup() override { journal->push_back("OpenAboutPoup"); }
};

// The backend client as a double: notes each request with its extra data.
class RecordingBackend : public gdtest::Backend {
 public:
  struct Sent {
    VEXEL_HTTP_STATE state;
    std::string url;
    std::shared_ptr<ExtraData> extra;
    std::shared_ptr<HttpRequestCallback> callback;
  };
  std::vector<Sent> sent;
  void addHttpRequest(VEXEL_HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback, const std::string& url,
                      std::shared_ptr<ExtraData> extra) override {
    journal->push_back("Http " + std::to_string(static_cast<int>(state)));
    sent.push_back({state, url, std::move(extra), std::move(callback)});
  }
  // The "Gift" member of the requests of a kind.
  std::vector<std::string> Gifts(VEXEL_HTTP_STATE state) const {
    std::vector<std::string> out;
    for (const Sent& s : sent)
      if (s.state == state) out.push_back(s.extra && s.extra->Get("Gift") ? s.extra->Get("Gift")->dump() : "<none>");
    return out;
  }
};

// The map's gate with no help running.
class OpenGate : public MapHelpGenerator {
 public:
  bool IsInValidPress(MAP_HELP_POSTION_ID) override { return false; }
};

// The social login over the platform doubles (scripted login, graph and
// HTTP replies), with the save facade started and the backend client as a
// double that notes each request.
class SocialFixture : public gdtest::GameDataFixture {
 protected:
  void ResetStatics() override {
    GameDataFixture::ResetStatics();
    PlayerProfile::ResetStatics();
    GiftPlayerProfile::ResetStatics();
    FbLoginPopUp::ResetStatics();
    InviteAcceptedPopUpHandler::ResetStatics();
    SettingManager::ResetStatics();
    GiftManager::ResetStatics();
  }

  dwtest::FakeSocial& fb() { return *platform->social; }
  dwtest::FakeHttp& http() { return *platform->http; }

  // The managers of the start-up scene: the save facade (which starts the
  // login), the backend as a double, analytics that notes the events.
  FacebookLoginScript* Start() {
    analytics = Double<SocialAnalytics>("CustomAnalytics");
    timers = Double<gdtest::Timers>("TimerRewardsEngine");
    requests = Double<RecordingBackend>("HttpRequestHandler");
    backend = requests;
    toast = Double<gdtest::Toast>("Toaster");
    gate = Place<OpenGate>("MapHelpGenerator");
    MapHelpGenerator::Instance(gate);
    FacebookLoginScript* login = Place<FacebookLoginScript>("FacebookLoginScript");
    Place<GameData>("GameData");
    StepFrames(3);
    return login;
  }

  int Requests(VEXEL_HTTP_STATE state) const {
    const std::string line = "Http " + std::to_string(static_cast<int>(state));
    int n = 0;
    for (const std::string& j : journal) n += j == line;
    return n;
  }
  bool Journaled(const std::string& line) const {
    for (const std::string& j : journal)
      if (j == line) return true;
    return false;
  }
  std::string PictureUrl() const { return "http://127.0.0.1:1/1001/picture?type=large"; }
  void ScriptLogin(const std::string& name = "Ann Baker") {
    fb().logins.push_back({});
    fb().graph["me?fields=name"] = dw::SocialGraphResult{"", R"({"name": ")" + name + R"("})"};
    http().Reply("GET", PictureUrl(), {dwtest::FakeHttp::Status(200, TinyPng())});
  }
  std::filesystem::path Images() const { return dataDir() / FacebookLoginScript::kPictureFile; }

  OpenGate* gate = nullptr;
  RecordingBackend* requests = nullptr;
};

}  // namespace social

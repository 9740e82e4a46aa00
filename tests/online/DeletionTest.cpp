/*
 * Drives the account deletion from the about panel through the request handler to a test backend,
 * then looks at what is left on disk, in the preferences, in protected storage and in memory.
 * SetUp first fills those places, so a wipe that skips one of them leaves something to find. A
 * test either calls ConfirmWarning and steps frames until the reply has been handled, or calls
 * OnDeleteSucessFull directly to run the wipe without a request. ConfirmDeletePressed separates
 * the two origins: when it is set the backups go as well, otherwise the backup made before the
 * server's wipe stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "RepliesFixture.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/platform/Desktop.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/ProtectedStorage.hpp"
#include "online/AboutUs.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/LocalDataBackup.hpp"

namespace online {
namespace {

namespace fs = std::filesystem;

// The daily-task manager, with nothing of its own to load.
class IdleTasks : public TaskDesigner {
 public:
  // Empty overrides keep the base class's start-up and per-frame work out of the frames the tests
  // step.
  void Awake() override {}
  void Update() override {}
};

// The login holder, noting a log-out.
class LoginNotes : public FacebookLoginScript {
 public:
  int logouts = 0;
  bool fail = false;
  // The count goes up before the throw, so a log-out that fails is still seen as attempted.
  void CallFBLogout() override {
    ++logouts;
    if (fail) throw std::runtime_error("the network's log-out failed");
  }
};

// The social network still reporting a logged-in player.
class StillLoggedIn : public dw::DesktopSocialLogin {
 public:
  using DesktopSocialLogin::DesktopSocialLogin;
  // Overrides the desktop login's own answer, so the wipe takes its log-out branch without a real
  // login.
  bool IsLoggedIn() const override { return true; }
};

class DeletionTest : public RepliesFixture {
 protected:
  void ResetStatics() override {
    RepliesFixture::ResetStatics();
    FacebookLoginScript::ResetStatics();
  }
  // The order matters: game and client start first, then the profile is tied to a backend user,
  // then the files are written, and the backups come last because they copy those files.
  void SetUp() override {
    RepliesFixture::SetUp();
    game = StartGame();
    handler = StartClient();
    Place<IdleTasks>("TaskDesigner");
    login = Place<LoginNotes>("Facebook");
    dwtest::TestBackend::User user;
    // The backend user and the local profile get the same key and id, so the deletion request
    // names an account the backend knows.
    user.secretKeyDataDeletion = "delete-key";
    const int64_t id = backend.AddUser(user);
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->userid = std::to_string(id);
    profile->secretKeyForDataDeletion = "delete-key";
    profile->saveData();
    game->saveData();
    WriteBytes(dataDir() / LocalDataBackup::kDailyTaskFileName, "tasks");
    WriteBytes(dataDir() / "Images", "picture");
    fs::create_directories(dataDir() / "AssetBundles" / "DishwoldLoc6");
    WriteBytes(dataDir() / "AssetBundles" / "DishwoldLoc6" / "Version.json", "{}");
    // Both kinds of backup are made, so the Backups folder holds something when the wipe runs.
    ASSERT_TRUE(LocalDataBackup::BeforeServerWipe());
    ASSERT_TRUE(LocalDataBackup::BeforeCloudSave("cloud"));
    dw::PlayerPrefs::SetString("SoundOn", "False");
    dw::PlayerPrefs::SetString("FB_UserName", "Ada");
    dw::PlayerPrefs::Save();
    // The token lies in protected storage, apart from the preferences, so clearing one store does
    // not clear the other.
    protectedStorage().Set("FB_AccessToken", "token-1");
    about = Place<AboutUs>("AboutPanel");
  }
  dw::ProtectedStorage& protectedStorage() { return engine().Module<dw::PlatformModule>().protectedStorage(); }
  bool Deleted() { return about->IsAccountDeletedPanelActive; }

  dw::Ref<GameData> game;
  HttpRequestHandler* handler = nullptr;
  dw::Ref<AboutUs> about;
  dw::Ref<LoginNotes> login;
};

TEST_F(DeletionTest, TheOwnDeletionWipesEverythingTheGameKeeps) {
  about->ConfirmWarning();
  EXPECT_TRUE(about->ConfirmDeletePressed);
  // Waiting for the panel alone could end the test while the handler still has a request in hand.
  ASSERT_TRUE(StepUntil([&] { return Deleted() && Idle(handler); })) << log().Dump();
  EXPECT_EQ(Last().kind, "DELETE_ACC");

  for (const char* name : {"Dishwold.json", "PlayerProfile.txt", "DishwoldDailyTask.json", "AssetBundles", "Images", "Backups"}) {
    EXPECT_FALSE(fs::exists(dataDir() / name)) << name;
  }
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("SoundOn"));
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("FB_UserName"));
  EXPECT_FALSE(protectedStorage().HasKey("FB_AccessToken"));
  // The profile in memory has to be reset too; otherwise a later save could write the old user
  // back.
  EXPECT_EQ(PlayerProfile::getInstance()->userid, "-1");
  EXPECT_EQ(login->logouts, 0) << "a guest is not logged out";
  EXPECT_FALSE(GameData::AllowDataSaving);

  // Nothing is written again in this run.
  game->saveData();
  // A few frames give a delayed write the chance to show itself before the file is looked for.
  StepFrames(5);
  EXPECT_FALSE(fs::exists(dataDir() / "Dishwold.json"));
}

TEST_F(DeletionTest, ARestartAfterTheDeletionBeginsAsANewPlayer) {
  about->ConfirmWarning();
  ASSERT_TRUE(StepUntil([&] { return Deleted() && Idle(handler); }));
  RestartOnline(false);
  PlayerProfile::loadData();
  EXPECT_EQ(PlayerProfile::getInstance()->userid, "-1");
  EXPECT_EQ(PlayerProfile::getInstance()->mode, "Guest");
  EXPECT_FALSE(fs::exists(dataDir() / "Dishwold.json"));
}

TEST_F(DeletionTest, TheWipeTheServerReportsKeepsItsBackup) {
  // Not the player's own request: the start-up wipe of an account the server no longer knows.
  about->OnDeleteSucessFull();
  // ConfirmDeletePressed was not set here, and that is what keeps the backup.
  EXPECT_TRUE(fs::exists(LocalDataBackup::Folder(LocalDataBackup::kBeforeServerWipe)));
  EXPECT_FALSE(fs::exists(dataDir() / "PlayerProfile.txt"));
  EXPECT_TRUE(Deleted());
}

TEST_F(DeletionTest, ARefusedOrLostRequestReleasesTheWarning) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  // The scripted replies and faults are set for one request, so they do not leak into the next
  // case. The address setting is not put back, which is why its case stands last.
  const Case cases[] = {
      {"refused", [&] { backend.ScriptReply("DELETE_ACC", R"({"Result":"Error","Error":"no such user"})", 1); }},
      {"not JSON", [&] { backend.SetHostile(dwtest::TestBackend::Hostile::NotJson, "", 1); }},
      {"status 500", [&] { backend.SetHostile(dwtest::TestBackend::Hostile::Status500, "", 1); }},
      {"timed out", [&] { backend.SetHostile(dwtest::TestBackend::Hostile::Stall, "", 1); }},
      {"no address", [&] { settings().Set("backend.sandboxUrl", ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    about->ConfirmWarning();
    ASSERT_TRUE(StepUntil([&] { return !about->ConfirmDeletePressed && Idle(handler); })) << log().Dump();
    // Released after the wait, so the stalled case ends by the client's own timeout and not by a
    // late answer.
    backend.ReleaseStalls();
    EXPECT_FALSE(Deleted());
    EXPECT_TRUE(fs::exists(dataDir() / "PlayerProfile.txt"));
    EXPECT_TRUE(GameData::AllowDataSaving);
  }
}

TEST_F(DeletionTest, EveryWipeStepRunsEvenWhenOneFails) {
  engine().Module<dw::PlatformModule>().SetSocial(std::make_unique<StillLoggedIn>(engine(), ""));
  login->fail = true;
  // Set by hand to take the path of the player's own deletion without sending a request.
  about->ConfirmDeletePressed = true;
  about->OnDeleteSucessFull();
  EXPECT_EQ(login->logouts, 1);
  // The exception has to end in the log; if it left the log-out step, the checks below would find
  // files still there.
  EXPECT_GE(log().Count("the network's log-out failed"), 1u);
  for (const char* name : {"Dishwold.json", "PlayerProfile.txt", "DishwoldDailyTask.json", "AssetBundles", "Images", "Backups"})
    EXPECT_FALSE(fs::exists(dataDir() / name)) << name;
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("SoundOn"));
  EXPECT_TRUE(Deleted());
}

}  // namespace
}  // namespace online

/*
 * Runs the local-notification manager against a fake platform that keeps channels and scheduled
 * notices in memory and records the calls made to it. Notices are keyed by id: the start-up
 * reminder uses 0, and the tests use 1 for a second notice. The stored Notification preference
 * decides whether anything is scheduled, so tests that need a given value write it before the
 * manager is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/VexelConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "online/LocalNotificationManager.hpp"
#include "support/EngineFixture.hpp"
#include "support/PlatformDoubles.hpp"

namespace {

class NotificationsTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The doubles are built on the running engine, so they come after the base set-up and are
    // released before its tear-down.
    platform = std::make_unique<dwtest::PlatformDoubles>(engine());
  }
  void TearDown() override {
    platform.reset();
    EngineFixture::TearDown();
  }
  void ResetStatics() override {
    EngineFixture::ResetStatics();
    LocalNotificationManager::ResetStatics();
  }
  // The manager as the start-up scene makes it, after its first frame.
  LocalNotificationManager* Started() {
    dw::GameObject* o = engine().CreateGameObject("LocalNotificationManager");
    auto* manager = o->AddComponent<LocalNotificationManager>();
    Step();
    return manager;
  }
  dwtest::FakeNotifications& notices() { return *platform->notifications; }
  std::unique_ptr<dwtest::PlatformDoubles> platform;
};

TEST_F(NotificationsTest, TheFirstStartRegistersTheChannelAndRemindsADayLater) {
  Started();
  ASSERT_EQ(notices().channels.size(), 1u);
  const dw::NotificationChannel& channel = notices().channels[0];
  EXPECT_EQ(channel.id, "Brothmere_game_channel");
  EXPECT_EQ(channel.name, "Brothmere Game Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_FALSE(channel.bypassDoNotDisturb || channel.showBadge || channel.lights || channel.vibration);
  EXPECT_EQ(channel.lockScreenVisibility, 0);

  ASSERT_EQ(notices().scheduled.size(), 1u);
  const auto& reminder = notices().scheduled.at(0);
  // One day: 24 * 60 * 60 = 86400 seconds.
  EXPECT_EQ(reminder.delaySeconds, 86400);
  EXPECT_EQ(reminder.title, "Dishwold");
  EXPECT_EQ(reminder.channelId, "Brothmere_game_channel");
  // The text may be any entry of the list, so membership is checked rather than one fixed string.
  const auto& texts = VexelConstant::NON_REWARD_BASED_ALERTS_TEXT;
  EXPECT_NE(std::find(texts.begin(), texts.end(), reminder.text), texts.end()) << reminder.text;
  // The reminder replaces the one of the start before.
  EXPECT_LT(platform->calls.IndexOf("Notifications.Cancel(0)"), platform->calls.IndexOf("Notifications.Schedule(0, 86400)"));
}

TEST_F(NotificationsTest, OnlyAStoredOneKeepsTheReminder) {
  struct Case {
    int stored;
    bool reminder;
  };
  // A stored 2 or -1 must count as off, so a manager that merely tested for non-zero would fail
  // here.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.stored);
    // The fake outlives each manager, so a notice left from the case before could be counted here.
    notices().scheduled.clear();
    dw::PlayerPrefs::SetInt("Notification", c.stored);
    LocalNotificationManager* manager = Started();
    EXPECT_EQ(notices().scheduled.count(0), c.reminder ? 1u : 0u);
    EXPECT_EQ(manager->Notification(), c.reminder);
    // Removed at once, so the next case starts a new manager with no earlier one beside it.
    engine().DestroyImmediate(&manager->gameObject());
  }
}

TEST_F(NotificationsTest, SwitchingOffCancelsBothAndSwitchingOnSchedulesNothing) {
  LocalNotificationManager* manager = Started();
  manager->RegisterLocalNotification(120, "full", "Dishwold", 1);
  ASSERT_EQ(notices().scheduled.size(), 2u);

  manager->toggleNotification();
  EXPECT_TRUE(notices().scheduled.empty());
  EXPECT_FALSE(manager->Notification());
  dw::PlayerPrefs::Store().Load();  // what the file holds
  // The fallback -5 is neither state, so a value that never reached the file cannot pass as 0.
  EXPECT_EQ(dw::PlayerPrefs::GetInt("Notification", -5), 0);

  manager->toggleNotification();
  EXPECT_TRUE(manager->Notification());
  EXPECT_TRUE(notices().scheduled.empty());
  dw::PlayerPrefs::Store().Load();
  EXPECT_EQ(dw::PlayerPrefs::GetInt("Notification", -5), 1);
}

TEST_F(NotificationsTest, NothingIsScheduledWhileSwitchedOffEvenBeforeTheManagerStarts) {
  dw::PlayerPrefs::SetInt("Notification", 0);
  // The countdown engine asks for the manager before its first frame.
  dw::GameObject* o = engine().CreateGameObject("LocalNotificationManager");
  auto* manager = o->AddComponent<LocalNotificationManager>();
  // Cancelling an id that was never scheduled must do no harm, even before the first frame.
  manager->CancelNotification(1);
  manager->RegisterLocalNotification(61, LocalNotificationManager::getMessegeForNotification(LocalNotificationType::SUPPLIES_FULL, ""),
                                     "Dishwold", 1);
  EXPECT_TRUE(notices().scheduled.empty());
  Step();
  manager->RegisterLocalNotification(61, "full", "Dishwold", 1);
  EXPECT_TRUE(notices().scheduled.empty());
  // The call record would also show a notice scheduled and then cancelled, which the map no longer
  // holds.
  EXPECT_EQ(platform->calls.Count("Notifications.Schedule"), 0u);
}

TEST_F(NotificationsTest, PlatformFailuresAreLoggedAndTheGameGoesOn) {
  LocalNotificationManager* manager = Started();
  // Set after the start, so the start-up calls still succeed; the strings are the messages the log
  // must carry.
  notices().failSchedule = "no permission";
  notices().failCancel = "gone";
  manager->RegisterLocalNotification(5, "text", "Dishwold", 1);
  manager->CancelAllNotification();
  EXPECT_EQ(notices().scheduled.count(1), 0u);
  EXPECT_GE(log().Count("Notification register Ecception : no permission"), 1u);
  EXPECT_GE(log().Count("Notification canceled Ecception : gone"), 1u);
}

}  // namespace

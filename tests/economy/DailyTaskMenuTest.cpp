/*
 * Checks the daily task panel in the loaded map scene: which rows it shows, what it pays and where
 * its play buttons lead. A test writes task state straight into the live task list through T(i),
 * opens the panel with OpenMenu(), lets frames run and then reads scene objects, balances or the
 * saved file. Order matters, because opening the panel already pays completed tasks, so balances
 * are noted before OpenMenu().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EconomyFixture.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/AlertMenu.hpp"
#include "map/DownloadMenu.hpp"
#include "map/HubFixture.hpp"
#include "support/Tap.hpp"
#include "support/StartPopup.hpp"

namespace economytest {
namespace {

constexpr const char* kMenu = "Canvas/DailyTaskPanel/Content/";

// The shipped map scene with the real daily tasks.
class DailyTaskMenuTest : public EconomyFixture {
 protected:
  std::unique_ptr<dwtest::PlatformDoubles> platform;
  dw::Ref<maptest::Bundles> bundles;

  // These screens keep static state that would otherwise carry over into the next test of the same
  // process.
  void ResetStatics() override {
    EconomyFixture::ResetStatics();
    MapScreen::ResetStatics();
    AlertMenu::ResetStatics();
    DownloadMenu::ResetStatics();
  }
  // The base comes first because it starts the engine that the platform doubles are built on. The
  // doubles that report share one journal, so their entries end up in a single order.
  void SetUp() override {
    EconomyFixture::SetUp();
    platform = std::make_unique<dwtest::PlatformDoubles>(engine());
    Keep<maptest::Sounds>("Sounds");
    Keep<maptest::Gate>("Gate")->journal = &journal;
    Keep<maptest::VideoAds>("Ads")->journal = &journal;
    bundles = Keep<maptest::Bundles>("Bundles");
    bundles->journal = &journal;
    Keep<maptest::Outfits>("Outfits")->journal = &journal;
  }
  void TearDown() override {
    platform.reset();
    EconomyFixture::TearDown();
  }
  // Loads the map, gives it time to settle and closes the start popup if one came up. Tasks have
  // to be prepared before this call when a test wants them shown or paid at the first opening.
  void OpenMenu() {
    engine().LoadScene(1);
    Step(kDt);
    Run(1);
    if (dwtest::CloseStartPopup()) Run(0.2);
    GameManager::Instance->OpenDailyTaskPanel();
    Run(0.5);
  }
  bool Shown(const std::string& path) { return Active(kMenu + path); }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(kMenu + path);
    return t ? t->text() : "<none>";
  }
  // Raises only the count; marking the task completed and paying it is left to the game's own
  // check. T(i) throws past the end of the list, so FirstTasks() comes first.
  void Complete(int i) {
    T(i).CurrentCount = T(i).MaxCount;
  }
};

// Before the tasks unlock none were chosen: the panel shows no blank rows and
// logs no failure; once they are set up the rows fill.
TEST_F(DailyTaskMenuTest, WithNoTasksChosenTheRowsStayHidden) {
  OpenMenu();
  ASSERT_TRUE(GameManager::Instance->DailyTaskOpen);
  for (const char* row : {"Row0", "Row1", "Row2"}) {
    EXPECT_FALSE(Shown(std::string(row) + "/Open")) << row;
    EXPECT_FALSE(Shown(std::string(row) + "/Locked")) << row;
  }
  EXPECT_EQ(TextOf("Gift/Bar/Count"), "0/3");
  EXPECT_EQ(log().Dump().find("no task"), std::string::npos) << log().Dump();

  GameManager::Instance->CloseDailyTaskPanel();
  Run(0.5);
  FirstTasks();
  GameManager::Instance->OpenDailyTaskPanel();
  Run(0.5);
  EXPECT_TRUE(Shown("Row0/Open"));
  EXPECT_TRUE(Shown("Row1/Locked"));
}

TEST_F(DailyTaskMenuTest, RowsShowTheCompletedTheCurrentAndTheLockedTask) {
  FirstTasks();
  T(0).TaskId = TASK_ID::N_DISHES;
  T(0).MaxCount = 12;
  Complete(0);
  T(0).IsRewardClaimed = true;
  T(1).TaskId = TASK_ID::N_TIMER_LEVELS;
  T(1).MaxCount = 1;
  T(1).IsProgressiveTask = true;
  OpenMenu();
  EXPECT_TRUE(GameManager::Instance->DailyTaskOpen);
  EXPECT_TRUE(Shown("Row0/Open"));
  EXPECT_TRUE(Shown("Row0/Open/Done"));
  EXPECT_FALSE(Shown("Row0/Open/Play"));
  EXPECT_TRUE(Shown("Row0/Open/Icons/Dishes"));
  EXPECT_EQ(TextOf("Row0/Open/Objective"), "Serve 12 dishes");
  EXPECT_EQ(TextOf("Row0/Open/Bar/Count"), "12/12");
  EXPECT_TRUE(Shown("Row1/Open/Play"));
  EXPECT_TRUE(Shown("Row1/Open/Progressive"));
  EXPECT_EQ(TextOf("Row1/Open/Objective"), "Play 1 timer level");
  EXPECT_TRUE(Shown("Row2/Locked"));
  EXPECT_FALSE(Shown("Row2/Open"));
  EXPECT_EQ(TextOf("Row2/Locked/Title"), "Locked");
  EXPECT_EQ(TextOf("Row2/Locked/Message"), "Complete the previous task");
  EXPECT_EQ(TextOf("Gift/Bar/Count"), "1/3");
  auto* menu = DailyTaskMenu::Instance.get();
  ASSERT_NE(menu, nullptr);
  // Entry 1 of TaskColor belongs to the finished row and entry 0 to the current one.
  EXPECT_EQ(Get<dw::Image>(std::string(kMenu) + "Row0/Open")->color(), menu->TaskColor.at(1));
  EXPECT_EQ(Get<dw::Image>(std::string(kMenu) + "Row1/Open")->color(), menu->TaskColor.at(0));
  EXPECT_EQ(TextOf("Balances/Gems/Value"), std::to_string(static_cast<long long>(game->GEM())));
  // The text is asked for directly, so no redraw is needed: a target of 1 gave "timer level", 2
  // gives the plural.
  T(1).MaxCount = 2;
  EXPECT_EQ(DailyTaskMenu::ObjectiveText(T(1)), "Play 2 timer levels");

  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  Step(kDt);
  auto file = dataDir() / "daily_tasks.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file));
  // Errors of the folder and the copy go into ec, which is not looked at, so an unwritable working
  // directory does not fail the test.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/daily_tasks.png", std::filesystem::copy_options::overwrite_existing, ec);
}

TEST_F(DailyTaskMenuTest, ACompletedTaskPaysItsGemsOnceAndTheThirdAnnouncesTheGiftCredited) {
  FirstTasks();
  Complete(0);
  const double gems = game->GEM();
  OpenMenu();
  // The amount may vary from 8 to 10, so it is measured once and compared with itself after more
  // frames.
  const double paid = game->GEM() - gems;
  EXPECT_GE(paid, 8);
  EXPECT_LE(paid, 10);
  EXPECT_TRUE(T(0).IsRewardClaimed);
  EXPECT_TRUE(std::filesystem::exists(GameData::dataPath));  // the save came first
  EXPECT_NE(FileText().find("\"IsRewardClaimed\":true"), std::string::npos);
  Run(0.5);
  EXPECT_EQ(game->GEM() - gems, paid);  // once

  Complete(1);
  Complete(2);
  const double coins = game->COIN();
  Run(0.1);
  EXPECT_TRUE(tasks->dailyTask.IsGiftReceived);
  GameRewardDesigner* rewards = GameRewardDesigner::Instance();
  ASSERT_EQ(rewards->GenericRewardsList.size(), 2u);
  EXPECT_EQ(rewards->GenericRewardsList[0], GAME_REWARD_TYPE::COINS);
  EXPECT_GE(rewards->GenericCoinRewardValue, 50);
  EXPECT_LE(rewards->GenericCoinRewardValue, 100);
  EXPECT_EQ(game->COIN() - coins, rewards->GenericCoinRewardValue);
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_TRUE(rewards->GenericRewardsPaid);
  EXPECT_EQ(rewards->popUpText, "You have successfully completed all tasks");
  // Announced with a second's wait, counted from this frame on.
  EXPECT_LE(GameRewardDesigner::waitTime, 1.0f);
  // Run(0.1) uses up about a tenth of the second: 1.0 - 0.1 = 0.9, and the limit leaves room for a
  // little more.
  EXPECT_GT(GameRewardDesigner::waitTime, 0.85f);
  EXPECT_EQ(TextOf("Gift/Bar/Count"), "3/3");
  EXPECT_NE(FileText().find("\"IsGiftReceived\":true"), std::string::npos);
}

TEST_F(DailyTaskMenuTest, NothingIsGrantedWhileAResetIsPending) {
  FirstTasks();
  Complete(0);
  VexelConstant::DAILY_TASK_READY_TO_SET = true;
  tasks->TasksInited = false;  // holds the reset back for the look
  const double gems = game->GEM();
  OpenMenu();
  // The same completed task pays 8 to 10 gems on opening when no reset is pending.
  EXPECT_EQ(game->GEM(), gems);
  EXPECT_FALSE(T(0).IsRewardClaimed);
}

TEST_F(DailyTaskMenuTest, APlayPressOpensTheTasksLevelOrTheDownloadForAMissingArchive) {
  FirstTasks();
  OpenMenu();
  const Task t0 = T(0);
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kMenu) + "Row0/Open/Play", Stepper()), nullptr);
  Run(0.5);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), t0.areaId);
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), t0.levelId);
  EXPECT_EQ(LevelDesigner::Instance()->SubLevelIndex(), t0.subLevelId);
  EXPECT_FALSE(GameManager::Instance->DailyTaskOpen);
  EXPECT_TRUE(Constant::PlayingDailyTaskLevel);  // the start screen armed the counting

  // The task now points to area 6, whose archive is missing here, so the outcome depends on the
  // network: reachable offers the download, unreachable shows the alert.
  T(0).areaId = 6;
  T(0).levelId = 0;
  T(0).subLevelId = 0;
  platform->device->reachable = true;
  DailyTaskMenu::Instance->OnTaskSelection(0);
  Run(0.3);
  EXPECT_TRUE(GameManager::Instance->DownloadPopOpen);
  // Cleared by hand, or the flag of the first attempt would still be set when the second is
  // checked.
  GameManager::Instance->DownloadPopOpen = false;
  platform->device->reachable = false;
  DailyTaskMenu::Instance->OnTaskSelection(0);
  Run(0.3);
  EXPECT_FALSE(GameManager::Instance->DownloadPopOpen);
  EXPECT_TRUE(GameManager::Instance->AlertPopOpen);
}

TEST_F(DailyTaskMenuTest, AProgressiveTaskOfAStarredSubLevelPlaysAFixedLevelReplay) {
  FirstTasks();
  OpenMenu();
  T(0).IsProgressiveTask = true;
  T(0).TaskId = TASK_ID::N_DISHES;
  // Stars the task's own sub-level, which is what turns the selection to a fixed level.
  game->Open(T(0).areaId, T(0).levelId, T(0).subLevelId, true);
  DailyTaskMenu::Instance->OnTaskSelection(0);
  const int level = LevelDesigner::Instance()->LevelIndex();
  const auto& fixed = tasks->FixedLevels(LevelDesigner::Instance()->AreaIndex());
  // LevelIndex() counts from 0 and the fixed levels from 1, so index 3 is looked up as 4.
  EXPECT_NE(std::find(fixed.begin(), fixed.end(), level + 1), fixed.end());
  EXPECT_TRUE(Constant::CameFromDailyTaskScreen || Constant::PlayingDailyTaskLevel);
}

}  // namespace
}  // namespace economytest

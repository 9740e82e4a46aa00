/*
 * Loads the table of level rewards, credits announced rewards and opens the reward panel on the
 * map once nothing else is in the way. A request method records what to show and, for level and
 * generic rewards, pays it immediately through GrantAnnounced. Update then waits out the delay and
 * any blocking screen before it activates the panel. Paying and showing are separate, so a popup
 * that is late or dropped costs the player nothing of those rewards. GenericRewardsPaid links the
 * two halves and must be set before GrantAnnounced runs.
 */
#include "data/GameRewardDesigner.hpp"

#include <initializer_list>
#include <set>
#include <string>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/CustomAnalytics.hpp"
#include "map/GameManager.hpp"

DISHWOLD_COMPONENT(GameRewardDesigner);

namespace {

using dw::Json;

// Puts the table name and the path of the bad value in front of the message. It does not return,
// so the checks that call it need no else branch.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(GameRewardDesigner::kTable) + ": " + where + ": " + message);
}

// The marker -2 for an absent key cannot be mistaken for a value, because the lowest bound passed
// in is -1. A new member that allows -2 would need another marker.
int Int(const Json& row, const char* key, const std::string& where, int low, int high) {
  auto it = row.find(key);
  if (it == row.end()) return -2;  // absent: the caller keeps its default
  if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + it->dump());
  int value = it->get<int>();
  if (value < low || value > high)
    Fail(where + "." + key, std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                                std::to_string(high));
  return value;
}

// A kind or booster written as its number or its name; -2 when it is neither.
int ByName(const Json& v, std::initializer_list<const char*> names, int first) {
  // Numbers are returned unchecked; the caller tests the range. Names count up from first: with
  // first 0, "COINS" in the kind list gives 2, and with first -1, "None" gives -1 and "TIP" gives
  // 1. An unknown name gives -2, which both callers reject.
  if (v.is_number_integer()) return v.get<int>();
  if (!v.is_string()) return -2;
  int value = first;
  for (const char* name : names) {
    if (v.get<std::string>() == name) return value;
    ++value;
  }
  return -2;
}

REWARD_DATA ReadRow(const Json& row, const std::string& where) {
  static const std::set<std::string> kKeys{"LevelRewardType", "CoinRewardValue", "GemRewardValue",
                                           "EnergyRewardValue", "DressId", "HairId",
                                           "HatId", "GoggleId", "BoosterId"};
  if (!row.is_object()) Fail(where, "expected an object, found " + row.dump());
  // An unknown key is an error, so a misspelled member cannot pass unnoticed and leave its value
  // at the default.
  for (const auto& [key, value] : row.items())
    if (!kKeys.count(key)) Fail(where + "." + key, "no such member of a reward row");
  REWARD_DATA r;
  if (auto it = row.find("LevelRewardType"); it != row.end()) {
    if (!it->is_array()) Fail(where + ".LevelRewardType", "expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& kind = (*it)[i];
      // The position in this list is cast straight to GAME_REWARD_TYPE, so the order of the names
      // must stay in step with the enum.
      int value = ByName(kind, {"AVATAR", "BOOSTER", "COINS", "GEMS", "ENERGY", "LOllIPOP", "CUSTOMER", "TIME"}, 0);
      if (value < 0 || value > 7)
        Fail(where + ".LevelRewardType[" + std::to_string(i) + "]", kind.dump() + " is not a reward kind");
      r.LevelRewardType.push_back(static_cast<GAME_REWARD_TYPE>(value));
    }
  }
  constexpr int kMax = 1000000000;
  if (int v = Int(row, "CoinRewardValue", where, 0, kMax); v != -2) r.CoinRewardValue = v;
  if (int v = Int(row, "GemRewardValue", where, 0, kMax); v != -2) r.GemRewardValue = v;
  if (int v = Int(row, "EnergyRewardValue", where, 0, kMax); v != -2) r.EnergyRewardValue = v;
  if (int v = Int(row, "DressId", where, 0, 1000); v != -2)
    r.DressId = static_cast<DressIdType>(v);
  if (int v = Int(row, "HairId", where, 0, 1000); v != -2) r.HairId = static_cast<HairIdType>(v);
  if (int v = Int(row, "HatId", where, -1, 1000); v != -2) r.HatId = static_cast<HatIdType>(v);
  if (int v = Int(row, "GoggleId", where, -1, 1000); v != -2) r.GoggleId = static_cast<GoggleIdType>(v);
  if (auto it = row.find("BoosterId"); it != row.end()) {
    int value = ByName(*it, {"None", "NO_BURN", "TIP", "INSTANT_COOK", "SPEED_UP_CHEF"}, -1);
    if (value < -1 || value > 3) Fail(where + ".BoosterId", it->dump() + " is not a booster");
    r.BoosterId = static_cast<POWERUP_ID>(value);
  }
  return r;
}

}  // namespace

std::vector<AREA_REWARD_DATA> GameRewardDesigner::Load(dw::Content& content) {
  // The shared pointer keeps the parsed document alive; top, areas and the other references below
  // point into it.
  std::shared_ptr<const Json> file = content.ReadJson(kTable);
  const Json& top = *file;
  if (!top.is_object() || !top.contains("areaRewardData") || !top["areaRewardData"].is_array())
    Fail("(top)", "expected an object with the list areaRewardData");
  const Json& areas = top["areaRewardData"];
  if (areas.size() > 8) Fail("areaRewardData", "more than 8 areas");
  std::vector<AREA_REWARD_DATA> table;
  for (size_t a = 0; a < areas.size(); ++a) {
    const std::string wa = "areaRewardData[" + std::to_string(a) + "]";
    const Json& area = areas[a];
    if (!area.is_object() || !area.contains("levelRewardData") || !area["levelRewardData"].is_array())
      Fail(wa, "expected an object with the list levelRewardData");
    AREA_REWARD_DATA areaRows;
    const Json& levels = area["levelRewardData"];
    for (size_t l = 0; l < levels.size(); ++l) {
      const std::string wl = wa + ".levelRewardData[" + std::to_string(l) + "]";
      const Json& level = levels[l];
      if (!level.is_object() || !level.contains("subLevelRewardData") || !level["subLevelRewardData"].is_array())
        Fail(wl, "expected an object with the list subLevelRewardData");
      const Json& subs = level["subLevelRewardData"];
      // Exactly three rows per level are required, so a loaded level accepts sub-level indexes 0
      // to 2.
      if (subs.size() != 3) Fail(wl + ".subLevelRewardData", "expected 3 sub-levels, found " + std::to_string(subs.size()));
      LEVEL_REWARD_DATA levelRows;
      for (size_t s = 0; s < subs.size(); ++s)
        levelRows.subLevelRewardData.push_back(ReadRow(subs[s], wl + ".subLevelRewardData[" + std::to_string(s) + "]"));
      areaRows.levelRewardData.push_back(std::move(levelRows));
    }
    table.push_back(std::move(areaRows));
  }
  return table;
}

void GameRewardDesigner::Awake() {
  // Emptied first and assigned only after Load has returned, so one bad row leaves the whole table
  // empty rather than half filled. The error is logged and the game goes on without level rewards.
  areaRewardData.clear();
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Level rewards not loaded: no ") + kTable);
    return;
  }
  try {
    areaRewardData = Load(content);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Level rewards not loaded: ") + e.what());
  }
}

// Returns a pointer into areaRewardData, valid until the table is loaded again, or nullptr when
// one of the three indexes is out of range. Each index is checked against its own parent list,
// since areas may differ in their number of levels.
const REWARD_DATA* GameRewardDesigner::Row(int area, int level, int subLevel) const {
  if (area >= 0 && static_cast<size_t>(area) < areaRewardData.size()) {
    const auto& levels = areaRewardData[static_cast<size_t>(area)].levelRewardData;
    if (level >= 0 && static_cast<size_t>(level) < levels.size()) {
      const auto& subs = levels[static_cast<size_t>(level)].subLevelRewardData;
      if (subLevel >= 0 && static_cast<size_t>(subLevel) < subs.size()) return &subs[static_cast<size_t>(subLevel)];
    }
  }
  const std::string at = std::to_string(area) + "/" + std::to_string(level) + "/" + std::to_string(subLevel);
  dw::Log::Once(dw::LogLevel::Error, "no reward row " + at, "No level reward row at " + at);
  return nullptr;
}

REWARD_DATA GameRewardDesigner::GetLevelInfo() const {
  const REWARD_DATA* row = Row(areaIndex, levelIndex, subLevelIndex);
  // Returns a copy, and a default row with an empty kind list when there is none, so callers can
  // loop over it without a null test.
  return row ? *row : REWARD_DATA{};
}

// ------------------------------------------------------------------ requests

void GameRewardDesigner::CreateLevelPopUp(int AreaIndex, int LevelIndex, int SubLevelIndex, bool transitKey) {
  popUpType = REWARD_POPUP_TYPE::LEVEL;
  // The flag and the three indexes have to be set before GrantAnnounced: it returns at once if the
  // flag is true, and it finds its row through the stored indexes.
  GenericRewardsPaid = false;
  areaIndex = AreaIndex;
  levelIndex = LevelIndex;
  subLevelIndex = SubLevelIndex;
  popUpText.clear();
  const REWARD_DATA* row = Row(AreaIndex, LevelIndex, SubLevelIndex);
  if (row && !row->LevelRewardType.empty()) {
    createPopUp = true;
    waitTime = 0.5f;
    GrantAnnounced();
  }
  // Set even when the level has no reward and no popup follows.
  TransitKey = TransitingKey = transitKey;
}

void GameRewardDesigner::AnnounceGeneric(float wait, const std::string& text, bool paid) {
  popUpType = REWARD_POPUP_TYPE::Generic;
  // With paid true, GrantAnnounced below returns without crediting, which is how rewards already
  // paid elsewhere are shown without paying them twice.
  GenericRewardsPaid = paid;
  // An empty list announces nothing.
  if (GenericRewardsList.empty()) return;
  createPopUp = true;
  waitTime = wait;
  popUpText = text;
  GrantAnnounced();
}

void GameRewardDesigner::CreateGenericPopUp(float wait, const std::string& text) {
  // Drops the wheel and premium mark of an earlier fortune popup, so they do not carry over to
  // this one.
  fortuneListner.reset();
  Ispremium = false;
  AnnounceGeneric(wait, text, false);
}

void GameRewardDesigner::CreatePaidGenericPopUp(float wait, const std::string& text) {
  // Credited by the announcer: only shown.
  fortuneListner.reset();
  Ispremium = false;
  AnnounceGeneric(wait, text, true);
}

void GameRewardDesigner::CreateFortunePopUp(float wait, const std::string& text, dw::Ref<FortuneWheel> listner,
                                            bool ispremium) {
  // Cleared here because AnnounceGeneric returns before it sets the text when the reward list is
  // empty; the old text would otherwise remain.
  popUpText.clear();
  fortuneListner = listner;
  Ispremium = ispremium;
  AnnounceGeneric(wait, text, false);
}

// Records the request without crediting anything: this path does not call GrantAnnounced.
void GameRewardDesigner::CreatePopUp(REWARD_POPUP_TYPE type, int Value, float wait, const std::string& text) {
  popUpType = type;
  GenericRewardsPaid = false;
  giftValue = Value;
  createPopUp = true;
  waitTime = wait;
  popUpText = text;
}

void GameRewardDesigner::CreateDecorativePopUp(REWARD_POPUP_TYPE type, DecorativeId Value) {
  popUpType = type;
  GenericRewardsPaid = false;
  decorativeId = Value;
  createPopUp = true;
  waitTime = 0.5f;
  popUpText.clear();
  // The decorative is marked as shown, and saved, when the popup is requested rather than when the
  // panel opens.
  if (GameData* data = GameData::Instance()) data->SetDecorativeUnlockPopUpShown(Value);
}

void GameRewardDesigner::GrantAnnounced() {
  if (GenericRewardsPaid) return;
  // Set before the crediting, so a second call for the same announcement pays nothing. Each new
  // request resets it.
  GenericRewardsPaid = true;
  GameData* game = GameData::Instance();
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  CustomAnalytics* events = CustomAnalytics::Instance();
  if (popUpType == REWARD_POPUP_TYPE::LEVEL) {
    const REWARD_DATA row = GetLevelInfo();
    for (GAME_REWARD_TYPE kind : row.LevelRewardType) {
      switch (kind) {
        case GAME_REWARD_TYPE::BOOSTER:
          // A level gives one booster of the row's kind; the amount is fixed here and not read
          // from the table.
          boosters->AddPowerUpCount(row.BoosterId, 1);
          break;
        case GAME_REWARD_TYPE::COINS:
          game->AddCoins(row.CoinRewardValue);
          events->logSourceEvent(CustomAnalytics::Coins_Key, row.CoinRewardValue, "GiftBox");
          break;
        case GAME_REWARD_TYPE::GEMS:
          game->AddGems(row.GemRewardValue);
          events->logSourceEvent(CustomAnalytics::Gems_Key, row.GemRewardValue, "GiftBox");
          break;
        case GAME_REWARD_TYPE::ENERGY:
          // One unit, whatever the row says.
          game->AddEnergy(1);
          break;
        default:  // an outfit is the player's through its own unlock
          break;
      }
    }
  } else if (popUpType == REWARD_POPUP_TYPE::Generic) {
    CreditGenericRewards();
  } else {
    return;
  }
  // One save after the whole list, so the rewards of an announcement are stored together.
  game->saveData();
}

void GenericRewards::CreditGenericRewards() const {
  GameData* game = GameData::Instance();
  CustomAnalytics* events = CustomAnalytics::Instance();
  // Every entry is paid, so a kind listed twice is credited twice with the same amount. This
  // method does not save; its caller must, as GrantAnnounced does.
  for (GAME_REWARD_TYPE kind : GenericRewardsList) {
    switch (kind) {
      case GAME_REWARD_TYPE::BOOSTER:
        DecorativeAndPowerUpManager::Instance()->AddPowerUpCount(GenericBoosterId, GenericBoosterCount);
        break;
      case GAME_REWARD_TYPE::COINS:
        game->AddCoins(GenericCoinRewardValue);
        events->logSourceEvent(CustomAnalytics::Coins_Key, GenericCoinRewardValue, "GiftBox");
        break;
      case GAME_REWARD_TYPE::GEMS:
        game->AddGems(GenericGemRewardValue);
        events->logSourceEvent(CustomAnalytics::Gems_Key, GenericGemRewardValue, "GiftBox");
        break;
      case GAME_REWARD_TYPE::ENERGY:
        game->AddEnergy(genericEnergyCount);
        break;
      case GAME_REWARD_TYPE::LOllIPOP:
        game->LOLLIPOP(game->LOLLIPOP() + genericLollipopCount);
        break;
      case GAME_REWARD_TYPE::CUSTOMER:
        game->AddExtraCustomers(genericCustomerCount);
        break;
      case GAME_REWARD_TYPE::TIME:
        // Each unit is worth 15, so a count of 2 adds 30.
        game->AddExtraTime(static_cast<float>(genericTimeCount * 15));
        break;
      default:
        break;
    }
  }
}

// ------------------------------------------------------------------ the deferred popup

bool GameRewardDesigner::IsCreatePopUpAllowed() {
  // Lists the states that block a popup. A state added later allows popups by default and needs a
  // case here if it should not.
  switch (Constant::CurrentState()) {
    case Constant::LOGO_STATE:
    case Constant::START_SCREEN:
    case Constant::GAMEPLAY:
    case Constant::OBJECTIVE_SCREEN:
    case Constant::PAUSE_SCREEN:
    case Constant::RESULT_SCREEN:
    case Constant::SO_CLOSE_SCREEN:
    case Constant::RATE_US_SCREEN:
    case Constant::LEAVE_LEVEL_POPUP_SCREEN:
    case Constant::RECBOOK_SCREEN:
      return false;
    default:
      return true;
  }
}

bool GameRewardDesigner::PopUpHeld(bool otherPopUpOpened) {
  return GameManager::DecorativePanelOpen || GameManager::DecorativeListPanelOpen || otherPopUpOpened ||
         !IsCreatePopUpAllowed();
}

bool GameRewardDesigner::MapHelpDue(dw::Engine& engine) {
  // Looked up, not made: a map without its tutorial has no help to wait for.
  MapHelpGenerator* help = engine.FindObjectOfType<MapHelpGenerator>(false);
  return help && (help->IsGoingToShowHelp() || help->isShowingHelp);
}

void GameRewardDesigner::Update() {
  if (!createPopUp || PopUpOpened) return;
  if (PopUpHeld(SpinRewardDesigner::PopUpOpened)) return;
  // The delay runs down only in frames where nothing holds the popup. With frames of 0.2, a wait
  // of 0.5 goes to 0.3, 0.1 and -0.1, and the fourth frame goes on to open the panel.
  if (waitTime > 0) {
    waitTime -= dw::Time::deltaTime();
    return;
  }
  waitTime = 0;
  GameManager* map = GameManager::Instance.get();
  dw::GameObject* panel = map ? map->GameRewardPanel.get() : nullptr;
  // Without a map, or while the panel is in use, the request stays pending and is tried again next
  // frame.
  if (!panel || panel->activeSelf()) return;
  if (MapHelpDue(engine())) return;
  // A panel with nothing to show could never be closed and would hold the map
  // for good: the popup is dropped (what it announces is paid when announced).
  dw::Transform* content = panel->transform().childCount() > 0 ? panel->transform().GetChild(0) : nullptr;
  if (!content || content->childCount() == 0) {
    dw::Log::Warning("The reward popup has no screen to show it on; dropped");
    createPopUp = false;
    return;
  }
  // createPopUp stays set here; the activeSelf() test above keeps later frames from opening the
  // panel again while it is up.
  panel->SetActive(true);
}

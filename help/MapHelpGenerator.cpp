/*
 * Runs the tutorial helps of the map and decides what the map opens next by itself. CheckForHelp
 * picks the rows for the current screen, and the first row that applies starts a help or opens a
 * panel. A started help is drawn step by step through DrawStep, DrawLens and DrawGirls, while
 * Update keeps the lens on its target. Presses are put to IsInValidPress, which refuses those the
 * step does not wait for and advances the help on the one it does. The gate compares tempAreaIndex
 * for some helps, so the rows set it before they call CreateHelp.
 */
#include "help/MapHelpGenerator.hpp"

#include <exception>
#include <string_view>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/EventSystem.hpp"
#include "help/HelpPlacement.hpp"
#include "help/MapHelpDeiseigner.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"
#include "map/SubLevelData.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {

using P = MAP_HELP_POSTION_ID;
using H = MAP_HELP_ID;
using help_place::Show;

// Where the replay girl's message shows the mitten.
constexpr std::string_view kPicture = "(image)";

GameData& Game() { return *GameData::Instance(); }
int Area() { return LevelDesigner::Instance()->AreaIndex(); }
int Level() { return LevelDesigner::Instance()->LevelIndex(); }

// The level number of the level button just pressed; -1 when the press came from none.
int PressedLevelNumber() {
  dw::GameObject* selected = dw::EventSystem::currentSelectedGameObject();
  // The selected object may be a child of the level button, so the search goes up through its
  // parents.
  SubLevelData* button = selected ? selected->GetComponentInParent<SubLevelData>() : nullptr;
  return button ? button->levelNumber : -1;
}

// No reward popup of the wheel or of the game is being made or shown.
bool NoRewardPopUp() {
  return !SpinRewardDesigner::createPopUp && !SpinRewardDesigner::PopUpOpened && !GameRewardDesigner::createPopUp &&
         !GameRewardDesigner::PopUpOpened;
}

bool DecorativePanelsClosed() { return !GameManager::DecorativePanelOpen && !GameManager::DecorativeListPanelOpen; }

// The start screen's rows: nothing else of the map is on its way up.
bool GuardS() { return NoRewardPopUp() && DecorativePanelsClosed() && !GameRewardDesigner::TransitKey; }
// The map's rows: no won key flies either.
bool GuardM() { return GuardS() && !GameRewardDesigner::TransitingKey; }

}  // namespace

// ------------------------------------------------------------------ life

void MapHelpGenerator::Awake() {
  // The map scene's driver takes over from a stand-in made while no map was
  // loaded (in a level, say); a driver placed on purpose keeps its place.
  MapHelpGenerator* current = Singleton<MapHelpGenerator>::Instance();
  // rfind with start 0 can match at the front of the name alone, so this is a prefix test.
  if (current == this || !current || current->gameObject().name().rfind("(singleton) ", 0) == 0)
    Singleton<MapHelpGenerator>::Instance(this);
}

void MapHelpGenerator::OnDestroy() {
  // A driver that never became the instance must not clear the one that did.
  if (Singleton<MapHelpGenerator>::Instance() == this) Singleton<MapHelpGenerator>::ResetStatics();
}

void MapHelpGenerator::Update() {
  // The first frame just raises the flag. CheckForHelp also tests it, so no help starts before the
  // driver has had one update.
  if (!LoadedMapHelp) {
    LoadedMapHelp = true;
    return;
  }
  try {
    // The cycle runs first, so FollowTarget works on the step this frame has left at the front of
    // the list.
    CycleFrame();
    FollowTarget();
  } catch (const std::exception& e) {
    // FollowTarget returns at once while stepActive is false, so a step that failed does not throw
    // from there and fill the log every frame.
    stepActive = false;
    dw::Log::Error(e.what());
  }
}

void MapHelpGenerator::FollowTarget() {
  // Works on the lens and hand that DrawLens remembered, and leaves them alone between steps and
  // while walking.
  if (!isShowingHelp || !stepActive || IsWalking || currentHelpSteps.empty() || !drawnLens_) return;
  MAP_HELP_STEPS& step = currentHelpSteps.front();
  if (step.target.empty()) return;
  HELP_RECT lensRect, handRect;
  // Resolved anew each frame, so the lens stays on a target that scrolls or moves, and appears by
  // itself when a target that was missing at drawing time comes up. The results go straight to the
  // objects and are not stored in the step.
  const bool found =
      help_place::Resolve(engine(), step.target, *drawnLens_, drawnHand_.get(), step.HandId, lensRect, handRect);
  // A lens without its target would point at nothing, so both lens and hand disappear until the
  // target is shown again.
  Show(drawnLens_, found);
  if (!found) {
    Show(drawnHand_, false);
    return;
  }
  help_place::Apply(*drawnLens_, lensRect);
  // Just the place is updated here. The animator's direction was set by PlaceHand when the step
  // was drawn.
  if (drawnHand_ && step.HandId != HAND_ID::NONE) {
    Show(drawnHand_, true);
    help_place::Apply(*drawnHand_, handRect);
  }
}

bool MapHelpGenerator::HelpsSwitchedOn() { return Game().FTUE; }

// The cycle works with plain int ids, so the id is turned back into the map's enum here. An
// unknown help gives -1, for which StepsAt returns an empty list.
int MapHelpGenerator::FindHelp(int id) { return MapHelpDeiseigner::Instance()->GetHelpStepsIndex(static_cast<H>(id)); }

std::vector<MAP_HELP_STEPS> MapHelpGenerator::StepsAt(int index) {
  return MapHelpDeiseigner::Instance()->GetHelpSteps(index);
}

// ------------------------------------------------------------------ the cycle

void MapHelpGenerator::CreateHelp(MAP_HELP_ID id) { CycleCreate(static_cast<int>(id)); }

void MapHelpGenerator::GenerateStep() { CycleGenerate(); }

void MapHelpGenerator::IncrementStep() { CycleIncrement(); }

// Advances directly, without asking the gate, so it works whatever press the step is waiting for.
void MapHelpGenerator::OkPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  IncrementStep();
}

// The timer ends a step through the same IncrementStep as a press does.
void MapHelpGenerator::ScheduleAdvance(float seconds) { Invoke([this] { IncrementStep(); }, seconds, "IncrementStep"); }

// Until this clears the flag, FollowTarget does not touch the lens.
void MapHelpGenerator::ResetWalking() { IsWalking = false; }

// Releases the level list, which Tail stops before the replay help. The list may not exist, and
// then nothing happens.
void MapHelpGenerator::StartScrolling() {
  if (LevelManager* list = LevelManager::instance.get()) list->StartScroll();
}

void MapHelpGenerator::HelpCompleted() {
  GameData& game = Game();
  // Sets the flags that the rows test. Without them the same help would be due again at the next
  // check: the no-burn help, for example, is due in area 1 at level 4 for as long as its booster
  // flag is unset.
  switch (helpId) {
    case H::HELP_GAME_START:
      game.setGameStartHelpCompleted(true);
      break;
    case H::HELP_GAME_UPGRADE:
      game.setGameUpgradeHelpCompleted(true);
      StartScrolling();
      // The upgrade screen has its own list, which is released together with the level list. It is
      // skipped when that screen does not exist.
      if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->StartScroll();
      break;
    case H::HELP_GAME_AVATAR:
      game.setAvtarHelpCompleted(true);
      break;
    case H::HELP_GAME_NO_BURN:
      game.setBoosterHelpCompleted(BOOSTER_PACK_ID::NOBURN, true);
      break;
    case H::HELP_GAME_EXTRA_TIP:
      game.setBoosterHelpCompleted(BOOSTER_PACK_ID::EXTRA_TIP, true);
      break;
    case H::HELP_GAME_INSTANT_COOK:
      game.setBoosterHelpCompleted(BOOSTER_PACK_ID::INSTANT_COOK, true);
      break;
    case H::HELP_GAME_DAILY_TASK_HELP:
      game.setDailyTaskHelpCompleted(true);
      break;
    case H::HELP_GAME_STOVE_PURCHASE:
      GameData::IsPurchaseHelpShown(true);
      StartScrolling();
      if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->StartScroll();
      break;
    default:
      break;  // their flags are set when they start, or by the panel they lead to
  }
}

// ------------------------------------------------------------------ drawing

void MapHelpGenerator::SetText(const dw::Ref<dw::Text>& text, const std::string& value) {
  if (!text) return;
  text->text(value);
  // The font is asked for again with each text, so the two are set together.
  text->font(dw::Font(StringConstant::getFont()));
}

void MapHelpGenerator::HideLenses() {
  // Pointers are listed so that the loop does not copy the references. The room lens's girl is
  // hidden along with the lenses, so whoever wants her must show her after this call.
  for (const auto* lens : {&Lence, &UILence, &AvatarLence, &CardLence, &DailyTaskLence, &RoomLence}) Show(*lens, false);
  Show(RoomLenceGirlObject, false);
}

void MapHelpGenerator::HideHands() {
  for (const auto* hand : {&HandObject, &UIHandObject, &AvatarHandObject, &CardHandObject, &DailyTaskHandObject,
                           &RoomHandObject})
    Show(*hand, false);
}

void MapHelpGenerator::HideEverything() {
  Show(BlackAlpha, false);
  HideLenses();
  HideHands();
  Show(GirlObject, false);
  Show(ReplayGirlObject, false);
}

// Shows one lens with its hand and hides the others. The place is chosen in this order: the step's
// own target, the target named by the scene, the step's rectangle. A step whose target is not up,
// with no scene target to fall back on, stays without lens and hand for now.
void MapHelpGenerator::DrawLens(const dw::Ref<dw::GameObject>& lens, const dw::Ref<dw::GameObject>& hand,
                                const dw::Ref<dw::Animator>& animator, MAP_HELP_STEPS& step,
                                const std::string& sceneTarget) {
  HideLenses();
  HideHands();
  Show(BlackAlpha, true);
  // Remembered before the place is chosen, because FollowTarget needs both even when this call
  // returns early with the lens hidden.
  drawnLens_ = lens;
  drawnHand_ = hand;
  if (lens) {
    // The lens goes over the step's target as it stands now, else where the step or the scene puts it.
    HELP_RECT lensRect, handRect;
    if (!step.target.empty() &&
        help_place::Resolve(engine(), step.target, *lens, hand.get(), step.HandId, lensRect, handRect)) {
      // Stored in the step because PlaceHand below reads the hand's place from step.HandPos.
      step.helpPosition = lensRect;
      step.HandPos = handRect;
      help_place::Apply(*lens, lensRect);
    } else if (!sceneTarget.empty()) {
      help_place::CoverTarget(engine(), lens, sceneTarget);
    } else if (step.target.empty()) {
      help_place::Apply(*lens, step.helpPosition);
    } else {
      // The target is not up yet: the lens and hand follow once it is.
      help_place::PlaceHand(hand, animator, step.HandId, nullptr);
      // PlaceHand had to run although the hand is hidden again at once: it gives the animator its
      // direction, which FollowTarget does not do.
      Show(hand, false);
      return;
    }
    Show(lens, true);
  }
  // When the lens stands over the scene's target and the step has none of its own, HandPos says
  // nothing about that place. The null rectangle then leaves the hand where the scene put it.
  const bool placed = !step.target.empty() || sceneTarget.empty();
  help_place::PlaceHand(hand, animator, step.HandId, placed ? &step.HandPos : nullptr);
}

// The step's position decides which set of lens, hand and animator is used, since different parts
// of the map have their own. Positions without a case of their own use the general Lence set.
void MapHelpGenerator::DrawStep(MAP_HELP_STEPS& step) {
  const P pos = step.Step_Id;
  switch (pos) {
    case P::HELP_POS_NONE:
    case P::HELP_POS_PLAY:
      HideEverything();
      // Returning here also skips DrawGirls; HideEverything has already hidden both girls.
      return;  // nothing drawn: the step waits for its press
    case P::HELP_POS_AVTAR:
      DrawLens(AvatarLence, AvatarHandObject, AvatarHandAnimator, step, {});
      break;
    case P::HELP_POS_CARD_OPEN:
      DrawLens(CardLence, CardHandObject, CardHandAnimator, step, {});
      break;
    case P::HELP_POS_DAILY_TASK:
      DrawLens(DailyTaskLence, DailyTaskHandObject, DailyTaskHandAnimator, step, DailyTaskLenceTarget);
      if (step.HandId != HAND_ID::NONE) {
        SetText(DailyTaskMessage1, StringConstant::CONGRATULATIONS);
        SetText(DailyTaskMessage2, StringConstant::DailyTaskMsg);
      }
      break;
    case P::HELP_POS_DECOR_ROOM: {
      DrawLens(RoomLence, RoomHandObject, RoomHandAnimator, step, RoomLenceTarget);
      const bool generic = helpId == H::HELP_GAME_DECOR_GENERIC_HELP;
      // Must come after DrawLens, whose HideLenses hides this girl. The room position is shared by
      // several helps, and just the generic one has her speak.
      Show(RoomLenceGirlObject, generic);
      if (generic) {
        SetText(RoomMessage1, StringConstant::Great);
        SetText(RoomMessage2, StringConstant::RoomMsg);
      }
      break;
    }
    case P::HELP_POS_LEVEL:
    case P::HELP_POS_LEVEL_6B:
      DrawLens(UILence, UIHandObject, UIHandAnimator, step, {});
      break;
    default:
      DrawLens(Lence, HandObject, HandAnimator, step, {});
      break;
  }
  DrawGirls(step);
}

void MapHelpGenerator::DrawGirls(const MAP_HELP_STEPS& step) {
  // Both are hidden first, so a girl from the step before does not stay when this one has no
  // message.
  Show(GirlObject, false);
  Show(ReplayGirlObject, false);
  // Positions are shared between helps, so the help is tested as well: a START step of the
  // second-level help gets no girl, while the replay help's START step does.
  const bool withGirl = helpId == H::HELP_GAME_UPGRADE || helpId == H::HELP_GAME_NO_BURN ||
                        helpId == H::HELP_GAME_EXTRA_TIP || helpId == H::HELP_GAME_INSTANT_COOK ||
                        helpId == H::HELP_GAME_CARD_OPEN || helpId == H::HELP_GAME_LEVEL_REPLAY_HELP;
  if (!withGirl) return;
  auto girl = [this](const std::string& text) {
    Show(GirlObject, true);
    SetText(Message, text);
  };
  switch (step.Step_Id) {
    case P::HELP_POS_BUTTON:
      girl(StringConstant::UpgradeMsg1 + "\n" + StringConstant::UpgradeMsg2);
      break;
    case P::HELP_POS_CARD_OPEN:
      girl(StringConstant::CardOpenMsg);
      break;
    case P::HELP_POS_NO_BURN:
      girl(StringConstant::NoBurnMsg);
      break;
    case P::HELP_POS_EXTRA_TIP:
      girl(StringConstant::ExtraTipMsg);
      break;
    case P::HELP_POS_INSTANT_COOK:
      girl(StringConstant::InstantCookMsg);
      break;
    default:
      if (helpId != H::HELP_GAME_LEVEL_REPLAY_HELP) break;
      if (step.Step_Id == P::HELP_POS_LEVEL_6B) {
        Show(ReplayGirlObject, true);
        const std::string& text = StringConstant::RelayLvlMsg1;
        // Splits the text around the picture. "Tap (image) now" is found at 4, giving "Tap " for
        // the first label and, from 4 + 7 = 11, " now" for the second.
        const size_t picture = text.find(kPicture);
        // With no picture mark, or no second label to hold the rest, the whole text goes into the
        // first label and the second is emptied.
        if (picture == std::string::npos || !ReplayMessageTail) {
          SetText(ReplayMessage, text);
          SetText(ReplayMessageTail, "");
        } else {
          SetText(ReplayMessage, text.substr(0, picture));
          SetText(ReplayMessageTail, text.substr(picture + kPicture.size()));
        }
      } else if (step.Step_Id == P::HELP_POS_START) {
        girl(StringConstant::RelayLvlMsg2);
      }
      break;
  }
}

// ------------------------------------------------------------------ the gate

bool MapHelpGenerator::IsGoingToShowHelp() {
  // With first-time help off the upgrade help never comes.
  return Game().FTUE && !isShowingHelp && !Game().IsGameUpgradeHelpCompleted() && Area() == 0 && Level() == 2;
}

// True refuses the press, false lets it through. A press the help is waiting for also advances the
// help, so this is more than a question: ask it once per press.
bool MapHelpGenerator::GateAnswer(MAP_HELP_POSTION_ID id) {
  // With no help running, presses are refused just while an asset bundle is being downloaded.
  if (!isShowingHelp) return LoadAssetBundle::DownLoadingAssetBundle;
  // Step and help are read before anything advances, so the whole decision is made against the
  // step the player saw.
  const P step = GetStepID();
  const H help = helpId;
  auto walkAndAdvance = [this] {
    Walk();
    IncrementStep();
    return false;
  };
  auto advance = [this] {
    IncrementStep();
    return false;
  };
  switch (id) {
    case P::HELP_POS_PLAY:
      if (help == H::HELP_GAME_START && step == P::HELP_POS_PLAY && tempAreaIndex == 0) return walkAndAdvance();
      return true;
    case P::HELP_POS_LEVEL: {
      // Both helps wait for a press on a level button, reported as LEVEL. The replay help's step
      // carries LEVEL_6B instead, which is how the two are told apart.
      const bool second = help == H::HELP_GAME_SECOND_LEVEL_HELP && step == P::HELP_POS_LEVEL;
      const bool replay = help == H::HELP_GAME_LEVEL_REPLAY_HELP && step == P::HELP_POS_LEVEL_6B;
      if (!(second || replay) || Area() != 0) return true;
      // The second-level help takes button number 1 and the replay help number 5, the same index
      // whose stars Tail tests. Any other level, or -1 for no level button, is refused and the
      // step stays.
      if (PressedLevelNumber() != (second ? 1 : 5)) return true;
      walkAndAdvance();
      // The awaited level has been pressed, so the list may scroll again.
      StartScrolling();
      return false;
    }
    case P::HELP_POS_START:
      if ((help == H::HELP_GAME_SECOND_LEVEL_HELP || help == H::HELP_GAME_LEVEL_REPLAY_HELP) && step == P::HELP_POS_START)
        return advance();
      return true;
    case P::HELP_POS_UPGRADE:
      // Judged by the help alone, not by its current step, as are the next two cases.
      if (help == H::HELP_GAME_UPGRADE || help == H::HELP_GAME_STOVE_PURCHASE) return walkAndAdvance();
      return true;
    case P::HELP_POS_BUTTON:
      if (help == H::HELP_GAME_UPGRADE) return advance();
      return true;
    case P::HELP_POS_MACHINE_PURCHASE_ITEM:
      if (help == H::HELP_GAME_STOVE_PURCHASE) return advance();
      return true;
    case P::HELP_POS_AVTAR:
      if (help == H::HELP_GAME_AVATAR && step == P::HELP_POS_AVTAR && tempAreaIndex == 0) return walkAndAdvance();
      return true;
    case P::HELP_POS_NO_BURN:
      if (help == H::HELP_GAME_NO_BURN && step == P::HELP_POS_NO_BURN) return walkAndAdvance();
      return true;
    case P::HELP_POS_EXTRA_TIP:
      if (help == H::HELP_GAME_EXTRA_TIP && step == P::HELP_POS_EXTRA_TIP) return walkAndAdvance();
      return true;
    case P::HELP_POS_INSTANT_COOK:
      if (help == H::HELP_GAME_INSTANT_COOK && step == P::HELP_POS_INSTANT_COOK) return walkAndAdvance();
      return true;
    case P::HELP_POS_CARD_OPEN:
      if (help == H::HELP_GAME_CARD_OPEN && step == P::HELP_POS_CARD_OPEN) return walkAndAdvance();
      return true;
    case P::HELP_POS_DAILY_TASK:
      // MapRows stores the area in tempAreaIndex before starting this help; if it were not set to
      // 1, the help would refuse its own press.
      if (help == H::HELP_GAME_DAILY_TASK_HELP && step == P::HELP_POS_DAILY_TASK && tempAreaIndex == 1)
        return walkAndAdvance();
      return true;
    case P::HELP_POS_DECOR_ROOM:
      // Help 8 takes its press on any area: started on the first area it
      // would refuse its own press while every other press is refused too.
      if ((help == H::HELP_GAME_DECOR_GENERIC_HELP || help == H::HELP_GAME_DECOR_SECOND_ROOM_HELP ||
           help == H::HELP_GAME_DECOR_ROOM_HELP) &&
          step == P::HELP_POS_DECOR_ROOM)
        return walkAndAdvance();
      return true;
    case P::HELP_POS_DECOR_ROOM_CARD:
      // Likewise help 10's room-card press, on any area.
      if (help == H::HELP_GAME_DECOR_SECOND_ROOM_HELP && step == P::HELP_POS_DECOR_ROOM_CARD) return walkAndAdvance();
      return true;
    // Positions without a case are refused while a help runs. LEVEL_6B is among them, since its
    // press comes in as LEVEL.
    default:
      return true;
  }
}

bool MapHelpGenerator::IsInValidPress(MAP_HELP_POSTION_ID positionId) {
  // Asked once, ahead of the other tests, because the answer can advance the step. A second call
  // for the same press would be judged against the next step.
  const bool answer = GateAnswer(positionId);
  // A reward popup or a decorative panel judges its own presses while a key still flies.
  if (!NoRewardPopUp()) return answer;
  if (!DecorativePanelsClosed() || GameRewardDesigner::OpeningDecorativePurchasePopUp) return answer;
  return answer || GameRewardDesigner::TransitingKey;
}

// ------------------------------------------------------------------ the chain

void MapHelpGenerator::CheckForHelp() {
  // A driver made outside the map scene has no layer and runs no chain.
  if (!BlackAlpha || isShowingHelp || !LoadedMapHelp) return;
  GameManager* map = GameManager::Instance.get();
  // While the forced update popup is open nothing else may come up.
  if (!map || map->ForceUpdatePopOpen) return;
  const int state = Constant::CurrentState();
  if ((state == Constant::MAP_SCREEN || state == Constant::LEVEL_SCREEN) && !map->AnyPopUpOpen()) {
    // The map and level screens share one set of rows, and an open popup holds them back. The
    // start screen's rows do not ask AnyPopUpOpen; they rely on GuardS.
    MapRows();
  } else if (state == Constant::START_SCREEN) {
    StartRows();
  }
}

// Starts the help that belongs to the level about to be played. The rows name different levels, so
// at most one is due: in area 1 at level 5 that can be just the extra-tip help.
void MapHelpGenerator::StartRows() {
  GameData& game = Game();
  if (!game.FTUE) return;
  const int area = Area(), level = Level();
  struct Row {
    bool due;
    H help;
  };
  const Row rows[] = {
      {!game.IsGameUpgradeHelpCompleted() && area == 0 && level == 2, H::HELP_GAME_UPGRADE},
      {!game.IsBoosterHelpCompleted(BOOSTER_PACK_ID::NOBURN) && area == 1 && level == 4, H::HELP_GAME_NO_BURN},
      {!game.IsBoosterHelpCompleted(BOOSTER_PACK_ID::EXTRA_TIP) && area == 1 && level == 5, H::HELP_GAME_EXTRA_TIP},
      {!game.IsBoosterHelpCompleted(BOOSTER_PACK_ID::INSTANT_COOK) && area == 1 && level == 6,
       H::HELP_GAME_INSTANT_COOK},
  };
  for (const Row& row : rows) {
    if (!row.due) continue;
    // When the guard fails the help is not lost: its flag is still unset, so a later check can
    // start it.
    if (GuardS()) CreateHelp(row.help);
    return;
  }
}

// A list in order of priority, with at most one thing started per call. A row that applies returns
// even when GuardM holds it back, so a lower row cannot overtake it while a reward or a flying key
// is in the way. New rows need the same return, or two panels could open at once.
void MapHelpGenerator::MapRows() {
  GameManager& map = *GameManager::Instance;
  GameData& game = Game();
  const int area = Area();
  const int unlocked = game.UnlockedLevel();
  const int cards = game.GetUnlockedAreaCardCount();
  // A map without that panel counts as having it hidden.
  const bool facebookHidden = !(map.FaceBookPanel && map.FaceBookPanel->activeSelf());
  const bool noPopUp = !map.IsPopUpOpen();
  // With first-time help off the help rows never hold, so the popups below them still come.
  const bool helps = game.FTUE;
  const bool rooms = VexelConstant::IS_ROOM_AB_AVAILABLE;

  if (helps && !game.IsAvatarHelpCompleted() && facebookHidden && area == 0 && game.IsAvtarUnlocked()) {
    if (!GuardM()) return;
    // Set before CreateHelp because the gate accepts the avatar press just when this is 0.
    tempAreaIndex = area;
    CreateHelp(H::HELP_GAME_AVATAR);
    return;
  }
  // The level number counts from 1 but getUnlockedSubLevel takes an index, so level 10 is asked
  // for as 9. Until its sub-level is 1 the row returns without starting anything, and the rows
  // below wait as well.
  if (helps && !game.IsCardSelectionHelpCompleted() && facebookHidden && area == 0 && unlocked == 10 && cards == 1) {
    // Not before the tenth level's sub-level B is the current one.
    if (game.getUnlockedSubLevel(0, unlocked - 1) != 1 || !GuardM()) return;
    tempAreaIndex = area;
    CreateHelp(H::HELP_GAME_CARD_OPEN);
    return;
  }
  if (helps && !game.IsDailyTaskHelpCompleted() && facebookHidden && area == 1 && game.IsDailyTaskUnlocked()) {
    if (!GuardM()) return;
    tempAreaIndex = area;
    CreateHelp(H::HELP_GAME_DAILY_TASK_HELP);
    return;
  }
  if (rooms && noPopUp && !game.IsRoomHelpCompleted() && facebookHidden && game.IsDecorRoomUnlocked()) {
    // Opens a panel instead of starting a help and sets no flag here. The row therefore applies
    // again until the room help counts as completed.
    if (GuardM()) map.OpenRoomIntroPanel();
    return;
  }
  if (rooms && noPopUp && game.IsRoomHelpCompleted() && !game.IsRoomSecondHelpCompleted() &&
      game.IsRoomDataRewarded(0) && facebookHidden && game.IsDecorRoomUnlocked()) {
    if (!GuardM()) return;
    tempAreaIndex = area;
    CreateHelp(H::HELP_GAME_DECOR_SECOND_ROOM_HELP);
    // Marked at the start and not in HelpCompleted, so the row is spent even if CreateHelp started
    // nothing, and it cannot block the rows below.
    game.setRoomSecondHelpCompleted(true);
    // Keeps the room-card row further down from opening its panel on top of this help.
    VexelConstant::IS_ROOM_OPENED = true;
    return;
  }
  if (rooms && noPopUp && !game.IsRoomGenericHelpCompleted() && game.IsRoomHelpCompleted() && facebookHidden &&
      game.IsDecorRoomUnlocked() && game.GetRequiredTicketIsAvailable()) {
    if (!GuardM()) return;
    tempAreaIndex = area;
    CreateHelp(H::HELP_GAME_DECOR_GENERIC_HELP);
    // Spent at once, like the second-room help. The room-card row asks for this same flag, so it
    // cannot apply before this help has had its turn.
    game.setRoomGenericHelpCompleted(true);
    VexelConstant::IS_ROOM_OPENED = true;
    return;
  }
  if (!VexelConstant::DAILY_SERVE_OPENDED && VexelConstant::IsBonusLevelUnlocked() &&
      VexelConstant::FREE_BONUS_LEVEL_AVAILABLE && noPopUp && facebookHidden) {
    if (!GuardM()) return;
    map.OpenBonusPanel();
    // Raised once the panel has been asked for; while GuardM fails it stays down, and the offer is
    // kept for a later check.
    VexelConstant::DAILY_SERVE_OPENDED = true;
    return;
  }
  if (!VexelConstant::IS_ROOM_OPENED && noPopUp && rooms && game.IsRoomGenericHelpCompleted() &&
      game.IsRoomHelpCompleted() && facebookHidden && game.IsDecorRoomUnlocked() && game.GetRequiredTicketIsAvailable()) {
    if (!GuardM()) return;
    map.OpenRoomCardPanel();
    VexelConstant::IS_ROOM_OPENED = true;
    return;
  }
  // The last test holds the wheel back at the beginning: with 5 levels and 1 card it does not
  // come, with 6 levels or with 2 cards it does.
  if (!VexelConstant::FREE_SPIN_OPENED && noPopUp && VexelConstant::FREE_SPIN_AVAILABLE && facebookHidden &&
      !(unlocked <= 5 && cards < 2)) {
    // A wheel panel without its wheel could never be closed and would hold
    // the map for good: the free spin is passed over this run.
    if (map.SpinWheelPanel && !map.SpinWheelPanel->GetComponentInChildren<FortuneWheel>(true)) {
      dw::Log::Warning("The fortune wheel has no screen to show it on; the free spin is not offered");
      // Marking the spin as opened lets the next check go past this row to those below.
      VexelConstant::FREE_SPIN_OPENED = true;
      return;
    }
    if (!GuardM()) return;
    map.OpenSpinWheelPopUpPanel();
    VexelConstant::FREE_SPIN_OPENED = true;
    return;
  }
  if (!VexelConstant::CHECK_SALE_ON_GAME_START && noPopUp && facebookHidden) {
    if (!GuardM()) return;
    MapScreen::Instance()->CheckSaleOnGameStart();
    VexelConstant::CHECK_SALE_ON_GAME_START = true;
    return;
  }
  // Reached when no row above applies, so what follows has the lowest priority.
  Tail();
}

void MapHelpGenerator::Tail() {
  GameManager& map = *GameManager::Instance;
  GameData& game = Game();
  const bool facebookShown = map.FaceBookPanel && map.FaceBookPanel->activeSelf();
  // Comes before the Facebook panel is looked at, so it can open while that panel is shown.
  if (GuardM() && !VexelConstant::GrillmoorPopOpen) {
    const std::string package =
        engine().Module<dw::PlatformModule>().settings().GetString("crosspromo.grillmoorPackageId");
    if (!VexelConstant::CheckPackageGameIsPresent(package)) {
      dw::Log::Info("CurrentState: " + std::to_string(Constant::CurrentState()));
      dw::Log::Info("PREV_State: " + std::to_string(Constant::PrevousState()));
      // Raised just when the panel opens. If the package is present the flag stays down, and the
      // presence is checked again on the next pass.
      VexelConstant::GrillmoorPopOpen = true;
      map.OpenGrillmoorAdsPopUpPanel();
      return;
    }
  }
  // One guard for everything below, so those branches do not repeat it.
  if (facebookShown || !GuardM()) return;
  if (TaskDesigner::Instance()->IsAutoOpenTaskMenu()) {
    map.OpenDailyTaskPanel();
    return;
  }
  const int matches = VexelConstant::MATCH_COUNT;
  // Applies after 4, 8, 12 matches and so on. Zero is excluded because 0 % 4 is 0 too. The avatar
  // shop comes on the first pass and the decoration list on a later one, as each sets its flag and
  // returns.
  if (matches != 0 && matches % 4 == 0) {
    if (!VexelConstant::AvatarShopOpened) {
      VexelConstant::AvatarShopOpened = true;
      map.OpenCharcterShopPanel(false);
      return;
    }
    if (!VexelConstant::DecorListOpened) {
      VexelConstant::DecorListOpened = true;
      map.OpenDecorativeListPanel();
      return;
    }
  }
  if (GameRewardDesigner::OpenObjectiveScreen) {
    // Cleared before anything opens, so one request leads to one screen.
    GameRewardDesigner::OpenObjectiveScreen = false;
    // Level 7 is unlocked on the first card, but sub-level 1 of level index 5 has no stars yet:
    // the player is led back to play it.
    if (game.UnlockedLevel() == 7 && game.GetUnlockedAreaCardCount() == 1 && game.GetSubLevelStarCount(0, 5, 1) == 0) {
      // The list is held still while the help points at a button in it. The awaited level press in
      // GateAnswer sets it free.
      if (LevelManager* list = LevelManager::instance.get()) list->StopScroll();
      CreateHelp(H::HELP_GAME_LEVEL_REPLAY_HELP);
      // No replay help (first-time help off, or no steps): the list must not stay frozen.
      if (!isShowingHelp) StartScrolling();
    } else {
      map.OpenTargetPanel();
    }
    return;
  }
  if (FacebookLoginScript::IsFBLogin() && VexelConstant::GiveFbReward) {
    GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
    // The list is shared, so entries of an earlier reward are removed before this popup is filled.
    rewards.GenericRewardsList.clear();
    rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::GEMS);
    rewards.GenericGemRewardValue = GameData::kFacebookRewardGems;
    // The gems were credited and saved with the reward's flag.
    rewards.CreatePaidGenericPopUp(1, StringConstant::Reward);
    // Cleared after the popup is requested, so the reward is announced once.
    VexelConstant::GiveFbReward = false;
  }
}

// Each string is the name its member is registered under, so renaming a member does not change the
// registered name. drawnLens_ and drawnHand_ are not registered, as DrawLens sets them while
// running.
DISHWOLD_COMPONENT(MapHelpGenerator)
    .field("BlackAlpha", &MapHelpGenerator::BlackAlpha)
    .field("Lence", &MapHelpGenerator::Lence)
    .field("HandObject", &MapHelpGenerator::HandObject)
    .field("HandAnimator", &MapHelpGenerator::HandAnimator)
    .field("UILence", &MapHelpGenerator::UILence)
    .field("UIHandObject", &MapHelpGenerator::UIHandObject)
    .field("UIHandAnimator", &MapHelpGenerator::UIHandAnimator)
    .field("AvatarLence", &MapHelpGenerator::AvatarLence)
    .field("AvatarHandObject", &MapHelpGenerator::AvatarHandObject)
    .field("AvatarHandAnimator", &MapHelpGenerator::AvatarHandAnimator)
    .field("CardLence", &MapHelpGenerator::CardLence)
    .field("CardHandObject", &MapHelpGenerator::CardHandObject)
    .field("CardHandAnimator", &MapHelpGenerator::CardHandAnimator)
    .field("DailyTaskLence", &MapHelpGenerator::DailyTaskLence)
    .field("DailyTaskHandObject", &MapHelpGenerator::DailyTaskHandObject)
    .field("DailyTaskHandAnimator", &MapHelpGenerator::DailyTaskHandAnimator)
    .field("DailyTaskMessage1", &MapHelpGenerator::DailyTaskMessage1)
    .field("DailyTaskMessage2", &MapHelpGenerator::DailyTaskMessage2)
    .field("RoomLence", &MapHelpGenerator::RoomLence)
    .field("RoomLenceGirlObject", &MapHelpGenerator::RoomLenceGirlObject)
    .field("RoomHandObject", &MapHelpGenerator::RoomHandObject)
    .field("RoomHandAnimator", &MapHelpGenerator::RoomHandAnimator)
    .field("RoomMessage1", &MapHelpGenerator::RoomMessage1)
    .field("RoomMessage2", &MapHelpGenerator::RoomMessage2)
    .field("GirlObject", &MapHelpGenerator::GirlObject)
    .field("Message", &MapHelpGenerator::Message)
    .field("ReplayGirlObject", &MapHelpGenerator::ReplayGirlObject)
    .field("ReplayMessage", &MapHelpGenerator::ReplayMessage)
    .field("ReplayMessageTail", &MapHelpGenerator::ReplayMessageTail)
    .field("DailyTaskLenceTarget", &MapHelpGenerator::DailyTaskLenceTarget)
    .field("RoomLenceTarget", &MapHelpGenerator::RoomLenceTarget)
    .field("isShowingHelp", &MapHelpGenerator::isShowingHelp)
    .method("OkPressed", &MapHelpGenerator::OkPressed)
    .method("IncrementStep", &MapHelpGenerator::IncrementStep);

/*
 * Shows the map's reward popup and leads the player out of it. Update polls the designer's static
 * createPopUp flag; once the request can be served it clears the flag and starts OpenPopup, which
 * fills the panel through setInfo and reveals it in two stages. What to show is read from the
 * GameRewardDesigner singleton. OK runs ClosePopup and then OnClosePopUp, which may go on to the
 * decorative purchase panel before telling the designer that the popup is done.
 */
#include "economy/GameRewardScreen.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/PanelParts.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace {
using panel_parts::SetShown;
using panel_parts::Child;

// Shared by the frame's scale tween and the wait in OpenPopup, so the content appears as the frame
// reaches full size; changing only one of the two uses would pull them apart.
constexpr float kPopSeconds = 0.2f;

// Shows the group with only its child `index` (none when out of range).
void ShowOnly(dw::GameObject* group, int index) {
  if (!group) return;
  group->SetActive(true);
  // With four children and index 2, child 2 is shown and 0, 1 and 3 are hidden; an index of -1 or
  // 4 matches nothing and leaves the group on with no child showing.
  for (int i = 0; i < group->transform().childCount(); ++i) SetShown(Child(group, i), i == index);
}
void Play(SoundId id) { SoundManager::Instance()->PlaySound(id); }

bool Refused() { return MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE); }
// Looked up, not made: a map without its tutorial has no help to wait for.
bool HelpDue() {
  MapHelpGenerator* help = dw::Engine::Current().FindObjectOfType<MapHelpGenerator>(false);
  return help && (help->isShowingHelp || help->IsGoingToShowHelp());
}

}  // namespace

void GameRewardScreen::Awake() {
  Instance = this;
  OkButtonPressed = false;
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::CONGRATULATIONS, font);
  SetMapText(Ok, StringConstant::Ok, font);
}

void GameRewardScreen::Update() {
  // A request that cannot be served yet stays pending: the flag is left set on this return, so the
  // test is repeated next frame until the popup is allowed and no help is due.
  if (!GameRewardDesigner::createPopUp || !GameRewardDesigner::IsCreatePopUpAllowed() || HelpDue()) return;
  // Cleared before the coroutine starts, or the next Update could start a second OpenPopup for the
  // same request.
  GameRewardDesigner::createPopUp = false;
  SetShown(PopupPanel.get(), true);
  StartCoroutine(OpenPopup());
}

dw::Routine GameRewardScreen::OpenPopup() {
  GameRewardDesigner::PopUpOpened = true;
  setInfo();
  if (dw::GameObject* frame = Child(PopupPanel.get(), 1))
    dw::Tweens::Get().Scale(frame->transform(), 1.0f, kPopSeconds).SetLink(*this);
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(kPopSeconds);
  Play(SoundId::LEVEL_UP_SOUND);
  SetShown(Child(PopupPanel.get(), 0), true);
}

void GameRewardScreen::setInfo() {
  // The cases below only switch groups on, so whatever an earlier popup left visible has to be
  // hidden first.
  for (dw::GameObject* group : {AvatarReward.get(), BoosterReward.get(), CoinReward.get(), GemReward.get(),
                                EnergyReward.get(), LollipopReward.get(), CustomerReward.get(), TimeReward.get(),
                                DecorativeReward.get()})
    SetShown(group, false);
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::CONGRATULATIONS, font);
  SetMapText(Ok, StringConstant::Ok, font);
  // Default line; the decorative case, and a generic coin or gem reward with its own text,
  // overwrite it further down.
  SetMapText(Item_Unlock_Text, StringConstant::New_Reward_Unlocked, font);

  GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
  auto value = [](const dw::Ref<dw::Text>& text, const std::string& v) {
    if (text) text->text(v);
  };
  switch (rewards.PopUpType()) {
    case REWARD_POPUP_TYPE::LEVEL: {
      const REWARD_DATA row = rewards.GetLevelInfo();
      for (GAME_REWARD_TYPE kind : row.LevelRewardType) {
        switch (kind) {
          case GAME_REWARD_TYPE::AVATAR: {
            dw::GameObject* avatar = AvatarReward.get();
            if (!avatar) break;
            avatar->SetActive(true);
            // Parts without an item are not touched by the lines below, so all are hidden first; a
            // row with just a hat ends with child 2 alone visible.
            for (int k = 0; k < avatar->transform().childCount(); ++k) SetShown(Child(avatar, k), false);
            // The id doubles as the child index, so the order of the children must match the enum:
            // a dress id of value 3 shows the fourth child. DEFAULT means no dress is given.
            if (row.DressId != DressIdType::DEFAULT) ShowOnly(Child(avatar, 0), static_cast<int>(row.DressId));
            if (row.HairId != HairIdType::DEFAULT) ShowOnly(Child(avatar, 1), static_cast<int>(row.HairId));
            if (row.HatId != HatIdType::NONE) ShowOnly(Child(avatar, 2), static_cast<int>(row.HatId));
            if (row.GoggleId != GoggleIdType::NONE) ShowOnly(Child(avatar, 3), static_cast<int>(row.GoggleId));
            break;
          }
          case GAME_REWARD_TYPE::BOOSTER:
            ShowOnly(BoosterReward.get(), static_cast<int>(row.BoosterId));
            break;
          case GAME_REWARD_TYPE::COINS:
            SetShown(CoinReward.get(), true);
            value(CoinValueText, std::to_string(row.CoinRewardValue));
            break;
          case GAME_REWARD_TYPE::GEMS:
            SetShown(GemReward.get(), true);
            value(GemValueText, std::to_string(row.GemRewardValue));
            break;
          case GAME_REWARD_TYPE::ENERGY:
            SetShown(EnergyReward.get(), true);
            // A level's energy reward shows its group with a blank in place of a count.
            value(EnergyValueText, " ");
            break;
          default:
            break;
        }
      }
      break;
    }
    case REWARD_POPUP_TYPE::Generic: {
      const std::string& line = rewards.PopUpText();
      for (GAME_REWARD_TYPE kind : rewards.GenericRewardList()) {
        switch (kind) {
          case GAME_REWARD_TYPE::BOOSTER:
            ShowOnly(BoosterReward.get(), static_cast<int>(rewards.GenericBoostersId()));
            break;
          case GAME_REWARD_TYPE::COINS:
            SetShown(CoinReward.get(), true);
            value(CoinValueText, "+" + std::to_string(rewards.GenericCoins()));
            // The text applies only when it is non-empty and coins or gems are in the list; a list
            // of only boosters keeps the default line.
            if (!line.empty()) SetMapText(Item_Unlock_Text, line, font);
            break;
          case GAME_REWARD_TYPE::GEMS:
            SetShown(GemReward.get(), true);
            value(GemValueText, "+" + std::to_string(rewards.GenericGems()));
            if (!line.empty()) SetMapText(Item_Unlock_Text, line, font);
            break;
          case GAME_REWARD_TYPE::ENERGY:
            SetShown(EnergyReward.get(), true);
            value(EnergyValueText, "+" + std::to_string(rewards.GenericEnergyCount()));
            break;
          case GAME_REWARD_TYPE::LOllIPOP:
            SetShown(LollipopReward.get(), true);
            value(LollipopValueText, "+" + std::to_string(rewards.GenericLollipopCount()));
            break;
          case GAME_REWARD_TYPE::CUSTOMER:
            SetShown(CustomerReward.get(), true);
            value(CustomerValueText, "+" + std::to_string(rewards.GenericCustomerCount()));
            break;
          case GAME_REWARD_TYPE::TIME:
            SetShown(TimeReward.get(), true);
            value(TimeValueText, "+" + std::to_string(rewards.GenericTimeCount()));
            break;
          default:
            break;
        }
      }
      break;
    }
    case REWARD_POPUP_TYPE::Decorative:
      SetMapText(Item_Unlock_Text, StringConstant::New_Decoration_Unlocked, font);
      ShowOnly(DecorativeReward.get(), static_cast<int>(rewards.DecorId()));
      // Recorded while the popup is being filled, so it does not depend on OK being pressed.
      if (GameData* game = GameData::Instance()) game->SetDecorativeUnlockPopUpShown(rewards.DecorId());
      break;
    default:
      break;
  }
}

void GameRewardScreen::OkPressed() {
  // The flag is reset at the end of this same call, so it blocks a second press only while the
  // first is still being handled.
  if (OkButtonPressed || Refused()) return;
  OkButtonPressed = true;
  Play(SoundId::BUTTON_PRESS_SOUND);
  // Closing comes first so that PopUpOpened is already false when OnClosePopUp opens the purchase
  // panel or calls the designer.
  ClosePopup();
  OnClosePopUp();
  OkButtonPressed = false;
}

void GameRewardScreen::ClosePopup() {
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // The content is hidden on its own as well, so the next opening shows the frame alone until
  // OpenPopup turns child 0 on.
  SetShown(Child(PopupPanel.get(), 0), false);
  SetShown(PopupPanel.get(), false);
  GameRewardDesigner::PopUpOpened = false;
}

// Level and generic rewards were credited and saved when announced; the
// popup's OK only leads a decorative unlock on to its purchase popup.
void GameRewardScreen::OnClosePopUp() {
  GameRewardDesigner& rewards = *GameRewardDesigner::Instance();
  if (rewards.PopUpType() == REWARD_POPUP_TYPE::Decorative) {
    const DecorativeId id = rewards.DecorId();
    GameData* game = GameData::Instance();
    // The purchase panel follows only when the decorative is unlocked and not yet owned; otherwise
    // OK just closes.
    if (!game->IsDecorativePurChased(id) && DecorativeAndPowerUpManager::Instance()->IsDecorativeUnlocked(id)) {
      GameRewardDesigner::OpeningDecorativePurchasePopUp = true;
      if (GameManager* map = GameManager::Instance.get()) map->OpenDecorativePanel(static_cast<int>(id));
    }
  }
  // Runs for every popup type, not just generic ones, and comes last, after the type and id have
  // been read.
  rewards.OncloseGenricPopUp();
}

DISHWOLD_COMPONENT(GameRewardScreen)
    .field("PopupPanel", &GameRewardScreen::PopupPanel)
    .field("AvatarReward", &GameRewardScreen::AvatarReward)
    .field("BoosterReward", &GameRewardScreen::BoosterReward)
    .field("CoinReward", &GameRewardScreen::CoinReward)
    .field("GemReward", &GameRewardScreen::GemReward)
    .field("EnergyReward", &GameRewardScreen::EnergyReward)
    .field("LollipopReward", &GameRewardScreen::LollipopReward)
    .field("CustomerReward", &GameRewardScreen::CustomerReward)
    .field("TimeReward", &GameRewardScreen::TimeReward)
    .field("DecorativeReward", &GameRewardScreen::DecorativeReward)
    .field("CoinValueText", &GameRewardScreen::CoinValueText)
    .field("GemValueText", &GameRewardScreen::GemValueText)
    .field("EnergyValueText", &GameRewardScreen::EnergyValueText)
    .field("TimeValueText", &GameRewardScreen::TimeValueText)
    .field("CustomerValueText", &GameRewardScreen::CustomerValueText)
    .field("LollipopValueText", &GameRewardScreen::LollipopValueText)
    .field("Tittle", &GameRewardScreen::Tittle)
    .field("Ok", &GameRewardScreen::Ok)
    .field("Item_Unlock_Text", &GameRewardScreen::Item_Unlock_Text)
    .method("OkPressed", &GameRewardScreen::OkPressed);

/*
 * Draws an area's card as locked or open from the saved game, and plays the change between the
 * two. ShowCard decides the face each time the card is enabled and keeps the outcome in
 * `isUnlocked` and `isUnlockedEffectPlayed`. An area that is open but has not played its effect
 * first gets the locked face; Update sees that pair of flags, records the unlock and schedules
 * PlayEffect, which draws the open face through Unlock.
 */
#include "map/AreaCardManager.hpp"

#include "core/HorizontalProgressBar.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/PanelParts.hpp"

namespace {
constexpr const char* kUnlockEffectState = "Play";
// The star bar's full width.
constexpr float kBarWidth = 190;

using panel_parts::SetShown;
std::string Fraction(int won, int max) { return std::to_string(won) + "/" + std::to_string(max); }
}  // namespace

// The saved state is read again at each showing, so progress made since the last one appears
// without a separate refresh call.
void AreaCardManager::OnEnable() { ShowCard(); }

void AreaCardManager::ShowCard() {
  GameData* game = GameData::Instance();
  isUnlocked = game->IsAreaUnlocked(areaIndex);
  // The card after the last area has no stored flag to ask for, so its field keeps the value it
  // had.
  if (areaIndex < VexelConstant::MaxAreaOpen) isUnlockedEffectPlayed = game->IsAreaUnlockEffectShown(areaIndex);
  // The first area never plays it, the second not once a third has opened.
  if (areaIndex == 0 || (areaIndex == 1 && game->GetUnlockedAreaCardCount() > 2)) isUnlockedEffectPlayed = true;
  // Open but not yet played falls through to the locked face on purpose: the unlock needs it as
  // its starting picture.
  if (isUnlocked && isUnlockedEffectPlayed) {
    Unlock();
    return;
  }
  SetShown(UnLockedObject, false);
  SetShown(ProressObject, false);
  SetShown(ProressCompletedObject, false);
  SetShown(LockedObject, true);
  const std::string font = StringConstant::getFont();
  SetMapText(lockedText, StringConstant::Locked, font);
  // Only a real area is ever next to open: the card after the last one has no mittens to earn.
  const bool next = areaIndex == game->GetUnlockedAreaCardCount() && areaIndex < VexelConstant::MaxAreaOpen;
  if (next) {
    LevelDesigner* levels = LevelDesigner::Instance();
    // The mittens are counted in the area before this one, as those open it. With 40 to win and 33
    // won, the message says 7.
    const int missing = levels->GetAreaMaxKeyCount(areaIndex - 1) - levels->GetAreaWinKeyCount(areaIndex - 1);
    std::string message = StringConstant::Need_more_mittens_to_unlock;
    // The text carries "00" where the number goes. Only the first one is replaced, and a text
    // without it is shown unchanged.
    if (size_t at = message.find("00"); at != std::string::npos) message.replace(at, 2, std::to_string(missing));
    SetShown(LockedTextObject, false);
    SetShown(ImmidiateObject, true);
    SetMapText(ImmidiateDescText, message, font);
  } else {
    SetShown(LockedTextObject, true);
    SetShown(ImmidiateObject, false);
  }
}

void AreaCardManager::Unlock() {
  GameData* game = GameData::Instance();
  LevelDesigner* levels = LevelDesigner::Instance();
  const std::string font = StringConstant::getFont();
  SetShown(UnLockedObject, true);
  SetMapText(cardId, StringConstant::Location + " " + std::to_string(areaIndex + 1), font);
  // The titles of the last two areas are never translated.
  SetMapText(cardTittle, StringConstant::getAreaTittle(areaIndex), areaIndex > 5 ? StringConstant::getEnglishFont() : font);
  SetMapText(progressText, StringConstant::Progress, font);
  SetMapText(keyText, Fraction(levels->GetAreaWinKeyCount(areaIndex), levels->GetAreaMaxKeyCount(areaIndex)), font);
  const int stars = game->GetAreaStarCount(areaIndex);
  const int most = game->GetAreaMaxStarCount(areaIndex);
  // An area whose maximum is 0 counts as complete, since 0 < 0 fails; the bar is therefore never
  // given a zero maximum here.
  if (stars < most) {
    SetMapText(starText, Fraction(stars, most), font);
    SetShown(ProressObject, true);
    if (HorizontalProgressBar* b = bar.get()) b->setCurrentWidth(static_cast<float>(stars), static_cast<float>(most), kBarWidth);
    SetShown(ProressCompletedObject, false);
  } else {
    SetShown(ProressObject, false);
    SetShown(ProressCompletedObject, true);
  }
  SetShown(LockedObject, false);
}

void AreaCardManager::Update() {
  // Runs every frame but gets past this test once per unlock, because the flag is set before
  // anything else happens.
  if (!isUnlocked || isUnlockedEffectPlayed) return;
  isUnlockedEffectPlayed = true;
  GameData* game = GameData::Instance();
  // Stored at once: the unlock plays once for the life of the save.
  game->setAreaUnlockEffectShown(areaIndex);
  game->saveData();
  if (GameManager* map = GameManager::Instance.get()) map->SetAreaBackGroung(areaIndex);
  // The delay leaves the locked face up for a second. The method is named by text, so the string
  // must match the name registered below.
  Invoke("PlayEffect", 1);
}

void AreaCardManager::PlayEffect() {
  SoundManager* sounds = SoundManager::Instance();
  sounds->PlaySound(SoundId::UNLOCK_SOUND);
  // The open face is drawn before the effect starts, so the effect plays over the finished card.
  Unlock();
  sounds->PlaySound(SoundId::CHEER_UP_SOUND);
  if (dw::Animator* effect = UnlockEffect.get()) effect->Play(kUnlockEffectState);
}

// True means the card was found, even if there is no strip to scroll; SelectArea stops its search
// on it.
bool AreaCardManager::ShowArea(int SelctedArea) {
  if (SelctedArea != areaIndex) return false;
  AreaSelectionScreen* strip = AreaSelectionScreen::Instance.get();
  if (auto* rect = gameObject().GetComponent<dw::RectTransform>(); strip && rect) strip->setItemTobeVisibleInPanel(*rect);
  return true;
}

void AreaCardManager::OpenPressed() {
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  // `isUnlocked` is already true during the second before the effect, so a press on the still
  // locked face opens the area.
  if (isUnlocked) {
    map->OpenArea(areaIndex);
  } else if (areaIndex < VexelConstant::ServerStartAreaIndex) {
    map->OpenAvatarAlertPanel(StringConstant::Location,
                              StringConstant::Please_earn_all_glowes_in_previous_location_to_unlock_this_location, "",
                              StringConstant::getFont(), false);
  } else if (GameData::Instance()->GetUnlockedAreaCardCount() >= VexelConstant::MaxAreaOpen) {
    map->OpenAlertPanel(StringConstant::Location, StringConstant::Coming_Soon, StringConstant::getFont(), false);
  }
}

DISHWOLD_COMPONENT(AreaCardManager)
    .field("areaIndex", &AreaCardManager::areaIndex)
    .field("cardId", &AreaCardManager::cardId)
    .field("cardTittle", &AreaCardManager::cardTittle)
    .field("progressText", &AreaCardManager::progressText)
    .field("lockedText", &AreaCardManager::lockedText)
    .field("UnLockedObject", &AreaCardManager::UnLockedObject)
    .field("LockedObject", &AreaCardManager::LockedObject)
    .field("ProressObject", &AreaCardManager::ProressObject)
    .field("ProressCompletedObject", &AreaCardManager::ProressCompletedObject)
    .field("bar", &AreaCardManager::bar)
    .field("keyText", &AreaCardManager::keyText)
    .field("starText", &AreaCardManager::starText)
    .field("UnlockEffect", &AreaCardManager::UnlockEffect)
    .field("LockedTextObject", &AreaCardManager::LockedTextObject)
    .field("ImmidiateObject", &AreaCardManager::ImmidiateObject)
    .field("ImmidiateDescText", &AreaCardManager::ImmidiateDescText)
    .method("PlayEffect", &AreaCardManager::PlayEffect)
    .method("OpenPressed", &AreaCardManager::OpenPressed);

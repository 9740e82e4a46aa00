/*
 * Lets the player point at one of ten languages and then confirm it. The id lists, ticks and
 * backgrounds are parallel arrays joined only by slot number, and updateUi redraws the marks from
 * the language field. Selecting changes that field alone; Use hands it to Localise, closes the
 * popup and raises LanguageChanged on the hub and the level list. Closing without Use leaves the
 * game's language as it was, and the next opening reads it afresh.
 */
#include "map/LanguageSelectionHandler.hpp"

#include <exception>

#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"
#include "map/MapTexts.hpp"

namespace {
void PlayButton() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

// The name label: the second child of a slot's background.
dw::Text* NameLabel(dw::Image* background) {
  // A background with fewer than two children has no label, and callers skip the null.
  if (!background || background->transform().childCount() < 2) return nullptr;
  return background->transform().GetChild(1)->gameObject().GetComponent<dw::Text>();
}
}  // namespace

// The order must match Ticks and Backgrounds, because one slot number indexes all three. Adding a
// language means extending each of them and the array sizes.
const std::array<std::string, 10>& LanguageSelectionHandler::SlotLanguages() {
  static const std::array<std::string, 10> ids = {"English", "Germany", "Russian",  "French",   "Spanish",
                                                  "Bhasha",  "Portuguese", "Hindi", "Japanese", "Korean"};
  return ids;
}

// "Hindi" gives 7. An unknown id gives 0, so the result is always a valid index into the
// ten-element arrays.
size_t LanguageSelectionHandler::Slot(const std::string& id) {
  const auto& ids = SlotLanguages();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return i;
  return 0;
}

std::array<dw::GameObject*, 10> LanguageSelectionHandler::Ticks() const {
  return {EnglishTick.get(), GermanyTick.get(), RussianTick.get(),    FrenchTick.get(), SpanishTick.get(),
          BhashaTick.get(),  PortugueseTick.get(), HindiTick.get(), JapaneseTick.get(), KoreanTick.get()};
}

std::array<dw::Image*, 10> LanguageSelectionHandler::Backgrounds() const {
  return {EnglishBgImg.get(), GermanyBgImg.get(),    RussianBgImg.get(), FrenchBgImg.get(),   SpanishBgImg.get(),
          BhashaBgImg.get(),  PortugueseBgImg.get(), HindiBgImg.get(),   JapaneseBgImg.get(), KoreanBgImg.get()};
}

void LanguageSelectionHandler::OnEnable() {
  // Without the title, the confirm label is skipped too.
  if (LanguageText) {
    const std::string font = StringConstant::getFont();
    SetMapText(LanguageText, StringConstant::Language, font);
    SetMapText(UseText, StringConstant::Use1, font);
  }
  // Read again at each opening, which drops a choice that was pointed at but not confirmed. It has
  // to precede updateUi, which marks whatever this field holds.
  language = LocalizationManager::Language();
  updateUi();
}

void LanguageSelectionHandler::selectLanguage(std::string id) {
  PlayButton();
  language = std::move(id);
  updateUi();
}

// The slot marked before is not remembered, so all backgrounds are first set to the unselected
// look and the chosen one is then set over it. Doing it the other way round would wipe the mark.
// Unassigned images, labels and ticks are skipped.
void LanguageSelectionHandler::updateUi() {
  const auto backgrounds = Backgrounds();
  for (dw::Image* bg : backgrounds) {
    if (!bg) continue;
    bg->sprite(UnSelBgImg);
    if (dw::Text* label = NameLabel(bg)) label->color(UnSelectionColor);
  }
  const size_t slot = Slot(language);
  const auto ticks = Ticks();
  for (size_t i = 0; i < ticks.size(); ++i)
    if (ticks[i]) ticks[i]->SetActive(i == slot);
  if (dw::Image* bg = backgrounds[slot]) {
    bg->sprite(SelBgImg);
    if (dw::Text* label = NameLabel(bg)) label->color(SelectionColor);
  }
}

// An exception from selecting the language skips the closing and the redraw flags, so the popup
// stays open and the error is logged. The button sound comes from close.
void LanguageSelectionHandler::Use() {
  try {
    // A choice made while English is held is stored and reported, and
    // becomes the language shown again once the hold ends.
    const bool held = !StringConstant::FontBackUp.empty();
    Localise::Instance()->selectLanguage(language);
    // Whether a hold is on is noted before the language is selected. The old backup is dropped and
    // taken again only afterwards, so that it reflects the new choice.
    if (held) {
      StringConstant::FontBackUp.clear();
      StringConstant::BackUpFont();
    }
    close();
    MapScreen::Instance()->LanguageChanged = true;
    // LevelManager::Update sees this flag, rewrites its texts once and clears it.
    if (LevelManager* levels = LevelManager::instance.get()) levels->LanguageChanged = true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Localization--------- ") + e.what());
  }
}

void LanguageSelectionHandler::close() {
  PlayButton();
  if (GameManager* map = GameManager::Instance.get()) map->CloseLanguagePanel();
}

DISHWOLD_COMPONENT(LanguageSelectionHandler)
    .field("LanguageText", &LanguageSelectionHandler::LanguageText)
    .field("UseText", &LanguageSelectionHandler::UseText)
    .field("EnglishTick", &LanguageSelectionHandler::EnglishTick)
    .field("GermanyTick", &LanguageSelectionHandler::GermanyTick)
    .field("RussianTick", &LanguageSelectionHandler::RussianTick)
    .field("FrenchTick", &LanguageSelectionHandler::FrenchTick)
    .field("SpanishTick", &LanguageSelectionHandler::SpanishTick)
    .field("BhashaTick", &LanguageSelectionHandler::BhashaTick)
    .field("PortugueseTick", &LanguageSelectionHandler::PortugueseTick)
    .field("HindiTick", &LanguageSelectionHandler::HindiTick)
    .field("JapaneseTick", &LanguageSelectionHandler::JapaneseTick)
    .field("KoreanTick", &LanguageSelectionHandler::KoreanTick)
    .field("EnglishBgImg", &LanguageSelectionHandler::EnglishBgImg)
    .field("GermanyBgImg", &LanguageSelectionHandler::GermanyBgImg)
    .field("RussianBgImg", &LanguageSelectionHandler::RussianBgImg)
    .field("FrenchBgImg", &LanguageSelectionHandler::FrenchBgImg)
    .field("SpanishBgImg", &LanguageSelectionHandler::SpanishBgImg)
    .field("BhashaBgImg", &LanguageSelectionHandler::BhashaBgImg)
    .field("PortugueseBgImg", &LanguageSelectionHandler::PortugueseBgImg)
    .field("HindiBgImg", &LanguageSelectionHandler::HindiBgImg)
    .field("JapaneseBgImg", &LanguageSelectionHandler::JapaneseBgImg)
    .field("KoreanBgImg", &LanguageSelectionHandler::KoreanBgImg)
    .field("SelBgImg", &LanguageSelectionHandler::SelBgImg)
    .field("UnSelBgImg", &LanguageSelectionHandler::UnSelBgImg)
    .field("SelectionColor", &LanguageSelectionHandler::SelectionColor)
    .field("UnSelectionColor", &LanguageSelectionHandler::UnSelectionColor)
    .method("selectLanguage", &LanguageSelectionHandler::selectLanguage)
    .method("Use", &LanguageSelectionHandler::Use)
    .method("close", &LanguageSelectionHandler::close);

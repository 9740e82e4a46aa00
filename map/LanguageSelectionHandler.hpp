#pragma once
#include <array>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class Text;
}  // namespace dw

// The language picker: ten language slots, a mark on the one pointed at, and
// (on the map) a confirm button that makes it the language of every text.
// The splash's first-run popup uses the same picker and confirms it itself.
class LanguageSelectionHandler : public dw::Component {
 public:
  // The ten language ids, in slot order.
  static const std::array<std::string, 10>& SlotLanguages();

  // The language id pointed at.
  std::string language;

  // Configured fields. The title and confirm label are absent in the splash's copy.
  dw::Ref<dw::Text> LanguageText, UseText;
  // Per slot: a tick, and a background image whose second child is the name label.
  dw::Ref<dw::GameObject> EnglishTick, GermanyTick, RussianTick, FrenchTick, SpanishTick, BhashaTick, PortugueseTick,
      HindiTick, JapaneseTick, KoreanTick;
  dw::Ref<dw::Image> EnglishBgImg, GermanyBgImg, RussianBgImg, FrenchBgImg, SpanishBgImg, BhashaBgImg,
      PortugueseBgImg, HindiBgImg, JapaneseBgImg, KoreanBgImg;
  dw::Sprite SelBgImg, UnSelBgImg;
  dw::Color SelectionColor = dw::Color::white();
  dw::Color UnSelectionColor = dw::Color::white();

  // When the popup is shown: its texts, and the mark on the current language.
  void OnEnable() override;
  // A language button: moves the mark; the game's language does not change yet.
  void selectLanguage(std::string id);
  void updateUi();
  // The map's confirm button: the language applies, the popup closes and the
  // hub's settings and the level list redraw their texts.
  void Use();
  void close();
  std::string GetLanguage() const { return language; }

 private:
  // The slot of an id; an id that is none of the ten counts as English.
  static size_t Slot(const std::string& id);
  std::array<dw::GameObject*, 10> Ticks() const;
  std::array<dw::Image*, 10> Backgrounds() const;
};

/*
 * Keeps a rotating card position in the preferences: an enabling moves it one step on, wraps it
 * after the last card, stores it and shows that card alone. A tap turns the same position into a
 * promoted game and opens its store page.
 */
#include "telemetry/VexelGameAdManager.hpp"

#include <algorithm>
#include <exception>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/StorePages.hpp"

namespace {
constexpr const char* kIndexKey = "Ad_Index";
}

int VexelGameAdManager::PromotedGameOf(int card) {
  // Grillmoor, Ladlecove and Tillbrook on the even cards, Simmerdale on the odd ones.
  static constexpr int kGames[kCards] = {0, 3, 1, 3, 2, 3};
  return card >= 0 && card < kCards ? kGames[card] : -1;
}

void VexelGameAdManager::OnEnable() {
  if (!dw::PlayerPrefs::HasKey(kIndexKey)) {
    index = 0;
    dw::PlayerPrefs::SetInt(kIndexKey, 0);
    dw::PlayerPrefs::Save();
    ShowCard();
    return;
  }
  // A negative stored value becomes 0 here, and Increment then moves on, so such a run shows card
  // 1. From 4 the next card is 5, and from 5 it is 0.
  index = std::max(0, dw::PlayerPrefs::GetInt(kIndexKey));
  Increment();
}

void VexelGameAdManager::Increment() {
  // A damaged stored value past the last card starts again at the first.
  index = index >= kCards - 1 ? 0 : std::max(0, index + 1);
  dw::PlayerPrefs::SetInt(kIndexKey, index);
  dw::PlayerPrefs::Save();
  ShowCard();
}

void VexelGameAdManager::ShowCard() {
  try {
    // Hiding the cards first means that a position without a card leaves nothing on show and a
    // warning in the log.
    for (auto& card : Ad_Object)
      if (card) card->SetActive(false);
    if (index >= static_cast<int>(Ad_Object.size()) || !Ad_Object[static_cast<size_t>(index)])
      throw std::out_of_range("the house ad has no card " + std::to_string(index));
    Ad_Object[static_cast<size_t>(index)]->SetActive(true);
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

void VexelGameAdManager::Onclick() {
  const int game = PromotedGameOf(index);
  if (game < 0) return;
  StorePages::OpenPromotedGame(game);
}

DISHWOLD_COMPONENT(VexelGameAdManager)
    .field("index", &VexelGameAdManager::index)
    .field("Ad_Object", &VexelGameAdManager::Ad_Object)
    .method("Onclick", &VexelGameAdManager::Onclick);

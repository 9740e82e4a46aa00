#pragma once
#include <functional>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "progression/DecorCurrencyLitsner.hpp"
#include "progression/Decoration.hpp"
#include "progression/UNLOCK_PRICE.hpp"

class DecorHudManager;

// What the item unlock and the variation unlock share: their panel lookup,
// the panel's pop and the way a price is met.
namespace unlock_steps {

// The panel configured for that position, else the first one configured;
// none when there is none.
template <class Panel>
Panel* PanelAt(const std::vector<dw::Ref<Panel>>& panels, UI_POSTION position) {
  Panel* first = nullptr;
  for (const auto& p : panels) {
    if (!p) continue;
    if (p->postion == position) return p.get();
    if (!first) first = p.get();
  }
  return first;
}

// A panel shown pops: to 1.1 and back to 1, a tenth of a second each way.
dw::Routine PopIn(dw::Ref<dw::GameObject> panel);

enum class Payment : int { Flown, VideoAsked, ShopOpened };

// Meets a price. Free (or in the debug room) the kind flies at once; a video
// is asked for and `onVideo` is told how it ended; short of the currency the
// open page closes (disableUI(cancelOnShortage)) and the shop opens on that
// currency; otherwise the currency flies, is paid, and the hud shows it.
// `flyFrom` starts the flight of a kind; its landing unlocks.
Payment Pay(const UNLOCK_PRICE& price, DecorHudManager* hud, bool cancelOnShortage,
            const DecorCurrencyLitsner::VideoWatchComplete& onVideo, const std::function<void(UNLOCK_TYPE)>& flyFrom);

}  // namespace unlock_steps

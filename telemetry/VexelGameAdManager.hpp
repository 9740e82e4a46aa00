#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The house-ad card: one of six cards for the maker's other games, the next
// one each time the card shows (remembered under "Ad_Index"); a tap opens the
// game's store page.
class VexelGameAdManager : public dw::Component {
 public:
  static constexpr int kCards = 6;

  int index = 0;
  // Configured: the six cards, one shown at a time.
  std::vector<dw::Ref<dw::GameObject>> Ad_Object;

  void OnEnable() override;
  void Increment();
  void Onclick();

  // The promoted game of a card, as an index of StorePages::PromotedGames();
  // -1 outside 0 to 5. Cards 1, 3 and 5 all promote the same game.
  static int PromotedGameOf(int card);

 private:
  void ShowCard();
};

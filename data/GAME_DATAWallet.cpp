/*
 * Changes the four masked balances and the plain RichestChefCoins total. Add and Sub test limits
 * on the unmasked amount but store only masked values; a null cap leaves kMaxAmount as the one
 * upper limit.
 */
#include <cmath>

#include "core/Constant.hpp"
#include "data/GAME_DATA.hpp"
#include "engine/Math.hpp"

namespace {

// Unmask, change, mask; then a floor or cap is tested on the plain new
// amount, and a bounded amount is masked again.
void Add(double& stored, double amount, const double* cap) {
  Currency& mask = Constant::currecy;
  const double plain = mask.getOriginal(stored) + amount;
  if (std::isnan(plain)) return;  // not an amount: the balance stays
  double bounded = plain;
  if (cap && bounded > *cap) bounded = *cap;
  if (bounded > Currency::kMaxAmount) bounded = Currency::kMaxAmount;
  stored = mask.getGoldCoinsByAdd(stored, amount);
  // With 98 energy, 5 added and a cap of 100, plain is 103 and bounded 100, so the sum just stored
  // is replaced by a masked 100.
  if (bounded != plain) stored = mask.setAtStart(bounded);
}

void Sub(double& stored, double amount) {
  Currency& mask = Constant::currecy;
  const double plain = mask.getOriginal(stored) - amount;
  if (std::isnan(plain)) return;
  stored = mask.getGoldCoinsBySub(stored, amount);
  if (plain < 0) stored = mask.setAtStart(0);
  // Subtracting a negative amount raises the balance, so the upper limit is needed here too.
  if (plain > Currency::kMaxAmount) stored = mask.setAtStart(Currency::kMaxAmount);
}

}  // namespace

void GAME_DATA::AddCoins(double amount) { Add(GAME_COINS, amount, nullptr); }
void GAME_DATA::AddGems(double amount) { Add(GAME_GEMS, amount, nullptr); }
void GAME_DATA::AddTickets(double amount) { Add(GAME_TICKETS, amount, &GAME_TICKET_MAX_VALUE); }
void GAME_DATA::AddEnergy(double amount) { Add(GAME_ENERGY, amount, &GAME_ENERGY_MAX_VALUE); }
void GAME_DATA::AddRichestChefCoins(int64_t amount) {
  RichestChefCoins = dw::math::SaturatingAdd(RichestChefCoins, amount);
}
void GAME_DATA::SubCoins(double amount) { Sub(GAME_COINS, amount); }
void GAME_DATA::SubGems(double amount) { Sub(GAME_GEMS, amount); }
void GAME_DATA::SubTickets(double amount) { Sub(GAME_TICKETS, amount); }
void GAME_DATA::SubEnergy(double amount) { Sub(GAME_ENERGY, amount); }

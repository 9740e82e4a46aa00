/*
 * Starts the bonus level by setting two static flags and the screen state, then asking for its
 * scene.
 */
#include "app/DevBonus.hpp"

#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Engine.hpp"

namespace dishwold {

bool OpenBonus(dw::Engine& engine, bool premium, std::string& error) {
  constexpr int kBonusScene = 10;
  // Tested before any global is written, so a refusal leaves the state as it was.
  if (!engine.ScenePath(kBonusScene)) {
    error = "--bonus: there is no bonus level scene (build index 10)";
    return false;
  }
  VexelConstant::IS_GOLDEN_SERVE = premium;
  Constant::CurrentState(Constant::BONUS_GAMEPLAY);
  VexelConstant::IsBonusLevel = true;
  engine.LoadScene(kBonusScene);
  return true;
}

}  // namespace dishwold

#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The games-service panel: achievements, leaderboard and sign-out.
class GooglePlayServiceScreen : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Text> Tittle, AchievementsText, LeaderBoardText, SignOutText;
  dw::Ref<dw::GameObject> SignOutButton;

  void OnEnable() override;
  void OnAchievementsPressed();
  void OnLeaderBoardPressed();
  // Signs out; once no longer signed in the panel closes.
  void OnSignOutPressed();
};

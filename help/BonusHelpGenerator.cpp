/*
 * Runs the drawing and press rules of the bonus level's two helps on top of the shared help cycle.
 * The cycle calls the hooks here: the help's flag is stored first, then each step hides all lenses
 * and hands and shows the one set picked by the running help and stepCount. Trash presses, touches
 * on the prompt and step timers advance the cycle, which calls HideEverything after the last step.
 * Other code finds the driver through the static _instance, set in Awake and cleared in OnDestroy.
 */
#include "help/BonusHelpGenerator.hpp"

#include "bonus/BonusGameLoader.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/HelpPlacement.hpp"

namespace {
using P = BONUS_HELP_POSTION_ID;
using help_place::Show;
}  // namespace

void BonusHelpGenerator::Awake() { _instance = this; }

void BonusHelpGenerator::OnDestroy() {
  // Another driver may have registered itself before this one is destroyed; its entry must stay.
  if (_instance.get() == this) _instance.reset();
}

void BonusHelpGenerator::BeforeHelpStarts(int id) {
  // Stored before anything can fail, and also when the table then lacks the help.
  if (id == static_cast<int>(BONUS_HELP_ID::HELP_TRASH)) {
    // The flag in memory and the saved preference are set together, so both say the help has been
    // shown.
    BonusGameLoader::IsTrashIntroductionOver = true;
    dw::PlayerPrefs::SetString("IsTrashIntroductionOver", "True");
    dw::PlayerPrefs::Save();
  } else if (id == static_cast<int>(BONUS_HELP_ID::HELP_INTRO)) {
    BonusGameLoader::IsGamePlayIntroductionOver = true;
    dw::PlayerPrefs::SetString("IsGamePlayIntroductionOver", "True");
    dw::PlayerPrefs::Save();
  }
}

void BonusHelpGenerator::AllowTouchToContinue() { CycleAllowTouch(); }

// A touch counts only once AllowTouchToContinue has run for the step. The first touch withdraws
// that permission, so a double tap advances one step, not two.
void BonusHelpGenerator::TouchToContinue() { CycleTouch(); }

void BonusHelpGenerator::ShowPrompt() {
  Show(TochToContinueObject, true);
  SetText(TTCMsg, StringConstant::Touch_To_Continue, StringConstant::getFont());
}

// Hides the touch-to-continue prompt too, so a redrawn step starts without it.
void BonusHelpGenerator::DeActivateLence() {
  for (const auto* lens : {&Lence, &Recipe1Lence, &Recipe2Lence, &Recipe3Lence, &DeleteLence}) Show(*lens, false);
  Show(TochToContinueObject, false);
}

void BonusHelpGenerator::DeActivateHandObject() {
  for (const auto* hand : {&HandObject, &Recipe1HandObject, &Recipe2HandObject, &Recipe3HandObject, &DeleteHandObject})
    Show(*hand, false);
}

void BonusHelpGenerator::HideForSuspension() {
  Show(BlackAlpha, false);
  // The lenses are hidden here directly because DeActivateLence would also switch off the prompt.
  // The cycle calls this on every frame of a suspension and draws the step afresh when it ends.
  for (const auto* lens : {&Lence, &Recipe1Lence, &Recipe2Lence, &Recipe3Lence, &DeleteLence}) Show(*lens, false);
  DeActivateHandObject();
  Show(GirlObject, false);
}

void BonusHelpGenerator::HideEverything() {
  Show(BlackAlpha, false);
  DeActivateLence();
  DeActivateHandObject();
  Show(GirlObject, false);
}

void BonusHelpGenerator::SetText(const dw::Ref<dw::Text>& text, const std::string& value, const std::string& font) {
  if (!text) return;
  text->text(value);
  text->font(dw::Font(font));
}

void BonusHelpGenerator::ShowGirl(const std::string& message) {
  Show(GirlObject, true);
  SetText(Message, message, StringConstant::getEnglishFont());
}

// An exception from here is logged by the cycle, which leaves the step inactive and draws it again
// on the next frame. A normal return marks the step as drawn, even when nothing is shown.
void BonusHelpGenerator::DrawStep(BONUS_HELP_STEPS& step) {
  const P pos = step.Step_Id;
  if (pos == P::HELP_POS_NONE) {
    HideEverything();
    return;  // the introduction's first step waits for the customer
  }
  // The lens is placed over its scene control before it appears. Of the step only HandId is used:
  // the null stands where the general path below passes HandPos.
  auto special = [&](const dw::Ref<dw::GameObject>& lens, const std::string& target, const dw::Ref<dw::GameObject>& hand,
                     const dw::Ref<dw::Animator>& animator) {
    help_place::CoverTarget(engine(), lens, target);
    Show(lens, true);
    help_place::PlaceHand(hand, animator, step.HandId, nullptr);
  };
  if (helpId == BONUS_HELP_ID::HELP_TRASH) {
    Show(BlackAlpha, true);
    DeActivateLence();
    DeActivateHandObject();
    if (pos == P::HELP_POS_TRASH) {
      special(DeleteLence, DeleteLenceTarget, DeleteHandObject, DeleteHandAnimator);
      ShowGirl(StringConstant::TrashMsg);
    } else {
      Show(GirlObject, false);
    }
    return;
  }
  if (helpId == BONUS_HELP_ID::HELP_INTRO) {
    Show(BlackAlpha, true);
    DeActivateLence();
    DeActivateHandObject();
    if (pos != P::HELP_POS_RECIPE) {
      Show(GirlObject, false);
      return;
    }
    // stepCount is the number of steps already done, not the recipe number as such. With a waiting
    // step at the head of the table, finishing it raises the count from 0 to 1, so the next step
    // draws the Recipe1 set. Inserting a step before the recipes would shift every lens and
    // message by one.
    switch (stepCount) {
      case 1:
        special(Recipe1Lence, Recipe1LenceTarget, Recipe1HandObject, Recipe1HandAnimator);
        ShowGirl(StringConstant::Recipe1Msg);
        break;
      case 2:
        special(Recipe2Lence, Recipe2LenceTarget, Recipe2HandObject, Recipe2HandAnimator);
        ShowGirl(StringConstant::Recipe2Msg);
        break;
      case 3:
        special(Recipe3Lence, Recipe3LenceTarget, Recipe3HandObject, Recipe3HandAnimator);
        ShowGirl(StringConstant::Recipe3Msg);
        // Touches are ignored for the first second. The call is not tied to this step: it does
        // nothing if no help runs when it fires, and a redraw after a suspension starts another.
        Invoke([this] { AllowTouchToContinue(); }, 1.0f, "AllowTouchToContinue");
        break;
      default:
        Show(GirlObject, true);
        break;
    }
    return;
  }
  // Any other help: the general lens from the step.
  DeActivateLence();
  DeActivateHandObject();
  Show(BlackAlpha, true);
  // FitLens takes the object itself, so an absent lens has to be skipped here.
  if (Lence) {
    help_place::FitLens(engine(), *Lence, HandObject.get(), step);
    Show(Lence, true);
  }
  help_place::PlaceHand(HandObject, HandAnimator, step.HandId, &step.HandPos);
  Show(GirlObject, false);
}

// This is more than a query: an accepted trash press advances the help, so call it once per press.
// For example, a trash press during the introduction returns true and changes nothing.
bool BonusHelpGenerator::IsInValidPress(BONUS_HELP_POSTION_ID PosId) {
  // Checked first, so presses are refused while something is moving even when no help shows.
  if (!CLICK_ENABLE) return true;
  if (!isShowingHelp) return false;
  const P step = GetStepID();
  if (PosId == P::HELP_POS_TRASH && helpId == BONUS_HELP_ID::HELP_TRASH && step == P::HELP_POS_TRASH) {
    IncrementStep();
    return false;
  }
  // The recipe button decides itself whether the press counts.
  if (PosId == P::HELP_POS_RECIPE && helpId == BONUS_HELP_ID::HELP_INTRO && step == P::HELP_POS_RECIPE) return false;
  return true;
}

bool BonusHelpShowing() {
  BonusHelpGenerator* help = BonusHelpGenerator::Instance();
  return help && help->IsShowingHelp();
}

// The strings are the names the members are registered under, so renaming a member in C++ must
// leave its string alone.
DISHWOLD_COMPONENT(BonusHelpGenerator)
    .field("BlackAlpha", &BonusHelpGenerator::BlackAlpha)
    .field("Lence", &BonusHelpGenerator::Lence)
    .field("HandObject", &BonusHelpGenerator::HandObject)
    .field("HandAnimator", &BonusHelpGenerator::HandAnimator)
    .field("Recipe1Lence", &BonusHelpGenerator::Recipe1Lence)
    .field("Recipe1HandObject", &BonusHelpGenerator::Recipe1HandObject)
    .field("Recipe1HandAnimator", &BonusHelpGenerator::Recipe1HandAnimator)
    .field("Recipe2Lence", &BonusHelpGenerator::Recipe2Lence)
    .field("Recipe2HandObject", &BonusHelpGenerator::Recipe2HandObject)
    .field("Recipe2HandAnimator", &BonusHelpGenerator::Recipe2HandAnimator)
    .field("Recipe3Lence", &BonusHelpGenerator::Recipe3Lence)
    .field("Recipe3HandObject", &BonusHelpGenerator::Recipe3HandObject)
    .field("Recipe3HandAnimator", &BonusHelpGenerator::Recipe3HandAnimator)
    .field("DeleteLence", &BonusHelpGenerator::DeleteLence)
    .field("DeleteHandObject", &BonusHelpGenerator::DeleteHandObject)
    .field("DeleteHandAnimator", &BonusHelpGenerator::DeleteHandAnimator)
    .field("GirlObject", &BonusHelpGenerator::GirlObject)
    .field("Message", &BonusHelpGenerator::Message)
    .field("TTCMsg", &BonusHelpGenerator::TTCMsg)
    .field("TochToContinueObject", &BonusHelpGenerator::TochToContinueObject)
    .field("Recipe1LenceTarget", &BonusHelpGenerator::Recipe1LenceTarget)
    .field("Recipe2LenceTarget", &BonusHelpGenerator::Recipe2LenceTarget)
    .field("Recipe3LenceTarget", &BonusHelpGenerator::Recipe3LenceTarget)
    .field("DeleteLenceTarget", &BonusHelpGenerator::DeleteLenceTarget)
    .method("OkPressed", &BonusHelpGenerator::OkPressed)
    .method("TouchToContinue", &BonusHelpGenerator::TouchToContinue)
    .method("AllowTouchToContinue", &BonusHelpGenerator::AllowTouchToContinue);

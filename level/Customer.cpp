/*
 * Runs one customer's visit, from walking in and ordering through waiting, being served and paying
 * to walking out. Update either walks, while move is set, or stands at the counter, where
 * customerSubState chooses between the patience clock and billing. The chef's arrival enters
 * through StartWorking, which takes dishes from the hands or collects the money. The level's
 * target type decides which icons show, when coins are credited and what must land before the
 * customer may go. Init has to precede the first frame of a visit, and a customer that is reused
 * must be made fresh before the next Init.
 */
#include "level/Customer.hpp"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/VerticalProgressBar.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"
#include "level/CustomerManager.hpp"
#include "level/CustomerSoundDesigner.hpp"
#include "level/MovingCoin.hpp"
#include "level/OrderIcon.hpp"
#include "level/RecipeHandler.hpp"
#include "level_ui/HudEffect.hpp"
#include "level_ui/HudMenu.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/DecorativeId.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace {

using D = DecorativeId;
using H = HELP_ID;

// The decoratives of each area that lengthen patience, and those that add a tip.
const std::vector<std::vector<D>> kPatienceDecoratives = {
    {D::SurfBoard, D::MotorBoat, D::FishingRod, D::TableAndChair, D::C1_DEC8, D::C1_DEC9, D::C1_DEC10},
    {D::Bench, D::Lamp, D::StreetLamp, D::C2TableChair, D::C2_DEC8, D::C2_DEC9, D::C2_DEC10, D::C2_DEC11},
    {D::Umbrella, D::RecipeBoard, D::Boat, D::ShipWheel},
    {D::C4_DEC1, D::C4_DEC3, D::C4_DEC5, D::C4_DEC7},
    {D::C5_DEC1, D::C5_DEC3, D::C5_DEC5, D::C5_DEC7},
    {D::C6_DEC1, D::C6_DEC3, D::C6_DEC5, D::C6_DEC7},
    {D::C7_DEC1, D::C7_DEC3, D::C7_DEC5, D::C7_DEC7},
    {D::C8_DEC1, D::C8_DEC3, D::C8_DEC5, D::C8_DEC7},
};
const std::vector<std::vector<D>> kTipDecoratives = {
    {D::SandCastle, D::Ball, D::Bush},
    {D::Nameboard, D::Flag, D::Baner},
    {D::SwimmingTube, D::Hammock, D::MoneyPlant},
    {D::C4_DEC2, D::C4_DEC4, D::C4_DEC6},
    {D::C5_DEC2, D::C5_DEC4, D::C5_DEC6},
    {D::C6_DEC2, D::C6_DEC4, D::C6_DEC6},
    {D::C7_DEC2, D::C7_DEC4, D::C7_DEC6},
    {D::C8_DEC2, D::C8_DEC4, D::C8_DEC6},
};

// Bought decoratives of the current area out of a set; 0 outside areas 0 to 7.
int BoughtOf(const std::vector<std::vector<D>>& sets) {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= sets.size()) return 0;
  GameData& data = *Singleton<GameData>::Instance();
  int n = 0;
  for (D id : sets[static_cast<size_t>(area)]) n += data.IsDecorativePurChased(id) ? 1 : 0;
  return n;
}

// The gain for one decorative, in whole numbers: a value of 10 over 3 levels gives 3, and level 0
// gives 0 instead of dividing by zero.
int Step(int value, int level) { return level == 0 ? 0 : value / level; }

const std::vector<D>& SetOf(const std::vector<std::vector<D>>& sets, int area) {
  // Static, because the function returns a reference and needs an empty set that outlives the call
  // for areas out of range.
  static const std::vector<D> kNone;
  return area < 0 || static_cast<size_t>(area) >= sets.size() ? kNone : sets[static_cast<size_t>(area)];
}

HelpGenerator* Help() { return HelpGenerator::Instance(); }

// The running tutorial is one of these.
bool HelpIn(std::initializer_list<H> ids) {
  // No help generator or no tutorial on screen both answer false, so callers then follow normal
  // play.
  HelpGenerator* help = Help();
  if (!help || !help->IsShowingHelp()) return false;
  for (H id : ids)
    if (help->helpId == static_cast<int>(id)) return true;
  return false;
}

void CountTask(TASK_ID task, RECEIPE_ID dish = RECEIPE_ID::NONE, int amount = 0) {
  Singleton<TaskDesigner>::Instance()->IncrementObjectiveCount(task, dish, POWERUP_ID::None, amount);
}

LEVEL_TARGET_TYPE TargetOf(int targetIndex) { return static_cast<LEVEL_TARGET_TYPE>(targetIndex); }

// "<head><look> ---- <wait>", the wait as a stream writes a float (six
// significant digits, the shorter form), made in one string: it is logged at
// every arrival.
std::string WaitLine(std::string_view head, int look, float wait) {
  // 48 characters hold any int and any float at six digits, so the conversions are not checked for
  // overflow. The 6 in the reserve is the length of the separator.
  char number[48];
  char* end = std::to_chars(number, number + sizeof number, look).ptr;
  std::string line;
  line.reserve(head.size() + 6 + 2 * sizeof number);
  line.append(head).append(number, end).append(" ---- ");
  end = std::to_chars(number, number + sizeof number, static_cast<double>(wait), std::chars_format::general, 6).ptr;
  return line.append(number, end);
}

}  // namespace

const std::vector<DecorativeId>& Customer::PatienceDecoratives(int area) { return SetOf(kPatienceDecoratives, area); }
const std::vector<DecorativeId>& Customer::TipDecoratives(int area) { return SetOf(kTipDecoratives, area); }

// ------------------------------------------------------------------ set-up

void Customer::Init(int _id, int posid, float _fixRewardTime, const std::vector<RECEIPE_ID>& _recipeList) {
  LevelDesigner& design = *LevelDesigner::Instance();
  CustomerManager* manager = CustomerManager::Instance();
  targetIndex = static_cast<int>(design.LevelTargetType());
  allowExit = false;
  HeartFail = false;
  IsGreenModeActive = true;

  // The place where the object was put is kept as its home, and its y is what MoveUp returns to.
  // Only x is then moved to the spawn point, so the first leg is a level walk. This must come
  // before PositionId, which replaces just the x of CustomerStandPosition.
  OriginalStandPosition = transform().position();
  CustomerStandPosition = OriginalStandPosition;
  if (manager && manager->GetSpawnPosition()) {
    dw::Vector3 p = OriginalStandPosition;
    p.x = manager->GetSpawnPosition()->position().x;
    transform().position(p);
  }

  id = _id;
  PositionId(posid);
  fixRewardTime = _fixRewardTime;
  recipeList = _recipeList;
  // A second copy that stays whole while recipeList loses each served dish, so that entry i keeps
  // matching icon i + 2 for the entire visit.
  IconRecipeList = _recipeList;
  ServedRecipeType.clear();
  maxRecipeCount = static_cast<int>(_recipeList.size());

  const bool dishLevel = TargetOf(targetIndex) == LEVEL_TARGET_TYPE::DISH;
  for (size_t i = 0; i < TargetIconsObject.size(); ++i) ShowIcon(i, false);
  if (dishLevel) {
    // Icon slot 0 is for coins, 1 for the heart and 2 to 4 for dishes. All dish slots first count
    // as landed, then those with an ordered dish are cleared below. With two dishes, slots 2 and 3
    // are pending and 4 is done, so IconsLanded does not wait for an icon that will not fly.
    for (size_t i = 2; i < 5; ++i)
      if (MovingCoin* icon = Icon(i)) icon->AnimOver = true;
  } else if (targetIndex == 0 || targetIndex == 1) {
    ShowIcon(static_cast<size_t>(targetIndex), true);
  }
  for (size_t i = 0; i < _recipeList.size() && i < 3; ++i) {
    if (MovingCoin* icon = Icon(i + 2)) icon->AnimOver = false;
    if (dishLevel) ShowIcon(i + 2, true);
  }

  ReceipeDeseigner& recipes = *ReceipeDeseigner::Instance();
  MaxWaitTime = 0;
  // Patience follows the slowest dish, not the sum: waits of 30 and 45 give 45. Two bought
  // decoratives at a step of 3 raise it to 51, and a 10 percent decrease, taken after that gain,
  // leaves 45.9.
  for (RECEIPE_ID dish : _recipeList) MaxWaitTime = std::max(MaxWaitTime, recipes.GetReceipeWaitTime(dish));
  DecorativeAndPowerUpManager& decor = *DecorativeAndPowerUpManager::Instance();
  MaxWaitTime += static_cast<float>(BoughtOf(kPatienceDecoratives) *
                                    Step(decor.GetMaxCustomerPatienceValue(), decor.GetMaxCustomerPatienceLevel()));
  dw::Log::Info(WaitLine("MaxWaitTime  ", id, MaxWaitTime));
  if (!AnalyticsData::IsEasyLevel && design.PatienceTimeDecreasePer() > 0)
    MaxWaitTime -= MaxWaitTime * design.PatienceTimeDecreasePer() / 100.0f;
  dw::Log::Info(WaitLine("Reduction  ", id, MaxWaitTime));

  SetState(CustomerManager::WALK, CustomerManager::HAPPY);
  CurrentWaitTime = MaxWaitTime;
  move = true;
  SetSortingLayer("CustomerEntry");
  if (manager) {
    // Paired with the decrement and removal in OnExit, so each must happen once per visit.
    manager->activeCustomerCount += 1;
    manager->addCustomer(*this);
  }
  if (VipCustomer) VipCustomer->SetActive(false);
}

void Customer::SetIsVip(bool isVip) {
  // False does not clear an earlier VIP mark. Init hides the mark, so this has to be called after
  // Init for the mark to show.
  if (!isVip) return;
  IsVip = true;
  if (VipCustomer) VipCustomer->SetActive(true);
}

void Customer::PositionId(int value) {
  // The id is kept even without a manager, as the sorting layer depends on it. Only x of the stand
  // position changes, so a y already lowered by MoveDown survives.
  positionId = value;
  CustomerManager* manager = CustomerManager::Instance();
  if (!manager) return;
  chefStandPosition = manager->GetChefStandPosition(value);
  CustomerStandPosition.x = manager->GetCustomerStandPosition(value).x;
}

// ------------------------------------------------------------------ frame

void Customer::Update() {
  // A customer handed out during this frame stays still until the next one.
  if (handedOutFrame_ == dw::Time::frameCount()) return;
  if (move) {
    Walk();
  } else if (isArrivedAtStandPostion) {
    Stand();
  }
}

void Customer::Walk() {
  // Stand switches the collider back on once the customer has stopped.
  if (collider) collider->enabled(false);
  HoldFlyingIcons();

  const dw::Vector3 p0 = transform().position();
  const std::vector<float>& speeds = LevelDesigner::Instance()->CustomerWalkSpeed;
  // The look's id doubles as the index into the level's speeds, and an id with no entry walks at
  // normal speed.
  const float factor = id >= 0 && static_cast<size_t>(id) < speeds.size() ? speeds[static_cast<size_t>(id)] : 1.0f;
  transform().position(
      dw::Vector3::MoveTowards(p0, CustomerStandPosition, movementSpeed * dw::Time::deltaTime() * factor));
  // The leg ends on the frame after the one that brings it close.
  if (dw::Vector3::Distance(p0, CustomerStandPosition) >= 0.2f) return;
  // A visit has four legs, told apart by two fields. Not arrived with walkCount 1 is the walk to
  // the counter, and with 0 the step down to the ordering place. Arrived with walkCount 0 is the
  // step back up, and with 1 the walk to the exit. MoveDown and LeaveCounter flip walkCount, and
  // without that the same leg would end again and again.
  if (!isArrivedAtStandPostion) {
    if (walkCount == 1)
      MoveDown();
    else
      OrderFoodToChef();
  } else if (walkCount == 0) {
    LeaveCounter();
  } else if (IconsLanded() || allowExit) {
    // Reached on every frame at the exit until the icon of this level type has landed. allowExit
    // skips that wait for visits that end with no icon in flight, such as a time-out without a
    // dish.
    OnExit();
  }
}

void Customer::MoveDown() {
  SetSortingLayer("CustomerIdol");
  SetState(CustomerManager::IDOL, CustomerManager::HAPPY);
  float lower = 0.36f;
  // Tested before the range, so this look gets 0.3 whatever its id. Ids 0 to 3 and 5 step down by
  // 0.1, the rest by 0.36. MoveUp undoes it by going back to the original y.
  if (id == static_cast<int>(CUSTOMER_IDS::SENIOR_MAN))
    lower = 0.3f;
  else if ((id >= 0 && id <= 3) || id == 5)
    lower = 0.1f;
  CustomerStandPosition.y -= lower;
  walkCount = 0;
}

void Customer::OrderFoodToChef() {
  // From here Update calls Stand instead of Walk, and WAIT_FOR_ORDER starts the patience clock.
  // The bubble gets its dishes only now, so nothing is shown on the way in.
  isArrivedAtStandPostion = true;
  move = false;
  customerSubState = WAIT_FOR_ORDER;
  SetProgressBarType(VerticalProgressBar::GREEN, CurrentWaitTime, MaxWaitTime);
  if (orderIcon) orderIcon->SetRecipeList(recipeList);
  AdvanceTutorialOnArrival();
}

void Customer::AdvanceTutorialOnArrival() {
  HelpGenerator* help = Help();
  if (!help || !help->IsShowingHelp()) return;
  // The dish tutorials move on only from step 0 and the storage tutorial only from step 5, and in
  // both cases only if the current step has no position. A second customer arriving later
  // therefore does not skip a step.
  const bool dishHelp = HelpIn({H::HELP_Veg_pizza_ID, H::HELP_Hot_chocolate_ID, H::HELP_POTATO_CHIPS_ID,
                                H::HELP_COCONUT_WATER_ID}) &&
                        help->stepCount == 0;
  const bool storageHelp = HelpIn({H::HELP_STORAGE_ID}) && help->stepCount == 5;
  if ((dishHelp || storageHelp) && help->GetStep().Step_Id == HELP_POSTION_ID::HELP_POS_NONE) help->IncrementStep();
}

void Customer::LeaveCounter() {
  // With no exit position the target stays where the customer stands, so the last leg ends on the
  // next frame and the customer leaves from the counter.
  if (CustomerManager* manager = CustomerManager::Instance(); manager && manager->GetExitPosition())
    CustomerStandPosition.x = manager->GetExitPosition()->position().x;
  SetSortingLayer("CustomerExit");
  SetState(CustomerManager::WALK, CustomerMood);
  leavingCounter = true;
  walkCount = 1;
}

void Customer::OnExit() {
  // Set before anything else, since taps, Stand and StartWorking all turn away a destroyed
  // customer. Clearing move keeps Walk from ending the last leg twice and lowering the active
  // count again.
  destroyed = true;
  move = false;
  CustomerManager* manager = CustomerManager::Instance();
  if (manager) {
    manager->activeCustomerCount -= 1;
    manager->removeCustomer(*this);
  }
  // Kept for the next customer of this look, else gone as before.
  if (!manager || !manager->ParkCustomer(*this)) engine().Destroy(&gameObject());
}

// A missing icon counts as landed, otherwise the customer would wait at the exit forever. Target
// types without icons are ready at once.
bool Customer::IconsLanded() const {
  auto landed = [&](size_t i) {
    const MovingCoin* icon = Icon(i);
    return !icon || icon->AnimOver;
  };
  switch (TargetOf(targetIndex)) {
    case LEVEL_TARGET_TYPE::DISH:
      return landed(2) && landed(3) && landed(4);
    case LEVEL_TARGET_TYPE::COIN:
      return landed(0);
    case LEVEL_TARGET_TYPE::HEART:
      return landed(1);
    default:
      return true;
  }
}

// Walk calls this before it moves the customer. Icons that have not been sent off are left alone.
void Customer::HoldFlyingIcons() {
  auto hold = [&](size_t i) {
    if (MovingCoin* icon = Icon(i); icon && icon->CoinMoved()) icon->SetCoinPosition();
  };
  if (TargetOf(targetIndex) == LEVEL_TARGET_TYPE::DISH) {
    for (size_t i = 2; i < 5; ++i) hold(i);
  } else if (targetIndex == 0 || targetIndex == 1) {
    hold(static_cast<size_t>(targetIndex));
  }
}

void Customer::Stand() {
  // Comes before the state check, so the customer can be hit again even while play is halted. The
  // clocks below run only during gameplay, which freezes patience and billing in a pause.
  if (collider) collider->enabled(true);
  if (destroyed || Constant::CurrentState() != Constant::GAMEPLAY) return;
  const float dt = dw::Time::deltaTime();
  if (customerSubState == WAIT_FOR_ORDER)
    WaitForOrder(dt);
  else if (customerSubState == WAIT_FOR_BILLING)
    WaitForBilling(dt);
}

void Customer::WaitForOrder(float dt) {
  CustomerManager* manager = CustomerManager::Instance();
  // On a time-based level the wait also ends when the level clock reaches 0, even with patience
  // left. Without a manager only patience counts.
  const bool clockLeft = !manager || !manager->isTimeBaseLevel || manager->currentTime > 0;
  if (CurrentWaitTime > 0 && clockLeft) {
    LevelDesigner& design = *LevelDesigner::Instance();
    if (design.AreaIndex() == 0 && design.SubLevelIndex() == 0 && ShowHelp) {
      GameData& data = *Singleton<GameData>::Instance();
      if (design.LevelIndex() == 6 && !data.IsHeartHelpCompleted()) {
        // Cleared before the delayed call, because this code runs every frame and would otherwise
        // schedule the tutorial again during the 0.4 s.
        ShowHelp = false;
        Invoke("ShowHeartHelp", 0.4f);
      } else if (design.LevelIndex() == 7 && !data.IsLolliPopHelpCompleted()) {
        ShowHelp = false;
        Invoke("ShowLolliPopHelp", 0.4f);
      }
    }
    // Under these tutorials the bar is redrawn but patience does not fall. Others, such as the
    // storage tutorial, let it run on.
    const bool frozen = HelpIn({H::HELP_Veg_pizza_ID, H::HELP_Hot_chocolate_ID, H::HELP_POTATO_CHIPS_ID,
                                H::HELP_COCONUT_WATER_ID, H::HELP_WAFFLE_WITH_HONEY_ID,
                                H::HELP_POTATO_CHIPS_RED_SAUCE_ID, H::HELP_DUSTBIN_ID, H::HELP_TIMER_ID,
                                H::HELP_HEART_ID, H::HELP_LOLIPOP_ID});
    if (frozen) {
      if (progressBar && MaxWaitTime > 0) progressBar->setCurrentWidth(CurrentWaitTime, MaxWaitTime);
    } else {
      // With a bar, the loss per frame comes from the bar and not directly from the frame time.
      CurrentWaitTime -= progressBar ? progressBar->GetProgressBarReducer(MaxWaitTime) : dt;
      RedrawPatience();
    }
    return;
  }
  // The wait is over but this still runs each frame. Once MoveUp has set leaveCustomerEnable, the
  // time-out is not handled again.
  if (CustomerState == CustomerManager::IDOL && !leaveCustomerEnable) TimeOut();
}

void Customer::TimeOut() {
  const LEVEL_TARGET_TYPE target = TargetOf(targetIndex);
  // A partly served customer on a coin or heart level goes to billing instead of leaving unpaid.
  // One that got nothing falls through and walks off.
  if ((target == LEVEL_TARGET_TYPE::COIN || target == LEVEL_TARGET_TYPE::HEART) && orderReceivedCount > 0) {
    // Pays for what it got.
    if (orderIcon) orderIcon->SetToIdol();
    customerSubState = WAIT_FOR_BILLING;
    return;
  }
  // Dish prices were credited at each delivery, so only the bonus for the served dishes remains.
  // getExtraTip gives 0 for an unfinished order. The flag keeps a repeated time-out from paying
  // twice.
  if (target == LEVEL_TARGET_TYPE::DISH && !timeOutPaid_) {
    timeOutPaid_ = true;
    Constant::AddLevelCoins(getReceipeBonus() + getExtraTip());
  }
  allowExit = true;
  if (orderIcon) orderIcon->SetToIdol();
  StartCoroutine(MoveUp());
}

void Customer::WaitForBilling(float dt) {
  // Paying and leaving take two frames at least: CollectMoney sets moneyCollected, and the next
  // pass starts the walk out.
  if (moneyCollected) {
    if (!leaveCustomerEnable) StartCoroutine(MoveUp());
    return;
  }
  if (MaxMoneyCollectionTime > 0) {
    // During the first dish tutorials the timer stands still, so the money is then taken only
    // through StartWorking.
    if (!HelpIn({H::HELP_Veg_pizza_ID, H::HELP_Hot_chocolate_ID, H::HELP_POTATO_CHIPS_ID, H::HELP_COCONUT_WATER_ID}))
      MaxMoneyCollectionTime -= dt;
    if (MaxMoneyCollectionTime > 0) return;
  }
  CollectMoney();
}

dw::Routine Customer::MoveUp() {
  // Several places may start this routine, and only the first run acts. The flag also makes
  // IsStandingAtCounter false, so no dish is accepted during the angry reaction.
  if (leaveCustomerEnable) co_return;
  leaveCustomerEnable = true;
  if (CustomerMood == CustomerManager::ANGRY || CustomerMood == CustomerManager::SAD) {
    float pause = 0;
    if (customerAnimator) {
      customerAnimator->SetTrigger("Angry");
      customerAnimator->SetInteger("AngryMood", 1);
      // The length of the reaction clip, so it can play out before the customer walks. The counter
      // position is released only after that pause.
      pause = customerAnimator->GetClipLength(AngryReaction);
    }
    co_await dw::Seconds(pause);
  }
  if (CustomerManager* manager = CustomerManager::Instance()) manager->RemoveCutomerFromStandPosition(positionId);
  CustomerStandPosition.y = OriginalStandPosition.y;
  // walkCount is still 0 from MoveDown, so the leg this starts ends in LeaveCounter.
  move = true;
}

// ------------------------------------------------------------------ patience

void Customer::RedrawPatience() {
  // Patience in percent picks the band: green from 50, yellow from 40, red below, with the mood
  // turning from sad to angry under 10. With a maximum of 50 s, 20 s left is 40 percent and
  // yellow, and 19 s is 38 percent, where the heart is lost for good. A maximum of 0 counts as 0
  // percent.
  const float p = MaxWaitTime > 0 ? CurrentWaitTime * 100.0f / MaxWaitTime : 0.0f;
  const bool heartLevel = TargetOf(targetIndex) == LEVEL_TARGET_TYPE::HEART;
  auto hideHeart = [&] {
    IsGreenModeActive = false;
    if (heartLevel) ShowIcon(1, false);
  };
  if (p >= 50) {
    // Bar type and mood are set only when the band changes, not on every frame. This also lets the
    // happy expression set in the animator by a delivery stay.
    if (barType_ != VerticalProgressBar::GREEN) {
      SetProgressBarType(VerticalProgressBar::GREEN, CurrentWaitTime, MaxWaitTime);
      SetMood(CustomerManager::HAPPY);
      // A delivery may lift patience back to green and bring the heart back, but not after it has
      // once sunk to 38 percent or less.
      if (!HeartFail) {
        IsGreenModeActive = true;
        if (heartLevel) ShowIcon(1, true);
      }
    }
  } else if (p >= 40) {
    if (barType_ != VerticalProgressBar::YELLOW) {
      SetProgressBarType(VerticalProgressBar::YELLOW, CurrentWaitTime, MaxWaitTime);
      SetMood(CustomerManager::NORMAL);
      hideHeart();
    }
  } else {
    if (p <= 38) HeartFail = true;
    const int mood = p >= 10 ? CustomerManager::SAD : CustomerManager::ANGRY;
    // Both red moods share one bar type, so the mood has to be compared too or the change from sad
    // to angry would be missed.
    if (barType_ != VerticalProgressBar::RED || CustomerMood != mood) {
      SetProgressBarType(VerticalProgressBar::RED, CurrentWaitTime, MaxWaitTime);
      SetMood(mood);
      hideHeart();
    }
  }
  if (progressBar && MaxWaitTime > 0) progressBar->setCurrentWidth(CurrentWaitTime, MaxWaitTime);
}

void Customer::SetMood(int mood) { SetState(CustomerState, mood); }

void Customer::SetState(int state, int mood) {
  // The fields are set even without an animator, because taps, time-outs and payment read them.
  CustomerState = state;
  CustomerMood = mood;
  SetAnimator();
}

void Customer::SetAnimator() {
  if (!customerAnimator) return;
  customerAnimator->SetInteger("CustomerState", CustomerState);
  customerAnimator->SetInteger("CustomerMood", CustomerMood);
}

void Customer::SetProgressBarType(int barType, float currentTime, float currentMaxTime) {
  // Kept even without a bar, as RedrawPatience compares against it to notice a change of band.
  barType_ = barType;
  if (!progressBar) return;
  progressBar->BarType(barType);
  if (currentMaxTime > 0) progressBar->setCurrentWidth(currentTime, currentMaxTime);
}

void Customer::SetBillingState() { customerSubState = WAIT_FOR_BILLING; }

void Customer::SetBillingIdolState() {}

// ------------------------------------------------------------------ taps and the chef

void Customer::OnMouseDown() {
  if (Constant::CurrentState() != Constant::GAMEPLAY || destroyed || !isArrivedAtStandPostion ||
      CustomerState == CustomerManager::WALK)
    return;
  if (HelpGenerator* help = Help(); help && help->IsInValidCustomerPress()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // While billing the chef is not sent, since the money is collected by the timer. The tap still
  // gives its sound and blink.
  if (customerSubState != WAIT_FOR_BILLING) Chef::Instance()->AddTarget(*this);
  blink_.Tap(*this, customerAnimator ? customerAnimator->gameObject() : gameObject(), TintColor);
}


void Customer::ShowTick() {
  // Counts pending visits. After two calls the mark survives the first StartWorking and goes with
  // the second.
  TickCount += 1;
  if (TickMark && TickCount != 0) {
    TickMark->SetActive(true);
    dw::Tweens::Get().PunchScale(TickMark->transform(), dw::Vector3{0.2f, 0.2f, 0}, 0.3f, 10, 1);
  }
}

bool Customer::IsStandingAtCounter() const { return isArrivedAtStandPostion && !move && !leaveCustomerEnable; }

void Customer::StartWorking(Chef& chef) {
  if (IsStandingAtCounter() && !destroyed) {
    if (customerSubState == WAIT_FOR_BILLING)
      CollectMoney();
    else if (customerSubState == WAIT_FOR_ORDER)
      DeliverFood(chef);
  }
  // Runs whether or not anything was given or paid, so a visit to a customer already leaving still
  // takes its tick away.
  StartCoroutine(TakeDownTick());
}

dw::Routine Customer::TakeDownTick() {
  co_await dw::EndOfFrame();
  if (TickCount > 0) {
    TickCount -= 1;
    if (TickCount == 0 && TickMark) TickMark->SetActive(false);
  }
}

bool Customer::Awaits(const HandObject& hand, size_t& index) const {
  // An empty or burned hand matches nothing. The index is written only when the answer is true.
  if (hand.IsEmpty() || hand.IsBurned()) return false;
  for (size_t i = 0; i < recipeList.size(); ++i)
    if (recipeList[i] == hand.id) {
      index = i;
      return true;
    }
  return false;
}

void Customer::DeliverFood(Chef& chef) {
  HandObject& left = chef.leftHandObject;
  HandObject& right = chef.rightHandObject;
  if (!left.IsEmpty() && !right.IsEmpty()) {
    // Up to two passes; each gives the first awaited dish either hand holds,
    // from the left hand when it holds it. A pass that gives nothing ends it.
    for (int pass = 0; pass < 2; ++pass) {
      bool given = false;
      // The order of the dishes decides, not the hand: with A and B awaited, B in the left hand
      // and A in the right, the first pass gives A and the second B. OnFoodDelivery erases from
      // this list, so the loop must stop after a delivery.
      for (size_t i = 0; i < recipeList.size() && !given; ++i) {
        RECEIPE_ID dish = recipeList[i];
        bool leftHas = !left.IsEmpty() && !left.IsBurned() && left.id == dish;
        bool rightHas = !right.IsEmpty() && !right.IsBurned() && right.id == dish;
        if (leftHas) {
          OnFoodDelivery(left);
          // Only after the delivery, which still reads the dish from this hand.
          chef.ResetLeftHandValues();
          given = true;
        } else if (rightHas) {
          OnFoodDelivery(right);
          chef.ResetRightHandValues();
          given = true;
        }
      }
      if (!given) break;
    }
    return;
  }
  // One hand at most: only the priority hand's unburned dish is tried.
  size_t index = 0;
  // When the left hand has priority but its dish is not awaited, the right hand is not tried in
  // its place.
  if (!left.IsEmpty() && !left.IsBurned() && chef.leftHandPriority == 1) {
    if (Awaits(left, index)) {
      OnFoodDelivery(left);
      chef.ResetLeftHandValues();
    }
  } else if (!right.IsEmpty() && !right.IsBurned() && chef.rightHandPriority == 1) {
    if (Awaits(right, index)) {
      OnFoodDelivery(right);
      chef.ResetRightHandValues();
    }
  }
}

void Customer::OnFoodDelivery(const HandObject& handObject) {
  const RECEIPE_ID dish = handObject.id;
  // A served dish gives patience back up to the maximum: 35 of 40 with a reward of 8 becomes 40.
  // The redraw comes next so that the mood checked below is the one after the reward.
  CurrentWaitTime = std::min(CurrentWaitTime + fixRewardTime, MaxWaitTime);
  RedrawPatience();
  if (CustomerMood == CustomerManager::HAPPY && customerAnimator)
    customerAnimator->SetInteger("CustomerMood", CustomerManager::EXPRESS_HAPPYNESS);

  orderReceivedCount += 1;
  // True once per order, at its last dish, so a partly served customer is not counted.
  if (orderReceivedCount == maxRecipeCount) CountTask(TASK_ID::N_CUSTOMERS);
  CountTask(TASK_ID::N_DISHES);
  CountTask(TASK_ID::N_RECIPES, dish);

  const int price = ReceipeDeseigner::Instance()->GetReceipePrice(dish);
  // The tip power-up doubles the dish as it is served, not as the bill is paid. CollectMoney pays
  // this sum on coin and heart levels.
  moneyEarned += DecorativeAndPowerUpManager::Instance()->IsPowerUpEnabled(POWERUP_ID::TIP) ? price * 2 : price;

  const bool dishLevel = TargetOf(targetIndex) == LEVEL_TARGET_TYPE::DISH;
  if (dishLevel) {
    for (size_t i = 0; i < IconRecipeList.size() && i < 3; ++i) {
      MovingCoin* icon = Icon(i + 2);
      // An icon already sent is passed over, so a dish ordered twice uses two icons.
      if (IconRecipeList[i] == dish && icon && !icon->CoinMoved()) {
        icon->AddMoney(1, EFFECT_TYPE::DISH);
        break;
      }
    }
    Constant::AddLevelCoins(price);
  }

  // Must precede the bonus below, which is worked out from this list. In the same way the raised
  // orderReceivedCount is what lets getExtraTip see a complete order.
  ServedRecipeType.push_back(ReceipeDeseigner::Instance()->getRecipeType(dish));
  // Erases one entry only, so a second portion of the same dish is still awaited.
  if (auto it = std::find(recipeList.begin(), recipeList.end(), dish); it != recipeList.end()) recipeList.erase(it);

  if (HelpGenerator* help = Help();
      help && help->IsShowingHelp() && help->GetStep().Step_Id == HELP_POSTION_ID::HELP_POS_CUSTOMER_CLICK)
    help->IncrementStep();

  if (CustomerManager* manager = CustomerManager::Instance())
    manager->CheckCombo(orderIcon ? orderIcon->transform() : transform());
  if (orderIcon) orderIcon->SetRecipeList(recipeList);

  if (recipeList.empty()) {
    if (dishLevel) Constant::AddLevelCoins(getReceipeBonus() + getExtraTip());
    if (CustomerMood == CustomerManager::HAPPY)
      Singleton<CustomerSoundDesigner>::Instance()->play(static_cast<CUSTOMER_IDS>(id), true);
    customerSubState = WAIT_FOR_BILLING;
  }
}

// ------------------------------------------------------------------ paying

void Customer::CollectMoney() {
  // Both the billing timer and the chef's visit can get here, and the guard makes the payment
  // happen once.
  if (moneyCollected) return;
  switch (TargetOf(targetIndex)) {
    case LEVEL_TARGET_TYPE::COIN: {
      const int coins = moneyEarned + getReceipeBonus() + getExtraTip();
      CountTask(TASK_ID::N_COINS, RECEIPE_ID::NONE, coins);
      if (MovingCoin* icon = Icon(0)) icon->AddMoney(coins, EFFECT_TYPE::COINS);
      break;
    }
    case LEVEL_TARGET_TYPE::HEART: {
      // The heart needs the complete order, green patience now and no earlier fall to 38 percent.
      // Otherwise no icon flies, and allowExit keeps the exit from waiting for one.
      if (!HeartFail && IsGreenModeActive && orderReceivedCount == maxRecipeCount && Icon(1)) {
        Icon(1)->AddMoney(1, EFFECT_TYPE::HEART);
        CountTask(TASK_ID::N_HEARTS);
      } else {
        allowExit = true;
      }
      Constant::AddLevelCoins(moneyEarned + getReceipeBonus() + getExtraTip());
      break;
    }
    // Dish levels have nothing left to pay here, as prices, bonus and tip were credited during
    // delivery.
    default:
      break;
  }
  moneyCollected = true;
  GooglePlayGamesServices::IncrementCustomerCount();
}

// One coin for each mixed dish and one for each pair of basic ones: two mixed and three basic give
// 2 + 1 = 3. Each call also adds the bonus to the task count, so call it once per payment and not
// just to look up the amount.
int Customer::getReceipeBonus() {
  int mixed = 0, basic = 0;
  for (RECEIPE_TYPE t : ServedRecipeType) {
    if (t == RECEIPE_TYPE::MIXED) ++mixed;
    if (t == RECEIPE_TYPE::BASIC) ++basic;
  }
  const int bonus = mixed + basic / 2;
  if (bonus != 0) CountTask(TASK_ID::N_EXTRA_TIPS, RECEIPE_ID::NONE, bonus);
  return bonus;
}

int Customer::getExtraTip() {
  // Only a complete order earns the tip. Two bought decoratives with a value of 10 over 5 levels
  // give 2 * 2 = 4. Like the bonus, a call has the side effect of counting it for the tasks.
  if (orderReceivedCount == 0 || orderReceivedCount != maxRecipeCount) return 0;
  DecorativeAndPowerUpManager& decor = *DecorativeAndPowerUpManager::Instance();
  const int tip = BoughtOf(kTipDecoratives) * Step(decor.GetMaxExtraTipValue(), decor.GetMaxExtraTipLevel());
  if (tip != 0) CountTask(TASK_ID::N_EXTRA_TIPS, RECEIPE_ID::NONE, tip);
  return tip;
}

// ------------------------------------------------------------------ lollipop and tutorials

bool Customer::IsRefillCustomerAvailable() const {
  return IsStandingAtCounter() && !destroyed && customerSubState == WAIT_FOR_ORDER;
}

bool Customer::RefillCustomer() {
  // True means that the lollipop was accepted, not that it has landed; with a flight, patience is
  // still as before on return.
  if (!IsRefillCustomerAvailable()) return false;
  HudEffect* flights = HudEffect::Insatnce.get();
  HudMenu* hud = HudMenu::Instance();
  if (flights && hud->LolliPopTarget && TickMark) {
    flights->AddEffect(&hud->LolliPopTarget->transform(), &TickMark->transform(), this, EFFECT_TYPE::LOLLIPOP, "");
  } else {
    // Nothing to fly it: it has arrived.
    EffectOver();
  }
  return true;
}

void Customer::EffectOver() {
  // A lollipop landing after its customer left is not for the next one.
  if (parked) return;
  // The bar and mood follow at the next RedrawPatience. HeartFail stays set, so a heart lost
  // earlier does not come back.
  CurrentWaitTime = MaxWaitTime;
  if (heartEffect) heartEffect->Play();
}

// Called by name through Invoke, and marked as completed even when no help generator is there to
// show it.
void Customer::ShowHeartHelp() {
  if (HelpGenerator* help = Help()) help->CreateHelp(H::HELP_HEART_ID);
  Singleton<GameData>::Instance()->setHeartHelpCompleted(true);
}

void Customer::ShowLolliPopHelp() {
  // A quarter of the full patience is taken off first: with a maximum of 40 s the customer loses
  // 10 s.
  CurrentWaitTime -= MaxWaitTime / 4;
  if (HelpGenerator* help = Help()) help->CreateHelp(H::HELP_LOLIPOP_ID);
  Singleton<GameData>::Instance()->setLolliPopHelpCompleted(true);
}

// ------------------------------------------------------------------ parts

void Customer::TakeFreshParts() {
  // Must be called while the parts are as built, since this is the state a reused customer returns
  // to. From then on SetSortingLayer also uses the noted parts.
  fresh_.Take(gameObject());
  freshBarType_ = progressBar ? progressBar->barType : 0;
}

void Customer::HandedOut() { handedOutFrame_ = dw::Time::frameCount(); }

// Does the whole restore in one go. To spread it over frames, call BeginFresh, then FreshStep with
// a budget, then FinishFresh.
bool Customer::MakeFresh() { return BeginFresh() && FinishFresh(); }

bool Customer::FinishFresh() { return fresh_.FinishRestore(engine()); }

// True both while work remains and when it is done; only a failed restore gives false.
bool Customer::FreshStep(size_t budget) { return fresh_.ContinueRestore(engine(), budget) != FreshParts::Step::Failed; }

bool Customer::BeginFresh() {
  // Its parts are put back from here on (at once or over the next frames);
  // nothing below reads them.
  if (!fresh_.taken() || !fresh_.BeginRestore(engine())) return false;
  // The parts' own state, as their templates set it.
  if (progressBar) progressBar->barType = freshBarType_;
  if (orderIcon) orderIcon->recipeList.clear();
  if (orderIcon)
    for (const auto& row : orderIcon->recipeHandlerList)
      if (row) row->recObject = HandObject();
  // An icon left marked as moved would be passed over at the next delivery, and one left as landed
  // would let the customer go too soon.
  for (const auto& icon : TargetIcons)
    if (icon) {
      icon->money = 0;
      icon->moneyAdded = false;
      icon->AnimOver = false;
      icon->coinMoved = false;
    }

  // Every field Init and play set, as a new customer has it.
  TickCount = 0;
  IsVip = false;
  // Marks the first leg, which ends in MoveDown; with 0 the customer would order without stepping
  // down.
  walkCount = 1;
  id = 0;
  // Outside 0 to 3, so SetSortingLayer does nothing until Init assigns a position.
  positionId = -1;
  CustomerState = 0;
  CustomerMood = 0;
  customerSubState = None;
  orderReceivedCount = 0;
  moneyEarned = 0;
  recipeList.clear();
  IconRecipeList.clear();
  ServedRecipeType.clear();
  OriginalStandPosition = chefStandPosition = CustomerStandPosition = dw::Vector3{0, 0, 0};
  isArrivedAtStandPostion = false;
  move = false;
  destroyed = false;
  fixRewardTime = 0;
  CurrentWaitTime = 0;
  MaxWaitTime = 0;
  MaxMoneyCollectionTime = 0.2f;
  allowExit = false;
  targetIndex = -1;
  IsGreenModeActive = true;
  leaveCustomerEnable = false;
  HeartFail = false;
  maxRecipeCount = 0;
  ShowHelp = true;
  leavingCounter = false;
  moneyCollected = false;
  barType_ = -1;
  timeOutPaid_ = false;
  blink_ = TapBlink();
  return true;
}

MovingCoin* Customer::Icon(size_t index) const {
  // An index out of range and a destroyed icon both give nullptr, which callers take as no icon.
  return index < TargetIcons.size() && TargetIcons[index] ? TargetIcons[index].get() : nullptr;
}

void Customer::ShowIcon(size_t index, bool show) {
  if (index < TargetIconsObject.size() && TargetIconsObject[index]) TargetIconsObject[index]->SetActive(show);
}

void Customer::SetSortingLayer(const std::string& prefix) {
  // Only four counter positions have layers. Position 1 with the prefix CustomerIdol gives
  // CustomerIdol2, and any other position leaves the layers as they are.
  if (positionId < 0 || positionId > 3) return;
  const std::string layer = prefix + std::to_string(positionId + 1);
  // The parts noted as built are the parts it has: no walk of its objects.
  if (fresh_.taken()) {
    fresh_.SortingLayer(layer, "BlackLayer");
    return;
  }
  std::vector<dw::Transform*> stack{&transform()};
  while (!stack.empty()) {
    dw::Transform* t = stack.back();
    stack.pop_back();
    // A customer is a tree of some hundred objects: one look at each object's
    // components, with no lists made on the way.
    for (const auto& part : t->gameObject().components()) {
      dw::Component* c = part.get();
      // A destroyed component can still be in the list and must not be touched.
      if (!c->alive()) continue;
      if (dw::SpriteRenderer* s = dw::ComponentAs<dw::SpriteRenderer>(c)) {
        // Parts on BlackLayer keep it through the whole visit; once moved to a customer layer they
        // could no longer be told apart.
        if (s->sortingLayerName() != "BlackLayer") s->sortingLayerName(layer);
      } else if (dw::Canvas* canvas = dw::ComponentAs<dw::Canvas>(c)) {
        if (canvas->sortingLayerName() != "BlackLayer") canvas->sortingLayerName(layer);
      }
    }
    const auto& children = t->children();
    // Pushed in reverse, so the stack hands the children out in their own order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

// The method names must match the strings given to Invoke in WaitForOrder, so rename both
// together.
DISHWOLD_COMPONENT(Customer)
    .field("heartEffect", &Customer::heartEffect)
    .field("collider", &Customer::collider)
    .field("VipCustomer", &Customer::VipCustomer)
    .field("TintColor", &Customer::TintColor)
    .field("TickMark", &Customer::TickMark)
    .field("movementSpeed", &Customer::movementSpeed)
    .field("progressBar", &Customer::progressBar)
    .field("customerAnimator", &Customer::customerAnimator)
    .field("orderIcon", &Customer::orderIcon)
    .field("TargetIconsObject", &Customer::TargetIconsObject)
    .field("TargetIcons", &Customer::TargetIcons)
    .field("AngryReaction", &Customer::AngryReaction)
    .method("ShowHeartHelp", &Customer::ShowHeartHelp)
    .method("ShowLolliPopHelp", &Customer::ShowLolliPopHelp)
    .method("EffectOver", &Customer::EffectOver);

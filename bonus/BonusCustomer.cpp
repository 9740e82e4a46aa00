/*
 * Takes one bonus-level customer from the walk-in, through waiting, being served and paying, to
 * the walk-out. Init places and registers it; after that Update runs either Walk or Stand, chosen
 * by the move flag. Walk reads isArrivedAtStandPostion and walkCount to know which leg has ended,
 * while Stand runs the patience and payment clocks. A matching tray starts coroutines that land
 * the dishes one by one, and the last landing switches Stand from waiting to billing. Both a paid
 * and a given-up customer leave through MoveUp, which sets it walking again.
 */
#include "bonus/BonusCustomer.hpp"

#include <algorithm>

#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/ReceipeMover.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/VerticalProgressBar.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "level/CustomerSoundDesigner.hpp"
#include "level/MovingCoin.hpp"
#include "level/OrderIcon.hpp"

namespace {

using M = BonusCustomerManager;

// May be null; the callers test it before use.
BonusCustomerManager* Manager() { return BonusCustomerManager::Instance(); }

// Each tray entry takes one equal entry of the order; false when one finds none.
bool Consumes(const std::vector<RECEIPE_ID>& tray, std::vector<RECEIPE_ID> order, size_t* left = nullptr) {
  // Works on its own copy of the order, so the caller's list stays whole. Duplicates count: a tray
  // of A, A against an order of A, B fails at the second A, while a tray of A against A, A, B
  // leaves 2.
  for (RECEIPE_ID dish : tray) {
    auto it = std::find(order.begin(), order.end(), dish);
    if (it == order.end()) return false;
    order.erase(it);
  }
  if (left) *left = order.size();
  return true;
}

}  // namespace

// ------------------------------------------------------------------ set-up

void BonusCustomer::Init(int _id, int posid, float _fixRewardTime, const std::vector<RECEIPE_ID>& order) {
  BonusLevelDeseigner& design = *BonusLevelDeseigner::Instance();
  targetIndex = static_cast<int>(design.LevelTargetType());
  allowExit = false;
  // Saved before the jump to the spawn point below: MoveUp needs this y later, and only x is taken
  // from the spawn point.
  OriginalStandPosition = transform().position();
  CustomerStandPosition = OriginalStandPosition;
  if (BonusCustomerManager* m = Manager(); m && m->GetSpawnPosition()) {
    dw::Vector3 p = OriginalStandPosition;
    p.x = m->GetSpawnPosition()->position().x;
    transform().position(p);
  }
  id = _id;
  PositionId(posid);
  fixRewardTime = _fixRewardTime;
  // Two copies with different lives: recipeList loses a dish as each one lands, while
  // recipeCheckList stays whole for matching trays until ServeDishList clears it.
  recipeList = order;
  recipeCheckList = order;
  for (size_t i = 0; i < TargetIconsObject.size(); ++i)
    if (TargetIconsObject[i]) TargetIconsObject[i]->SetActive(static_cast<int>(i) == targetIndex);
  // The component's own MaxWaitTime is a lower bound: with 30 from the level and 45 on the
  // component, both values become 45 and the customer starts with full patience.
  MaxWaitTime = CurrentWaitTime = std::max(design.CustomerWaitTime(), MaxWaitTime);
  SetState(M::WALK, M::HAPPY);
  move = true;
  SetEntryLayer(positionId);
  // The count and the list change together here, and OnExit takes both back together.
  if (BonusCustomerManager* m = Manager()) {
    m->activeCustomerCount += 1;
    m->addCustomer(*this);
  }
}

// Changes only the x of the target, so Init must have set CustomerStandPosition first.
void BonusCustomer::PositionId(int value) {
  positionId = value;
  if (BonusCustomerManager* m = Manager()) CustomerStandPosition.x = m->GetCustomerStandPosition(value).x;
}

// ------------------------------------------------------------------ frame

void BonusCustomer::Update() {
  if (move)
    Walk();
  else if (isArrivedAtStandPostion)
    Stand();
}

void BonusCustomer::Walk() {
  // No taps while walking; Stand switches the collider on again.
  if (collider) collider->enabled(false);
  if (MovingCoin* coin = Icon(); coin && coin->CoinMoved()) coin->SetCoinPosition();
  const dw::Vector3 p0 = transform().position();
  // An id outside the speed table walks at factor 1.
  const std::vector<float>& speeds = LevelDesigner::Instance()->CustomerWalkSpeed;
  const float factor = id >= 0 && static_cast<size_t>(id) < speeds.size() ? speeds[static_cast<size_t>(id)] : 1.0f;
  transform().position(
      dw::Vector3::MoveTowards(p0, CustomerStandPosition, movementSpeed * dw::Time::deltaTime() * factor));
  // Measured from the position before this frame's step. A leg ends within 0.2 of its target, not
  // exactly on it.
  if (dw::Vector3::Distance(p0, CustomerStandPosition) >= 0.2f) return;
  if (!isArrivedAtStandPostion) {
    // The two flags tell four legs apart. Coming in, walkCount 1 is the walk to the slot and 0 the
    // step down to the counter; going out, 0 is the step back up and 1 the walk to the exit.
    if (walkCount == 1) {
      MoveDown();
    } else {
      // The trash help holds the customer just short of the counter.
      BonusHelpGenerator* help = BonusHelpGenerator::Instance();
      // While that help shows, this test repeats every frame with move still set, so the order is
      // placed on the first frame after it closes.
      if (!(help && help->IsShowingHelp() && help->HelpId() == BONUS_HELP_ID::HELP_TRASH)) OrderFoodToChef();
    }
  } else if (walkCount == 0) {
    LeaveCounter();
  } else {
    // A paying customer goes once its coin has landed.
    MovingCoin* coin = Icon();
    // allowExit is set for a customer who gave up unpaid, who has no coin to wait for.
    if (!coin || coin->AnimOver || allowExit) OnExit();
  }
}

// Starts the second leg of the way in. The small drop in y is undone by MoveUp.
void BonusCustomer::MoveDown() {
  SetIdolLayer(positionId);
  SetState(M::IDOL, M::HAPPY);
  CustomerStandPosition.y -= id == 4 ? 0.3f : 0.1f;
  walkCount = 0;
}

void BonusCustomer::OrderFoodToChef() {
  // Stays true for the rest of the visit, which is what makes Walk take its way-out branches
  // later.
  isArrivedAtStandPostion = true;
  move = false;
  customerSubState = WAIT_FOR_ORDER;
  barType_ = VerticalProgressBar::GREEN;
  if (progressBar) {
    progressBar->BarType(VerticalProgressBar::GREEN);
    if (MaxWaitTime > 0) progressBar->setCurrentWidth(CurrentWaitTime, MaxWaitTime);
  }
  if (orderIcon) orderIcon->SetRecipeList(recipeList);
}

// Starts the last leg, keeping the current mood. Without an exit position the target x stays at
// the slot, so the customer goes from there.
void BonusCustomer::LeaveCounter() {
  if (BonusCustomerManager* m = Manager(); m && m->GetExitPosition())
    CustomerStandPosition.x = m->GetExitPosition()->position().x;
  SetExitLayer(positionId);
  SetState(M::WALK, CustomerMood);
  leavingCounter = true;
  walkCount = 1;
}

void BonusCustomer::OnExit() {
  // From here on Stand and OnMouseDown ignore this customer.
  destroyed = true;
  move = false;
  if (BonusCustomerManager* m = Manager()) {
    // A restart has emptied the list already: it no longer counts.
    const auto& list = m->ActiveCustomerList;
    if (std::any_of(list.begin(), list.end(), [&](const dw::Ref<BonusCustomer>& c) { return c.get() == this; })) {
      m->activeCustomerCount -= 1;
      m->removeCustomer(*this);
    }
  }
  engine().Destroy(&gameObject());
}

void BonusCustomer::Stand() {
  if (collider) collider->enabled(true);
  // Outside GAMEPLAY both the patience and the payment clock stand still.
  if (destroyed || Constant::CurrentState() != Constant::GAMEPLAY) return;
  const float dt = dw::Time::deltaTime();
  BonusHelpGenerator* help = BonusHelpGenerator::Instance();
  const bool helpShowing = help && help->IsShowingHelp();
  if (customerSubState == WAIT_FOR_ORDER) {
    BonusCustomerManager* m = Manager();
    // In a timed level the end of the clock ends the wait too, however much patience is left.
    const bool clockOut = m && m->IsTimeBaseLevel() && m->getCurrentTime() <= 0;
    if (!clockOut && CurrentWaitTime > 0) {
      // Patience is frozen while a help shows. The intro help at step 0 is instead moved on by the
      // first customer standing here.
      if (!helpShowing)
        CurrentWaitTime -= progressBar ? progressBar->GetProgressBarReducer(MaxWaitTime) : dt;
      else if (help->HelpId() == BONUS_HELP_ID::HELP_INTRO && help->StepCount() == 0)
        help->IncrementStep();
      UpdateProgressBar();
      return;
    }
    // A customer whose tray is on its way waits for it and pays.
    if (serving) return;
    // Equal sizes mean that no dish has landed yet, and leaveCustomerEnable keeps the leaving from
    // starting twice.
    if (CustomerState == M::IDOL && recipeCheckList.size() == recipeList.size() && !leaveCustomerEnable) {
      allowExit = true;
      if (orderIcon) orderIcon->SetToIdol();
      StartCoroutine(MoveUp());
    }
  } else if (customerSubState == WAIT_FOR_BILLING) {
    // Payment and departure fall on different frames: CollectMoney sets the flag, and the next
    // Stand starts MoveUp.
    if (moneyCollected) {
      if (!leaveCustomerEnable) StartCoroutine(MoveUp());
      return;
    }
    const bool intro = helpShowing && help->HelpId() == BONUS_HELP_ID::HELP_INTRO;
    if (!intro) MaxMoneyCollectionTime -= dt;
    if (MaxMoneyCollectionTime <= 0) CollectMoney();
  }
}

dw::Routine BonusCustomer::MoveUp() {
  if (leaveCustomerEnable) co_return;
  // Set before the first wait, so a second call returns at once and DeliverFood refuses trays
  // during the angry reaction.
  leaveCustomerEnable = true;
  if (CustomerMood == M::ANGRY || CustomerMood == M::SAD) {
    float pause = 0;
    if (customerAnimator) {
      customerAnimator->SetTrigger("Angry");
      customerAnimator->SetInteger("AngryMood", 1);
      pause = customerAnimator->GetClipLength(AngryReaction);
    }
    co_await dw::Seconds(pause);
  }
  // The slot is given up only after the reaction has played.
  if (BonusCustomerManager* m = Manager()) m->RemoveCutomerFromStandPosition(positionId);
  CustomerStandPosition.y = OriginalStandPosition.y;
  move = true;
}

// ------------------------------------------------------------------ patience

void BonusCustomer::UpdateProgressBar() {
  // For a maximum of 40: 20 and up is green and happy, 16 up to 20 yellow and normal, 4 up to 16
  // red and sad, below 4 red and angry. A maximum of 0 counts as 0 percent.
  const float p = MaxWaitTime > 0 ? CurrentWaitTime * 100.0f / MaxWaitTime : 0.0f;
  int bar = VerticalProgressBar::RED, mood = M::ANGRY;
  if (p >= 50) {
    bar = VerticalProgressBar::GREEN;
    mood = M::HAPPY;
  } else if (p >= 40) {
    bar = VerticalProgressBar::YELLOW;
    mood = M::NORMAL;
  } else if (p >= 10) {
    mood = M::SAD;
  }
  if (bar != barType_ || mood != CustomerMood) {
    barType_ = bar;
    if (progressBar) progressBar->BarType(bar);
    if (mood != CustomerMood) {
      CustomerMood = mood;
      if (customerAnimator) customerAnimator->SetInteger("CustomerMood", CustomerMood);
    }
  }
  if (progressBar && MaxWaitTime > 0) progressBar->setCurrentWidth(CurrentWaitTime, MaxWaitTime);
}

// Sends both values to the animator even when unchanged, unlike UpdateProgressBar.
void BonusCustomer::SetState(int state, int mood) {
  CustomerState = state;
  CustomerMood = mood;
  SetAnimator();
}

void BonusCustomer::SetAnimator() {
  if (!customerAnimator) return;
  customerAnimator->SetInteger("CustomerState", CustomerState);
  customerAnimator->SetInteger("CustomerMood", CustomerMood);
}

// ------------------------------------------------------------------ the tray

bool BonusCustomer::CheckFood(const std::vector<RECEIPE_ID>& deliverList) const {
  // Accepts a part of the order: a tray of A, B passes against A, A, B, though DeliverFood would
  // refuse it for its size.
  if (recipeCheckList.empty() || recipeCheckList.size() < deliverList.size()) return false;
  return Consumes(deliverList, recipeCheckList);
}

// Takes only a tray that matches the whole order, in any sequence. A refusal changes nothing.
bool BonusCustomer::DeliverFood(const std::vector<RECEIPE_ID>& deliverList, TrayHandler* callBack) {
  if (recipeCheckList.empty() || recipeCheckList.size() != deliverList.size()) return false;
  // Never served while walking in, nor once it has given up.
  if (!isArrivedAtStandPostion || move || leaveCustomerEnable) return false;
  size_t left = 0;
  if (!Consumes(deliverList, recipeCheckList, &left) || left != 0) return false;
  // Holds off giving up in Stand if patience runs out while the dishes are in flight.
  serving = true;
  StartCoroutine(ServeDishList(dw::Ref<TrayHandler>(callBack)));
  return true;
}

dw::Routine BonusCustomer::ServeDishList(dw::Ref<TrayHandler> callBack) {
  // A copy, as the loop is suspended between dishes. Three dishes start at about 0, 0.1 and 0.2 s
  // and the check list empties at 0.3 s, before the first lands.
  const std::vector<RECEIPE_ID> order = recipeCheckList;
  for (RECEIPE_ID dish : order) {
    StartCoroutine(ServeDish(dish, callBack));
    co_await dw::Seconds(0.1f);
  }
  if (callBack) callBack->CancelWaitServing();
  recipeCheckList.clear();
}

dw::Routine BonusCustomer::ServeDish(RECEIPE_ID recipe, dw::Ref<TrayHandler> callBack) {
  dw::Ref<ReceipeMover> icon;
  if (BonusCustomerManager* m = Manager(); m && m->getReceipeMover()) {
    dw::GameObject* o = engine().Instantiate(m->getReceipeMover());
    if (ReceipeMover* mover = o ? o->GetComponent<ReceipeMover>() : nullptr) {
      mover->setRecipeID(recipe);
      icon = dw::Ref<ReceipeMover>(mover);
    } else if (o) {
      // A copy without a ReceipeMover is dropped; the dish is still delivered, just with no icon.
      engine().Destroy(o);
    }
  }
  co_await dw::EndOfFrame();
  SoundManager::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (icon) dw::Tweens::Get().Move(icon->transform(), GetOrderPosition(), 0.5f);
  if (callBack) callBack->RemoveFromlist(recipe);
  // Matches the 0.5 s of the tween above; change both together, or the icon vanishes early or
  // lingers.
  co_await dw::Seconds(0.5f);
  SoundManager::Instance()->PlaySound(SoundId::ItemDelivery_SOUND);
  if (icon) engine().Destroy(&icon->gameObject());
  OnFoodDelivery(recipe);
}

dw::Vector3 BonusCustomer::GetOrderPosition() const {
  return orderIcon ? orderIcon->transform().position() : transform().position();
}

void BonusCustomer::OnFoodDelivery(RECEIPE_ID recipe) {
  // Each dish gives patience back up to the maximum: 35 of 40 with a reward of 10 becomes 40, not
  // 45.
  CurrentWaitTime = std::min(CurrentWaitTime + fixRewardTime, MaxWaitTime);
  UpdateProgressBar();
  // Goes to the animator only. CustomerMood stays HAPPY, so UpdateProgressBar sees no change and
  // does not overwrite it.
  if (CustomerMood == M::HAPPY && customerAnimator) customerAnimator->SetInteger("CustomerMood", M::EXPRESS_HAPPYNESS);
  orderReceivedCount += 1;
  moneyEarned += BonusLevelDeseigner::Instance()->RecipePrice();
  // Erases a single equal entry, so two orders of the same dish need two landings.
  if (auto it = std::find(recipeList.begin(), recipeList.end(), recipe); it != recipeList.end()) recipeList.erase(it);
  if (recipeList.empty()) {
    if (orderIcon) orderIcon->SetRecipeList(recipeList);
    if (CustomerMood == M::HAPPY)
      Singleton<CustomerSoundDesigner>::Instance()->play(static_cast<CUSTOMER_IDS>(id), true);
    customerSubState = WAIT_FOR_BILLING;
  }
}

void BonusCustomer::CollectMoney() {
  if (moneyCollected) return;
  if (targetIndex == static_cast<int>(LEVEL_TARGET_TYPE::COIN)) {
    // Three dishes at a price of 4 earn 12, or 60 in a premium level.
    const int amount = moneyEarned * (BonusLevelDeseigner::Instance()->IspremiumLevel() ? 5 : 1);
    if (MovingCoin* coin = Icon())
      coin->AddMoneyWithoutSound(amount, EFFECT_TYPE::COINS);
    else
      Constant::AddLevelTarget(amount);
  }
  // Set for every target type, since Stand lets no served customer leave without it.
  moneyCollected = true;
}

// ------------------------------------------------------------------ taps

void BonusCustomer::OnMouseDown() {
  // The arrival flag stays true on the way out, so the WALK test is needed as well. A tap gives
  // only a sound and a blink.
  if (Constant::CurrentState() != Constant::GAMEPLAY || destroyed || !isArrivedAtStandPostion ||
      CustomerState == M::WALK)
    return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  blink_.Tap(*this, customerAnimator ? customerAnimator->gameObject() : gameObject(), TintColor);
}


// ------------------------------------------------------------------ parts

MovingCoin* BonusCustomer::Icon() const {
  // The sign is tested first, as a negative index would become a huge size_t. The result can be
  // null.
  if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= TargetIcons.size()) return nullptr;
  return TargetIcons[static_cast<size_t>(targetIndex)].get();
}

void BonusCustomer::SetLayer(const std::string& prefix, int locId) {
  // Slots 0 to 3 map to layer names ending in 1 to 4; other slots leave the layers alone.
  if (locId < 0 || locId > 3) return;
  const std::string layer = prefix + std::to_string(locId + 1);
  // Visits the whole subtree with an explicit stack. The visiting order does not matter, as each
  // part gets the same layer; those on BlackLayer keep theirs.
  std::vector<dw::Transform*> stack{&transform()};
  while (!stack.empty()) {
    dw::Transform* t = stack.back();
    stack.pop_back();
    for (dw::SpriteRenderer* s : t->gameObject().GetComponents<dw::SpriteRenderer>())
      if (s->sortingLayerName() != "BlackLayer") s->sortingLayerName(layer);
    for (dw::Canvas* c : t->gameObject().GetComponents<dw::Canvas>())
      if (c->sortingLayerName() != "BlackLayer") c->sortingLayerName(layer);
    for (dw::Transform* child : t->children()) stack.push_back(child);
  }
}

// The progress of a visit, such as walkCount, serving and leaveCustomerEnable, is not registered
// here; the methods above set it.
DISHWOLD_COMPONENT(BonusCustomer)
    .field("collider", &BonusCustomer::collider)
    .field("TintColor", &BonusCustomer::TintColor)
    .field("movementSpeed", &BonusCustomer::movementSpeed)
    .field("progressBar", &BonusCustomer::progressBar)
    .field("customerAnimator", &BonusCustomer::customerAnimator)
    .field("orderIcon", &BonusCustomer::orderIcon)
    .field("TargetIconsObject", &BonusCustomer::TargetIconsObject)
    .field("TargetIcons", &BonusCustomer::TargetIcons)
    .field("AngryReaction", &BonusCustomer::AngryReaction)
    .field("MaxWaitTime", &BonusCustomer::MaxWaitTime)
    .method("EffectOver", &BonusCustomer::EffectOver);

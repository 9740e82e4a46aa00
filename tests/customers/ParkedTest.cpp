/*
 * Checks how the customer manager makes customers and combo displays ahead during the objective,
 * hands them out in play and takes them back afterwards. The main tool is a text picture of a
 * customer: one is taken of a customer built on the spot, another of one that was parked or
 * reused, and the two are compared line by line. Running clocks are part of the picture, so both
 * must be taken equally many frames after the customer starts waiting. Manager and sub-level row
 * are shared through the fixture, so tests that go through several cases tear the manager down
 * between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>

#include "CustomersFixture.hpp"
#include "core/VerticalProgressBar.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/RecipeHandler.hpp"

// Customers and combo displays made ahead while the objective shows, parked
// hidden, and made new again when done with.
namespace customertest {
namespace {

// Values closer to zero than 0.00005 are flattened first. Otherwise -0.00001 would print as
// "-0.0000" and differ from "0.0000", and two equal looks would fail the comparison over a sign.
std::string Num(float v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(4) << (std::abs(v) < 5e-5f ? 0.0f : v);
  return s.str();
}
std::string Vec(dw::Vector3 v) { return Num(v.x) + "," + Num(v.y) + "," + Num(v.z); }
std::string Col(dw::Color c) { return Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a); }

// Everything a customer shows and holds, one line a part, by path in its tree.
std::vector<std::string> LookOf(Customer& c) {
  std::vector<std::string> out;
  // A std::function, because the lambda has to call itself for the children. A parent comes before
  // its children and siblings keep their order, so equal trees give equal lines at equal indexes,
  // which the tests rely on when they compare by index.
  std::function<void(dw::GameObject&, const std::string&)> walk = [&](dw::GameObject& o, const std::string& path) {
    dw::Transform& t = o.transform();
    out.push_back(path + " active=" + std::to_string(o.activeSelf()) + " at=" + Vec(t.localPosition()) +
                  " rot=" + Vec(t.localEulerAngles()) + " scale=" + Vec(t.localScale()));
    for (const auto& part : o.components()) {
      dw::Component* p = part.get();
      // Parts that are no longer alive add no line, so the number of lines counts live parts and a
      // part lost on reuse shows up as a size mismatch.
      if (!p->alive()) continue;
      std::string line = path + " " + std::string(p->className()) + " on=" + std::to_string(p->enabled());
      // These casts are separate ifs rather than a chain of else, so a part that matches several
      // types gets the fields of each match on its one line.
      if (auto* s = dw::ComponentAs<dw::SpriteRenderer>(p))
        line += " colour=" + Col(s->color()) + " sprite=" + s->sprite().name + " layer=" + s->sortingLayerName() +
                " order=" + std::to_string(s->sortingOrder()) + " size=" + Num(s->size_.x) + "," + Num(s->size_.y);
      if (auto* g = dw::ComponentAs<dw::Graphic>(p)) line += " colour=" + Col(g->color());
      if (auto* text = dw::ComponentAs<dw::Text>(p)) line += " text=" + text->text() + " font=" + text->font().name;
      if (auto* image = dw::ComponentAs<dw::Image>(p)) line += " fill=" + Num(image->fillAmount());
      if (auto* r = dw::ComponentAs<dw::RectTransform>(p))
        line += " size=" + Num(r->sizeDelta().x) + "," + Num(r->sizeDelta().y);
      if (auto* canvas = dw::ComponentAs<dw::Canvas>(p)) line += " layer=" + canvas->sortingLayerName();
      // (An animator not shown yet has its state to come.)
      auto* a = dw::ComponentAs<dw::Animator>(p);
      if (a && o.activeInHierarchy()) {
        line += " state=" + a->currentStateName() + " t=" + Num(a->normalizedTime());
        // Each parameter is read as integer, float and bool alike, which saves asking for its
        // kind; a value left over from an earlier use shows in at least one of the three.
        if (const dw::AnimatorController* ctl = a->controller())
          for (const auto& d : ctl->parameters())
            line += " " + d.name + "=" + std::to_string(a->GetInteger(d.name)) + "/" + Num(a->GetFloat(d.name)) +
                    "/" + std::to_string(a->GetBool(d.name));
      }
      if (auto* coin = dw::ComponentAs<MovingCoin>(p))
        line += " money=" + std::to_string(coin->money) + " added=" + std::to_string(coin->moneyAdded) +
                " over=" + std::to_string(coin->AnimOver) + " moved=" + std::to_string(coin->coinMoved);
      if (auto* bar = dw::ComponentAs<VerticalProgressBar>(p)) line += " bar=" + std::to_string(bar->barType);
      if (auto* icon = dw::ComponentAs<OrderIcon>(p)) line += " dishes=" + std::to_string(icon->recipeList.size());
      if (auto* row = dw::ComponentAs<RecipeHandler>(p))
        line += " dish=" + std::to_string(static_cast<int>(row->recObject.id));
      out.push_back(line);
    }
    for (dw::Transform* child : t.children()) walk(child->gameObject(), path + "/" + child->gameObject().name());
  };
  walk(c.gameObject(), c.gameObject().name());
  // The customer's own fields form the last entry, so a mismatch at the last index is in its state
  // and one before that is in its object tree. Orders appear here as counts only; tests that care
  // about the dishes compare the lists themselves.
  std::ostringstream f;
  f << "look=" << c.id << " slot=" << c.PositionId() << " state=" << c.CustomerState << " mood=" << c.CustomerMood
    << " sub=" << c.customerSubState << " wait=" << Num(c.CurrentWaitTime) << "/" << Num(c.MaxWaitTime)
    << " dishes=" << c.recipeList.size() << "/" << c.IconRecipeList.size() << " served=" << c.ServedRecipeType.size()
    << " got=" << c.orderReceivedCount << " money=" << c.moneyEarned << " ticks=" << c.TickCount
    << " vip=" << c.IsVip << " walk=" << c.walkCount << " move=" << c.move << " arrived=" << c.isArrivedAtStandPostion
    << " exit=" << c.allowExit << " leaving=" << c.leaveCustomerEnable << "/" << c.leavingCounter
    << " paid=" << c.moneyCollected << " heartFail=" << c.HeartFail << " green=" << c.IsGreenModeActive
    << " gone=" << c.destroyed << " stand=" << Vec(c.CustomerStandPosition) << " from=" << Vec(c.OriginalStandPosition)
    << " bill=" << Num(c.MaxMoneyCollectionTime);
  out.push_back(f.str());
  return out;
}

class ParkedTest : public CustomersFixture {
 protected:
  // Frames of the objective panel: what is made ahead is made now.
  void Objective(int frames = 60) {
    // The state has to be the objective's before the frames run, as making ahead happens only
    // there. The caller must have set the manager. No frame passes after play is switched on, so
    // on return nothing has been handed out yet.
    Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
    manager->loadCustomers();
    StepFrames(frames);
    Constant::CurrentState(Constant::GAMEPLAY);
    manager->StartSpwaning(true);
  }
  dw::Ref<Customer> Waiting() {
    Customer* c = NextWaiting();
    // The reference is empty if nobody came to wait within the step limit, and it turns empty when
    // the customer is destroyed, so tests can hold it across frames and ask whether the customer
    // still exists.
    return dw::Ref<Customer>(c);
  }
  void Restart() {
    // Customers in play are destroyed one by one, while the parked ones hang below the manager and
    // go with it. Clearing the pointer matters because StartLevel() would otherwise go on using
    // the destroyed manager.
    for (auto& c : manager->ActiveCustomerList)
      if (c) engine().DestroyImmediate(&c->gameObject());
    engine().DestroyImmediate(&manager->gameObject());
    manager = nullptr;
  }
  // A HUD for the coins to fly to and a chef to serve with; then how a
  // customer with these orders stands a few frames after it came, built then
  // (not made ahead). The manager is gone again after.
  std::vector<std::string> SetUpServingAndBuiltLook(const std::vector<RECEIPE_ID>& orders, Chef*& chef) {
    auto* flights = Place<HudEffect>("HudEffect");
    EXPECT_NE(flights, nullptr);
    auto* target = engine().CreateGameObject("CoinTarget");
    target->transform().position({-6, 4.4f, 0});
    hud->CoinTarget = target;
    chef = MakeChef({0, 0.3f, 0});
    SUB_LEVEL_DATA& row = UseRow();
    row.currentCustomers = {Row(0, 0, orders)};
    manager = MakeManager();
    // Unlike Objective(), this lets no frame pass between loading and play, so there is no time to
    // make anything ahead and the customer is built when it is due.
    manager->loadCustomers();
    Constant::CurrentState(Constant::GAMEPLAY);
    manager->StartSpwaning(true);
    dw::Ref<Customer> built = Waiting();
    EXPECT_TRUE(built);
    // A fatal assertion cannot be used in a function that returns a value, so failure is reported
    // as an empty look, which the callers assert against.
    if (!built) return {};
    StepFrames(5);
    // Five frames at 60 a second take about 0.083 s off the bar. With the tolerance of 0.05 the
    // drop must lie between roughly 0.033 and 0.133 s, so a bar that stands still fails too.
    EXPECT_NEAR(built->CurrentWaitTime, built->MaxWaitTime - 5.0f / 60.0f, 0.05f) << "a full bar, running down";
    std::vector<std::string> look = LookOf(*built);
    Restart();
    return look;
  }
};

TEST_F(ParkedTest, CustomersAndDisplaysAreMadeAheadHiddenAndOnlyBeforePlay) {
  struct Case {
    bool randomLooks;
    int slots;
    std::vector<int> looks;  // of the rows
    std::vector<int> ahead;  // by look
  };
  // Each figure in the last column is the smaller of the slot count and the number of rows that
  // may have that look. In the second case four rows want look 2 but three slots are open, giving
  // 3; in the third, two rows of random look give 2 for each of the six looks.
  const Case cases[] = {
      {false, 1, {0, 0, 3}, {1, 0, 0, 1, 0, 0}},
      {false, 3, {2, 2, 2, 2, 5}, {0, 0, 3, 0, 0, 1}},
      {true, 4, {0, 1}, {2, 2, 2, 2, 2, 2}},
      {true, 1, {0}, {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slots);
    // UseRow() empties the customer list and resets the slots and the random flag, so it must come
    // before the case's own settings are applied.
    SUB_LEVEL_DATA& row = UseRow();
    row.AllowRandomCustomerId = k.randomLooks;
    row.CustomerMaxSlotOpen = k.slots;
    for (int look : k.looks) row.currentCustomers.push_back(Row(look, 0, {R::COCONUT_WATER}));
    manager = MakeManager();
    Objective(120);
    for (int look = 0; look < 6; ++look) EXPECT_EQ(manager->ParkedCustomers(look), k.ahead[static_cast<size_t>(look)]);
    EXPECT_EQ(manager->ParkedCombos(), CustomerManager::kCombosAhead);
    // Hidden: nothing of them is found, drawn or updated.
    EXPECT_TRUE(engine().FindObjectsOfType<Customer>().empty());
    EXPECT_TRUE(engine().FindObjectsOfType<ComboScript>().empty());
    EXPECT_EQ(manager->spawnCount, 0);
    Restart();
  }

  // Play begins before all are made: none is made in play.
  SUB_LEVEL_DATA& row = UseRow();
  row.AllowRandomCustomerId = true;
  row.CustomerMaxSlotOpen = 4;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  manager = MakeManager();
  Objective(10);
  int made = 0;
  for (int look = 0; look < 6; ++look) made += manager->ParkedCustomers(look);
  EXPECT_LT(made, 12);
  // Spawning is switched off so that no parked customer is handed out in the next frames; the
  // later count could otherwise fall and hide one that was made in play.
  manager->StartSpwaning(false);
  StepFrames(30);
  int later = 0;
  for (int look = 0; look < 6; ++look) later += manager->ParkedCustomers(look);
  EXPECT_EQ(later, made);
}

TEST_F(ParkedTest, ACustomerInTheSlotOfOneThatLeftStartsAsANewOne) {
  Chef* chef = nullptr;
  const std::vector<RECEIPE_ID> second = {R::COCONUT_WATER, R::POTATO_CHIPS};
  const std::vector<std::string> fresh = SetUpServingAndBuiltLook(second, chef);
  ASSERT_FALSE(fresh.empty());
  SUB_LEVEL_DATA& row = UseRow();

  // Now the first of two of that look is served, tapped, queued and upset,
  // and leaves; the second comes in its place.
  // (The second comes well after the first has gone.)
  row.CustomerShorterDelay = 15;
  // Two rows of one look with a single slot mean just one customer is made ahead, so the second
  // row has to be filled by the object the first one used.
  row.currentCustomers = {Row(0, 0, {R::POTATO_CHIPS, R::WAFFLE}), Row(0, 0, second)};
  manager = MakeManager();
  Objective();
  ASSERT_EQ(manager->ParkedCustomers(0), 1);
  dw::Ref<Customer> first = Waiting();
  ASSERT_TRUE(first);
  EXPECT_EQ(manager->ParkedCustomers(0), 0) << "the one made ahead came";
  EXPECT_EQ(manager->SpawnCount(), 1);
  // Held apart from the customer reference, to tell later whether the second customer is the very
  // same object.
  dw::Ref<dw::GameObject> object(&first->gameObject());
  chef->leftHandObject = {R::POTATO_CHIPS, 100};
  chef->leftHandPriority = 1;
  first->DeliverFood(*chef);
  first->OnMouseDown();
  first->ShowTick();
  first->SetIsVip(true);
  // One of the two dishes is still owed, so with a twentieth of its patience left the customer
  // soon gives up and goes. The 14 s limit below stays under the 15 s spawn delay, and the spawn
  // count confirms that the second has not come yet.
  first->CurrentWaitTime = first->MaxWaitTime * 0.05f;
  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerCount() == 0; }, 60 * 14));
  EXPECT_EQ(manager->SpawnCount(), 1);
  EXPECT_EQ(manager->ParkedCustomers(0), 1) << "back, made new";
  ASSERT_TRUE(object.get() != nullptr);
  EXPECT_FALSE(object->activeInHierarchy());
  dw::Ref<Customer> next = Waiting();
  ASSERT_TRUE(next);
  EXPECT_EQ(&next->gameObject(), object.get()) << "the same customer, made new";
  StepFrames(5);
  const std::vector<std::string> reused = LookOf(*next);
  // Fatal, because the loop below indexes both lists by the size of the first.
  ASSERT_EQ(reused.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(reused[i], fresh[i]);
  EXPECT_EQ(next->recipeList, second);
  EXPECT_EQ(next->orderIcon->recipeList, second);
  EXPECT_EQ(manager->SpawnCount(), 2);
  EXPECT_EQ(manager->MaxCustomer(), 2);
}

TEST_F(ParkedTest, ACustomerPutBackOverFramesComesAsANewOneWhenEverItIsHandedOut) {
  Chef* chef = nullptr;
  const std::vector<RECEIPE_ID> second = {R::COCONUT_WATER, R::POTATO_CHIPS};
  const std::vector<std::string> fresh = SetUpServingAndBuiltLook(second, chef);
  ASSERT_FALSE(fresh.empty());
  SUB_LEVEL_DATA& row = UseRow();

  // AtOnce hands the customer out while its parts are still being put back, WhenPutBack waits
  // until that is finished, and AfterAPartWent destroys its order bubble midway so that it cannot
  // be restored.
  enum class Next { AtOnce, WhenPutBack, AfterAPartWent };
  for (Next when : {Next::AtOnce, Next::WhenPutBack, Next::AfterAPartWent}) {
    SCOPED_TRACE(static_cast<int>(when));
    // The first is served, tapped, queued and upset, and leaves; the second
    // would come well after, unless let in.
    row.CustomerShorterDelay = 15;
    row.currentCustomers = {Row(0, 0, {R::POTATO_CHIPS, R::WAFFLE}), Row(0, 0, second)};
    manager = MakeManager();
    Objective();
    dw::Ref<Customer> first = Waiting();
    ASSERT_TRUE(first);
    dw::Ref<dw::GameObject> object(&first->gameObject());
    // The chef outlives the rounds, so its hand is filled anew in each one.
    chef->leftHandObject = {R::POTATO_CHIPS, 100};
    chef->leftHandPriority = 1;
    first->DeliverFood(*chef);
    first->OnMouseDown();
    first->ShowTick();
    first->CurrentWaitTime = first->MaxWaitTime * 0.05f;
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerCount() == 0; }, 60 * 14));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->parked);
    EXPECT_TRUE(first->Restoring()) << "its parts are put back in the frames after it left";
    EXPECT_EQ(manager->ParkedCustomers(0), 1);

    if (when == Next::WhenPutBack) {
      int frames = 0;
      // The condition counts its own calls: the comma operator discards the increment and yields
      // whether restoring has ended.
      ASSERT_TRUE(StepUntil([&] { return ++frames, !first->Restoring(); }, 60));
      EXPECT_GT(frames, 1) << "over more than one frame";
      EXPECT_EQ(manager->ParkedCustomers(0), 1);
    } else if (when == Next::AfterAPartWent) {
      engine().DestroyImmediate(&first->orderIcon->gameObject());
      StepFrames(10);
      EXPECT_FALSE(object) << "it could not be made new: gone";
      EXPECT_EQ(manager->ParkedCustomers(0), 0);
    }
    // Cuts the 15 s delay short so the second customer is let in now. In the AtOnce round no frame
    // has passed since restoring was seen to be under way.
    manager->delay2 = 0;
    dw::Ref<Customer> next = Waiting();
    ASSERT_TRUE(next);
    if (when == Next::AfterAPartWent)
      EXPECT_NE(&next->gameObject(), object.get());
    else
      EXPECT_EQ(&next->gameObject(), object.get()) << "the same customer, made new";
    EXPECT_FALSE(next->Restoring());
    StepFrames(5);
    const std::vector<std::string> reused = LookOf(*next);
    ASSERT_EQ(reused.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(reused[i], fresh[i]);
    EXPECT_EQ(next->recipeList, second);
    EXPECT_EQ(manager->SpawnCount(), 2);
    Restart();
  }
}

TEST_F(ParkedTest, ACustomerMadeAheadIsWokenOnceWhileHiddenAndFirstComesAsOneBuiltThen) {
  Chef* chef = nullptr;
  const std::vector<RECEIPE_ID> order = {R::COCONUT_WATER, R::POTATO_CHIPS};
  const std::vector<std::string> built = SetUpServingAndBuiltLook(order, chef);
  ASSERT_FALSE(built.empty());
  SUB_LEVEL_DATA& row = UseRow();
  row.currentCustomers = {Row(0, 0, order)};
  manager = MakeManager();
  Objective();
  ASSERT_EQ(manager->ParkedCustomers(0), 1);
  dw::Ref<Customer> parked;
  // Parked customers are inactive and a search by type does not find them, so the tree below the
  // manager is walked instead. Children without a Customer are passed over.
  if (dw::Transform* parking = manager->transform().Find("Parked"))
    for (dw::Transform* t : parking->children())
      if (Customer* c = t->gameObject().GetComponent<Customer>()) parked = dw::Ref<Customer>(c);
  ASSERT_TRUE(parked);
  // Asleep again and not found, but its parts have had their first wake.
  EXPECT_FALSE(parked->gameObject().activeInHierarchy());
  EXPECT_TRUE(engine().FindObjectsOfType<Customer>().empty());
  ASSERT_TRUE(parked->customerAnimator);
  EXPECT_NE(parked->customerAnimator->controller(), nullptr);
  ASSERT_TRUE(parked->orderIcon);
  auto* bubble = parked->orderIcon->gameObject().GetComponent<dw::Animator>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_NE(bubble->controller(), nullptr);

  dw::Ref<Customer> first = Waiting();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), parked.get()) << "the one made ahead came";
  StepFrames(5);
  const std::vector<std::string> look = LookOf(*first);
  ASSERT_EQ(look.size(), built.size());
  for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(look[i], built[i]);
}

TEST_F(ParkedTest, AComboDisplayThatPlayedShowsTheNextComboAsANewOne) {
  UseRow();
  manager = MakeManager();
  Objective();
  manager->StartSpwaning(false);  // no customers: the level would end at once
  ASSERT_EQ(manager->ParkedCombos(), CustomerManager::kCombosAhead);
  auto* place = engine().CreateGameObject("Bubble");
  place->transform().position({2, 3.8f, 0});
  auto shown = [&] { return engine().FindObjectsOfType<ComboScript>(); };

  struct Seen {
    std::string combo, coins;
    bool coinLine;
    float alpha;
    dw::Vector3 scale, at;
  };
  auto see = [&](ComboScript& c) {
    return Seen{c.ComboValueText->text(),        c.ComboCoinValueText->text(),
                c.ComboCoinValueText->gameObject().activeSelf(), c.ComboValueText->color().a,
                c.transform().localScale(),      c.transform().position()};
  };
  // Combos of 2 and 3 (the second with coins), then both play out and park.
  manager->CheckCombo(place->transform());
  manager->CheckCombo(place->transform());
  manager->CheckCombo(place->transform());
  // Three calls give two displays: the first only opens the count, the second shows a combo of 2
  // and the third a combo of 3.
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(manager->ParkedCombos(), CustomerManager::kCombosAhead - 2);
  ComboScript* withCoins = nullptr;
  for (ComboScript* c : shown())
    if (c->ComboValueText->text() == ComboScript::ComboText(3)) withCoins = c;
  ASSERT_NE(withCoins, nullptr);
  // Copied before any frame passes, as is the later look, so colour and scale are compared at the
  // same point of the animation.
  const Seen three = see(*withCoins);
  EXPECT_TRUE(three.coinLine);
  StepSeconds(2.5);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(manager->ParkedCombos(), CustomerManager::kCombosAhead);

  // A combo of 2 on a display that last showed coins and faded out.
  place->transform().position({-1, 3, 0});
  // Longer than the row's ComboTime of 5, so counting starts afresh and the next two calls make a
  // combo of 2 rather than carrying on from 3.
  StepSeconds(6);  // the window closes
  manager->CheckCombo(place->transform());
  manager->CheckCombo(place->transform());
  ASSERT_EQ(shown().size(), 1u);
  const Seen two = see(*shown()[0]);
  EXPECT_EQ(two.combo, ComboScript::ComboText(2));
  EXPECT_FALSE(two.coinLine);
  EXPECT_EQ(two.alpha, three.alpha);
  EXPECT_EQ(two.scale, three.scale);
  // The bubble was moved since the first combos, so a position kept from the earlier showing would
  // be noticed here.
  EXPECT_EQ(two.at, place->transform().position());
}

TEST_F(ParkedTest, ParkedCustomersAndDisplaysGoWithTheirScene) {
  SUB_LEVEL_DATA& row = UseRow();
  row.currentCustomers = {Row(1, 0, {R::COCONUT_WATER})};
  manager = MakeManager();
  Objective();
  ASSERT_EQ(manager->ParkedCustomers(1), 1);
  dw::Ref<Customer> c = Waiting();
  ASSERT_TRUE(c);
  // Almost no patience is left, so the customer leaves unserved and is parked again.
  c->CurrentWaitTime = 0.001f;
  ASSERT_TRUE(StepUntil([&] { return manager->ActiveCustomerList.empty(); }, 60 * 20));
  EXPECT_EQ(manager->ParkedCustomers(1), 1);
  EXPECT_TRUE(c.get() != nullptr) << "parked, not destroyed";
  EXPECT_TRUE(c->parked);
  engine().DestroyImmediate(&manager->gameObject());
  manager = nullptr;
  // The parked customer hangs below the manager, so destroying the manager destroys it too and
  // empties the reference.
  EXPECT_EQ(c.get(), nullptr);
}

}  // namespace
}  // namespace customertest

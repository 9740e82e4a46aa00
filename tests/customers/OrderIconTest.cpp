#include <gtest/gtest.h>

#include <vector>

#include "CustomersFixture.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/RecipeHandler.hpp"

// The order bubble's names measured ahead, while the objective shows.
namespace customertest {
namespace {

class OrderIconTest : public CustomersFixture {
 protected:
  dw::TextExtents& Extents() { return engine().Module<dw::RenderModule>().fonts().extents(); }
  // Where the bubble puts its rows and how large it is.
  static std::vector<float> ArrangementOf(const OrderIcon& bubble) {
    std::vector<float> out{bubble.BubbleBack->size_.x, bubble.BubbleBack->size_.y};
    for (size_t i = 0; i < bubble.recipeList.size(); ++i) {
      const dw::Vector3 dish = bubble.recipeHandlerList[i]->transform().localPosition();
      dw::Transform& row = *bubble.recipeNameList[i]->transform().parent();
      const dw::Vector2 size = row.gameObject().GetComponent<dw::RectTransform>()->sizeDelta();
      out.insert(out.end(), {dish.x, dish.y, row.localPosition().x, row.localPosition().y, size.x, size.y});
    }
    return out;
  }
  std::vector<float> Shown(const dw::Ref<OrderIcon>& bubble, const std::vector<RECEIPE_ID>& order) {
    if (!bubble) return {};
    bubble->SetRecipeList(order);
    StepFrames(2);
    return bubble ? ArrangementOf(*bubble) : std::vector<float>{};
  }
};

TEST_F(OrderIconTest, NamesMeasuredAheadLeaveNothingToMeasureWhenTheBubbleShows) {
  const std::vector<std::vector<RECEIPE_ID>> orders = {
      {R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage, R::Sushi, R::BuriTeriyaki_with_TentsuyuSauce},
      {R::MelonSoda},
      {R::Sushi_with_TentsuyuSauce_and_WhiteRadish, R::Yakitori_with_ChineseCabbage},
  };
  SUB_LEVEL_DATA& row = UseRow();
  row.currentCustomers = {Row(0, 0, orders[0]), Row(0, 0, orders[1])};
  row.currentVipCustomers = {Row(1, 0, orders[2])};
  StartLevel();
  Customer* waiting = NextWaiting();
  ASSERT_TRUE(waiting && waiting->orderIcon);
  const dw::Ref<OrderIcon> bubble = waiting->orderIcon;

  // Each order as the bubble shows it with nothing measured before.
  std::vector<std::vector<float>> cold;
  for (const auto& order : orders) {
    Extents().Clear();
    cold.push_back(Shown(bubble, order));
    ASSERT_FALSE(cold.back().empty());
  }

  // Measured ahead by a customer made and parked hidden, as before play.
  Extents().Clear();
  dw::GameObject* parking = engine().CreateGameObject("Parking");
  parking->SetActive(false);
  dw::GameObject* parked = engine().Instantiate(dw::Template{"Customer_YoungBoy"}, &parking->transform());
  ASSERT_TRUE(parked);
  Customer* made = parked->GetComponent<Customer>();
  ASSERT_TRUE(made && made->orderIcon);
  made->orderIcon->MeasureNamesAhead();
  const size_t kept = Extents().size();
  EXPECT_EQ(kept, 2u * 6u);  // each name on one line and wrapped in its row
  EXPECT_TRUE(made->orderIcon->recipeList.empty());
  EXPECT_EQ(made->orderIcon->recipeNameList[0]->text(), "");

  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(bubble, orders[i]), cold[i]);
    EXPECT_EQ(Extents().size(), kept);
  }
}

}  // namespace
}  // namespace customertest

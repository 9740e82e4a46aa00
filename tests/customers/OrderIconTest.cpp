#include <gtest/gtest.h>

#include <vector>

#include "CustomersFixture.hpp"
#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "data/TableQueries.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/RecipeHandler.hpp"

// The order bubble's names: measured ahead, while the objective shows, and
// shown as the dishes go.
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
  // The bubble of the one customer of a level whose only order is the given one.
  dw::Ref<OrderIcon> OnlyBubble(const std::vector<RECEIPE_ID>& order) {
    UseRow().currentCustomers = {Row(0, 0, order)};
    StartLevel();
    Customer* waiting = NextWaiting();
    return waiting ? waiting->orderIcon : dw::Ref<OrderIcon>{};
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

// Each row names its dish in the current language's text and font, whatever
// went before it: a dish delivered from the front, the middle or the end, a
// title text changed meanwhile, or another language's font.
TEST_F(OrderIconTest, RowsNameTheirDishesInTheCurrentTextAndFontAsDishesGo) {
  const std::vector<RECEIPE_ID> order = {R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage, R::Sushi,
                                         R::BuriTeriyaki_with_TentsuyuSauce};
  enum class Between { Nothing, SushiRenamed, Hindi };
  struct Case {
    const char* name;
    std::vector<size_t> delivered;  // index in what is left, one per step
    Between between;                // done before the second step
  };
  const Case cases[] = {
      {"front first", {0, 0, 0}, Between::Nothing},
      {"middle first", {1, 0, 0}, Between::Nothing},
      {"end first", {2, 1, 0}, Between::Nothing},
      {"the kept row's text changes", {2, 1, 0}, Between::SushiRenamed},
      {"a row that moves up is renamed", {0, 0, 0}, Between::SushiRenamed},
      {"the font changes with the language", {2, 0, 0}, Between::Hindi},
  };
  const dw::Ref<OrderIcon> bubble = OnlyBubble(order);
  ASSERT_TRUE(bubble);
  const std::string sushi = StringConstant::C5_Sushi;
  const std::string language = LocalizationManager::Language();
  struct Restore {
    const std::string& sushi;
    const std::string& language;
    ~Restore() {
      StringConstant::C5_Sushi = sushi;
      LocalizationManager::Language(language);
    }
  } restore{sushi, language};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StringConstant::C5_Sushi = sushi;
    LocalizationManager::Language(language);
    const std::string englishFont = StringConstant::getFont();
    std::vector<RECEIPE_ID> left = order;
    bubble->SetRecipeList(left);
    StepFrames(2);
    for (size_t step = 0; step < c.delivered.size(); ++step) {
      if (step == 1 && c.between == Between::SushiRenamed) StringConstant::C5_Sushi = "Sushi, renamed";
      if (step == 1 && c.between == Between::Hindi) LocalizationManager::Language("Hindi");
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(c.delivered[step]));
      bubble->SetRecipeList(left);
      StepFrames(2);
      ASSERT_TRUE(bubble);
      ASSERT_EQ(bubble->recipeList, left);
      for (size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE(i);
        const dw::Text& name = *bubble->recipeNameList[i];
        EXPECT_EQ(name.text(), recipes->GetReceipeTittle(left[i]));
        EXPECT_EQ(name.text(), table_queries::TitleText(receipe_titles::RecipeField(left[i])));
        EXPECT_EQ(name.font(), dw::Font(StringConstant::getFont()));
      }
    }
    if (c.between == Between::SushiRenamed) EXPECT_EQ(recipes->GetReceipeTittle(R::Sushi), "Sushi, renamed");
    if (c.between == Between::Hindi) EXPECT_NE(StringConstant::getFont(), englishFont);
  }
}

// A row that shows a dish it showed before reads the sizes it measured then,
// unless something they are worked out from has changed since: the name's
// settings, its width or the fonts. The bubble then stands exactly as it does
// with nothing kept.
TEST_F(OrderIconTest, KeptRowSizesAreReadOnlyWhileTheNameIsMeasuredTheSameWay) {
  const std::vector<RECEIPE_ID> order = {R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage,
                                         R::Sushi_with_TentsuyuSauce_and_WhiteRadish};
  const std::vector<RECEIPE_ID> left = {order[1]};  // the second dish moves up to the first row
  enum class Change { Nothing, FontSize, Style, LineSpacing, NoWrap, Narrower, Fonts, Language };
  enum class After { Same, Differs, Either };  // the bubble against how it stood before the change
  struct Case {
    const char* name;
    Change change;
    After after;
  };
  const Case cases[] = {
      {"nothing changed", Change::Nothing, After::Same},
      {"a larger font size", Change::FontSize, After::Differs},
      {"bold", Change::Style, After::Either},
      {"wider line spacing", Change::LineSpacing, After::Differs},
      {"no wrapping", Change::NoWrap, After::Differs},
      {"a narrower row", Change::Narrower, After::Differs},
      {"the fonts were changed", Change::Fonts, After::Same},
      {"another language's font", Change::Language, After::Either},
  };
  const std::string language = LocalizationManager::Language();
  struct Restore {
    const std::string& language;
    ~Restore() { LocalizationManager::Language(language); }
  } restore{language};
  const dw::Ref<OrderIcon> bubble = OnlyBubble(order);
  ASSERT_TRUE(bubble);
  dw::FontLibrary& fonts = engine().Module<dw::RenderModule>().fonts();
  auto name = [&]() -> dw::Text& { return *bubble->recipeNameList[0]; };
  auto rowRect = [&]() -> dw::RectTransform& {
    return *name().transform().parent()->gameObject().GetComponent<dw::RectTransform>();
  };
  const int fontSize = name().fontSize();
  const dw::Text::FontStyleKind style = name().fontStyle();
  const float lineSpacing = name().lineSpacing();
  const dw::Text::HorizontalOverflow wrap = name().horizontalOverflow_;
  const dw::Vector2 rowSize = rowRect().sizeDelta();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bubble->ForgetMeasured();
    const std::vector<float> before = Shown(bubble, left);
    Shown(bubble, order);
    ASSERT_EQ(bubble->MeasuredCount(0), 2u);
    switch (c.change) {
      case Change::Nothing: break;
      case Change::FontSize: name().fontSize(fontSize + 6); break;
      case Change::Style: name().fontStyle(dw::Text::FontStyleKind::Bold); break;
      case Change::LineSpacing: name().lineSpacing(2.5f); break;
      case Change::NoWrap: name().horizontalOverflow_ = dw::Text::HorizontalOverflow::Overflow; break;
      case Change::Narrower: rowRect().sizeDelta({rowSize.x * 0.5f, rowSize.y}); break;
      case Change::Fonts: fonts.SetFallbacks(fonts.Fallbacks()); break;
      case Change::Language: LocalizationManager::Language("Hindi"); break;
    }
    Extents().Clear();
    const std::vector<float> shown = Shown(bubble, left);
    // Read back only when nothing changed; measured again otherwise.
    EXPECT_EQ(Extents().size() == 0, c.change == Change::Nothing);
    bubble->ForgetMeasured();
    const std::vector<float> fresh = Shown(bubble, left);
    EXPECT_EQ(shown, fresh);
    if (c.after != After::Either) {
      EXPECT_EQ(fresh != before, c.after == After::Differs);
    }

    name().fontSize(fontSize);
    name().fontStyle(style);
    name().lineSpacing(lineSpacing);
    name().horizontalOverflow_ = wrap;
    LocalizationManager::Language(language);
    rowRect().sizeDelta(rowSize);
  }
}

// A title read in place is the title copied out, for every dish and for ids
// that are none, before and after the texts change.
TEST_F(OrderIconTest, TitlesReadInPlaceAreTheTitlesCopied) {
  std::vector<RECEIPE_ID> ids;
  for (int i = -2; i < design_ids::kRecipeCount + 2; ++i) ids.push_back(static_cast<RECEIPE_ID>(i));
  const std::string sushi = StringConstant::C5_Sushi;
  struct Restore {
    const std::string& sushi;
    ~Restore() { StringConstant::C5_Sushi = sushi; }
  } restore{sushi};
  size_t named = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) StringConstant::C5_Sushi = "Sushi, renamed";
    for (RECEIPE_ID id : ids) {
      SCOPED_TRACE(static_cast<int>(id));
      EXPECT_EQ(recipes->RecipeTitle(id), recipes->GetReceipeTittle(id));
      EXPECT_EQ(recipes->RecipeTitle(id), table_queries::TitleText(receipe_titles::RecipeField(id)));
      named += round == 0 && !recipes->RecipeTitle(id).empty();
    }
  }
  EXPECT_EQ(recipes->RecipeTitle(R::Sushi), "Sushi, renamed");
  EXPECT_GT(named, 100u);
  EXPECT_EQ(recipes->RecipeTitle(static_cast<RECEIPE_ID>(-1)), "");
}

}  // namespace
}  // namespace customertest

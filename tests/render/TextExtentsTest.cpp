/*
 * Checks the store of measured text sizes held by the font library against layouts made without
 * it. Labels reach the store through their preferred sizes, while the later tests call MeasureText
 * directly. Between them the tests cover sizes shared by equal labels, settings that must keep
 * labels apart, the bound on the number kept, and the font changes and inline pictures for which
 * nothing may be kept.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {

class TextExtentsTest : public RenderTest {
 protected:
  // Two labels side by side, the same text in the same settings; answers the scene's roots.
  std::vector<Ref<GameObject>> TwoLabels(const std::string& text) {
    // The text is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    const std::string label = R"({"type": "Text", "fields": {"text": ")" + text +
                              R"(", "fontSize": 20, "font": "DejaVuSans"}})";
    std::vector<GameObject*> loaded = Load(R"({"objects": [)" + CanvasJson(R"(
      {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}}, )" + label + R"(]},
      {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}}, )" + label + "]}") +
         "]}");
    std::vector<Ref<GameObject>> roots(loaded.begin(), loaded.end());
    Step();
    return roots;
  }
  // The sizes laid out afresh, as a label asks them, with nothing kept.
  TextExtent Fresh(const Text& t) {
    // A setting that affects layout has to be copied here too, or the comparison would be made
    // against the wrong text.
    TextSettings s;
    s.font = t.font().name;
    s.size = t.fontSize();
    s.style = static_cast<int>(t.fontStyle());
    s.lineSpacing = t.lineSpacing();
    s.richText = t.supportRichText();
    s.wrap = t.horizontalOverflow_ == Text::HorizontalOverflow::Wrap;
    s.alignment = t.alignment();
    TextExtent e;
    // The height depends on the label's width, because wrapped text gets taller as the rectangle
    // narrows. LayoutText is called directly, which goes past the store that MeasureText fills.
    e.height = LayoutText(render().fonts(), &render().sprites(), s, t.text(), t.rectTransform().rect().width, 0).height;
    // The preferred width is that of the text without wrapping, so this second layout ignores the
    // rectangle.
    s.wrap = false;
    e.width = LayoutText(render().fonts(), &render().sprites(), s, t.text(), 0, 0).width;
    return e;
  }
};

TEST_F(TextExtentsTest, ALabelShowingAKnownTextInKnownSettingsIsALookUp) {
  TwoLabels("Ramen Noodles With Boiled Eggs");
  auto& a = C<Text>("Canvas/A");
  auto& b = C<Text>("Canvas/B");
  // Loading and stepping the scene may already have measured the labels; emptying the store makes
  // the count below start from zero.
  render().fonts().extents().Clear();
  const float width = a.preferredWidth(), height = a.preferredHeight();
  const size_t kept = render().fonts().extents().size();
  EXPECT_EQ(kept, 2u);  // on one line, and wrapped at 200
  EXPECT_FLOAT_EQ(b.preferredWidth(), width);
  EXPECT_FLOAT_EQ(b.preferredHeight(), height);
  // An unchanged count shows that B's two answers came from the entries A left, not from new ones.
  EXPECT_EQ(render().fonts().extents().size(), kept);
  const TextExtent fresh = Fresh(b);
  EXPECT_FLOAT_EQ(width, fresh.width);
  EXPECT_FLOAT_EQ(height, fresh.height);
  // Measured ahead for another text, the label itself unchanged.
  EXPECT_FLOAT_EQ(a.preferredWidthOf("Sushi", Font("DejaVuSans")),
                  render().fonts().Measure("DejaVuSans", 20, 0, "Sushi"));
  EXPECT_EQ(a.text(), "Ramen Noodles With Boiled Eggs");
}

TEST_F(TextExtentsTest, AKeptSizeNeverServesALabelWhoseSettingsDiffer) {
  // B changes one thing at a time; A, asked between, keeps its own sizes.
  struct Case {
    const char* what;
    std::function<void(Text&)> change;
    // True demands that the size differ from before; false demands nothing, so a size may still
    // change there.
    bool widthChanges, heightChanges;
  };
  const Case cases[] = {
      {"font", [](Text& t) { t.font(Font("NotoSansDevanagari")); }, true, true},
      {"size", [](Text& t) { t.fontSize(26); }, true, true},
      {"style", [](Text& t) { t.fontStyle(Text::FontStyleKind::Bold); }, true, false},
      {"width", [](Text& t) { t.rectTransform().sizeDelta({400, 40}); }, false, true},
      {"no wrapping", [](Text& t) { t.horizontalOverflow_ = Text::HorizontalOverflow::Overflow; }, false, true},
      {"line spacing", [](Text& t) { t.lineSpacing(1.5f); }, false, true},
      {"tags as text", [](Text& t) { t.supportRichText(false); }, true, false},
      {"language",
       [](Text& t) {
         t.text("चीज़ और टमाटर वाला पिज़्ज़ा");
         t.font(Font("NotoSansDevanagari"));
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Ref<GameObject>> roots = TwoLabels("Sushi With <b>Tentsuyu</b> Sauce");
    auto& a = C<Text>("Canvas/A");
    auto& b = C<Text>("Canvas/B");
    // A is measured before B changes, so its sizes are already kept and could be handed to B by
    // mistake.
    const float width = a.preferredWidth(), height = a.preferredHeight();
    EXPECT_FLOAT_EQ(b.preferredWidth(), width);
    EXPECT_FLOAT_EQ(b.preferredHeight(), height);
    c.change(b);
    const TextExtent fresh = Fresh(b);
    EXPECT_FLOAT_EQ(b.preferredWidth(), fresh.width);
    EXPECT_FLOAT_EQ(b.preferredHeight(), fresh.height);
    // Keeps the case meaningful: if the change left the size as it was, a wrongly shared entry
    // would give the right number and go unnoticed.
    if (c.widthChanges) EXPECT_NE(fresh.width, width);
    if (c.heightChanges) EXPECT_NE(fresh.height, height);
    // Asked again after B was measured, to show that B's new sizes did not overwrite A's.
    EXPECT_FLOAT_EQ(a.preferredWidth(), width);
    EXPECT_FLOAT_EQ(a.preferredHeight(), height);
    // The next round loads another Canvas with the same names, and with the old one still present
    // the path look-ups could find the wrong labels.
    for (const Ref<GameObject>& root : roots)
      if (root) engine().DestroyImmediate(root.get());
  }
}

TEST_F(TextExtentsTest, TheKeptSizesStayBoundedAndRightWhenFull) {
  FontLibrary& fonts = render().fonts();
  TextSettings s;
  s.font = "DejaVuSans";
  s.size = 20;
  fonts.extents().Clear();
  const TextExtent first = MeasureText(fonts, nullptr, s, "Dish 0", 0);
  // Starts at 1 because "Dish 0" is already kept, which makes kMaxKept + 50 different texts in
  // all. If the store empties itself on reaching the limit, about 50 remain at the end, hence the
  // bound of 100 below.
  for (size_t i = 1; i < TextExtents::kMaxKept + 50; ++i) {
    MeasureText(fonts, nullptr, s, "Dish " + std::to_string(i), 0);
    // Checked after each insertion, so that even a brief overshoot is caught.
    ASSERT_LE(fonts.extents().size(), TextExtents::kMaxKept);
  }
  EXPECT_LT(fonts.extents().size(), 100u);  // dropped when full, then filled again
  const TextExtent again = MeasureText(fonts, nullptr, s, "Dish 0", 0);
  EXPECT_FLOAT_EQ(again.width, first.width);
  EXPECT_FLOAT_EQ(again.height, first.height);
  // Whether or not this text is among those kept, the answer must equal a fresh layout.
  const TextLayoutResult fresh = LayoutText(fonts, nullptr, s, "Dish 4000", 0, 0);
  EXPECT_FLOAT_EQ(MeasureText(fonts, nullptr, s, "Dish 4000", 0).width, fresh.width);
}

TEST_F(TextExtentsTest, ChangedFontsAndInlinePicturesAreNeverServedFromKeptSizes) {
  FontLibrary& fonts = render().fonts();
  TextSettings s;
  s.font = "DejaVuSans";
  s.size = 20;
  MeasureText(fonts, nullptr, s, "Melon Soda", 0);
  EXPECT_GT(fonts.extents().size(), 0u);
  // Setting the very same fallbacks is enough to empty the store; the lists are not expected to be
  // compared first.
  fonts.SetFallbacks(fonts.Fallbacks());
  EXPECT_EQ(fonts.extents().size(), 0u);
  // Filled again, since otherwise the zero after AddSearchDir would prove nothing.
  MeasureText(fonts, nullptr, s, "Melon Soda", 0);
  fonts.AddSearchDir(FixtureContent());
  EXPECT_EQ(fonts.extents().size(), 0u);
  // A picture may be added meanwhile and change the width: such texts are laid out each time.
  MeasureText(fonts, &render().sprites(), s, "Coins <SPRITE=Coin> 5", 0);
  // Together with the line above, this covers a tag in capitals and one with a quoted name
  // attribute; both must be recognised as pictures.
  MeasureText(fonts, &render().sprites(), s, "Coins <sprite name=\"Coin\"> 5", 0);
  EXPECT_EQ(fonts.extents().size(), 0u);
  s.richText = false;  // the same text without tags: plain characters
  MeasureText(fonts, &render().sprites(), s, "Coins <sprite=Coin> 5", 0);
  EXPECT_EQ(fonts.extents().size(), 1u);
}

}  // namespace

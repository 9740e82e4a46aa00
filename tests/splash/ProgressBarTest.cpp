/*
 * Builds a small canvas with a bar and its coloured parts, feeds the bar pairs of current and
 * maximum values, and reads the result from the parts themselves: the fill amount for the circular
 * bar, the rectangle for the others. The direction differs by class: the circular and three-colour
 * bars grow as the value runs out, the vertical and horizontal ones shrink with it. A step of the
 * engine must come between loading and measuring, because the bars take their full size in the
 * first frame. A maximum of zero is tried on each class.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SplashFixture.hpp"
#include "core/CircularProgressBar.hpp"
#include "core/HorizontalProgressBar.hpp"
#include "core/ProgressBar.hpp"
#include "core/VerticalProgressBar.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

// Three coloured parts of 200 x 40 under a bar object, with the fill images
// filled radially, as a kitchen machine's or customer's template has them.
std::string BarScene(const std::string& type, const std::string& extraFields = "") {
  // Both anchors sit on one point, so a part's rectangle is exactly its sizeDelta, 200 x 40, and
  // the expected lengths can be worked out from those two numbers.
  auto part = [](const std::string& name, const std::string& color) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 40]}},
        {"type": "Image", "fields": {"color": ")" + color + R"(", "type": "Filled", "fillMethod": "Radial360"}}]})";
  };
  // The image and object fields name the same paths: one set is used to size or fill a part, the
  // other to show or hide it. Text in extraFields follows directly, so it has to begin with a
  // comma.
  std::string fields = R"("greenProgressBar": "Canvas/Bar/Green", "redProgressBar": "Canvas/Bar/Red",
      "yellowProgressBar": "Canvas/Bar/Yellow", "greenProgressBarObject": "Canvas/Bar/Green",
      "redProgressBarObject": "Canvas/Bar/Red", "yellowProgressBarObject": "Canvas/Bar/Yellow")";
  // The horizontal bar is given the green part alone, though the red and yellow objects are still
  // built below it.
  if (type == "HorizontalProgressBar") fields = R"("greenProgressBar": "Canvas/Bar/Green")";
  return R"([{"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
      "children": [{"name": "Bar", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
         {"type": "Image", "fields": {"color": "#333333ff"}},
         {"type": ")" + type + R"(", "fields": {)" + fields + extraFields + R"(}}],
       "children": [)" + part("Green", "#00ff00ff") + "," + part("Red", "#ff0000ff") + "," + part("Yellow", "#ffff00ff") +
         "]}]}]";
}

class ProgressBarTest : public SplashFixture {
 protected:
  // The component name for the JSON is looked up from the C++ type, so the scene and the returned
  // pointer cannot disagree. T has to be registered with the component registry.
  template <class T>
  T* Bar(const std::string& extraFields = "") {
    LoadObjects(BarScene(dw::ComponentRegistry::Get().Find(typeid(T))->name, extraFields));
    Step();  // the first frame takes the full rectangle
    T* bar = Get<T>("Canvas/Bar");
    // Thrown because gtest's ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    if (!bar) throw std::runtime_error("no bar in the scene");
    return bar;
  }
  dw::Image* Fill(const std::string& part) { return Get<dw::Image>("Canvas/Bar/" + part); }
  dw::RectTransform* Part(const std::string& part) { return Get<dw::RectTransform>("Canvas/Bar/" + part); }
  bool Shown(const std::string& part) { return Find("Canvas/Bar/" + part)->activeSelf(); }
};

// The order is green, red, yellow, the order of the bar type numbers. The shades differ a little
// from those of the parts, so a background painted with a part's colour would not pass.
const char* kColours = R"(, "progressBarBgImge": "Canvas/Bar",
    "progressBarBgColors": ["#10ff10ff", "#ff1010ff", "#ffff10ff"])";

// What fill means depends on the test: a share for the circular bar, a length for the rectangle
// bars.
struct FillCase {
  float current, max, fill;
};

TEST_F(ProgressBarTest, CircularFillIsTheShareRunOut) {
  auto* bar = Bar<CircularProgressBar>(kColours);
  // The fill is 1 - current / max: 7.5 of 10 gives 0.25. An overrun of -2 of 10 gives 1.2, which
  // currentFill keeps. A maximum of 0 counts as run out, also for 0 of 0, where a plain division
  // would give NaN.
  const FillCase cases[] = {{10, 10, 0}, {0, 10, 1}, {7.5f, 10, 0.25f}, {-2, 10, 1.2f}, {3, 0, 1}, {0, 0, 1}};
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
    bar->setCurrentWidth(c.current, c.max);
    EXPECT_FLOAT_EQ(bar->currentFill(), c.fill);
    EXPECT_FALSE(std::isnan(bar->currentFill()));
    // The image holds its fill at 1 at most, so the overrun shows in currentFill but not on
    // screen.
    for (const char* part : {"Green", "Red", "Yellow"}) EXPECT_FLOAT_EQ(Fill(part)->fillAmount(), std::min(c.fill, 1.0f));
  }
  bar->Reset();
  for (const char* part : {"Green", "Red", "Yellow"}) EXPECT_FLOAT_EQ(Fill(part)->fillAmount(), 0.0f);
}

TEST_F(ProgressBarTest, CircularBarTypeShowsOnePartAndColoursTheBackground) {
  auto* bar = Bar<CircularProgressBar>(kColours);
  auto* background = Get<dw::Image>("Canvas/Bar");
  bar->BarType(CircularProgressBar::RED);
  EXPECT_EQ(bar->BarType(), 1);
  EXPECT_FALSE(Shown("Green"));
  EXPECT_TRUE(Shown("Red"));
  EXPECT_FALSE(Shown("Yellow"));
  EXPECT_EQ(background->color(), dw::Color(1, 16 / 255.0f, 16 / 255.0f, 1));

  // Type 3 hides every part, keeps the colour and is still answered.
  bar->BarType(3);
  EXPECT_EQ(bar->BarType(), 3);
  EXPECT_FALSE(Shown("Green") || Shown("Red") || Shown("Yellow"));
  EXPECT_EQ(background->color(), dw::Color(1, 16 / 255.0f, 16 / 255.0f, 1));

  // The same type again shows the part and colours the background again.
  bar->BarType(CircularProgressBar::YELLOW);
  // Both effects are undone by hand, so they can only come back if the setter does its work even
  // when the type is unchanged.
  background->color(dw::Color::white());
  Find("Canvas/Bar/Yellow")->SetActive(false);
  bar->BarType(CircularProgressBar::YELLOW);
  EXPECT_TRUE(Shown("Yellow"));
  EXPECT_EQ(background->color(), dw::Color(1, 1, 16 / 255.0f, 1));
}

TEST_F(ProgressBarTest, CircularBarWithTooFewColoursIsReportedAndNeverReadsPastThem) {
  // Yellow is type 2, which lies outside a list of one colour. The part must still be shown.
  auto* bar = Bar<CircularProgressBar>(R"(, "progressBarBgImge": "Canvas/Bar", "progressBarBgColors": ["#000000ff"])");
  EXPECT_TRUE(log().Contains("needs three progressBarBgColors"));
  bar->BarType(CircularProgressBar::YELLOW);
  EXPECT_TRUE(Shown("Yellow"));
}

TEST_F(ProgressBarTest, VerticalHeightIsTheShareLeft) {
  auto* bar = Bar<VerticalProgressBar>();
  EXPECT_FLOAT_EQ(bar->maxRect.height, 40);
  // The height is 40 * current / max: 2.5 of 10 gives 10. An overrun is not held at zero, so -1 of
  // 10 gives -4, and a maximum of 0 gives an empty bar.
  const FillCase cases[] = {{10, 10, 40}, {0, 10, 0}, {2.5f, 10, 10}, {-1, 10, -4}, {5, 0, 0}};
  for (const FillCase& c : cases) {
    bar->setCurrentWidth(c.current, c.max);
    for (const char* part : {"Green", "Red", "Yellow"}) {
      EXPECT_FLOAT_EQ(Part(part)->rect().height, c.fill) << part << " at " << c.current << " of " << c.max;
      EXPECT_FLOAT_EQ(Part(part)->rect().width, 200) << "the other axis is kept";
    }
  }
  bar->Reset();
  EXPECT_FLOAT_EQ(Part("Red")->rect().height, 40);
}

TEST_F(ProgressBarTest, ThreeColourBarWidthIsTheShareRunOut) {
  auto* bar = Bar<ProgressBar>();
  // The width is 200 * (1 - current / max): 2.5 of 10 leaves 150, and a maximum of 0 gives the
  // full 200.
  const FillCase cases[] = {{10, 10, 0}, {0, 10, 200}, {2.5f, 10, 150}, {5, 0, 200}};
  for (const FillCase& c : cases) {
    bar->setCurrentWidth(c.current, c.max);
    for (const char* part : {"Green", "Red", "Yellow"}) EXPECT_FLOAT_EQ(Part(part)->rect().width, c.fill) << part;
  }
  bar->Reset();
  // Reset brings back the full rectangle, which for this bar is the look of a value that has run
  // out, not of 10 of 10.
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 200);
}

TEST_F(ProgressBarTest, BarTypesOfTheRectangleBars) {
  auto* vertical = Bar<VerticalProgressBar>();
  vertical->BarType(VerticalProgressBar::GREEN);
  EXPECT_TRUE(Shown("Green"));
  EXPECT_FALSE(Shown("Red") || Shown("Yellow"));
  // A type outside the three hides every part and is still stored and returned.
  vertical->BarType(-1);
  EXPECT_EQ(vertical->BarType(), -1);
  EXPECT_FALSE(Shown("Green") || Shown("Red") || Shown("Yellow"));

  Restart();
  auto* three = Bar<ProgressBar>();
  three->BarType(ProgressBar::YELLOW);
  EXPECT_TRUE(Shown("Yellow"));
  EXPECT_FALSE(Shown("Green") || Shown("Red"));
}

TEST_F(ProgressBarTest, HorizontalBarInBothForms) {
  auto* bar = Bar<HorizontalProgressBar>();
  EXPECT_FLOAT_EQ(bar->maxRect.width, 200);
  // Without a third argument the share is taken of the width measured at the start: 3 / 4 of 200
  // is 150.
  bar->setCurrentWidth(3, 4);
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 150);
  // The third argument replaces that full width for this call: 30 / 60 of 320 is 160, and Reset
  // below still returns to 200.
  bar->setCurrentWidth(30, 60, 320);
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 160);
  bar->setCurrentWidth(30, 0, 320);
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 0);
  bar->setCurrentWidth(1, 0);
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 0);
  bar->Reset();
  EXPECT_FLOAT_EQ(Part("Green")->rect().width, 200);
}

TEST_F(ProgressBarTest, HorizontalBarTakesItsFullWidthEachTimeItIsEnabled) {
  auto* bar = Bar<HorizontalProgressBar>();
  bar->setCurrentWidth(1, 2);
  bar->gameObject().SetActive(false);
  bar->gameObject().SetActive(true);
  // Half of 200 was showing when the bar was enabled again, and that 100 became its new full
  // width. A bar disabled while shrunk therefore comes back with a smaller maximum.
  EXPECT_FLOAT_EQ(bar->maxRect.width, 100);
}

TEST_F(ProgressBarTest, TheReducerIsTheFrameTime) {
  auto* bar = Bar<CircularProgressBar>(kColours);
  Step(0.05);
  // The argument of 99 leaves no trace in the result, which is the length of the frame.
  EXPECT_FLOAT_EQ(bar->GetProgressBarReducer(99), 0.05f);
  // With time stopped the frame length is 0, so a bar that subtracts this value stands still
  // during a pause.
  dw::Time::timeScale(0);
  Step(0.05);
  EXPECT_FLOAT_EQ(bar->GetProgressBarReducer(99), 0.0f);
}

}  // namespace

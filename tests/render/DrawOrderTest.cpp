// What the player sees is what the player taps; writing and labels read the
// right way round under a flip; decoration placeholders print no name.
#include <SDL2/SDL.h>

#include <fstream>

#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {
const char* kCamera = R"({"name": "Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]})";

// A 2 x 2 square of a picture with a tap area, at (0, 0, z).
std::string Square(const std::string& name, const std::string& sprite, float z, int order = 0) {
  return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) + R"(], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": ")" + sprite + R"(", "sortingLayerName": "Kitchen",
        "sortingOrder": )" + std::to_string(order) + R"(, "size": [2, 2]}},
      {"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "Probe"}]})";
}

uint32_t Pixel(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff; }

// How many pixels two pictures of the screen differ in. A mirrored label
// or text differs in thousands; the same one drawn through another chain of
// transforms may round an edge differently.
int DifferentPixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return a->w * a->h;
  int n = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) n += Pixel(a, x, y) != Pixel(b, x, y);
  return n;
}
constexpr int kSame = 100, kMirrored = 1000;

// The screen as drawn now (the caller frees it).
struct Picture {
  SDL_Surface* s;
  explicit Picture(RenderModule& r) : s(r.RenderToSurface()) {}
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
};
}  // namespace

class DrawOrderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    engine().content().AddRoot(FixtureContent());
  }
  // Which of the two squares is drawn at the middle of the screen, and which takes a tap there.
  std::pair<std::string, std::string> OnTop() {
    Picture p(render());
    const uint32_t c = Pixel(p.s, 640, 360);
    std::string drawn = c == 0xff0000u ? "Red" : c == 0x0000ffu ? "Blue" : "neither";
    GameObject* tapped = TapAt(ui().WorldToScreen({0, 0}));
    return {drawn, tapped ? tapped->name() : "nothing"};
  }
};

TEST_F(DrawOrderTest, TheSquareDrawnOnTopIsTheOneATapReaches) {
  struct Case {
    const char* what;
    float redZ, blueZ;
    int redOrder, blueOrder;
    bool reshowRed;  // the red one is hidden and shown again after both were shown
    const char* top;
  };
  const Case cases[] = {
      {"same layer, order and depth: the one shown later", 0, 0, 0, 0, false, "Blue"},
      {"the nearer one, though shown first", -1, 0, 0, 0, false, "Red"},
      {"the nearer one, though shown later", 0, -1, 0, 0, false, "Blue"},
      {"shown again, it comes to the top", 0, 0, 0, 0, true, "Red"},
      {"the higher order before the nearer", -1, 0, 0, 1, false, "Blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"Camera", "Red", "Blue"})
      if (GameObject* o = Find(name, true)) engine().DestroyImmediate(o);
    Load(R"({"objects": [)" + std::string(kCamera) + "," + Square("Red", "RedSquare", c.redZ, c.redOrder) + "," +
         Square("Blue", "BlueSquare", c.blueZ, c.blueOrder) + "]}");
    Step();
    if (c.reshowRed) {
      Find("Red")->SetActive(false);
      Step();
      Find("Red")->SetActive(true);
      Step();
    }
    auto [drawn, tapped] = OnTop();
    EXPECT_EQ(drawn, c.top);
    EXPECT_EQ(tapped, c.top);
  }
}

TEST_F(DrawOrderTest, APlaceholderLabelReadsTheRightWayRoundUnderAFlipButStandsWhereTheFlipPutsIt) {
  Load(R"({"objects": [)" + std::string(kCamera) + R"(,
    {"name": "Chef", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Chef Label", "size": [4, 2]}}]},
    {"name": "Holder", "children": [{"name": "Dish", "position": [3, 2], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "Dish Label", "size": [1.5, 1]}}]}]}]})");
  Step();
  Picture plain(render());
  // The chef faces left by its scale, then by its renderer's flip, then upside down: its label reads the same.
  for (Vector3 scale : {Vector3{-1, 1, 1}, Vector3{1, -1, 1}, Vector3{-1, -1, 1}}) {
    Find("Chef")->transform().localScale(scale);
    Picture flipped(render());
    EXPECT_LT(DifferentPixels(plain.s, flipped.s), kSame) << "scale " << scale.x << ", " << scale.y;
  }
  Find("Chef")->transform().localScale({1, 1, 1});
  Get<SpriteRenderer>("Chef")->flipX(true);
  {
    Picture flipped(render());
    EXPECT_LT(DifferentPixels(plain.s, flipped.s), kSame) << "flipX";
  }
  Get<SpriteRenderer>("Chef")->flipX(false);
  // The dish under a flipped parent moves to the other side, its name unmirrored.
  const uint32_t background = Pixel(plain.s, 5, 5);
  const int right = 640 + 3 * 72, left = 640 - 3 * 72, y = 360 - 2 * 72;
  EXPECT_NE(Pixel(plain.s, right, y), background);
  EXPECT_EQ(Pixel(plain.s, left, y), background);
  Find("Holder")->transform().localScale({-1, 1, 1});
  Picture moved(render());
  EXPECT_EQ(Pixel(moved.s, right, y), background);
  EXPECT_NE(Pixel(moved.s, left, y), background);
  int different = 0;
  for (int dy = -30; dy <= 30; ++dy)
    for (int dx = -50; dx <= 50; ++dx) different += Pixel(moved.s, left + dx, y + dy) != Pixel(plain.s, right + dx, y + dy);
  EXPECT_LT(different, kSame);
}

TEST_F(DrawOrderTest, PicturesWithArtStillShowMirrored) {
  Load(R"({"objects": [)" + std::string(kCamera) + R"(,
    {"name": "Star", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Tomato", "size": [4, 4]}}]}]})");
  Step();
  Picture plain(render());
  Get<SpriteRenderer>("Star")->flipY(true);
  Picture flipped(render());
  EXPECT_GT(DifferentPixels(plain.s, flipped.s), kMirrored);
}

TEST_F(DrawOrderTest, TextUnderAFlippedParentReadsTheRightWayRound) {
  Load(R"({"objects": [)" + std::string(kCamera) + "," + CanvasJson(R"(
    {"name": "Holder", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 160]}}],
     "children": [{"name": "Name", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"type": "Text", "fields": {"text": "Fried chicken", "fontSize": 40, "color": "#202020ff"}}]}]},
    {"name": "Tag", "components": [
       {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [300, 100]}},
       {"type": "Image", "fields": {"sprite": "Recipe tag"}}]})") + "]}");
  Step();
  Picture plain(render());
  for (Vector3 scale : {Vector3{-1, 1, 1}, Vector3{1, -1, 1}, Vector3{-1, -1, 1}}) {
    Find("Canvas/Holder")->transform().localScale(scale);
    Find("Canvas/Tag")->transform().localScale(scale);
    Step();
    Picture flipped(render());
    EXPECT_LT(DifferentPixels(plain.s, flipped.s), kSame) << "scale " << scale.x << ", " << scale.y;
  }
}

TEST_F(DrawOrderTest, DecorationPlaceholdersPrintNoName) {
  auto root = dataDir() / "content";
  std::filesystem::create_directories(root / "sprites");
  std::ofstream(root / "sprites" / "placeholders.json")
      << R"({"comment": "decoration", "unlabelled": ["*Frame", "Confetti*", "Presenter"]})";
  engine().content().AddRoot(root);
  auto& sprites = render().sprites();
  sprites.Clear();
  EXPECT_NO_THROW(sprites.Validate());
  struct Case {
    const char* name;
    bool labelled;
  };
  const Case cases[] = {{"PanelFrame", false},  {"Booster Frame", false}, {"Confetti", false},
                        {"Confetti 2", false},  {"Presenter", false},     {"Presenter stand", true},
                        {"Grill Machine", true}, {"Frame maker", true},    {"Veg pizza", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sprites.Labelled(c.name), c.labelled);
    // Without a label the middle of the shape is all of the fill colour.
    SDL_Surface* p = sprites.MakePlaceholder(c.name, 200, 100);
    ASSERT_NE(p, nullptr);
    const uint32_t fill = Pixel(p, 100, 50 - 40);
    int inked = 0;
    for (int y = 30; y < 70; ++y)
      for (int x = 40; x < 160; ++x) inked += Pixel(p, x, y) != fill;
    SDL_FreeSurface(p);
    if (c.labelled) EXPECT_GT(inked, 50);
    else EXPECT_EQ(inked, 0);
  }
}

TEST_F(DrawOrderTest, TheNamePatternsAndABadListAreReported) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {{"PanelFrame", "*Frame", true},   {"Frame", "*Frame", true},     {"FrameX", "*Frame", false},
                        {"Confetti", "Confetti*", true},  {"a-b-c", "a*c", true},        {"abc", "a*b*c", true},
                        {"acb", "a*b*c", false},          {"Presenter", "Presenter", true}, {"presenter", "Presenter", false},
                        {"", "*", true},                  {"x", "", false}};
  for (const Case& c : cases) EXPECT_EQ(SpriteLibrary::NameMatches(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;

  auto root = dataDir() / "bad";
  std::filesystem::create_directories(root / "sprites");
  std::ofstream(root / "sprites" / "placeholders.json") << R"({"unlabelled": ["Frame", 3]})";
  engine().content().AddRoot(root);
  auto& sprites = render().sprites();
  try {
    sprites.Validate();
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("placeholders.json"), std::string::npos) << e.what();
  }
  // At run time a bad list is logged once and every placeholder shows its name.
  sprites.Clear();
  EXPECT_TRUE(sprites.Labelled("Frame"));
  EXPECT_TRUE(log().Contains("placeholders.json"));
}

// The shipped list keeps panels, frames and effects quiet and every kitchen part and dish readable.
TEST_F(DrawOrderTest, TheShippedListNamesDecorationOnly) {
  auto& sprites = render().sprites();
  ASSERT_NO_THROW(sprites.Validate());
  for (const char* quiet : {"PanelFrame", "BookFrame", "Presenter", "Confetti", "Booster Frame", "Timer fill"})
    EXPECT_FALSE(sprites.Labelled(quiet)) << quiet;
  for (const char* readable : {"Grill Machine", "Oven", "R3 DEEP FRYER", "Veg pizza", "Chicken pizza", "Fish", "BURNT",
                               "Ready", "Cooking", "Queued", "Locked Slot", "Chef", "Dustbin", "No burn", "Pause"})
    EXPECT_TRUE(sprites.Labelled(readable)) << readable;
}

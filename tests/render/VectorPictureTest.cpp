// Vector pictures are drawn at the size they are shown at, and a broken one
// is a clear error, never a crash.
#include <SDL2/SDL.h>

#include <fstream>

#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {
// Left half red, right half blue, 50 x 50 pixels.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50" viewBox="0 0 50 50">
<rect x="0" y="0" width="25" height="50" fill="#ff0000"/><rect x="25" y="0" width="25" height="50" fill="#0000ff"/></svg>)";

uint32_t Pixel(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }
}  // namespace

class VectorPictureTest : public RenderTest {
 protected:
  std::filesystem::path Root(const std::string& folder) {
    auto root = dataDir() / folder;
    std::filesystem::create_directories(root / "sprites");
    return root;
  }
  void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(VectorPictureTest, AVectorPictureIsDrawnAgainAtTheScaleAsked) {
  auto root = Root("content");
  Write(root / "sprites" / "Halves.svg", kHalves);
  engine().content().AddRoot(root);
  auto& sprites = render().sprites();
  const SpriteInfo& info = sprites.Get("Halves");
  ASSERT_TRUE(info.found);
  EXPECT_EQ(info.width, 50);  // the sprite keeps its own size in world units
  EXPECT_EQ(info.height, 50);
  SDL_Surface* big = sprites.Picture(info.imagePath, 3);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->w, 150);
  EXPECT_EQ(big->h, 150);
  // Drawn again, not stretched: the edge between the halves stays one pixel.
  EXPECT_EQ(Pixel(big, 74, 75) & 0xffffff, 0xff0000u);
  EXPECT_EQ(Pixel(big, 75, 75) & 0xffffff, 0x0000ffu);
  EXPECT_EQ(sprites.Picture(info.imagePath, 1)->w, 50);
  // Attributes on lines of their own, a size in "px", and a size from the viewBox alone.
  Write(root / "sprites" / "Lines.svg", "<svg\n\txmlns=\"http://www.w3.org/2000/svg\"\n\twidth=\"30px\"\n\theight=\"20\">"
                                        "<rect width=\"30\" height=\"20\" fill=\"#00ff00\"/></svg>");
  Write(root / "sprites" / "Boxed.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 10\">"
                                        "<rect width=\"40\" height=\"10\" fill=\"#00ff00\"/></svg>");
  EXPECT_EQ(sprites.Get("Lines").width, 30);
  EXPECT_EQ(sprites.Get("Lines").height, 20);
  EXPECT_EQ(sprites.Get("Boxed").width, 40);
  EXPECT_EQ(sprites.Get("Boxed").height, 10);

  struct Case {
    float needed;
    int side;
    float scale;
  };
  const Case cases[] = {{0.3f, 50, 1}, {1, 50, 1}, {1.2f, 50, 1.5f}, {2.5f, 50, 3}, {9, 50, 4}, {3, 2000, 2}, {2, 4096, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(SpriteLibrary::VectorScale(c.needed, c.side, c.side), c.scale) << c.needed << " x " << c.side;
}

TEST_F(VectorPictureTest, ASpriteShownLargerStaysSharpOnTheScreen) {
  auto root = Root("content");
  Write(root / "sprites" / "Halves.svg", kHalves);
  engine().content().AddRoot(root);
  // 50 pixels at 100 a unit, shown 200 pixels wide on a screen of 72 pixels a unit: four times its size.
  Load(R"({"objects": [
    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},
    {"name": "Halves", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Halves", "size": [2.7778, 2.7778]}}]}]})");
  StepFrames(2);
  SDL_Surface* screen = render().RenderToSurface();
  ASSERT_NE(screen, nullptr);
  int red = 0, blue = 0, between = 0;
  for (int x = 540; x < 740; ++x) {
    uint32_t c = Pixel(screen, x, 360) & 0xffffff;
    if (c == 0xff0000u) ++red;
    else if (c == 0x0000ffu) ++blue;
    else if ((c & 0x00ff00u) == 0 && (c & 0xff0000u) && (c & 0xffu)) ++between;
  }
  SDL_FreeSurface(screen);
  EXPECT_GT(red, 90);
  EXPECT_GT(blue, 90);
  EXPECT_LE(between, 1);  // a picture stretched four times would blur the edge over several pixels
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(VectorPictureTest, ABrokenVectorPictureIsAClearErrorAndAPlaceholder) {
  struct Case {
    const char* what;
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"not SVG at all", "just some words", "no <svg> element"},
      {"empty", "", "no <svg> element"},
      {"cut short", "<svg width=\"10\" height=\"10\"", "not closed"},
      {"no size", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" height=\"5\"/></svg>", "no width and height"},
      {"a size in other units", "<svg width=\"10em\" height=\"10em\"></svg>", "plain pixel numbers"},
      {"far too large", "<svg width=\"100000\" height=\"10\"></svg>", "1 to 4096 pixels"},
      {"no size at all", "<svg width=\"0\" height=\"0\"></svg>", "1 to 4096 pixels"},
      {"a bad viewBox", "<svg viewBox=\"0 0 x\"></svg>", "viewBox"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = Root("bad" + std::to_string(++n));
    Write(root / "sprites" / "Broken.svg", c.text);
    engine().content().AddRoot(root);
    auto& sprites = render().sprites();
    try {
      sprites.Validate();
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("Broken.svg"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // At run time the sprite is a placeholder, and the fault is logged.
    sprites.Clear();
    EXPECT_FALSE(sprites.Get("Broken").found);
    EXPECT_TRUE(log().Contains("Broken.svg")) << log().Dump();
    engine().content().RemoveRoot(root);
    sprites.Clear();
  }
}

// The area archives carry their picture sets as SVG: a sheet of them is cut
// like a PNG one and drawn again larger; pictures fetched from the web stay
// PNG or JPEG.
TEST_F(VectorPictureTest, AnSvgSheetFromAnArchiveIsCutAndDrawnLarger) {
  auto& sprites = render().sprites();
  std::string error;
  ASSERT_TRUE(sprites.AddSheet("Map6@0", kHalves, 4096, {{"Map6/Left", {0, 0, 25, 50}}, {"Map6/Right", {25, 0, 25, 50}}},
                               &error))
      << error;
  const SpriteInfo& right = sprites.Get("Map6/Right");
  ASSERT_TRUE(right.found);
  EXPECT_EQ(right.x, 25);
  EXPECT_EQ(right.width, 25);
  EXPECT_TRUE(SpriteLibrary::IsVector(right.imagePath));
  SDL_Surface* big = sprites.Picture(right.imagePath, 2);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->w, 100);
  EXPECT_EQ(Pixel(big, 60, 50) & 0xffffff, 0x0000ffu);

  struct Case {
    const char* what;
    std::string bytes;
    std::vector<SpriteLibrary::SheetFrame> frames;
    const char* reason;
  };
  const Case cases[] = {
      {"too large", "<svg width=\"5000\" height=\"10\"></svg>", {{"X", {0, 0, 1, 1}}}, "1 to 4096"},
      {"no size", "<svg></svg>", {{"X", {0, 0, 1, 1}}}, "no width and height"},
      {"a frame outside", kHalves, {{"X", {40, 0, 20, 20}}}, "does not lie inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    error.clear();
    EXPECT_FALSE(sprites.AddSheet("Bad", c.bytes, 4096, c.frames, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_FALSE(sprites.AddPicture("FromTheWeb", kHalves, 4096, &error));
  EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;
}

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <set>

#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

class ScreenshotTest : public RenderTest {};

// The fixture scene draws through the software renderer, with no display, to a PNG.
TEST_F(ScreenshotTest, FixtureSceneRendersToAPicture) {
  engine().content().AddRoot(FixtureContent());
  engine().LoadSceneFileNow(FixtureContent() / "scenes" / "render_showcase.json");
  StepFrames(20);
  auto file = dataDir() / "showcase.png";
  ASSERT_TRUE(render().SaveScreenshot(file)) << log().Dump();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // Kept beside the tests for people to look at.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/render_showcase.png", std::filesystem::copy_options::overwrite_existing, ec);

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);
  std::set<uint32_t> colours;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3) colours.insert(px[y * (s->pitch / 4) + x] & 0xffffff);
  EXPECT_GT(colours.size(), 200u);  // pictures, placeholders and text, not a blank frame
  // The radial fill's quarter (lower left of its circle) is green; the opposite quarter is not.
  auto at = [&](int x, int y) { return px[y * (s->pitch / 4) + x] & 0xffffff; };
  EXPECT_EQ(at(1280 - 90 - 25, 90 + 25), 0x27ae60u);
  EXPECT_NE(at(1280 - 90 + 25, 90 - 25), 0x27ae60u);
  SDL_FreeSurface(s);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ScreenshotTest, AWriteFailureIsReportedNotThrown) {
  std::ofstream(dataDir() / "file") << "x";
  EXPECT_FALSE(render().SaveScreenshot(dataDir() / "file" / "x.png"));
  EXPECT_TRUE(log().Contains("Cannot write the screenshot"));
}

/*
 * Checks how interface images, text, sprites, particles and materials turn into meshes, layouts
 * and pixels. Most tests load a small JSON scene through the RenderTest fixture, run a frame with
 * Step, then look up a component by its path and ask it for a mesh, a size or a sprite. Two tests
 * go on to render a surface and count or compare its pixels, with the scene's origin at pixel
 * (640, 360) and surface rows running downwards while mesh y runs upwards. The text tests call the
 * font library and LayoutText directly, with no scene.
 */
#include <SDL2/SDL.h>

#include <cmath>
#include <fstream>

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TextLayout.hpp"
#include "render/RenderFixture.hpp"

using namespace dw;
using namespace rendertest;

namespace {
// Area-weighted middle of a mesh.
Vector2 Centroid(const Mesh& m) {
  // Takes the vertices as a plain triangle list and sums in double, weighting each triangle's
  // middle by its area. A mesh with no area gives the zero vector instead of dividing by zero.
  double ax = 0, ay = 0, total = 0;
  // Adding 2 to the index, not taking 2 from the unsigned size, keeps an empty mesh from wrapping
  // round. Leftover vertices that form no full triangle are ignored.
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    Vector2 a = m.vertices[i].position, b = m.vertices[i + 1].position, c = m.vertices[i + 2].position;
    // Half the cross product of two edges is the triangle's area. The absolute value makes the
    // winding irrelevant, so a clockwise triangle doesn't cancel a counterclockwise one.
    double area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    ax += area * (a.x + b.x + c.x) / 3;
    ay += area * (a.y + b.y + c.y) / 3;
    total += area;
  }
  return total > 0 ? Vector2{static_cast<float>(ax / total), static_cast<float>(ay / total)} : Vector2{};
}

// Reads 32-bit pixels. The pitch is in bytes, hence the division by 4, and the mask drops the top
// byte so that colours compare without alpha. The caller must keep x and y inside the surface.
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff;
}

// Repaints every vertex, as a gradient would.
class Paint : public MeshEffect {
 public:
  // Takes the triangles out, recolours them and puts them back. Clear comes before the add so that
  // the painted triangles take the place of the old ones.
  void ModifyMesh(VertexHelper& vh) override {
    ++calls;
    std::vector<UIVertex> v;
    vh.GetUIVertexStream(v);
    for (auto& x : v) x.color({1, 0, 0, 1});
    vh.Clear();
    vh.AddUIVertexTriangleStream(v);
  }
  // Lets a test tell a build that ran the effect from one that passed it over.
  int calls = 0;
};
}  // namespace

class GraphicTest : public RenderTest {
 protected:
  // The given fields are spliced as raw JSON right after "type": "Filled" and its comma, so they
  // must be at least one member with no trailing comma. The frame is run before the image is
  // looked up.
  Image& FilledImage(const std::string& fields) {
    Load(R"({"objects": [)" + CanvasJson(R"({"name": "Fill", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
        {"type": "Image", "fields": {"type": "Filled", )" + fields + "}}]}") + "]}");
    Step();
    return C<Image>("Canvas/Fill");
  }
};

// A quarter of the 200 by 200 square is 10000 units, and the pixel counts below expect the same
// number, so one unit is one pixel here.
TEST_F(GraphicTest, RadialFillOfAQuarterDrawsTheQuarterItStartsFrom) {
  Image& img = FilledImage(R"("fillMethod": "Radial360", "fillOrigin": 0, "fillAmount": 0.25)");
  Mesh m;
  img.BuildMesh(m);
  EXPECT_NEAR(m.Area(), 0.25 * 200 * 200, 1.0);
  // From the bottom, clockwise: the lower left quarter.
  for (const UIVertex& v : m.vertices) {
    // The mesh is measured from the middle of the square, so the lower left quarter has no
    // positive x or y. The 0.01 allows for rounding.
    EXPECT_LE(v.position.x, 0.01f);
    EXPECT_LE(v.position.y, 0.01f);
  }
  // Drawn: a quarter of the square's pixels, all in that quarter.
  SDL_Surface* s = render().RenderToSurface();
  ASSERT_NE(s, nullptr);
  // The loops cover the square's pixels, 540 to 739 across and 260 to 459 down. A row above 360
  // has a smaller y, so y < 360 picks the top half.
  int counts[2][2] = {{0, 0}, {0, 0}};  // [left/right][bottom/top]
  for (int y = 260; y < 460; ++y)
    for (int x = 540; x < 740; ++x)
      if (PixelAt(s, x, y) == 0xffffff) ++counts[x >= 640][y < 360];
  SDL_FreeSurface(s);
  int total = counts[0][0] + counts[0][1] + counts[1][0] + counts[1][1];
  EXPECT_NEAR(total, 10000, 300);
  EXPECT_NEAR(counts[0][0], 10000, 300);
  // There is no tolerance here, unlike the counts above: the edge may lose a few pixels, but none
  // may spill into another quarter.
  EXPECT_EQ(counts[1][0] + counts[0][1] + counts[1][1], 0);
}

// For example, a horizontal fill of 0.25 from the left spans x from -100 to -50, so its middle is
// at (-75, 0) and the signs are -1 and 0. The counterclockwise eighth from the bottom is a
// triangle of 5000 units with its middle near (33, -67), which gives 1 and -1.
TEST_F(GraphicTest, FillMethodsCoverTheExpectedPart) {
  struct Case {
    const char* fields;
    double share;
    float cx, cy;  // sign of the middle of what is drawn (0: on the axis)
  } cases[] = {
      {R"("fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0.25)", 0.25, -1, 0},
      {R"("fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.25)", 0.25, 1, 0},
      {R"("fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 0.5)", 0.5, 0, 1},
      {R"("fillMethod": "Radial90", "fillOrigin": 0, "fillAmount": 0.5)", 0.5, -1, 1},
      {R"("fillMethod": "Radial180", "fillOrigin": 0, "fillAmount": 0.5)", 0.5, -1, 0},
      {R"("fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.5)", 0.5, 1, 0},
      {R"("fillMethod": "Radial360", "fillOrigin": 0, "fillAmount": 0.125, "fillClockwise": false)", 0.125, 1, -1},
      {R"("fillMethod": "Radial360", "fillAmount": 0)", 0, 0, 0},
      {R"("fillMethod": "Radial360", "fillAmount": 1)", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // A newly started engine per case means that "Canvas/Fill" names this case's image. The window
    // size is set again before the scene is loaded.
    StartEngine();
    render().SetWindowSize(1280, 720);
    Image& img = FilledImage(c.fields);
    Mesh m;
    img.BuildMesh(m);
    EXPECT_NEAR(m.Area() / (200.0 * 200.0), c.share, 1e-3);
    // An empty fill has no middle to compare.
    if (c.share == 0) continue;
    Vector2 mid = Centroid(m);
    // A middle less than one unit from an axis counts as lying on it, so rounding can't flip the
    // sign.
    auto sign = [](float v) { return std::fabs(v) < 1 ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
    EXPECT_EQ(sign(mid.x), c.cx);
    EXPECT_EQ(sign(mid.y), c.cy);
  }
}

TEST_F(GraphicTest, MeshEffectsEditTheTrianglesEachBuild) {
  Image& img = FilledImage(R"("fillMethod": "Horizontal", "fillAmount": 0.5)");
  auto* paint = img.gameObject().AddComponent<Paint>();
  Mesh m;
  img.BuildMesh(m);
  EXPECT_EQ(paint->calls, 1);
  ASSERT_FALSE(m.vertices.empty());
  for (auto& v : m.vertices) EXPECT_EQ(v.color(), (Color{1, 0, 0, 1}));
  ASSERT_EQ(m.ranges.size(), 1u);
  // The effect rebuilt the vertex list, so the range has to agree with the new count or the draw
  // would cover the wrong vertices.
  EXPECT_EQ(m.ranges[0].count, m.vertices.size());
  // The second build must leave the count at 1, as a disabled effect is passed over.
  paint->enabled(false);
  img.BuildMesh(m);
  EXPECT_EQ(paint->calls, 1);
}

TEST_F(GraphicTest, TextWrapsAndReadsRichTextTags) {
  auto& fonts = render().fonts();
  TextSettings s;
  s.font = "DejaVuSans";
  s.size = 20;
  float oneTwo = fonts.Measure("DejaVuSans", 20, 0, "one two");
  // The box holds "one two" with 2 units to spare against rounding, so only "three" goes to the
  // second line.
  auto l = LayoutText(fonts, &render().sprites(), s, "one two three", oneTwo + 2, 0);
  EXPECT_EQ(l.lines, 2);
  // At 1000 wide nothing wraps, so the runs split only where the style changes. The unknown tag
  // joins the space before it in one run.
  l = LayoutText(fonts, nullptr, s, "<color=#ff0000>red</color> plain <b>bold</b> <foo>", 1000, 0);
  ASSERT_EQ(l.runs.size(), 4u);
  EXPECT_EQ(l.runs[0].text, "red");
  EXPECT_TRUE(l.runs[0].colored);
  EXPECT_EQ(l.runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(l.runs[1].text, " plain ");
  EXPECT_EQ(l.runs[2].text, "bold");
  EXPECT_EQ(l.runs[2].style & kFontBold, kFontBold);
  EXPECT_EQ(l.runs[3].text, " <foo>");  // an unknown tag stays as text
  EXPECT_EQ(l.runs[3].style & kFontBold, 0);
  // Stripping removes a sprite tag whole, with nothing left in its place: "Big", the space and "x"
  // remain.
  EXPECT_EQ(StripRichText("<size=40>Big</size> <sprite name=\"Coin\">x"), "Big x");
  l = LayoutText(fonts, nullptr, s, "Coins <sprite=Coin> 5", 1000, 0);
  ASSERT_EQ(l.runs.size(), 3u);
  EXPECT_EQ(l.runs[1].sprite, "Coin");
  // The text after the sprite starts where the sprite's width ends, give or take half a unit.
  EXPECT_GT(l.runs[2].x, l.runs[1].x + l.runs[1].width - 0.5f);
  // Hard breaks and alignment.
  s.alignment = TextAnchor::MiddleCenter;
  l = LayoutText(fonts, nullptr, s, "a\nbb", 200, 200);
  EXPECT_EQ(l.lines, 2);
  // A line is centred by its own width: "a" is placed without regard to the wider "bb" below it.
  EXPECT_NEAR(l.runs[0].x, (200 - fonts.Measure("DejaVuSans", 20, 0, "a")) / 2, 0.5f);
  EXPECT_NEAR(l.runs[0].y, (200 - l.height) / 2, 2.0f);
  // A word longer than the line breaks inside.
  s.alignment = TextAnchor::UpperLeft;
  // The box fits about five of the sixteen letters. The count is only a lower bound because
  // letters differ in width.
  l = LayoutText(fonts, nullptr, s, "abcdefghijklmnop", fonts.Measure("DejaVuSans", 20, 0, "abcde"), 0);
  EXPECT_GE(l.lines, 3);
}

TEST_F(GraphicTest, CyrillicAndDevanagariHaveGlyphsAndUnknownFontsFallBack) {
  auto& fonts = render().fonts();
  for (char32_t c : {U'П', U'ж', U'Ё', U'я'}) EXPECT_TRUE(fonts.HasGlyph("DejaVuSans", c)) << static_cast<int>(c);
  EXPECT_TRUE(fonts.HasGlyph("NotoSansDevanagari", U'\u0928'));
  EXPECT_GT(fonts.Measure("DejaVuSans", 30, 0, "Привет"), 60);
  SDL_Surface* s = fonts.Render("DejaVuSans", 30, 0, "Привет");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(s->w, 60);
  SDL_FreeSurface(s);
  // Asked twice on purpose: both calls fall back to the same font, but the message must be logged
  // only once.
  EXPECT_EQ(fonts.Resolve("NoSuchFont"), fonts.Resolve("DejaVuSans"));
  EXPECT_EQ(fonts.Resolve("NoSuchFont"), fonts.Resolve("DejaVuSans"));
  EXPECT_EQ(log().Count("Unknown font 'NoSuchFont'"), 1u);
}

TEST_F(GraphicTest, TextComponentKnowsItsPreferredSize) {
  Load(R"({"objects": [)" + CanvasJson(R"({"name": "Label", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}},
      {"type": "Text", "fields": {"text": "Hello kitchen", "fontSize": 20, "font": "DejaVuSans"}}]})") + "]}");
  Step();
  auto& t = C<Text>("Canvas/Label");
  EXPECT_NEAR(t.preferredWidth(), render().fonts().Measure("DejaVuSans", 20, 0, "Hello kitchen"), 0.5f);
  // The box is 100 wide and the text needs more, so it wraps. The preferred width above is that of
  // the unwrapped line.
  EXPECT_EQ(t.layout().lines, 2);
  EXPECT_GT(t.preferredHeight(), 40);
  t.horizontalOverflow_ = Text::HorizontalOverflow::Overflow;
  EXPECT_EQ(t.layout().lines, 1);
  Mesh m;
  // The build gets a scale of 2, so text of size 20 is asked for at 40.
  t.BuildMesh(m, 2);
  ASSERT_EQ(m.ranges.size(), 1u);
  EXPECT_EQ(m.ranges[0].tex.kind, TexRef::TextRun);
  EXPECT_EQ(m.ranges[0].tex.size, 40);  // drawn at the screen's pixel size
}

TEST_F(GraphicTest, PreferredSizesFollowEveryChangeOfTheText) {
  // The sizes are kept between asks: each field a layout reads must renew them.
  Load(R"({"objects": [)" + CanvasJson(R"(
    {"name": "Label", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
      {"type": "Text", "fields": {"text": "Soup", "fontSize": 20, "font": "DejaVuSans"}}]})") + "]}");
  Step();
  auto& t = C<Text>("Canvas/Label");
  const float shortWidth = t.preferredWidth(), oneLine = t.preferredHeight();
  EXPECT_FLOAT_EQ(t.preferredWidth(), shortWidth);
  t.text("Soup of the day with bread and butter and a salad");
  // The preferred width ignores the 400 wide box, while the preferred height follows the wrapping
  // in it.
  EXPECT_GT(t.preferredWidth(), 400);
  EXPECT_GT(t.preferredHeight(), oneLine * 1.5f);  // wraps in the box
  const float wrapped = t.preferredHeight();
  t.rectTransform().sizeDelta({2000, 40});
  Step();
  EXPECT_LT(t.preferredHeight(), wrapped);  // a wider box, fewer lines
  const float at20 = t.preferredWidth();
  // No setter runs here, so the kept size can only be renewed by noticing the new value when
  // asked. Doubling the font size should about double the width, and 1.5 leaves room for rounding.
  t.fontSize_ = 40;  // a field written directly
  EXPECT_GT(t.preferredWidth(), at20 * 1.5f);
  t.fontStyle_ = Text::FontStyleKind::Bold;
  EXPECT_NE(t.preferredWidth(), 0);
  t.text_.clear();
  EXPECT_FLOAT_EQ(t.preferredWidth(), 0);
}

TEST_F(GraphicTest, SpritesComeFromPicturesSheetsOrPlaceholders) {
  engine().content().AddRoot(FixtureContent());
  auto& sprites = render().sprites();
  const SpriteInfo& tomato = sprites.Get("Tomato");
  EXPECT_TRUE(tomato.found);
  EXPECT_EQ(tomato.width, 64);
  EXPECT_FLOAT_EQ(tomato.pixelsPerUnit, 32);
  EXPECT_EQ(tomato.pivot, (Vector2{0.5f, 0.25f}));
  const SpriteInfo& star = sprites.Get("Star");
  EXPECT_TRUE(star.found);
  EXPECT_EQ(star.width, 80);
  const SpriteInfo& gem = sprites.Get("Gem");
  EXPECT_TRUE(gem.found);
  // Gem is a frame cut from a sheet, so it starts at x 64 and not at the picture's edge.
  EXPECT_EQ(gem.x, 64);
  EXPECT_EQ(gem.width, 64);
  EXPECT_FLOAT_EQ(gem.pixelsPerUnit, 64);
  EXPECT_EQ(gem.pivot, (Vector2{0.5f, 0}));
  const SpriteInfo& none = sprites.Get("NotDrawnYet");
  EXPECT_FALSE(none.found);
  // A sprite that isn't found still has a size of one unit, so it can be laid out and drawn.
  EXPECT_EQ(none.worldSize(), (Vector2{1, 1}));
  EXPECT_FALSE(sprites.Get("../secrets").found);
  EXPECT_NO_THROW(sprites.Validate());
  EXPECT_EQ(SpriteLibrary::ShortLabel("UI/Customer_Happy"), "Customer Happy");
  // The 34 letters are cut to the first 21, followed by an ellipsis.
  EXPECT_EQ(SpriteLibrary::ShortLabel("AVeryLongSpriteNameThatGoesOnAndOn"), "AVeryLongSpriteNameTh\u2026");
  SDL_Surface* p = sprites.MakePlaceholder("NotDrawnYet", 128, 64);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->w, 128);
  uint32_t corner = static_cast<uint32_t*>(p->pixels)[0];
  // Row 32 is half way down the 64 rows, so column 10 lies clear of the rounded corners.
  uint32_t middle = static_cast<uint32_t*>(p->pixels)[32 * (p->pitch / 4) + 10];
  EXPECT_EQ(corner >> 24, 0u);  // rounded: the corner is clear
  EXPECT_EQ(middle >> 24, 255u);
  SDL_FreeSurface(p);
}

TEST_F(GraphicTest, BadSpriteSheetIsAClearErrorNamingTheFile) {
  auto root = dataDir() / "content";
  std::filesystem::create_directories(root / "sprites");
  // The stream is a temporary that closes at the end of the statement, so the sheet is fully
  // written before it is read.
  std::ofstream(root / "sprites" / "Broken.sheet.json") << R"({"image": "Missing.png", "frames": {}})";
  engine().content().AddRoot(root);
  try {
    render().sprites().Validate();
    // Reached only when Validate doesn't throw. An exception of another type isn't caught here and
    // fails the test too.
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.sheet.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Missing.png"), std::string::npos) << e.what();
  }
  // At run time the sheet is skipped with a logged error and the frame loop goes on.
  render().sprites().Clear();
  // Asking for an unrelated name is enough to have the broken sheet read and logged.
  EXPECT_FALSE(render().sprites().Get("Anything").found);
  EXPECT_TRUE(log().Contains("Broken.sheet.json"));
}

TEST_F(GraphicTest, SpritesDrawInSortingLayerOrder) {
  engine().content().AddRoot(FixtureContent());
  Load(R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "Blue", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "BlueSquare", "sortingLayerName": "Kitchen", "size": [2, 2]}}]},
    {"name": "Red", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "RedSquare", "sortingLayerName": "Background", "sortingOrder": 99, "size": [4, 4]}}]}]})");
  Step();
  SDL_Surface* s = render().RenderToSurface();
  ASSERT_NE(s, nullptr);
  // The layer is compared before the order, so Blue in Kitchen covers Red in spite of Red's 99.
  EXPECT_EQ(PixelAt(s, 640, 360), 0x0000ffu);       // blue on top in the middle
  // 100 pixels is past Blue's half width of 1 unit but within Red's of 2, which holds at 50 to 100
  // pixels per unit.
  EXPECT_EQ(PixelAt(s, 640 + 100, 360), 0xff0000u);  // red around it
  Get<SpriteRenderer>("Blue")->sortingLayerName("Background");
  SDL_FreeSurface(s);
  s = render().RenderToSurface();
  EXPECT_EQ(PixelAt(s, 640, 360), 0xff0000u);  // same layer: the higher order wins
  SDL_FreeSurface(s);
  Get<SpriteRenderer>("Red")->flipX(true);
  // Red is centred on its origin, so mirroring it leaves the bounds as they were.
  EXPECT_EQ(Get<SpriteRenderer>("Red")->bounds(), (Rect{-2, -2, 4, 4}));
}

TEST_F(GraphicTest, ParticlesBurstAgeAndLeaveTheGameRandomAlone) {
  Load(R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
      "burst": 12, "rate": 0, "startLifetime": 0.5, "duration": 1}}]}]})");
  Step();
  auto& p = C<ParticleSystem>("Sparks");
  EXPECT_EQ(p.particleCount(), 0);
  // Counts the draws from the game's random source so far. Particles must take none, or effects
  // would shift the game's own sequence.
  int draws = random().intDraws + random().floatDraws;
  p.Play();
  EXPECT_EQ(p.particleCount(), 12);
  EXPECT_TRUE(p.isPlaying());
  // 0.8 seconds outlasts the 0.5 second lifetime but not the duration of 1. The next 0.5 seconds
  // bring the total to 1.3, after which the system has stopped.
  StepSeconds(0.8);
  EXPECT_EQ(p.particleCount(), 0);
  StepSeconds(0.5);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(random().intDraws + random().floatDraws, draws);
}

TEST_F(GraphicTest, MaterialsByNameAndTheGreyLook) {
  // Asking twice gives the same shared material, so a value set on a named material shows wherever
  // that name is used.
  EXPECT_EQ(Material::Named("Grayscale"), Material::Named("Grayscale"));
  EXPECT_TRUE(Material::Named("Grayscale")->grayscale());
  EXPECT_EQ(Shader::Find("Nope"), nullptr);
  auto blur = Material::Create(Shader::Find("Blur"));
  blur->SetFloat("_Distortion", 1.25f);
  blur->SetColor("_Color", {1, 1, 1, 0.5f});
  EXPECT_FLOAT_EQ(blur->GetFloat("_Distortion"), 1.25f);
  EXPECT_EQ(blur->GetColor("_Color").a, 0.5f);
  Load(R"({"objects": [)" + CanvasJson(R"({"name": "Locked", "components": [
      {"type": "Image", "fields": {"sprite": "Lock", "material": "Grayscale"}}]},
     {"name": "Plain", "components": [{"type": "Image", "fields": {"material": {"shader": "Blur", "floats": {"_Distortion": 2}}}}]})") + "]}");
  Step();
  Mesh m;
  C<Image>("Canvas/Locked").BuildMesh(m);
  // The material's grey look reaches the draw as a flag on the range's texture reference.
  EXPECT_TRUE(m.ranges[0].tex.gray);
  EXPECT_FLOAT_EQ(C<Image>("Canvas/Plain").material()->GetFloat("_Distortion"), 2);
  // Setting null goes back to the default material, so the getter doesn't return null afterwards.
  C<Image>("Canvas/Locked").material(nullptr);
  EXPECT_EQ(C<Image>("Canvas/Locked").material(), Graphic::defaultMaterial());
}

TEST_F(GraphicTest, AnAnimatorStateSetsTheSpriteByName) {
  Load(R"({"objects": [{"name": "Chef", "components": [{"type": "SpriteRenderer"}]},)" +
       CanvasJson(R"({"name": "Icon", "components": [{"type": "Image"}]})") + "]}");
  Step();
  // The sprite renderer and the interface image answer the same message, so the sender needn't
  // know which of them the object has.
  Find("Chef")->SendMessage("SetSprite", std::string("ChefHappy"));
  Find("Canvas/Icon")->SendMessage("SetSprite", std::string("Coin"));
  EXPECT_EQ(C<SpriteRenderer>("Chef").sprite().name, "ChefHappy");
  EXPECT_EQ(C<Image>("Canvas/Icon").sprite().name, "Coin");
}

/*
 * Checks small visual components one by one: gradients, a blurred image, spinning, a flying star,
 * a contact sound and the wallet labels. The plain gradient tests pass handmade vertices straight
 * to ModifyVertices; the others load a scene from JSON, step frames or build a mesh, and read the
 * result back. Objects are wired by path strings, so names in the JSON must match the paths given
 * to Find and Get. The star and wallet tests also depend on the sound and game data singletons and
 * on the current state in Constant.
 */
#include <gtest/gtest.h>

#include "SplashFixture.hpp"
#include "core/ColliderInfo.hpp"
#include "core/Constant.hpp"
#include "core/CustomGradient.hpp"
#include "core/DownloadSpriteInfo.hpp"
#include "core/GrabPass.hpp"
#include "core/Rotate.hpp"
#include "core/ShopHud.hpp"
#include "core/StarAnimation.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

class VisualsTest : public SplashFixture {};

// Puts all vertices at x = 0 and sets nothing but the position, so they keep the default colour,
// whose red is 255.
std::vector<dw::UIVertex> Column(std::initializer_list<float> ys) {
  std::vector<dw::UIVertex> out;
  for (float y : ys) {
    dw::UIVertex v;
    v.position = {0, y};
    out.push_back(v);
  }
  return out;
}

// Plain ints, so that a failure message prints numbers; byte channels would be streamed as
// characters.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
Rgba Of(const dw::UIVertex& v) { return {v.r, v.g, v.b, v.a}; }
std::ostream& operator<<(std::ostream& o, const Rgba& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

TEST(CustomGradientTest, AVerticalGradientWithOffsetHalfPaintsTheLowerHalfInTheEndColour) {
  CustomGradient g;  // white at the top, black at the bottom
  g.Offset = 0.5f;
  auto v = Column({0, 25, 50, 75, 100});
  g.ModifyVertices(v);
  EXPECT_EQ(Of(v[0]), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Of(v[1]), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Of(v[2]), (Rgba{0, 0, 0, 255}));
  // At 75 of 100 the vertex is 0.75 up; less the offset of 0.5 that leaves 0.25, and 255 * 0.25 =
  // 63.75 is cut to 63. Vertices at or below 50 come out at 0 or less and stay at the end colour.
  EXPECT_EQ(Of(v[3]), (Rgba{63, 63, 63, 255}));
  // The top edge is halfway between the colours, truncated.
  EXPECT_EQ(Of(v[4]), (Rgba{127, 127, 127, 255}));
}

TEST(CustomGradientTest, AHorizontalGradientRunsFromTheStartColourOnTheLeft) {
  CustomGradient g;
  g.GradientType = CustomGradient::Type::Horizontal;
  g.StartColor = {200, 0, 100, 0};
  g.EndColor = {0, 100, 100, 255};
  std::vector<dw::UIVertex> v(3);
  // The x values place the vertices at the left edge, the middle and the right edge. The y values
  // differ in no useful order, to show that they play no part in a horizontal gradient.
  v[0].position = {-10, 5};
  v[1].position = {0, -5};
  v[2].position = {10, 0};
  g.ModifyVertices(v);
  EXPECT_EQ(Of(v[0]), (Rgba{200, 0, 100, 0}));
  EXPECT_EQ(Of(v[1]), (Rgba{100, 50, 100, 127}));  // alpha blends too
  EXPECT_EQ(Of(v[2]), (Rgba{0, 100, 100, 255}));
}

TEST(CustomGradientTest, NothingChangesWithoutVerticesOrForAnUnknownType) {
  CustomGradient g;
  std::vector<dw::UIVertex> none;
  g.ModifyVertices(none);
  EXPECT_TRUE(none.empty());
  g.GradientType = static_cast<CustomGradient::Type>(7);
  auto v = Column({0, 10});
  // A value that neither gradient colour would give, so any repainting shows. The second vertex
  // keeps its default of 255 for the same check.
  v[0].r = 9;
  g.ModifyVertices(v);
  EXPECT_EQ(v[0].r, 9);
  EXPECT_EQ(v[1].r, 255);
}

TEST(CustomGradientTest, AFlatElementTakesTheStartOfTheGradient) {
  CustomGradient g;
  // Equal y values leave no height to divide by. All vertices then get the colour of the lower
  // edge, which is black by default.
  auto v = Column({4, 4, 4});
  g.ModifyVertices(v);
  for (const auto& vertex : v) EXPECT_EQ(Of(vertex), (Rgba{0, 0, 0, 255}));
}

TEST(CustomGradientTest, AlphaSettersTruncateToAByte) {
  CustomGradient g;
  g.SetStartColorAlpha(0.5f);
  // 0.5 * 255 = 127.5 is cut to 127, not rounded to 128.
  EXPECT_EQ(g.StartColor.a, 127);
  g.SetEndColorAlpha(0.0f);
  EXPECT_EQ(g.EndColor.a, 0);
  g.SetEndColorAlpha(1.0f);
  EXPECT_EQ(g.EndColor.a, 255);
  g.SetStartColorAlpha(3.0f);
  // Values above 1 are held at 255. Without that limit 3 * 255 = 765 would wrap to 253 in a byte.
  // The red channel is read as well, to show that the setter touches alpha alone.
  EXPECT_EQ(g.StartColor.a, 255);
  EXPECT_EQ(g.StartColor.r, 255);
}

TEST_F(VisualsTest, TheGradientRecoloursTheElementWhenItsMeshIsBuilt) {
  LoadObjects(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}},
        {"type": "Image"},
        {"type": "CustomGradient", "fields": {"GradientType": "Horizontal", "StartColor": [255, 0, 0],
                                              "EndColor": "#0000ffff"}}]}]}])");
  auto* image = Get<dw::Image>("Canvas/Panel");
  dw::Mesh mesh;
  image->BuildMesh(mesh);
  ASSERT_FALSE(mesh.vertices.empty());
  for (const auto& v : mesh.vertices) {
    // The vertices are expected on the left or right edge, where the gradient has its pure
    // colours, so the sign of x is enough to tell which one applies.
    Rgba expected = v.position.x < 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
    EXPECT_EQ(Of(v), expected);
  }
  // Switched off, it leaves the element's own colour.
  Get<CustomGradient>("Canvas/Panel")->enabled(false);
  // Built into the same mesh, so the gradient's colours from the first build must be gone and the
  // white of the image must be back.
  image->BuildMesh(mesh);
  for (const auto& v : mesh.vertices) EXPECT_EQ(Of(v), (Rgba{255, 255, 255, 255}));
}

TEST_F(VisualsTest, GradientColoursAreCheckedWhenLoaded) {
  // 300 does not fit a colour channel. Loading must refuse it instead of cutting it down to a
  // byte, which would give 44.
  EXPECT_THROW(LoadObjects(R"([{"name": "Bad", "components": [{"type": "Image"},
      {"type": "CustomGradient", "fields": {"StartColor": [300, 0, 0]}}]}])"),
               dw::ContentError);
}

TEST_F(VisualsTest, GrabPassGivesItsImageABlurMaterialAndKeepsItsParameters) {
  LoadObjects(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [{"type": "Image"},
        {"type": "GrabPass", "fields": {"Distortion": 2.5, "color": [1, 0.5, 0.5, 1]}}]}]}])");
  auto* image = Get<dw::Image>("Canvas/Back");
  auto* grab = Get<GrabPass>("Canvas/Back");
  ASSERT_TRUE(grab->material());
  EXPECT_EQ(image->material(), grab->material());
  EXPECT_EQ(image->material()->shaderName(), "Blur");
  EXPECT_NE(image->material(), dw::Material::Named("Blur"));  // its own, not the shared one
  // The parameters are checked after a frame, as that is when the component writes its fields into
  // the material.
  Step();
  EXPECT_FLOAT_EQ(grab->material()->GetFloat("_Distortion"), 2.5f);
  EXPECT_EQ(grab->material()->GetColor("_Color"), dw::Color(1, 0.5f, 0.5f, 1));
  // Changed after the first frame to show that the values are passed on again later, not just once
  // at the start.
  grab->Distortion = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(grab->material()->GetFloat("_Distortion"), 0.5f);
}

TEST_F(VisualsTest, RotateSpinsAboutYAtAHundredDegreesASecondWithoutWrapping) {
  LoadObjects(R"([{"name": "Coin", "rotation": [0, 30, 0], "components": [{"type": "Rotate"}]}])");
  StepFrames(1, 0.1);  // the first frame takes the angles, then spins
  auto* rotate = Get<Rotate>("Coin");
  // 30 degrees plus 100 * 0.1 = 10 for one frame. The 40 frames below add 400, which makes 440 and
  // not 80. Their tolerance is wider because small float errors add up.
  EXPECT_NEAR(rotate->angle.y, 40, 1e-3);
  StepFrames(40, 0.1);
  EXPECT_NEAR(rotate->angle.y, 440, 1e-2);
  EXPECT_NEAR(Find("Coin")->transform().eulerAngles().y, 440, 1e-2);
}

TEST_F(VisualsTest, AStarFliesToItsPlacePopsAndChimesThenGoesBackWhenHidden) {
  PlaceSoundManager(AllSounds());
  LoadObjects(R"([{"name": "Slot", "position": [4, 2, 0]},
      {"name": "Star", "active": false, "position": [-3, -1, 0], "components": [
        {"type": "StarAnimation", "fields": {"StartPosition": [-3, -1, 0], "TargetPosition": "Slot"}}]}])");
  dw::GameObject* star = Find("Star");
  SoundManager* sounds = Singleton<SoundManager>::Instance();
  star->SetActive(true);
  // The waits follow the phases: the star has arrived after 0.25 s, the sound is playing at 0.3 s
  // and the punch is over at 0.9 s.
  StepSeconds(0.25);
  EXPECT_NEAR(star->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(star->transform().position().y, 2, 1e-4);
  StepSeconds(0.05);
  EXPECT_TRUE(sounds->IsPlaying(SoundId::VICTORY_STAR_SOUND));
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(star->transform().localScale().x, 1);  // the punch ends where it began

  star->SetActive(false);
  // The star is inactive while this time passes, so its return cannot depend on its own frame
  // updates.
  StepSeconds(0.3);
  EXPECT_NEAR(star->transform().position().x, -3, 1e-4);
  EXPECT_NEAR(star->transform().position().y, -1, 1e-4);
}

TEST_F(VisualsTest, TheArrowTouchingAPegPlaysItsSound) {
  LoadObjects(R"([
      {"name": "Peg", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
        {"type": "AudioSource", "fields": {"clip": "Tick"}},
        {"type": "ColliderInfo", "fields": {"src": "Peg"}}]},
      {"name": "Arrow", "position": [5, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}}]},
      {"name": "Pin", "position": [-5, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}}]}])");
  auto* tick = Get<dw::AudioSource>("Peg");
  Step();
  // Moved to 0.2 from the peg, so the two boxes, one unit wide, overlap. Pin has the same
  // components as Arrow, so its silence shows that the name of the touching object decides.
  Find("Pin")->transform().position({0.2f, 0, 0});
  Step();
  EXPECT_FALSE(tick->isPlaying());
  Find("Arrow")->transform().position({-0.2f, 0, 0});
  Step();
  EXPECT_TRUE(tick->isPlaying());
  EXPECT_EQ(tick->player()->playCount(), 1);
  // The arrow has not moved and still overlaps the peg, so a second play here would mean that the
  // sound follows the contact and not its beginning.
  Step();
  EXPECT_EQ(tick->player()->playCount(), 1);  // only when the contact begins
}

TEST_F(VisualsTest, TheRoomWalletShowsTheBalancesOnlyInTheRoom) {
  LoadObjects(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Hud", "components": [{"type": "RectTransform"},
        {"type": "ShopHud", "fields": {"CoinText": "Canvas/Hud/Coins", "GemText": "Canvas/Hud/Gems", "TicketText": "Canvas/Hud/Tickets"}}],
       "children": [
        {"name": "Coins", "components": [{"type": "Text"}]},
        {"name": "Gems", "components": [{"type": "Text"}]},
        {"name": "Tickets", "components": [{"type": "Text"}]}]}]}])");
  GameData* data = Singleton<GameData>::Instance();
  auto shown = [this](const std::string& label) { return Get<dw::Text>("Canvas/Hud/" + label)->text(); };
  // The labels show balances without decimals, so the expected value loses its fraction in the
  // same way.
  auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
  Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
  Step();
  EXPECT_EQ(shown("Coins"), whole(data->COIN()));
  EXPECT_EQ(shown("Gems"), whole(data->GEM()));
  EXPECT_EQ(shown("Tickets"), whole(data->TICKET()));
  // Expected texts are read from the game data after the change, so the test holds for whatever
  // balance the data starts with.
  data->AddCoins(125);
  data->AddGems(3);
  Step();
  EXPECT_EQ(shown("Coins"), whole(data->COIN()));
  EXPECT_EQ(shown("Gems"), whole(data->GEM()));
  EXPECT_TRUE(Find("Canvas/Hud")->activeSelf());

  Constant::CurrentState(Constant::MAP_SCREEN);
  data->AddCoins(10);
  Step();
  EXPECT_EQ(shown("Coins"), whole(data->COIN()));  // that frame still draws
  EXPECT_FALSE(Find("Canvas/Hud")->activeSelf());
  Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
  // An inactive object gets no update, so the change of state alone cannot bring the wallet back.
  Step();
  EXPECT_FALSE(Find("Canvas/Hud")->activeSelf());  // off until something enables it
}

TEST_F(VisualsTest, DownloadSpriteInfoCarriesItsNames) {
  LoadObjects(R"([{"name": "Dish", "components": [
      {"type": "DownloadSpriteInfo", "fields": {"ImageName": "C6_Burger", "AnimatorName": "C6_BurgerAnim"}}]}])");
  auto* info = Get<DownloadSpriteInfo>("Dish");
  EXPECT_EQ(info->ImageName, "C6_Burger");
  EXPECT_EQ(info->AnimatorName, "C6_BurgerAnim");
}

}  // namespace

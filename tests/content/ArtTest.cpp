// Every drawn picture the game ships reads and draws something, and the
// drawn sets the screens rely on are all there.
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/BuildPaths.hpp"
#include "engine/Json.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/EngineFixture.hpp"

using namespace dw;

namespace {
// Pixels that are not fully clear.
int InkedPixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) n += (row[x] >> 24) != 0;
  }
  return n;
}

const std::filesystem::path& Sources() { return BuiltContentDir(); }
}  // namespace

class ArtTest : public dwtest::EngineFixture {
 protected:
  SpriteLibrary& sprites() { return engine().Module<RenderModule>().sprites(); }
};

TEST_F(ArtTest, EveryShippedVectorPictureDrawsSomething) {
  int count = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Sources())) {
    if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
    SCOPED_TRACE(e.path().string());
    ++count;
    SDL_Surface* s = sprites().Picture(e.path().string());
    ASSERT_NE(s, nullptr) << log().Dump();
    EXPECT_GT(InkedPixels(s), std::max(20, s->w * s->h / 500)) << "nearly blank";
    // Larger, as a tablet's screen draws it, it still draws.
    SDL_Surface* big = sprites().Picture(e.path().string(), 2);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->w, s->w * 2);
  }
  EXPECT_GT(count, 200);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

namespace {
// Every sprite a content object tree names: its renderers' and images'
// sprites and the pictures its animators' states hand over.
void NamedSprites(const Json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    if (auto c = node.find("Controller"); c != node.end() && c->is_string()) {
      const auto file = Sources() / "anim" / (c->get<std::string>() + ".json");
      if (std::filesystem::exists(file)) {
        const auto anim = Json::parse(std::ifstream(file));
        for (const auto& [name, state] : anim["states"].items())
          if (state.contains("sprite") && !state["sprite"].get<std::string>().empty())
            out.insert(state["sprite"].get<std::string>());
      }
    }
    if (auto s = node.find("sprite"); s != node.end() && s->is_string() && !s->get<std::string>().empty())
      out.insert(s->get<std::string>());
    for (const auto& [k, v] : node.items()) NamedSprites(v, out);
  } else if (node.is_array()) {
    for (const auto& v : node) NamedSprites(v, out);
  }
}
}  // namespace

// The parts drawn so far name no sprite without a picture: the first
// restaurant's kitchen, the chef and the timers.
TEST_F(ArtTest, TheDrawnPartsNameOnlyDrawnSprites) {
  const char* drawn[] = {"Chef", "ChipFryerScript", "PotatoChipFryerIngrdientScript",
                         "PotatoChipFryerToppingIngredientScript", "CoconutMachine", "WaffleMachineScript",
                         "WaffleIngrdientScript", "WaffleToppingIngredientScript", "Dustbin", "StorageHandler",
                         "StoveTimer", "PotTimer", "BowlRing"};
  for (const char* name : drawn) {
    SCOPED_TRACE(name);
    std::set<std::string> sprites;
    NamedSprites(Json::parse(std::ifstream(Sources() / "templates" / (std::string(name) + ".json"))), sprites);
    EXPECT_FALSE(sprites.empty());
    for (const std::string& s : sprites) {
      if (s.rfind("Outfit/", 0) == 0) continue;  // the outfit's own pictures
      EXPECT_TRUE(this->sprites().Get(s).found) << s;
    }
  }
  // What the first restaurant's dishes and foods look like wherever they show.
  for (const char* s : {"COCONUT WATER", "POTATO CHIPS", "POTATO CHIPS RED SAUCE", "CHIPS + GREEN CHATINI", "WAFFLE",
                        "WAFFLE + HONEY", "WAFFLE HONEY BERRIES", "Coconut", "Potato", "Red Sauce", "Green Chatani",
                        "Waffle", "Honey", "Berries", "BURNT", "Chef happy", "Chef angry", "Chef walking", "Chef sad"})
    EXPECT_TRUE(sprites().Get(s).found) << s;
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// The picture sets the area archives carry: each SVG set is cut into its
// sprites as the game cuts it once the archive is unpacked.
TEST_F(ArtTest, TheAreaArchivesPictureSetsAreCut) {
  const auto list = Json::parse(std::ifstream(Sources() / "areas" / "archives.json"));
  int sets = 0;
  for (const auto& archive : list["archives"]) {
    const int area = archive["area"].get<int>();
    for (const auto& [name, set] : archive["atlases"].items()) {
      SCOPED_TRACE(name);
      if (!set.contains("picture")) continue;
      const auto file = Sources() / "areas" / std::to_string(area) / set["picture"].get<std::string>();
      std::ifstream in(file, std::ios::binary);
      ASSERT_TRUE(in) << file;
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::vector<SpriteLibrary::SheetFrame> frames;
      for (const auto& s : set["sprites"])
        if (s.contains("rect"))
          frames.push_back({s["name"].get<std::string>(), s["rect"].get<std::array<int, 4>>()});
      ASSERT_FALSE(frames.empty());
      std::string error;
      ASSERT_TRUE(sprites().AddSheet(name + "@" + std::to_string(area - 5), bytes, 4096, frames, &error)) << error;
      for (const auto& f : frames) {
        const SpriteInfo& info = sprites().Get(f.name);
        ASSERT_TRUE(info.found) << f.name;
        SDL_Surface* s = sprites().Picture(info.imagePath);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(InkedPixels(s), s->w * s->h / 4) << f.name;
      }
      ++sets;
    }
  }
  EXPECT_EQ(sets, 6);
}

namespace {
// The screens around the levels: the splash, the map and what it opens, the
// level's panels and popups, the result, the shops and the upgrade screen.
const char* const kScreenTemplates[] = {
    "AboutPanel", "AlertPanel", "AreaCard", "AreaCardStrip", "AvatarAlertPanel", "AvatarConfirmationPanel",
    "BgDecorations0", "BgDecorations1", "BgDecorations2", "BgDecorations3", "BgDecorations4", "BgDecorations5",
    "BgDecorations6", "BgDecorations7", "CardPanel", "CharcterShopPanel", "Congratulation", "CurrencyBar",
    "DailyBonus", "DailyTaskPanel", "DecorativeListPanel", "DecorativePanel", "DesktopAdPanel", "DownloadPanel",
    "ExtraRewardPanel", "FaceBookPanel", "FacebookContinuePanel", "FacebookLoginPanel", "ForceUpdatePanel",
    "GameLoadingOverlay", "GameRewardPanel", "GamesServicePanel", "GemsWatchVideoPanel", "GiftItem",
    "GlowsHelpPanel", "GrandPackPanel", "GrillmoorAdsPanel", "HintPanel", "InvitePanel", "LanguagePanel",
    "LcAdsPanel", "LevelButton", "LevelDecorations0", "LevelDecorations1", "LevelDecorations2",
    "LevelDecorations3", "LevelDecorations4", "LevelDecorations5", "LevelDecorations6", "LevelDecorations7",
    "LevelList", "LevelPanels", "LevelShop", "MapHub", "MapLoadingOverlay", "MegaPackPanel", "MinisPackPanel",
    "PurchasePopup", "QuitPopup", "QuitWinnerSetPanel", "ResultScreen", "SettingPanel", "ShopPanel",
    "SoCloseMenu", "SocialPanel", "SpinRewardPanel", "SpinWheelPanel", "StartPopup", "StarterPackPanel",
    "SuppliesPanel", "SupplyGiftPanel", "UpgradeFoodTile", "UpgradeMachineTile", "UpgradeScreen",
    "UpgradeSuperTile", "WatchVideoPanel", "WinnerSetPanel"};
}  // namespace

// Every sprite the map, its panels and popups and the screens around the
// levels name is a drawn picture (or a frame or effect listed as a shape
// without a name), and the picture draws something: no box printing its name.
TEST_F(ArtTest, TheScreensAroundTheLevelsNameOnlyDrawnSprites) {
  std::set<std::string> named, recipeBook;
  auto instantiate = [&](const std::string& name, std::set<std::string>& into) {
    SCOPED_TRACE(name);
    NamedSprites(Json::parse(std::ifstream(Sources() / "templates" / (name + ".json"))), into);
    if (GameObject* o = engine().Instantiate(name)) {
      // and what its parts set up for themselves once awake
      for (const Image* image : o->GetComponentsInChildren<Image>(true))
        if (image->sprite()) into.insert(image->sprite().name);
      for (const SpriteRenderer* r : o->GetComponentsInChildren<SpriteRenderer>(true))
        if (r->sprite()) into.insert(r->sprite().name);
      engine().DestroyImmediate(o);
    }
  };
  // The recipe book shows the kitchens' parts and dishes, which their own art covers.
  SpriteNamesHeard::Listener() = &recipeBook;
  instantiate("RecipeBook", recipeBook);
  SpriteNamesHeard::Listener() = &named;
  // The splash and the map first: their managers read the tables the upgrade screen builds its list from.
  for (const char* scene : {"00_splash.json", "01_map.json"}) {
    NamedSprites(Json::parse(std::ifstream(Sources() / "scenes" / scene)), named);
    engine().LoadSceneFileNow(Sources() / "scenes" / scene);
  }
  StepFrames(3);
  for (const Image* image : engine().FindObjectsOfType<Image>(true))
    if (image->sprite()) named.insert(image->sprite().name);
  for (const char* name : kScreenTemplates) instantiate(name, named);
  SpriteNamesHeard::Listener() = nullptr;
  for (const std::string& s : recipeBook) named.erase(s);
  // What the area archives bring (their own test cuts them).
  std::set<std::string> archived;
  const auto list = Json::parse(std::ifstream(Sources() / "areas" / "archives.json"));
  for (const auto& archive : list["archives"])
    for (const auto& [set, pictures] : archive["atlases"].items())
      for (const auto& picture : pictures["sprites"]) archived.insert(picture["name"].get<std::string>());
  EXPECT_GT(named.size(), 150u);
  for (const std::string& s : named) {
    if (s.rfind("Outfit/", 0) == 0) continue;  // the outfit's own pictures, drawn with the chef
    if (archived.count(s)) continue;
    SCOPED_TRACE(s);
    const SpriteInfo& info = sprites().Get(s);
    if (!info.found) {
      EXPECT_FALSE(sprites().Labelled(s)) << "drawn as a box with its name";
      continue;
    }
    SDL_Surface* picture = sprites().Picture(info.imagePath);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(InkedPixels(picture), std::max(20, picture->w * picture->h / 500)) << "nearly blank";
  }
}

// Every drawn picture the game ships reads and draws something, and the
// drawn sets the screens rely on are all there.
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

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
  EXPECT_EQ(sets, 12);
}

namespace {
bool IsTemplate(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         std::filesystem::exists(Sources() / "templates" / (name + ".json"));
}

// The sprites an area's own parts name: its scene read through every template
// it places (a "template" or a field naming one), the sprites of the
// templates and animator controllers whose names start with one of `own`.
void AreaSprites(const Json& node, const std::vector<std::string>& own, bool mine, std::set<std::string>& seen,
                 std::set<std::string>& out) {
  auto owned = [&](const std::string& name) {
    return std::any_of(own.begin(), own.end(), [&](const std::string& p) { return name.rfind(p, 0) == 0; });
  };
  auto follow = [&](const std::string& name) {
    if (!IsTemplate(name) || !seen.insert(name).second) return;
    AreaSprites(Json::parse(std::ifstream(Sources() / "templates" / (name + ".json"))), own, owned(name), seen, out);
  };
  if (node.is_string()) {
    follow(node.get<std::string>());
  } else if (node.is_array()) {
    for (const auto& v : node) AreaSprites(v, own, mine, seen, out);
  } else if (node.is_object()) {
    if (auto c = node.find("Controller"); c != node.end() && c->is_string() && owned(c->get<std::string>())) {
      const auto anim = Json::parse(std::ifstream(Sources() / "anim" / (c->get<std::string>() + ".json")));
      for (const auto& [name, state] : anim["states"].items())
        if (state.contains("sprite") && !state["sprite"].get<std::string>().empty())
          out.insert(state["sprite"].get<std::string>());
    }
    if (auto s = node.find("sprite"); mine && s != node.end() && s->is_string() && !s->get<std::string>().empty())
      out.insert(s->get<std::string>());
    for (const auto& [k, v] : node.items())
      if (k != "name" && k != "comment" && k != "sprite") AreaSprites(v, own, mine, seen, out);
  }
}
}  // namespace

// Areas 5 to 7 draw their kitchens and dishes from their archives' picture
// sets, added under the names their scenes use: every sprite the area's own
// machines, trays, dishes under assembly, served dishes and recipe-book pages
// name has a picture there or among the shipped sprites, and draws something.
TEST_F(ArtTest, TheDownloadedAreasDrawEveryKitchenPartAndDish) {
  const auto list = Json::parse(std::ifstream(Sources() / "areas" / "archives.json"));
  for (const auto& archive : list["archives"]) {
    const int area = archive["area"].get<int>();
    SCOPED_TRACE("area " + std::to_string(area));
    // What the game adds once the archive is open (all but the map's and the upgrades' sets).
    for (const auto& [name, set] : archive["atlases"].items()) {
      if (!set.contains("picture") || name.rfind("Map", 0) == 0 || name.find("thBg") != std::string::npos) continue;
      std::ifstream in(Sources() / "areas" / std::to_string(area) / set["picture"].get<std::string>(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::vector<SpriteLibrary::SheetFrame> frames;
      for (const auto& s : set["sprites"]) frames.push_back({s["name"].get<std::string>(), s["rect"].get<std::array<int, 4>>()});
      std::string error;
      ASSERT_TRUE(sprites().AddSheet(name + "@" + std::to_string(area - 5), bytes, 4096, frames, &error)) << error;
    }
    const std::string c = "C" + std::to_string(area + 1) + "_";
    std::set<std::string> seen, named;
    for (const auto& e : std::filesystem::directory_iterator(Sources() / "areas" / std::to_string(area)))
      if (e.path().extension() == ".json")
        AreaSprites(Json::parse(std::ifstream(e.path())), {c, "Dish_" + c, "Assembly_" + c}, false, seen, named);
    // The recipe book's pages of the area: its machines' and foods' pictures ("C6 Fries").
    std::set<std::string> book;
    NamedSprites(Json::parse(std::ifstream(Sources() / "templates" / "RecipeBook.json")), book);
    const std::string page = "C" + std::to_string(area + 1) + " ";
    for (const std::string& name : book)
      if (name.rfind(page, 0) == 0) named.insert(name);
    EXPECT_GT(named.size(), 40u);
    std::string missing;
    for (const std::string& name : named) {
      const SpriteInfo& info = sprites().Get(name);
      if (!info.found) {
        missing += "\n  " + name;
        continue;
      }
      SDL_Surface* s = sprites().Picture(info.imagePath);
      ASSERT_NE(s, nullptr) << name;
      int inked = 0;
      for (int y = info.y; y < info.y + info.height && y < s->h; ++y)
        for (int x = info.x; x < info.x + info.width && x < s->w; ++x)
          inked += (reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24) != 0;
      EXPECT_GT(inked, info.width * info.height / 10) << name << " draws nearly nothing";
    }
    EXPECT_TRUE(missing.empty()) << "no picture for:" << missing;
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

namespace {
// The sprites a scene or template names, with the templates it places and
// the rooms' item and variation icons (named by the items, not a renderer).
void RoomAndBonusSprites(const Json& node, std::set<std::string>& out, std::set<std::string>& templates) {
  NamedSprites(node, out);
  std::function<void(const Json&)> walk = [&](const Json& n) {
    if (n.is_object()) {
      // A variation's icon and an item's icon are sprite names on these two components only.
      if (auto type = n.find("type"); type != n.end() && type->is_string() && n.contains("fields")) {
        const std::string key = *type == "Variation" ? "iconImage" : *type == "Decoration" ? "decorIcon" : "";
        if (auto s = n["fields"].find(key); !key.empty() && s != n["fields"].end() && s->is_string())
          out.insert(s->get<std::string>());
      }
      // The levels' own heads-up display, which the bonus level places too, is not drawn here.
      if (auto t = n.find("template"); t != n.end() && t->is_string() && *t != "GameplayHud" &&
                                       templates.insert(t->get<std::string>()).second)
        RoomAndBonusSprites(Json::parse(std::ifstream(Sources() / "templates" / (t->get<std::string>() + ".json"))), out,
                            templates);
      for (const auto& [k, v] : n.items()) walk(v);
    } else if (n.is_array()) {
      for (const auto& v : n) walk(v);
    }
  };
  walk(node);
}
}  // namespace

// The three rooms (every item, every variation, their icons, the room's
// interface) and the bonus level name only sprites with a drawn picture.
TEST_F(ArtTest, TheRoomsAndTheBonusLevelNameOnlyDrawnSprites) {
  struct Case {
    const char* scene;
    size_t atLeast;  // sprites it names: a room's items and variations with their icons
  };
  const Case cases[] = {{"07_LivingRoom", 140}, {"08_BedRoom", 160}, {"09_Kitchen", 150}, {"10_Bonus", 40}};
  std::set<std::string> archived;
  for (const auto& e : std::filesystem::directory_iterator(Sources() / "anim")) {
    const std::string file = e.path().filename().string();
    for (const char* area : {"Dish_C6_", "Dish_C7_", "Dish_C8_"})
      if (file.rfind(area, 0) == 0)
        NamedSprites(Json{{"Controller", e.path().stem().string()}}, archived);
  }
  ASSERT_FALSE(archived.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::set<std::string> names, templates;
    RoomAndBonusSprites(Json::parse(std::ifstream(Sources() / "scenes" / (std::string(c.scene) + ".json"))), names,
                        templates);
    EXPECT_GE(names.size(), c.atLeast);
    for (const std::string& s : names) {
      // The loading curtain's title picture is the map's and the levels' too.
      if (s.rfind("Outfit/", 0) == 0 || s == "Curtain/Dishwold") continue;
      // Areas 5 to 7 bring their dishes' pictures in their archives; the bonus level serves areas 0 to 4.
      const SpriteInfo& info = sprites().Get(s);
      if (!info.found && archived.count(s)) continue;
      ASSERT_TRUE(info.found) << s;
      SDL_Surface* picture = sprites().Picture(info.imagePath);
      ASSERT_NE(picture, nullptr) << s;
      // A sheet's frame: the pixels of its own rectangle.
      const int w = info.width > 0 ? info.width : picture->w, h = info.height > 0 ? info.height : picture->h;
      int inked = 0;
      for (int y = info.y; y < info.y + h && y < picture->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = info.x; x < info.x + w && x < picture->w; ++x) inked += (row[x] >> 24) != 0;
      }
      EXPECT_GT(inked, std::max(20, w * h / 500)) << s << " draws next to nothing";
    }
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// Each variation of a room item looks unlike the item's other variations,
// so a player choosing in the picker sees what changes.
TEST_F(ArtTest, ARoomItemsVariationsDifferAtAGlance) {
  int items = 0;
  for (const auto& room : {"LivingRoom", "BedRoom", "Kitchen"}) {
    for (const auto& e : std::filesystem::directory_iterator(Sources() / "sprites" / "Rooms" / room)) {
      const std::string file = e.path().filename().string();
      if (file.size() < 7 || file.compare(file.size() - 6, 6, " A.svg") != 0) continue;
      const std::string item = file.substr(0, file.size() - 6);
      SCOPED_TRACE(std::string(room) + "/" + item);
      std::vector<std::vector<uint32_t>> seen;
      for (char v = 'A'; v <= 'C'; ++v) {
        const auto path = Sources() / "sprites" / "Rooms" / room / (item + " " + v + ".svg");
        if (!std::filesystem::exists(path)) break;
        SDL_Surface* s = sprites().Picture(path.string());
        ASSERT_NE(s, nullptr);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < s->h; ++y) {
          auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
          pixels.insert(pixels.end(), row, row + s->w);
        }
        for (const auto& other : seen) {
          ASSERT_EQ(other.size(), pixels.size());
          // A tenth of what either draws at least changes colour clearly.
          size_t changed = 0, inked = 0;
          for (size_t i = 0; i < pixels.size(); ++i) {
            int d = 0;
            for (int shift : {0, 8, 16, 24}) d += std::abs(int((pixels[i] >> shift) & 0xff) - int((other[i] >> shift) & 0xff));
            changed += d > 60;
            inked += ((pixels[i] | other[i]) >> 24) != 0;
          }
          EXPECT_GT(changed, inked / 10) << "variation " << v;
        }
        seen.push_back(std::move(pixels));
      }
      EXPECT_GE(seen.size(), 2u);
      ++items;
    }
  }
  EXPECT_EQ(items, 23 + 26 + 24);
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

// Every machine and ingredient the recipe book's pages name draws a picture,
// not a box with its name (the archived areas' own pictures are cut above).
TEST_F(ArtTest, TheRecipeBookNamesOnlyDrawnSprites) {
  std::set<std::string> book, archived;
  NamedSprites(Json::parse(std::ifstream(Sources() / "templates" / "RecipeBook.json")), book);
  const auto list = Json::parse(std::ifstream(Sources() / "areas" / "archives.json"));
  for (const auto& archive : list["archives"])
    for (const auto& [set, pictures] : archive["atlases"].items())
      for (const auto& picture : pictures["sprites"]) archived.insert(picture["name"].get<std::string>());
  EXPECT_GT(book.size(), 150u);
  std::string missing;
  int checked = 0;
  for (const std::string& s : book) {
    if (archived.count(s)) continue;
    SCOPED_TRACE(s);
    const SpriteInfo& info = sprites().Get(s);
    if (!info.found) {
      missing += "\n  " + s;
      continue;
    }
    ++checked;
    SDL_Surface* picture = sprites().Picture(info.imagePath);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(InkedPixels(picture), std::max(20, picture->w * picture->h / 20)) << "nearly blank";
  }
  EXPECT_GT(checked, 100);
  EXPECT_TRUE(missing.empty()) << "no picture for:" << missing;
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

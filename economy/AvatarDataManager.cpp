/*
 * Loads the outfit table, hands out its entries by id, and keeps the set of eighteen pictures that
 * the chef figures copy. Awake reads the table through Parse, which fills the four lists only when
 * every check has passed; Start then waits for the save and passes its four ids to ChangeDress.
 * ChangeDress looks each id up through Dress, Hair, Hat and Goggles and writes the result into
 * selectedCharacterSprite, using the default dress or hair, or no hat or goggles, when an id has
 * no entry. The position of an entry in its list is its id, so the order of the table rows
 * matters.
 */
#include "economy/AvatarDataManager.hpp"

#include <set>
#include <stdexcept>

#include "data/GameData.hpp"
#include "economy/CharcterShopManager.hpp"
#include "engine/Content.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"

namespace {

// Member pointers in the order of kChefPartNames, so one part number means the same body part in
// the names, here and in PartOf. A change to one order must be made in the others too.
dw::Sprite SelectedCharacterSprite::*const kParts[18] = {
    &SelectedCharacterSprite::upperBody,     &SelectedCharacterSprite::lowerBody,
    &SelectedCharacterSprite::leftHandUpper, &SelectedCharacterSprite::leftHandLower,
    &SelectedCharacterSprite::rightHandUpper, &SelectedCharacterSprite::rightHandLower,
    &SelectedCharacterSprite::rightLegUpper, &SelectedCharacterSprite::rightLegLower,
    &SelectedCharacterSprite::rightLegFeet,  &SelectedCharacterSprite::leftLegUpper,
    &SelectedCharacterSprite::leftLegLower,  &SelectedCharacterSprite::leftLegFeet,
    &SelectedCharacterSprite::leftLegFeet2,  &SelectedCharacterSprite::skirts,
    &SelectedCharacterSprite::frontHair,     &SelectedCharacterSprite::backHair,
    &SelectedCharacterSprite::hatObj,        &SelectedCharacterSprite::googlesObj};

// Must match the first fourteen entries of kParts: ChangeDress copies by the same index from this
// list to that one, and Parse pairs each entry with the name at its position. Two swapped lines
// would put an arm's picture on a leg without any error.
dw::Sprite ChangeDressVariable::*const kDressParts[14] = {
    &ChangeDressVariable::upperBody,     &ChangeDressVariable::lowerBody,      &ChangeDressVariable::leftHandUpper,
    &ChangeDressVariable::leftHandLower, &ChangeDressVariable::rightHandUpper, &ChangeDressVariable::rightHandLower,
    &ChangeDressVariable::rightLegUpper, &ChangeDressVariable::rightLegLower,  &ChangeDressVariable::rightLegFeet,
    &ChangeDressVariable::leftLegUpper,  &ChangeDressVariable::leftLegLower,   &ChangeDressVariable::leftLegFeet,
    &ChangeDressVariable::leftLegFeet2,  &ChangeDressVariable::skirts};

// The exception ends the whole Parse; Awake catches it and logs the text, so the message has to
// name the entry at fault.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(std::string(AvatarDataManager::kTable) + ": " + where + ": " + what);
}

// An optional key may be absent or hold an empty text, and both give an empty picture. If it is
// present it must still be text: a number is refused even for a skirt that is not worn.
dw::Sprite SpriteAt(const dw::Json& row, const std::string& key, const std::string& where, bool required) {
  if (!row.contains(key)) {
    if (required) Fail(where, "needs \"" + key + "\"");
    return {};
  }
  if (!row[key].is_string()) Fail(where + "." + key, "must be a sprite name (text)");
  const std::string name = row[key].get<std::string>();
  if (required && name.empty()) Fail(where + "." + key, "must name a sprite");
  return dw::Sprite(name);
}

// The flag has no default: a row without it is refused, because it decides whether the skirt or
// back hair picture is required.
bool FlagAt(const dw::Json& row, const std::string& key, const std::string& where) {
  if (!row.contains(key)) Fail(where, "needs \"" + key + "\"");
  if (!row[key].is_boolean()) Fail(where + "." + key, "must be true or false");
  return row[key].get<bool>();
}

// The count must match exactly because the index is the item id: with 8 dresses instead of 9, the
// ids after the gap would show the wrong dress. The result refers into the table passed in, so it
// is valid only as long as that table is.
const dw::Json& ListAt(const dw::Json& top, const char* key, size_t count) {
  if (!top.contains(key) || !top[key].is_array()) Fail("(top)", std::string("needs the list \"") + key + "\"");
  if (top[key].size() != count)
    Fail(key, "needs " + std::to_string(count) + " entries, one per id, has " + std::to_string(top[key].size()));
  return top[key];
}

// Catches misspelt keys. Without it, a misspelt optional key such as the skirt's would pass as
// absent and the picture would be missing with no message. The key "comment" is let through for
// notes in the table.
void Unknown(const dw::Json& row, const std::set<std::string>& known, const std::string& where) {
  if (!row.is_object()) Fail(where, "must be an object");
  for (auto it = row.begin(); it != row.end(); ++it)
    if (!known.count(it.key()) && it.key() != "comment") Fail(where, "unknown member \"" + it.key() + "\"");
}

// The log key holds the kind and the id, so each bad id is reported under its own key however
// often the outfit is applied.
void LogDefaulted(const char* kind, int id, const char* fallback) {
  dw::Log::Once(dw::LogLevel::Warning, std::string("outfit-id:") + kind + ":" + std::to_string(id),
                std::string("The saved ") + kind + " " + std::to_string(id) + " has no pictures in this game; " +
                    fallback + " is drawn");
}

}  // namespace

dw::Sprite& PartOf(SelectedCharacterSprite& s, int part) { return s.*kParts[part]; }
const dw::Sprite& PartOf(const SelectedCharacterSprite& s, int part) { return s.*kParts[part]; }

void AvatarDataManager::Awake() {
  Instance = this;
  // Lists filled before Awake are kept, and the table is then not read at all. Only the dress list
  // is tested.
  if (!changeDressVariable.empty()) return;  // supplied already
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Outfit pictures not loaded: no ") + kTable);
    return;
  }
  try {
    Parse(*content.ReadJson(kTable), *this);
  } catch (const std::exception& e) {
    // All four lists are emptied together, so a bad table leaves no mix of kinds. The lookups then
    // return nullptr and ChangeDress draws empty pictures.
    changeDressVariable.clear();
    changeHairVariables.clear();
    changeHatVariables.clear();
    changeGogglesVariable.clear();
    dw::Log::Error(std::string("Outfit pictures not loaded: ") + e.what());
  }
}

void AvatarDataManager::Start() { StartCoroutine(ApplySavedOutfit()); }

dw::Routine AvatarDataManager::ApplySavedOutfit() {
  // The save is read during the first frames; the figures wear what it holds.
  co_await dw::Until([] { return GameData::loadedGameData && GameData::Instance(); });
  // The ids are read only after the wait; read earlier, they would not yet be those of the loaded
  // save.
  const GAME_DATA& g = GameData::Instance()->gameData;
  ChangeDress(g.DressId, g.HairId, g.HatId, g.GoggleId);
}

// The test for a negative id comes before the cast to an unsigned type. The pointer refers into
// the list itself, so it must not be kept across a change of that list.
const ChangeDressVariable* AvatarDataManager::Dress(int id) const {
  return id >= 0 && static_cast<size_t>(id) < changeDressVariable.size() ? &changeDressVariable[static_cast<size_t>(id)]
                                                                          : nullptr;
}
const ChangeHairVariable* AvatarDataManager::Hair(int id) const {
  return id >= 0 && static_cast<size_t>(id) < changeHairVariables.size() ? &changeHairVariables[static_cast<size_t>(id)]
                                                                          : nullptr;
}
// The id -1, for no hat, fails the range test like any other unlisted id and gives nullptr;
// ChangeDress tells the two apart when it decides whether to log.
const dw::Sprite* AvatarDataManager::Hat(int id) const {
  return id >= 0 && static_cast<size_t>(id) < changeHatVariables.size() ? &changeHatVariables[static_cast<size_t>(id)]
                                                                         : nullptr;
}
const dw::Sprite* AvatarDataManager::Goggles(int id) const {
  return id >= 0 && static_cast<size_t>(id) < changeGogglesVariable.size()
             ? &changeGogglesVariable[static_cast<size_t>(id)]
             : nullptr;
}

// Each of the eighteen parts is assigned on every call, also with an empty picture, so nothing of
// the previous outfit stays behind. Only the picture set changes here; the ids in the save are
// left alone.
void AvatarDataManager::ChangeDress(DressIdType dressNo, HairIdType hairNo, HatIdType hatNo, GoggleIdType googlesNo) {
  SelectedCharacterSprite& s = selectedCharacterSprite;
  // An id this game has no pictures for (a save of other content) wears the default item.
  const int dressId = static_cast<int>(dressNo);
  const ChangeDressVariable* dress = Dress(dressId);
  if (!dress) {
    LogDefaulted("dress", dressId, "the default dress");
    // With nine dresses, a saved id of 12 has no entry and dress 0 is drawn instead. This lookup
    // can fail too, when the list is empty, so the lines below still test for nullptr.
    dress = Dress(0);
  }
  // Parts 0 to 12 are copied as they are. Part 13, the skirt, is left out because it depends on
  // isSkirtsTrue.
  for (int p = 0; p < 13; ++p) s.*kParts[p] = dress ? dress->*kDressParts[p] : dw::Sprite();
  s.skirts = dress && dress->isSkirtsTrue ? dress->skirts : dw::Sprite();

  const int hairId = static_cast<int>(hairNo);
  const ChangeHairVariable* hair = Hair(hairId);
  if (!hair) {
    LogDefaulted("hair style", hairId, "the default hair style");
    hair = Hair(0);
  }
  s.frontHair = hair ? hair->frontHair : dw::Sprite();
  // The flag decides, not the picture: a style may name a back hair picture that is not worn.
  s.backHair = hair && hair->isbackHairTrue ? hair->backHair : dw::Sprite();

  const int hatId = static_cast<int>(hatNo);
  const dw::Sprite* hat = Hat(hatId);
  // -1 is the normal choice of no hat and stays quiet. With 19 hats, an id of 19 is past the last
  // one and is logged; both end with an empty hat part.
  if (!hat && hatId != -1) LogDefaulted("hat", hatId, "no hat");
  s.hatObj = hat ? *hat : dw::Sprite();

  const int gogglesId = static_cast<int>(googlesNo);
  const dw::Sprite* goggles = Goggles(gogglesId);
  if (!goggles && gogglesId != -1) LogDefaulted("goggles", gogglesId, "no goggles");
  s.googlesObj = goggles ? *goggles : dw::Sprite();
}

// Builds everything in local lists and moves them into the manager at the very end, so an
// exception on the way leaves the manager's lists as they were.
void AvatarDataManager::Parse(const dw::Json& top, AvatarDataManager& into) {
  if (!top.is_object()) Fail("(top)", "expected an object");
  std::vector<ChangeDressVariable> dresses;
  // The allowed keys come from the first fourteen part names, the same names the loop below reads,
  // so the check and the reading cannot drift apart.
  std::set<std::string> dressKeys(std::begin(kChefPartNames), std::begin(kChefPartNames) + 14);
  dressKeys.insert("isSkirtsTrue");
  const dw::Json& dressRows = ListAt(top, "changeDressVariable", 9);
  for (size_t i = 0; i < dressRows.size(); ++i) {
    const std::string where = "changeDressVariable[" + std::to_string(i) + "]";
    const dw::Json& row = dressRows[i];
    Unknown(row, dressKeys, where);
    ChangeDressVariable d;
    d.isSkirtsTrue = FlagAt(row, "isSkirtsTrue", where);
    // Parts 0 to 12 are required in each row. Part 13, the skirt, is required only when
    // isSkirtsTrue is set, which is why the flag is read before this loop.
    for (int p = 0; p < 14; ++p)
      d.*kDressParts[p] = SpriteAt(row, kChefPartNames[p], where, p < 13 || d.isSkirtsTrue);
    dresses.push_back(std::move(d));
  }
  std::vector<ChangeHairVariable> hairs;
  const dw::Json& hairRows = ListAt(top, "changeHairVariables", 15);
  for (size_t i = 0; i < hairRows.size(); ++i) {
    const std::string where = "changeHairVariables[" + std::to_string(i) + "]";
    const dw::Json& row = hairRows[i];
    Unknown(row, {"frontHair", "backHair", "isbackHairTrue"}, where);
    ChangeHairVariable h;
    h.isbackHairTrue = FlagAt(row, "isbackHairTrue", where);
    h.frontHair = SpriteAt(row, "frontHair", where, true);
    h.backHair = SpriteAt(row, "backHair", where, h.isbackHairTrue);
    hairs.push_back(std::move(h));
  }
  // Hats and goggles have no flags, so their rows are plain picture names. An empty name is
  // refused because going without is expressed by the id -1, not by a row.
  auto sprites = [&](const char* key, size_t count) {
    std::vector<dw::Sprite> out;
    const dw::Json& rows = ListAt(top, key, count);
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
      if (!rows[i].is_string() || rows[i].get<std::string>().empty()) Fail(where, "must name a sprite");
      out.emplace_back(rows[i].get<std::string>());
    }
    return out;
  };
  std::vector<dw::Sprite> hats = sprites("changeHatVariables", 19);
  std::vector<dw::Sprite> goggles = sprites("changeGogglesVariable", 7);
  for (auto it = top.begin(); it != top.end(); ++it) {
    static const std::set<std::string> known = {"comment", "changeDressVariable", "changeHairVariables",
                                                "changeHatVariables", "changeGogglesVariable"};
    if (!known.count(it.key())) Fail("(top)", "unknown member \"" + it.key() + "\"");
  }
  into.changeDressVariable = std::move(dresses);
  into.changeHairVariables = std::move(hairs);
  into.changeHatVariables = std::move(hats);
  into.changeGogglesVariable = std::move(goggles);
}

// Sets the animator's ChefAction back to 0. The shop and its animator are both tested, since the
// call can come when there is no shop instance.
void PurchaseCharcterBehaviour::OnActionAnimOver() {
  CharcterShopManager* shop = CharcterShopManager::instance.get();
  if (shop && shop->CharacterAnimator) shop->CharacterAnimator->SetInteger("ChefAction", 0);
}

DISHWOLD_COMPONENT(AvatarDataManager);
// The method is registered by name so that it can be called through that text; the text has to be
// kept when the C++ method is renamed.
DISHWOLD_COMPONENT(PurchaseCharcterBehaviour).method("OnActionAnimOver", &PurchaseCharcterBehaviour::OnActionAnimOver);

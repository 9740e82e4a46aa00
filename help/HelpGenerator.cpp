/*
 * Runs the tutorials of a level: it picks the help that fits the area, level and sub-level, draws
 * the current step, and refuses presses that step does not expect. CheckForReciepeHelp leads
 * through the resort checks to CreateHelp, and the step calls pass on to the Cycle functions. The
 * press gates both answer and act, since an expected machine, recipe book or lollipop press moves
 * the help on. Drawing, gates and follow-ups share helpId and the current step, so the order in
 * which they are read and changed matters. LevelDesigner and GameData must exist before helps are
 * checked or presses tested.
 */
#include "help/HelpGenerator.hpp"

#include <algorithm>
#include <cmath>

#include "core/Constant.hpp"
#include "core/Singleton.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpPlacement.hpp"
#include "level/Chef.hpp"
#include "level/Customer.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/UIManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

using P = HELP_POSTION_ID;
using H = HELP_ID;
using R = RECEIPE_ID;

constexpr int Id(H id) { return static_cast<int>(id); }

// A missing object is skipped, so a scene may leave out a piece of the tutorial layer.
void Show(const dw::Ref<dw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const dw::Ref<dw::GameObject>& object) { return object && object->activeSelf(); }

LevelDesigner& Levels() { return *LevelDesigner::Instance(); }
GameData& Game() { return *Singleton<GameData>::Instance(); }

// The area, level and sub-level counted from 1, as the analytics events take them.
struct Position {
  int area, level, sub;
};
// Indices count from 0 and the events from 1: area 0, level 1, sub-level 0 is reported as 1, 2, 1.
Position Counted() {
  LevelDesigner& l = Levels();
  return {l.AreaIndex() + 1, l.LevelIndex() + 1, l.SubLevelIndex() + 1};
}

// A world rectangle of an object as the player sees it: its tap area, its
// screen rectangle or its picture; nothing when it has none.
bool WorldRectOf(dw::GameObject& o, dw::Rect& out) {
  // The tap area comes first because it is what the player must hit. A disabled collider is passed
  // over, and the screen rectangle or the picture is tried instead. When the result is false, out
  // is left untouched.
  if (auto* c = o.GetComponent<dw::Collider2D>(); c && c->enabled()) {
    out = c->bounds();
    return true;
  }
  if (auto* r = o.GetComponent<dw::RectTransform>()) {
    dw::Vector3 corners[4];
    r->GetWorldCorners(corners);
    // Taking the extremes of the four corners gives an upright box even when the rectangle is
    // turned or mirrored, so width and height cannot come out negative.
    const float x0 = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float x1 = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float y0 = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float y1 = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }
  if (auto* s = o.GetComponent<dw::SpriteRenderer>()) {
    out = s->bounds();
    return true;
  }
  return false;
}

// A kitchen part of the running level by its unit's name.
Machine* PartOfUnit(dw::Engine& engine, std::string_view unit) {
  for (Machine* m : engine.FindObjectsOfType<Machine>())
    if (all_machine_ids::Name(m->MachineId()) == unit) return m;
  return nullptr;
}

// Reads a step's target path in three ways: "@Customer" is the first active customer standing at
// the counter, a path that begins with a unit's name is searched inside that kitchen part, and
// anything else is a scene path. Null means there is nothing to point at now.
dw::GameObject* TargetObject(dw::Engine& engine, const std::string& path) {
  if (path == "@Customer") {
    CustomerManager* manager = CustomerManager::Instance();
    if (!manager) return nullptr;
    for (const auto& c : manager->ActiveCustomerList)
      if (c && c->IsStandingAtCounter()) return &c->gameObject();
    return nullptr;
  }
  // Splits at the first slash: "A/b/c" looks for the unit "A" and then its child "b/c". Without a
  // slash the whole path is the unit's name.
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  if (Machine* part = PartOfUnit(engine, first)) {
    if (slash == std::string::npos) return &part->gameObject();
    dw::Transform* child = part->transform().Find(path.substr(slash + 1));
    // Once the unit is found the scene search is not tried, so a misspelt child gives null rather
    // than some other object.
    return child ? &child->gameObject() : nullptr;
  }
  return engine.Find(path);
}

using help_place::HandSide;

}  // namespace

// ------------------------------------------------------------------ life

void HelpGenerator::Awake() { _instance = this; }

// A first placement; DrawSpecialLens repeats it, so a control that has moved since is still met.
void HelpGenerator::Start() { PlaceSpecialLenses(); }

void HelpGenerator::Update() { CycleFrame(); }

// Besides a running help, the first sub-level of the first area's third level counts as showing
// one until IsDustBinHelpOver is set. The press gates therefore apply there even between steps or
// helps.
bool HelpGenerator::IsShowingHelp() {
  if (isShowingHelp) return true;
  LevelDesigner& l = Levels();
  return !IsDustBinHelpOver && l.AreaIndex() == 0 && l.LevelIndex() == 2 && l.SubLevelIndex() == 0;
}

bool HelpGenerator::HelpsSwitchedOn() { return Game().FTUE; }

// A scene without a table gives -1, the same answer as a help the area lacks, so callers need one
// test for both.
int HelpGenerator::FindHelp(int id) {
  HelpDeiseigner* table = HelpDeiseigner::Instance();
  return table ? table->GetHelpStepsIndex(static_cast<HELP_ID>(id)) : -1;
}

std::vector<HELP_STEPS> HelpGenerator::StepsAt(int index) {
  HelpDeiseigner* table = HelpDeiseigner::Instance();
  return table ? table->GetHelpSteps(index) : std::vector<HELP_STEPS>{};
}

// ------------------------------------------------------------------ the cycle

void HelpGenerator::CreateHelp(HELP_ID id) { CycleCreate(static_cast<int>(id)); }

// Clearing the flag makes IsShowingHelp hold in the dustbin sub-level until the help is completed
// or skipped.
void HelpGenerator::HelpStarted() {
  if (helpId == Id(H::HELP_DUSTBIN_ID)) IsDustBinHelpOver = false;
  ShowSkip();
}

void HelpGenerator::GenerateStep() { CycleGenerate(); }

void HelpGenerator::IncrementStep() { CycleIncrement(); }

HELP_STEPS HelpGenerator::GetStep() { return CycleStep(); }

void HelpGenerator::AllowTouchToContinue() { CycleAllowTouch(); }

void HelpGenerator::TouchToContinue() { CycleTouch(); }

void HelpGenerator::ShowPrompt() { Show(TochToContinueObject, true); }

void HelpGenerator::ScheduleAdvance(float seconds) { Invoke([this] { IncrementStep(); }, seconds, "IncrementStep"); }

// Leaves the player two seconds to read before the touch is allowed.
void HelpGenerator::PromptLater() { Invoke([this] { AllowTouchToContinue(); }, 2.0f, "AllowTouchToContinue"); }

// The tutorial gives way while the chef's move flag is set; a scene without a chef is not
// suspended.
bool HelpGenerator::Suspended() {
  Chef* chef = engine().FindObjectOfType<Chef>();
  return chef && chef->move;
}

// Leaves the touch prompt alone; HideEverything takes that down as well.
void HelpGenerator::HideForSuspension() {
  Show(SkipButton, false);
  Show(BlackAlpha, false);
  Show(CircularObject, false);
  Show(HandObject, false);
  Show(GirlObject, false);
  ShowSpecialLenses(false);
}

void HelpGenerator::HideEverything() {
  HideForSuspension();
  Show(TochToContinueObject, false);
}

void HelpGenerator::SkipTutorial() {
  isShowingHelp = false;
  HideForSuspension();
  // The prompt goes too: left up, it would wait for a help that is over.
  Show(TochToContinueObject, false);
  // IsShowingHelp reads this flag too. Clearing isShowingHelp alone would leave the presses of the
  // dustbin sub-level gated after a skip.
  IsDustBinHelpOver = true;
}

// The finish events are sent before the follow-ups, while helpId still names the help that ended;
// CreateHelp may replace it.
void HelpGenerator::HelpCompleted() {
  const Position at = Counted();
  CustomAnalytics* analytics = Singleton<CustomAnalytics>::Instance();
  if (helpId == Id(H::HELP_COCONUT_WATER_ID)) analytics->FTUE_Finish(at.area, at.level, at.sub);
  if (helpId == Id(H::HELP_WAFFLE_WITH_HONEY_ID)) analytics->FTUE_Finish(at.area, at.level, at.sub);
  // Follow-ups, in this order; each test reads the id as it stands then, so
  // at most one starts.
  auto follow = [this](int ended, int next) {
    if (helpId == ended) CreateHelp(static_cast<HELP_ID>(next));
  };
  // The pairs are help ids: when 79 ends, whose gate rows list the burger machine and the fries,
  // 97 starts, which the ice cream machine's row lists.
  follow(79, 97);
  follow(105, 121);
  follow(107, 122);
  follow(127, 123);
  follow(128, 132);
  follow(1, 0);
  follow(14, 13);
  if (helpId == Id(H::HELP_TIMER_ID) && !Game().IsStorageHelpCompleted()) {
    CreateHelp(H::HELP_STORAGE_ID);
    Game().setStorageHelpCompleted(true);  // also when the table has no storage help
  }
  follow(68, 65);
  follow(70, 66);
  if (helpId == Id(H::HELP_DUSTBIN_ID)) IsDustBinHelpOver = true;
}

// ------------------------------------------------------------------ drawing

void HelpGenerator::SetMessage(const dw::Ref<dw::Text>& text, const std::string& value) {
  // The font is set with the text, so each message takes the font getFont returns at that moment.
  if (!text) return;
  text->text(value);
  text->font(dw::Font(StringConstant::getFont()));
}

void HelpGenerator::ShowSkip() {
  Show(SkipButton, true);
  SetMessage(SkipMsg, StringConstant::Skip);
}

void HelpGenerator::ShowSpecialLenses(bool shown) {
  Show(TimerLence, shown);
  Show(RecipeLence, shown);
  Show(LolliPopLence, shown);
}

// Needs two materials: the first goes on the dark layer, the second on the ring and the three
// special lenses. With fewer, nothing is changed.
void HelpGenerator::ApplyMaterials() {
  if (Materials.size() < 2) return;
  auto put = [](const dw::Ref<dw::GameObject>& o, const dw::MaterialRef& m) {
    if (!o || !m) return;
    if (auto* g = o->GetComponent<dw::Graphic>()) g->material(m);
  };
  put(BlackAlpha, Materials[0]);
  put(CircularObject, Materials[1]);
  put(TimerLence, Materials[1]);
  put(RecipeLence, Materials[1]);
  put(LolliPopLence, Materials[1]);
}

// Points at a control of the display instead of a kitchen part. The other lenses are hidden before
// this one is shown, so two cannot be up at once. With prompt set, the touch prompt is scheduled;
// the recipe book and lollipop steps pass false because their own press gates advance them.
void HelpGenerator::DrawSpecialLens(const dw::Ref<dw::GameObject>& lens, const dw::Ref<dw::Text>& text,
                                    const std::string& message, const dw::Ref<dw::Animator>& hand, HAND_ID handId,
                                    bool prompt) {
  Show(SkipButton, false);
  Show(BlackAlpha, true);
  ShowSpecialLenses(false);
  PlaceSpecialLenses();
  Show(lens, true);
  SetMessage(text, message);
  Show(CircularObject, false);
  Show(HandObject, false);
  Show(GirlObject, false);
  ApplyMaterials();
  // The control under the lens takes the press; the layer stays open for the rest of the level.
  if (HelpRaycaster) HelpRaycaster->enabled(false);
  if (hand) hand->SetInteger("HandDirection", static_cast<int>(handId));
  Show(TochToContinueObject, false);
  SetMessage(TTCMsg, StringConstant::Touch_To_Continue);
  if (prompt) PromptLater();
}

// Puts the ring where the step says. After a camera size change the step's two adapted rectangles
// are used, the second for 4:3 and the first for other ratios; a step without both falls back to
// its base rectangle.
void HelpGenerator::PlaceLens(const HELP_STEPS& step) {
  if (!CircularObject) return;
  auto* rect = CircularObject->GetComponent<dw::RectTransform>();
  const HELP_RECT* source = &step.helpPosition;
  if (Constant::CameraSizeChanged && step.helpPosition.children.size() >= 2) {
    source = &step.helpPosition.children[Constant::CameraRatio == CameraType::Type_4_3 ? 1 : 0];
    if (rect) {
      rect->anchoredPosition(source->anchoredPosition);
      rect->sizeDelta(source->sizeDelta);
    }
  } else {
    if (rect) {
      rect->anchoredPosition(source->anchoredPosition);
      rect->sizeDelta(source->sizeDelta);
    }
    // Written after the anchored position, so both must describe the same spot; ResolveTarget
    // derives them from one point. The adapted branch leaves the world position out and relies on
    // the anchored one.
    CircularObject->transform().position(source->position);
  }
  CircularObject->transform().localScale(source->localScale);
}

// HandPos is a local position, in the same layer units ResolveTarget computes. NONE hides the hand
// and leaves its animator as it was.
void HelpGenerator::PlaceHand(const HELP_STEPS& step) {
  if (step.HandId == HAND_ID::NONE) {
    Show(HandObject, false);
    return;
  }
  Show(HandObject, true);
  if (HandObject) HandObject->transform().localPosition(step.HandPos);
  if (HandAnimator) HandAnimator->SetInteger("HandDirection", static_cast<int>(step.HandId));
}

// Draws one step. The step is taken by reference because ResolveTarget writes the ring and hand
// placement into it.
void HelpGenerator::DrawStep(HELP_STEPS& step) {
  // Girl, prompt and touch flags are reset first, so nothing carries over from the step before;
  // the branches below switch on what they need.
  Show(GirlObject, false);
  Show(TochToContinueObject, false);
  TouchToContinuePressed = false;
  TouchToContinueAllowed = false;
  const P pos = step.Step_Id;
  switch (pos) {
    // Waiting steps clear the layer so the kitchen can be seen. Two of them still speak, and both
    // count steps from 0: the second step of the chips help shows the cooking text, and the third
    // of the dustbin help shows the girl, the text and a delayed prompt.
    case P::HELP_POS_NONE:
    case P::HELP_POS_COOKING:
      Show(SkipButton, false);
      Show(BlackAlpha, false);
      ShowSpecialLenses(false);
      Show(CircularObject, false);
      Show(HandObject, false);
      if (helpId == Id(H::HELP_POTATO_CHIPS_ID) && pos == P::HELP_POS_COOKING && stepCount == 1) {
        ShowSkip();
        SetMessage(Message, StringConstant::CookingHelp);
      } else if (helpId == Id(H::HELP_DUSTBIN_ID) && pos == P::HELP_POS_NONE && stepCount == 2) {
        ShowSkip();
        Show(BlackAlpha, true);
        Show(GirlObject, true);
        Show(TochToContinueObject, false);
        SetMessage(TTCMsg, StringConstant::Touch_To_Continue);
        SetMessage(Message, StringConstant::DustbinHelp);
        PromptLater();
      }
      break;
    case P::HELP_POS_TIMER:
      // The timer lens is the one special lens with a touch prompt, as no press gate here advances
      // a HELP_POS_TIMER step.
      DrawSpecialLens(TimerLence, TimerHelpMsg, StringConstant::TimerBookHelp, TimerHandAnimator, step.HandId, true);
      break;
    case P::HELP_POS_LOLIPOP:
      DrawSpecialLens(LolliPopLence, LolliPopHelpMsg, StringConstant::LolliPopMsg, LolliPopHandAnimator, step.HandId,
                      false);
      break;
    case P::HELP_POS_RECIPEBOOK:
      DrawSpecialLens(RecipeLence, RecipeHelpMsg, StringConstant::RceipeBookHelp, RecipeHandAnimator, step.HandId,
                      false);
      break;
    default:
      // Resolved at drawing time, so the ring meets the object where it stands now. If that fails,
      // the step's stored helpPosition is drawn.
      if (!step.target.empty()) ResolveTarget(step);
      PlaceLens(step);
      ShowSpecialLenses(false);
      ShowSkip();
      Show(BlackAlpha, true);
      Show(CircularObject, true);
      PlaceHand(step);
      // Two steps of the storage help, the fifth and the seventh, carry a text. Other storage
      // steps show the girl with the message left as it was.
      if (helpId == Id(H::HELP_STORAGE_ID) && pos == P::HELP_POS_STORAGE) {
        Show(GirlObject, true);
        if (stepCount == 4) SetMessage(Message, StringConstant::StorageHelp1);
        if (stepCount == 6) SetMessage(Message, StringConstant::StorageHelp2);
      }
      if (helpId == Id(H::HELP_POTATO_CHIPS_ID) && (stepCount == 0 || stepCount == 2)) {
        Show(GirlObject, true);
        Show(TochToContinueObject, false);
        SetMessage(Message, stepCount == 0 ? StringConstant::WellcomeHelp : StringConstant::PickHelp);
      }
      // The heart step has no case of its own and arrives here by default. The ring marks the
      // counter, and a touch, allowed after the delay, takes the place of a press.
      if (helpId == Id(H::HELP_HEART_ID)) {
        ShowSkip();
        Show(BlackAlpha, true);
        Show(GirlObject, true);
        Show(TochToContinueObject, false);
        SetMessage(TTCMsg, StringConstant::Touch_To_Continue);
        SetMessage(Message, StringConstant::HeartMsg);
        PromptLater();
      }
      break;
  }
  // Stands after the switch, so the fourth dustbin step gets its girl and text whichever branch
  // drew it.
  if (helpId == Id(H::HELP_DUSTBIN_ID) && stepCount == 3) {
    Show(GirlObject, true);
    Show(TochToContinueObject, false);
    SetMessage(Message, StringConstant::PickBurnHelp);
  }
  // Comes last because the branches above decide whether the girl is up.
  if (Shown(GirlObject) && GirlAnimator) GirlAnimator->SetInteger("GirlAnim", static_cast<int>(step.GirlAnimId));
}

// ------------------------------------------------------------------ where the lenses go

bool HelpGenerator::ResolveTarget(HELP_STEPS& step) {
  // Turns the target into a ring and hand placement in the layer's own units. Every failing exit
  // comes before the first write to the step, so on false its stored placement is intact.
  if (step.target.empty() || !CircularObject) return false;
  dw::GameObject* object = TargetObject(engine(), step.target.path);
  if (!object) return false;
  dw::Rect world;
  const bool shaped = WorldRectOf(*object, world);
  const dw::Vector3 at = object->transform().position();
  // An object with no collider, screen rectangle or picture is marked at its own position with a
  // size of one world unit.
  dw::Vector2 centre = shaped ? dw::Vector2{world.x + world.width / 2, world.y + world.height / 2} : dw::Vector2{at.x, at.y};
  dw::Vector2 size = shaped ? dw::Vector2{world.width, world.height} : dw::Vector2{1, 1};
  // The table's size replaces the measured one when both sides are above zero; a single zero keeps
  // the measured size.
  if (step.target.size.x > 0 && step.target.size.y > 0) size = step.target.size;
  centre = {centre.x + step.target.offset.x, centre.y + step.target.offset.y};

  dw::Transform* layer = CircularObject->transform().parent();
  auto* lensRect = CircularObject->GetComponent<dw::RectTransform>();
  if (!layer || !lensRect) return false;
  const dw::Vector3 layerAt = layer->position();
  // The point is taken at the layer's depth and then flattened, so the ring lies in the plane of
  // the layer.
  dw::Vector3 local = layer->InverseTransformPoint({centre.x, centre.y, layerAt.z});
  local.z = 0;
  const dw::Vector3 scale = layer->lossyScale();
  // The layer's scale converts world lengths to layer units. A scale near zero counts as 1, which
  // keeps the division below finite.
  const float unit = std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f;
  // A ring a little wider than the target, whichever side is longer.
  const float diameter = std::max(size.x, size.y) / unit * 1.15f + 24.0f;

  HELP_RECT rect;
  // Anchored positions count from the anchor, not from the parent's pivot. With a parent rectangle
  // from -400, 800 wide, and an anchor at 0, the reference is -400, so local x 100 becomes 500.
  // Reading anchorMin alone suits a lens whose two anchors coincide.
  dw::Vector2 reference{0, 0};
  if (dw::RectTransform* parentRect = lensRect->parentRect()) {
    const dw::Rect r = parentRect->rect();
    reference = {r.x + r.width * lensRect->anchorMin().x, r.y + r.height * lensRect->anchorMin().y};
  }
  rect.anchoredPosition = {local.x - reference.x, local.y - reference.y};
  rect.sizeDelta = {diameter, diameter};
  rect.position = layer->TransformPoint(local);
  rect.localScale = {1, 1, 1};
  // The live level has its camera fitted already: the adapted rectangles are the same.
  HELP_RECT child = rect;
  // PlaceLens reads the children after a camera size change and needs two of them, so both are
  // filled.
  rect.children = {child, child};
  step.helpPosition = rect;

  if (step.HandId != HAND_ID::NONE) {
    // Stands in when the hand has no screen rectangle to measure.
    float handSize = 120;
    if (HandObject)
      if (auto* handRect = HandObject->GetComponent<dw::RectTransform>())
        handSize = std::max(handRect->sizeDelta().x, handRect->sizeDelta().y);
    const dw::Vector2 side = HandSide(step.HandId);
    // Pushes the hand outside the ring: a diameter of 254 and a hand of 120 give 127 + 54 = 181
    // from the centre, along the direction HandSide returns.
    const float reach = diameter / 2 + handSize * 0.45f;
    step.HandPos = {local.x + side.x * reach, local.y + side.y * reach, 0};
  }
  return true;
}

// Centres each special lens on the control named by its target path. A lens with no target, or
// whose target is missing or has no measurable shape, keeps the place the scene gave it.
void HelpGenerator::PlaceSpecialLenses() {
  struct Lens {
    const dw::Ref<dw::GameObject>& lens;
    const std::string& target;
  };
  const Lens lenses[] = {{TimerLence, TimerLenceTarget}, {RecipeLence, RecipeLenceTarget}, {LolliPopLence, LolliPopLenceTarget}};
  for (const Lens& l : lenses) {
    if (!l.lens || l.target.empty()) continue;
    dw::GameObject* target = engine().Find(l.target, true);
    dw::Rect world;
    if (!target || !WorldRectOf(*target, world)) continue;
    dw::Transform& lensTransform = l.lens->transform();
    const dw::Vector3 z = lensTransform.position();
    // Only x and y follow the control; the lens keeps its own depth.
    lensTransform.position({world.x + world.width / 2, world.y + world.height / 2, z.z});
    if (auto* rect = l.lens->GetComponent<dw::RectTransform>()) {
      const dw::Vector3 scale = lensTransform.parent() ? lensTransform.parent()->lossyScale() : dw::Vector3{1, 1, 1};
      const float unit = std::fabs(scale.x) > 1e-6f ? std::fabs(scale.x) : 1.0f;
      // A tighter ring than the kitchen one: a control 1 world unit wide under a scale of 0.01
      // gives 100 * 1.1 + 12 = 122.
      const float diameter = std::max(world.width, world.height) / unit * 1.1f + 12.0f;
      rect->sizeDelta({diameter, diameter});
    }
  }
}

// ------------------------------------------------------------------ triggers

HELP_ID HelpGenerator::getHelpIdForRecId(RECEIPE_ID recId) {
  // Recipe and help numbers run in parallel with shifts between them: 0 to 6 are equal, 7 to 44
  // without 31 move by 6, and 121 to 141 move by 2. Recipe 7 thus gives help 13, and recipe 141
  // gives 143.
  const int r = static_cast<int>(recId);
  if (r < 0 || r > 141) return H::NONE;
  if (r <= 6) return static_cast<HELP_ID>(r);
  if ((r >= 7 && r <= 30) || (r >= 32 && r <= 44)) return static_cast<HELP_ID>(r + 6);
  if (r >= 121) return static_cast<HELP_ID>(r + 2);
  // The middle range is listed singly because its shift varies: 46 moves by 8, 47 by 4, 49 and 50
  // by 3, and the rest by 2. A recipe missing here, such as 48, has no help.
  switch (r) {
    case 46: return static_cast<HELP_ID>(54);
    case 47: return static_cast<HELP_ID>(51);
    case 49: return static_cast<HELP_ID>(52);
    case 50: return static_cast<HELP_ID>(53);
    case 57: return static_cast<HELP_ID>(59);
    case 66: return static_cast<HELP_ID>(68);
    case 68: return static_cast<HELP_ID>(70);
    case 69: return static_cast<HELP_ID>(71);
    case 75: return static_cast<HELP_ID>(77);
    case 77: return static_cast<HELP_ID>(79);
    case 79: return static_cast<HELP_ID>(81);
    case 91: return static_cast<HELP_ID>(93);
    case 95: return static_cast<HELP_ID>(97);
    case 98: return static_cast<HELP_ID>(100);
    case 103: return static_cast<HELP_ID>(105);
    case 104: return static_cast<HELP_ID>(106);
    case 105: return static_cast<HELP_ID>(107);
    case 107: return static_cast<HELP_ID>(109);
    case 111: return static_cast<HELP_ID>(113);
    case 115: return static_cast<HELP_ID>(117);
    case 119: return static_cast<HELP_ID>(121);
    case 120: return static_cast<HELP_ID>(122);
    default: return H::NONE;
  }
}

void HelpGenerator::CheckForReciepeHelp() {
  // A running help is not replaced by another check.
  if (IsShowingHelp()) return;
  switch (Levels().AreaIndex()) {
    case 0: CheckResort1Help(); break;
    case 1: CheckResort2Help(); break;
    case 2: CheckResort3Help(); break;
    case 3: CheckResort4Help(); break;
    case 4: CheckResort5Help(); break;
    case 5: CheckResort6Help(); break;
    case 6: CheckResort7Help(); break;
    case 7: CheckResort8Help(); break;
    default: break;
  }
}

// Starts a recipe's help on the first sub-level of the given level, counted from 0, provided the
// customer manager still lists the recipe as one to be taught.
void HelpGenerator::StartRecipeHelp(int level, RECEIPE_ID recipe, bool analytics) {
  LevelDesigner& l = Levels();
  if (l.LevelIndex() != level || l.SubLevelIndex() != 0) return;
  CustomerManager* manager = CustomerManager::Instance();
  if (!manager || !manager->IsHelpReceipe(recipe)) return;
  CreateHelp(getHelpIdForRecId(recipe));
  // Taken off the list once its help has been asked for, so a later check does not start the same
  // help again.
  manager->RemoveHelpReceipe(recipe);
  if (analytics) {
    const Position at = Counted();
    Singleton<CustomAnalytics>::Instance()->FTUE_Start(at.area, at.level, at.sub);
  }
}

void HelpGenerator::CheckResort1Help() {
  LevelDesigner& l = Levels();
  switch (l.LevelIndex()) {
    case 0:
      StartRecipeHelp(0, R::POTATO_CHIPS, true);
      break;
    case 1:
      StartRecipeHelp(1, R::WAFFLE_WITH_HONEY, true);
      break;
    case 2:
      // Any sub-level, once.
      if (!Game().IsDustbinHelpCompleted()) {
        CreateHelp(H::HELP_DUSTBIN_ID);
        // Marked as done at the start, not at the end, so a help that is skipped or left halfway
        // is not offered again.
        Game().setDustbinHelpCompleted(true);
      }
      break;
    case 3:
      StartRecipeHelp(3, R::POTATO_CHIPS_RED_SAUCE);
      break;
    case 4:
      // Unlike the dustbin help, this one is tied to the first sub-level.
      if (!Game().IsTimerHelpCompleted() && l.SubLevelIndex() == 0) {
        CreateHelp(H::HELP_TIMER_ID);
        Game().setTimerHelpCompleted(true);
      }
      break;
    default:
      break;
  }
}

void HelpGenerator::CheckResort2Help() { StartRecipeHelp(0, R::Veg_pizza); }

void HelpGenerator::CheckResort3Help() {
  // No flag: it starts on every play of that sub-level.
  if (Levels().LevelIndex() == 1 && Levels().SubLevelIndex() == 0) CreateHelp(H::HELP_RECIPEBOOK_ID);
}

void HelpGenerator::CheckResort4Help() {
  StartRecipeHelp(0, R::R3_SINGLE_SAMOSA);
  StartRecipeHelp(3, R::R3_DOUBLE_SAMOSA);
}

// The level arguments differ, so at most one of these calls passes its level test. They are
// indices: 10 is the eleventh level.
void HelpGenerator::CheckResort5Help() {
  StartRecipeHelp(0, R::BuriTeriyaki_with_TentsuyuSauce);
  StartRecipeHelp(10, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish);
  StartRecipeHelp(13, R::Sushi);
  StartRecipeHelp(20, R::Yakitori);
}

void HelpGenerator::CheckResort6Help() {
  StartRecipeHelp(0, R::C6_Burger_Fries);
  StartRecipeHelp(2, R::C6_IceCream_MC);
  StartRecipeHelp(5, R::C6_Burger_Fries_Coke);
  StartRecipeHelp(13, R::C6_Pestry_MC);
}

void HelpGenerator::CheckResort7Help() {
  StartRecipeHelp(0, R::C7_Taco_Veg);
  StartRecipeHelp(1, R::C7_Taco_Veg_salad);
  StartRecipeHelp(2, R::C7_Quesadilla);
  StartRecipeHelp(5, R::C7_Churros);
  StartRecipeHelp(7, R::C7_Taco_chicken);
  StartRecipeHelp(11, R::C7_Nachos);
}

void HelpGenerator::CheckResort8Help() {
  StartRecipeHelp(0, R::C8_Ratatouille);
  StartRecipeHelp(1, R::C8_Ratatouille_With_Rice);
  StartRecipeHelp(9, R::C8_DuckCanard);
  StartRecipeHelp(13, R::C8_DuckCanard_With_Salad);
}

// ------------------------------------------------------------------ gates

bool HelpGenerator::ShopOpen() {
  // Asked, not made: a level without its panel manager has no shop open.
  UIManager* panels = engine().FindObjectOfType<UIManager>(true);
  return panels && panels->ShopPopOpen;
}

bool HelpGenerator::HeartLock(bool whileItsHelpRuns) {
  LevelDesigner& l = Levels();
  // Applies to the first sub-level of the first area's seventh level. Until the heart help is
  // marked completed, presses are refused; with whileItsHelpRuns they stay refused while that help
  // is showing, even if the mark is already set.
  if (l.AreaIndex() != 0 || l.LevelIndex() != 6 || l.SubLevelIndex() != 0) return false;
  return !Game().IsHeartHelpCompleted() || (whileItsHelpRuns && IsShowingHelp() && helpId == Id(H::HELP_HEART_ID));
}

bool HelpGenerator::LolliPopLock(bool whileItsHelpRuns) {
  LevelDesigner& l = Levels();
  // The same lock for the lollipop help, one level later. Passing false leaves the completion mark
  // as the sole condition.
  if (l.AreaIndex() != 0 || l.LevelIndex() != 7 || l.SubLevelIndex() != 0) return false;
  return !Game().IsLolliPopHelpCompleted() ||
         (whileItsHelpRuns && IsShowingHelp() && helpId == Id(H::HELP_LOLIPOP_ID));
}

// True means the press is refused. An expected press also advances the help, so ask once per real
// tap: a second call would test the next step.
bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS) {
  bool refuse = ShopOpen();
  // While a help runs, its step replaces the shop's answer: presses are refused unless the gate
  // row accepts them. The level locks are added at the end and can still refuse an accepted press.
  if (IsShowingHelp()) {
    refuse = true;
    if (help_gates::MachinePressExpected(machineId, helpId, GetStepID())) {
      IncrementStep();
      refuse = false;
    }
  }
  return refuse || HeartLock(true) || LolliPopLock(true);
}

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS, CLICKED_IDS clickId) {
  bool refuse = ShopOpen();
  if (IsShowingHelp()) {
    refuse = true;
    // The tap area must match as well, so pressing the wrong ingredient of the right machine is
    // refused and the step stays.
    if (help_gates::ZonePressExpected(machineId, clickId, helpId, GetStepID())) {
      IncrementStep();
      refuse = false;
    }
  }
  return refuse || HeartLock(true) || LolliPopLock(true);
}

bool HelpGenerator::IsInValidCustomerPress() {
  bool refuse = ShopOpen();
  // The delivery advances the step, not the tap.
  if (IsShowingHelp()) refuse = GetStepID() != P::HELP_POS_CUSTOMER_CLICK;
  return refuse || HeartLock(true) || LolliPopLock(true);
}

// True means refused here as well, whatever the name suggests. The press that matches the step
// also advances it.
bool HelpGenerator::IsInRecipeBookPress() {
  bool refuse = ShopOpen();
  if (IsShowingHelp()) {
    refuse = true;
    if (GetStepID() == P::HELP_POS_RECIPEBOOK) {
      IncrementStep();
      refuse = false;
    }
  }
  return refuse || HeartLock(true) || LolliPopLock(true);
}

bool HelpGenerator::IsInValidLolliPopPress() {
  bool refuse = ShopOpen();
  if (IsShowingHelp()) {
    refuse = true;
    if (GetStepID() == P::HELP_POS_LOLIPOP) {
      IncrementStep();
      refuse = false;
    }
  }
  // The lollipop stays usable while its own help runs.
  return refuse || HeartLock(true) || LolliPopLock(false);
}

// The strings bind scene fields and callable methods to the members, odd spellings included;
// content that refers to a string needs it unchanged when a member is renamed.
DISHWOLD_COMPONENT(HelpGenerator)
    .field("TimerLence", &HelpGenerator::TimerLence)
    .field("RecipeLence", &HelpGenerator::RecipeLence)
    .field("LolliPopLence", &HelpGenerator::LolliPopLence)
    .field("SkipButton", &HelpGenerator::SkipButton)
    .field("RecipeHandAnimator", &HelpGenerator::RecipeHandAnimator)
    .field("TimerHandAnimator", &HelpGenerator::TimerHandAnimator)
    .field("LolliPopHandAnimator", &HelpGenerator::LolliPopHandAnimator)
    .field("Materials", &HelpGenerator::Materials)
    .field("BlackAlpha", &HelpGenerator::BlackAlpha)
    .field("CircularObject", &HelpGenerator::CircularObject)
    .field("HandObject", &HelpGenerator::HandObject)
    .field("HandAnimator", &HelpGenerator::HandAnimator)
    .field("GirlObject", &HelpGenerator::GirlObject)
    .field("TochToContinueObject", &HelpGenerator::TochToContinueObject)
    .field("Message", &HelpGenerator::Message)
    .field("RecipeHelpMsg", &HelpGenerator::RecipeHelpMsg)
    .field("TimerHelpMsg", &HelpGenerator::TimerHelpMsg)
    .field("LolliPopHelpMsg", &HelpGenerator::LolliPopHelpMsg)
    .field("GirlAnimator", &HelpGenerator::GirlAnimator)
    .field("SkipMsg", &HelpGenerator::SkipMsg)
    .field("TTCMsg", &HelpGenerator::TTCMsg)
    .field("HelpRaycaster", &HelpGenerator::HelpRaycaster)
    .field("TimerLenceTarget", &HelpGenerator::TimerLenceTarget)
    .field("RecipeLenceTarget", &HelpGenerator::RecipeLenceTarget)
    .field("LolliPopLenceTarget", &HelpGenerator::LolliPopLenceTarget)
    .method("SkipTutorial", &HelpGenerator::SkipTutorial)
    .method("TouchToContinue", &HelpGenerator::TouchToContinue)
    .method("AllowTouchToContinue", &HelpGenerator::AllowTouchToContinue)
    .method("IncrementStep", &HelpGenerator::IncrementStep);

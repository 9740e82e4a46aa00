#include "level_ui/RewardFlightLayer.hpp"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.hpp"
#include "core/TemplatePrep.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
// Below this, source and destination share the leading coordinate: the arc
// rule would divide by zero, so the icon flies straight.
constexpr float kFlat = 1e-4f;

void FindParts(dw::GameObject& icon, dw::Image*& picture, dw::Text*& label) {
  dw::Transform& t = icon.transform();
  picture = t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<dw::Image>() : nullptr;
  label = t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponent<dw::Text>() : nullptr;
}

template <class T>
auto FindId(std::vector<T>& list, uint64_t id) {
  return std::find_if(list.begin(), list.end(), [id](const T& d) { return d.id == id; });
}
}  // namespace

void RewardFlightLayer::Awake() {
  parent = dw::Ref<dw::GameObject>(&gameObject());
  effectList.clear();
}

void RewardFlightLayer::Start() {
  // Its icons would otherwise be read, worked out and built in the frames of the first rewards.
  if (HudEffectObj) StartCoroutine(MakeAhead());
}

dw::Routine RewardFlightLayer::MakeAhead() {
  co_await dw::NextFrame();
  if (!template_prep::Prepare(engine(), HudEffectObj)) co_return;
  dw::Transform* under = parent ? &parent->transform() : &transform();
  for (size_t made = 0; made < kIconsAhead; ++made) {
    co_await dw::NextFrame();
    if (!parent || IdleIcons() >= kIconsAhead) co_return;
    dw::GameObject* icon = MakeIcon(*under);
    if (!icon) co_return;
    KeepIcon(*icon);
  }
}

size_t RewardFlightLayer::IdleIcons() const {
  return static_cast<size_t>(std::count_if(idle_.begin(), idle_.end(), [](const Idle& i) { return bool(i.icon); }));
}

dw::GameObject* RewardFlightLayer::MakeIcon(dw::Transform& under) {
  if (!HudEffectObj) return nullptr;
  dw::GameObject* icon = engine().Instantiate(HudEffectObj, &under);
  if (!icon) return nullptr;
  std::erase_if(made_, [](const Made& m) { return !m.icon; });
  made_.push_back({dw::Ref<dw::GameObject>(icon), {}, {}});
  Made& made = made_.back();
  made.fresh.Take(*icon);
  dw::Image* picture = nullptr;
  dw::Text* label = nullptr;
  FindParts(*icon, picture, label);
  made.parts = {dw::Ref<dw::Image>(picture), dw::Ref<dw::Text>(label)};
  return icon;
}

void RewardFlightLayer::PartsOf(dw::GameObject& icon, const Parts* made, dw::Image*& picture, dw::Text*& label) const {
  if (!made) {
    auto found = std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.icon.get() == &icon; });
    if (found != made_.end()) made = &found->parts;
  }
  // A kept icon is put back as made, so its parts are the ones noted then; an
  // icon changed past that (a part gone or moved) is looked at afresh.
  if (made && made->picture && made->label && icon.transform().childCount() > 1 &&
      &made->picture->gameObject() == &icon.transform().GetChild(0)->gameObject() &&
      &made->label->gameObject() == &icon.transform().GetChild(1)->gameObject()) {
    picture = made->picture.get();
    label = made->label.get();
    return;
  }
  FindParts(icon, picture, label);
}

dw::GameObject* RewardFlightLayer::TakeIcon(dw::Transform& under, Parts& parts) {
  while (!idle_.empty()) {
    dw::Ref<dw::GameObject> icon = std::move(idle_.back().icon);
    parts = std::move(idle_.back().parts);
    idle_.pop_back();
    if (!icon) continue;  // destroyed from outside while it waited
    dw::Transform& t = icon->transform();
    if (t.parent() != &under) t.SetParent(&under, false);
    // Drawn over the icons already flying, as a new one is; the one kept last
    // most often is last already, and a move in place would only mark the layer.
    if (under.GetChild(under.childCount() - 1) != &t) t.SetAsLastSibling();
    icon->SetActive(true);
    return icon.get();
  }
  parts = {};
  return MakeIcon(under);
}

void RewardFlightLayer::KeepLater(const dw::Ref<dw::GameObject>& icon) {
  if (!icon) return;
  if (!gameObject().activeInHierarchy()) {
    KeepIcon(*icon);  // not drawn under a hidden layer anyway
    return;
  }
  if (landed_.empty()) StartCoroutine(KeepAtEndOfFrame());
  landed_.push_back(icon);
}

dw::Routine RewardFlightLayer::KeepAtEndOfFrame() {
  co_await dw::EndOfFrame();
  KeepLanded();
}

void RewardFlightLayer::KeepLanded() {
  std::vector<dw::Ref<dw::GameObject>> landed = std::move(landed_);
  landed_.clear();
  for (const auto& icon : landed)
    if (icon) KeepIcon(*icon);
}

// Its routines ended when it was hidden: icons that landed just before are put away before it is drawn again.
void RewardFlightLayer::OnEnable() { KeepLanded(); }

void RewardFlightLayer::KeepIcon(dw::GameObject& icon) {
  if (!icon.alive()) return;
  icon.SetActive(false);  // its components' routines end with this
  // Put back where a new one is made, so its rectangle is worked out in the layer's.
  if (parent && icon.transform().parent() != &parent->transform()) icon.transform().SetParent(&parent->transform(), false);
  auto made = std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.icon.get() == &icon; });
  if (made == made_.end() || IdleIcons() >= kIconsKept ||
      !made->fresh.Restore(engine(), FreshParts::Root::Hidden)) {
    if (made != made_.end()) made_.erase(made);
    engine().Destroy(&icon);
    return;
  }
  idle_.push_back({dw::Ref<dw::GameObject>(&icon), made->parts});
}

bool RewardFlightLayer::hasOtherEffects(EFFECT_TYPE type) const {
  return std::count_if(effectList.begin(), effectList.end(), [type](const EffectDetails& d) { return d.type == type; }) >
         1;
}

dw::Sprite RewardFlightLayer::SpriteOf(const std::vector<dw::Sprite>& sprites, EFFECT_TYPE type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(i)] : dw::Sprite();
}

void RewardFlightLayer::Play(const dw::Ref<dw::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

void RewardFlightLayer::Chime() { SoundManager::Instance()->PlaySound(SoundId::STAR_AT_HUD_SOUND); }

dw::Vector3 RewardFlightLayer::At(const dw::Ref<dw::GameObject>& target) {
  return target ? target->transform().position() : dw::Vector3{0, 0, 0};
}

void RewardFlightLayer::TellListener(const EffectDetails& d) {
  if (!d.listener) return;
  if (d.listenerIsComponent && !d.listenerLife) return;  // gone with its scene
  d.listener->EffectOver();
}

RewardFlightLayer::EffectDetails* RewardFlightLayer::Spawn(dw::Transform* srcPosition, IEffectListner* listener,
                                                            EFFECT_TYPE type, const std::string& label, int money,
                                                            DIR_TYPE direction, bool withCamera,
                                                            dw::Transform* targetPosition) {
  dw::Transform* under = parent ? &parent->transform() : &transform();
  Parts made;
  dw::GameObject* icon = TakeIcon(*under, made);
  // Without its picture the flight still happens, so its amount still arrives.
  if (!icon) icon = engine().CreateGameObject("HudEffect", under);
  WithCamera = withCamera;
  EffectDetails d;
  d.id = ++nextId_;
  icon->transform().localScale({1, 1, 1});

  // Screen elements and world objects share one space here, so a source seen
  // through the camera lands on the same point as one taken as it is.
  const dw::Vector3 src = srcPosition ? srcPosition->position() : dw::Vector3{0, 0, 0};
  d.position = {src.x, src.y, 0};
  icon->transform().position(d.position);

  d.listener = listener;
  if (auto* c = dynamic_cast<dw::Component*>(listener)) {
    d.listenerIsComponent = true;
    d.listenerLife = dw::Ref<dw::Component>(c);
  }

  dw::Sprite sprite;
  dw::Vector3 destination{0, 0, 0};
  waitTime = 0;
  if (!Route(type, targetPosition, sprite, destination)) {
    dw::Log::Warning(kKindNotServed);
    sprite = dw::Sprite();
    destination = {0, 0, 0};
  }
  destination.z = 0;

  dw::Image* picture = nullptr;
  dw::Text* text = nullptr;
  PartsOf(*icon, made.picture || made.label ? &made : nullptr, picture, text);
  // Compared first: the setters take their value by copy.
  if (picture && picture->sprite() != sprite) picture->sprite(sprite);
  if (text && text->text() != label) text->text(label);

  d.transform = dw::Ref<dw::GameObject>(icon);
  d.type = type;
  d.startPos = icon->transform().position();
  d.sp = std::move(sprite);
  d.money = money;
  d.direction = direction;
  d.val = label;
  d.destination = destination;
  startPos = d.startPos;

  // A layer that does not run would hold the flight until it goes: it lands now.
  if (!isActiveAndEnabled()) {
    struct Remove {
      RewardFlightLayer* layer;
      dw::Ref<dw::Component> self;
      dw::Ref<dw::GameObject> icon;
      ~Remove() {
        if (self) layer->KeepLater(icon);
        else if (icon) icon->engine().Destroy(icon.get());
      }
    } remove{this, dw::Ref<dw::Component>(this), d.transform};
    Arrive(d);
    return nullptr;
  }
  spawning_.push_back(std::move(d));
  EffectDetails* record = &spawning_.back();
  StartCoroutine(Join(record->id, waitTime));
  return record;
}

void RewardFlightLayer::SpawnShown(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                                   DIR_TYPE direction) {
  if (EffectDetails* d = Spawn(srcPosition, listener, type, "+" + std::to_string(val), 0, direction, false, nullptr))
    d->shown = val;
}

int RewardFlightLayer::ShownInAir(EFFECT_TYPE type) const {
  int sum = 0;
  for (const EffectDetails& d : effectList) sum += d.type == type ? d.shown : 0;
  for (const EffectDetails& d : spawning_) sum += d.type == type ? d.shown : 0;
  return sum;
}

dw::Routine RewardFlightLayer::Join(uint64_t id, float wait) {
  if (wait > 0) co_await dw::Seconds(wait);
  else co_await dw::NextFrame();
  auto it = FindId(spawning_, id);
  if (it == spawning_.end()) co_return;
  effectList.push_back(std::move(*it));
  spawning_.erase(it);
}

dw::Vector3 RewardFlightLayer::StepPoint(EffectDetails& d, dw::Vector3 P, bool xLeads, float h, float speed,
                                         float dt) {
  const float t = speed > 0 ? dw::math::Clamp01(d.elapsedTime / speed) : 1.0f;
  d.elapsedTime += dt;
  const dw::Vector3 S = d.startPos, D = d.destination;
  const float z = d.position.z;
  if (t >= 1) return {D.x, D.y, z};  // the time is up: it lands
  auto lead = [xLeads](dw::Vector3 v) { return xLeads ? v.x : v.y; };
  auto side = [xLeads](dw::Vector3 v) { return xLeads ? v.y : v.x; };
  const float L = lead(D) - lead(S);
  if (std::fabs(L) < kFlat) return {P.x + (D.x - P.x) * t, P.y + (D.y - P.y) * t, z};
  const float a = lead(P) + (lead(D) - lead(P)) * t;
  const float f = a - lead(S);
  const float b = side(S) + dw::math::Clamp01(f / L) * (side(D) - side(S)) + h * f * (a - lead(D)) / (-0.25f * L * L);
  return xLeads ? dw::Vector3{a, b, z} : dw::Vector3{b, a, z};
}

void RewardFlightLayer::Update() { StepAll(); }

void RewardFlightLayer::StepAll() {
  // Icons landed in an earlier frame are hidden by now; should the end of
  // that frame not have come to them, they go before this one is drawn.
  if (!landed_.empty()) KeepLanded();
  const float dt = dw::Time::deltaTime();
  // A frozen level holds its flights where they are.
  if (dt <= 0) return;
  std::vector<uint64_t> ids;
  ids.reserve(effectList.size());
  for (const EffectDetails& d : effectList) ids.push_back(d.id);
  dw::Ref<dw::Component> self(this);
  for (uint64_t id : ids) {
    if (!self) return;
    auto it = FindId(effectList, id);
    if (it == effectList.end()) continue;
    bool landed = !it->transform;  // an icon removed from outside lands at once
    if (!landed) {
      dw::Transform& t = it->transform->transform();
      const dw::Vector3 next = StepPoint(*it, t.position(), XLeads(*it), arcHeight, speed, dt);
      t.position(next);
      const dw::Vector3 gap = next - it->destination;
      const float sq = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
      landed = sq < 1e-10f || std::sqrt(sq) <= destroyDis;
    }
    if (!landed) continue;
    // The actions see the record still in the list; it goes, with its icon,
    // even when an action throws.
    EffectDetails d = *it;
    struct Remove {
      RewardFlightLayer* layer;
      dw::Ref<dw::Component> self;
      EffectDetails& d;
      ~Remove() {
        if (!self) return;
        auto at = FindId(layer->effectList, d.id);
        if (at != layer->effectList.end()) layer->effectList.erase(at);
        layer->KeepLater(d.transform);
      }
    } remove{this, self, d};
    Arrive(d);
  }
}

void RewardFlightLayer::OnDestroy() { CreditAll(); }

void RewardFlightLayer::OnApplicationQuit() { CreditAll(); }

void RewardFlightLayer::CreditAll() {
  if (effectList.empty() && spawning_.empty()) return;
  std::vector<EffectDetails> all = std::move(effectList);
  for (EffectDetails& d : spawning_) all.push_back(std::move(d));
  effectList.clear();
  spawning_.clear();
  // Never made anew here: while everything is being torn down it may be gone.
  GameData* game = engine().FindObjectOfType<GameData>(true);
  if (!game) return;
  bool credited = false;
  for (const EffectDetails& d : all) {
    if (!CreditPending(d, *game)) continue;
    credited = true;
    // Listeners torn down with this layer's scene are past telling.
    if (d.listenerIsComponent && d.listenerLife && !d.listenerLife->gameObject().activeInHierarchy()) continue;
    TellListener(d);
  }
  // The process may end before any later save: what was credited is kept now.
  if (credited) game->saveData();
}

DISHWOLD_COMPONENT(RewardFlightLayer)
    .field("iconSprites", &RewardFlightLayer::iconSprites)
    .field("HudEffectObj", &RewardFlightLayer::HudEffectObj)
    .field("arcHeight", &RewardFlightLayer::arcHeight)
    .field("speed", &RewardFlightLayer::speed)
    .field("destroyDis", &RewardFlightLayer::destroyDis);

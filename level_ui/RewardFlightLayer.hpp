#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/FreshParts.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/IEffectListner.hpp"

class GameData;

// What the three flight layers share: an icon labelled "+amount" is shown at
// a source, flies in an arc to its destination and, when it lands, the
// layer runs its arrival actions (credit, sound, particles, the listener).
// Flights move with the scaled frame time, so nothing moves or lands while
// the time scale is 0. Icons are kept hidden under the layer once they land
// and flown again, so a reward does not build objects in its frame; a few
// are made ahead, one a frame, when the layer starts.
class RewardFlightLayer : public dw::Component {
 public:
  // One flight.
  struct EffectDetails {
    float elapsedTime = 0;                 // seconds the icon has been moving
    dw::Ref<dw::GameObject> transform;     // the icon
    EFFECT_TYPE type = EFFECT_TYPE::COINS;
    dw::Vector3 position{0, 0, 0};         // spawn point; its z is kept for every step
    std::string val;                       // the label
    int money = 0;                         // credited on arrival (where the layer credits)
    int shown = 0;                         // shown only: already credited when it took off
    dw::Sprite sp;
    dw::Vector3 startPos{0, 0, 0};         // start of the arc
    dw::Vector3 destination{0, 0, 0};      // the target where it stood at spawn
    IEffectListner* listener = nullptr;    // not owned; may be none
    DIR_TYPE direction = DIR_TYPE::Y_DIR;
    // Set when the listener is a component, so a destroyed one is never called.
    dw::Ref<dw::Component> listenerLife;
    bool listenerIsComponent = false;
    uint64_t id = 0;
  };

  // The log line of a kind a layer does not fly.
  static constexpr const char* kKindNotServed = "Not implemented";

  // Configured.
  std::vector<dw::Sprite> iconSprites;  // by EFFECT_TYPE value
  dw::Template HudEffectObj;            // child 0 an image, child 1 a text
  float arcHeight = -2;
  float speed = 10;       // seconds after which a flight covers the rest in one step
  float destroyDis = 0.05f;  // arrival radius (world units)

  // Run time.
  dw::Ref<dw::GameObject> parent;  // icons are made under it: this layer's object
  bool WithCamera = false;
  dw::Vector3 startPos{0, 0, 0};   // where the last icon was spawned
  std::vector<EffectDetails> effectList;  // moving, in spawn order
  float waitTime = 0;                     // before a spawned icon starts moving

  // More than one flight of that kind is moving.
  bool hasOtherEffects(EFFECT_TYPE type) const;
  // Flights spawned and not yet landed, moving or about to.
  size_t PendingCount() const { return effectList.size() + spawning_.size(); }
  // What display-only flights of that kind still carry: the counters show
  // the balance less this, so each landing is what raises them.
  int ShownInAir(EFFECT_TYPE type) const;
  // Icons hidden under the layer, ready for the next flight.
  size_t IdleIcons() const;

  // Made ahead when the layer starts; a landed icon past the most kept goes.
  static constexpr size_t kIconsAhead = 4;
  static constexpr size_t kIconsKept = 8;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  // A flight still in the air when the layer goes (its scene ends, the game
  // quits) is credited all the same, its listener is told while it is still
  // up, and the game is saved, since no later save may come.
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // One step of the flight rule: the leading coordinate (x for Y_DIR) moves
  // the share elapsed/speed of what is left, the other follows the arc.
  // Source and destination on one leading coordinate fly straight; once the
  // time is up the step lands on the destination. Returns the new point.
  static dw::Vector3 StepPoint(EffectDetails& d, dw::Vector3 current, bool xLeads, float arcHeight, float speed,
                               float dt);

 protected:
  // Makes the icon and its record; the record starts moving after waitTime.
  // On a layer that does not run the flight lands at once (nullptr).
  EffectDetails* Spawn(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, const std::string& label,
                       int money, DIR_TYPE direction, bool withCamera, dw::Transform* targetPosition);
  // A flight that only shows an amount already credited: its landing credits
  // nothing, plays the arrival feedback and tells the listener.
  void SpawnShown(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val, DIR_TYPE direction);
  // The sprite and destination of a kind; false (logged) for a kind the layer does not serve.
  virtual bool Route(EFFECT_TYPE type, dw::Transform* targetPosition, dw::Sprite& sprite, dw::Vector3& destination) = 0;
  // The arrival actions of one landed flight.
  virtual void Arrive(EffectDetails& d) = 0;
  // The credit of a flight cut short; true when something was credited.
  virtual bool CreditPending(const EffectDetails&, GameData&) { return false; }
  // Whether a record uses the step that leads with x.
  virtual bool XLeads(const EffectDetails& d) const { return d.direction == DIR_TYPE::Y_DIR; }
  // The listener's EffectOver, unless it is a component that is gone.
  static void TellListener(const EffectDetails& d);
  // Plays a particle effect when configured.
  static void Play(const dw::Ref<dw::ParticleSystem>& effect);
  // The sound of an amount reaching the currency bar.
  static void Chime();
  // Where a configured target stands; the origin when none is configured.
  static dw::Vector3 At(const dw::Ref<dw::GameObject>& target);
  // One frame of every moving flight.
  void StepAll();
  // The configured sprite of a kind (none past the list).
  static dw::Sprite SpriteOf(const std::vector<dw::Sprite>& sprites, EFFECT_TYPE type);

 private:
  dw::Routine Join(uint64_t id, float wait);
  void CreditAll();
  // The template read, then icons made one a frame.
  dw::Routine MakeAhead();
  // The picture (child 0) and label (child 1) an icon had when it was made.
  struct Parts {
    dw::Ref<dw::Image> picture;
    dw::Ref<dw::Text> label;
  };
  // A kept icon shown under `under`, with its parts as made, else a new one
  // (nullptr without a template; `parts` left empty).
  dw::GameObject* TakeIcon(dw::Transform& under, Parts& parts);
  dw::GameObject* MakeIcon(dw::Transform& under);
  // A landed icon stays drawn where it landed to the end of the frame, as a
  // destroyed one did, and is kept then.
  void KeepLater(const dw::Ref<dw::GameObject>& icon);
  dw::Routine KeepAtEndOfFrame();
  void KeepLanded();
  // Hidden, put back as it was made and kept; destroyed when it is not one of
  // the layer's, no longer has its parts, or enough are kept.
  void KeepIcon(dw::GameObject& icon);

  std::vector<EffectDetails> spawning_;  // made, not moving yet
  uint64_t nextId_ = 0;
  // Hidden, ready to fly, each with its parts as made, so a flight need not look for its record.
  struct Idle {
    dw::Ref<dw::GameObject> icon;
    Parts parts;
  };
  std::vector<Idle> idle_;
  std::vector<dw::Ref<dw::GameObject>> landed_;  // landed this frame, still drawn
  // Every icon the layer made and still has, with how it stood when made
  // and its picture and label, so a flight does not look them up.
  struct Made {
    dw::Ref<dw::GameObject> icon;
    FreshParts fresh;
    Parts parts;
  };
  // The picture (child 0) and label (child 1) a flight sets on its icon;
  // `made` holds its parts as made when known.
  void PartsOf(dw::GameObject& icon, const Parts* made, dw::Image*& picture, dw::Text*& label) const;
  std::vector<Made> made_;
};

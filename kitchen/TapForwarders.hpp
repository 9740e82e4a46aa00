#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "level/Machine.hpp"

class TapForwarder;

// The part a tap area forwards to. Read from content as an object path; the
// file is refused when that object's part is not of the class the area's
// ids select.
struct ForwardedPart {
  explicit ForwardedPart(const TapForwarder* owner) : owner(owner) {}
  ForwardedPart(const ForwardedPart&) = delete;
  ForwardedPart& operator=(const ForwardedPart&) = delete;

  const TapForwarder* owner;
  dw::Ref<Machine> part;
};

namespace dw {
template <>
struct FieldTraits<ForwardedPart> {
  static void Read(ForwardedPart& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// A tap area of a kitchen part (a child object with its own collider): a
// press on it tells the part which area was tapped, by its click id, when
// the area's ids are a pair it serves.
class TapForwarder : public dw::Component {
 public:
  CLICKED_IDS clickedId = CLICKED_IDS::NONE;
  // Configured: the part (a Machine of the class the ids select).
  ForwardedPart machine{this};

  void OnMouseDown() override;
  // The kind of part this area's ids send a tap to; NONE when not served.
  virtual MACHINE_IDS Target() const = 0;

  // Whether a part is of the class that stands for a kind of part.
  static bool IsPartOfKind(const Machine& part, MACHINE_IDS kind);
};

// The machine and dish areas of the batch cookers, served by the parent's kind.
class ClickDetector : public TapForwarder {
 public:
  MACHINE_IDS machineId = MACHINE_IDS::NONE;
  static MACHINE_IDS Serves(CLICKED_IDS clickedId, MACHINE_IDS machineId);
  MACHINE_IDS Target() const override { return Serves(clickedId, machineId); }
};

// The flavour and dish areas of the ice-cream cup and the pastry plate,
// served by the flavour the area shows.
class IngClickDetector : public TapForwarder {
 public:
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  static MACHINE_IDS Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId);
  MACHINE_IDS Target() const override { return Serves(clickedId, ingId); }
};

// The areas of the taco packer.
class C7_IngClickDetector : public TapForwarder {
 public:
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  static MACHINE_IDS Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId);
  MACHINE_IDS Target() const override { return Serves(clickedId, ingId); }
};

// The areas of the macaroon and sweet-dish plates.
class C8_IngClickDetector : public TapForwarder {
 public:
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  static MACHINE_IDS Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId);
  MACHINE_IDS Target() const override { return Serves(clickedId, ingId); }
};

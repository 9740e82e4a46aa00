/*
 * Reads the voice table from content and, for each occasion passed to play, decides whether that
 * customer look speaks and draws one of its sounds at random. A counter per look, kept between
 * calls, does the thinning: it is tested for zero before it advances and wraps at the look's
 * configured frequency. Malformed rows fail while the fields are read, whereas a wrong number of
 * frequencies is only logged in Awake.
 */
#include "level/CustomerSoundDesigner.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/render/RenderTypes.hpp"

namespace {
// Content names a look and a sound by its enumerator (or gives its number).
CUSTOMER_IDS ReadLook(const dw::Json& v, dw::FieldContext& ctx) {
  int look = 0;
  dw::ReadNamedEnum(look, v, ctx,
                    {{"YOUNG_BOY", 0}, {"GIRL1", 1}, {"MAN", 2}, {"SENIOR_WOMEN", 3}, {"SENIOR_MAN", 4}, {"GIRL2", 5}});
  return static_cast<CUSTOMER_IDS>(look);
}

// Accepts a number from 0 to kSoundIdCount - 1 or a known name. Everything else, a name that
// resolves to NONE included, reaches the Fail at the end, which must not return because no value
// follows it.
SoundId ReadSound(const dw::Json& v, dw::FieldContext& ctx) {
  if (v.is_number_integer()) {
    int n = v.get<int>();
    if (n >= 0 && n < kSoundIdCount) return static_cast<SoundId>(n);
  } else if (v.is_string()) {
    SoundId id = SoundIdFromName(v.get<std::string>());
    if (id != SoundId::NONE) return id;
  }
  ctx.Fail("expected a sound id, found " + v.dump());
}
}  // namespace

namespace dw {
template <>
struct FieldTraits<CUSTOMER_SOUND_DATA> {
  static void Read(CUSTOMER_SOUND_DATA& out, const Json& v, FieldContext& ctx) {
    if (!v.is_object()) detail::FieldTypeError(ctx, v, "a voice row");
    // Unknown members are rejected so that a misspelt key is reported instead of being silently
    // ignored.
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key() != "customerId" && it.key() != "SoundList") ctx.Fail("unknown member '" + it.key() + "'");
    if (!v.contains("customerId")) ctx.Fail("a voice row names no customerId");
    out.customerId = ReadLook(v["customerId"], ctx);
    out.SoundList.clear();
    if (v.contains("SoundList")) {
      if (!v["SoundList"].is_array()) detail::FieldTypeError(ctx, v["SoundList"], "a list of sounds");
      for (const auto& s : v["SoundList"]) out.SoundList.push_back(ReadSound(s, ctx));
    }
    // Catches a missing SoundList as well as an empty array, since both leave the cleared list
    // empty.
    if (out.SoundList.empty()) ctx.Fail("a voice row lists no sound");
  }
};
}  // namespace dw

void CustomerSoundDesigner::Awake() {
  if (CustomerSoundsFrequency.size() != static_cast<size_t>(kLookCount))
    dw::Log::Error("CustomerSoundDesigner on '" + gameObject().path() + "': CustomerSoundsFrequency has " +
                   std::to_string(CustomerSoundsFrequency.size()) + " values, one per customer look (6) expected");
}

int CustomerSoundDesigner::Frequency(int look) const {
  // The cast turns a negative look into a huge index, so one comparison rejects both ends.
  return static_cast<size_t>(look) < CustomerSoundsFrequency.size() ? CustomerSoundsFrequency[static_cast<size_t>(look)]
                                                                    : 0;
}

int CustomerSoundDesigner::GetCustomerSoundDataObject(CUSTOMER_IDS customerId) const {
  for (size_t i = 0; i < CustomerSoundList.size(); ++i)
    if (CustomerSoundList[i].customerId == customerId) return static_cast<int>(i);
  return -1;
}

void CustomerSoundDesigner::play(CUSTOMER_IDS customerId, bool playsound) {
  if (!playsound) return;
  const int look = static_cast<int>(customerId);
  if (look < 0 || look >= kLookCount) {
    dw::Log::Once(dw::LogLevel::Warning, "customer-voice-look:" + std::to_string(look),
                  "No voices for customer look " + std::to_string(look));
    return;
  }
  // A reference, so the changes below persist to the look's next occasion.
  int& counter = CustomerSoundFrequencyCounter[static_cast<size_t>(look)];
  if (counter == 0) {
    int row = GetCustomerSoundDataObject(customerId);
    if (row >= 0) {
      const auto& sounds = CustomerSoundList[static_cast<size_t>(row)].SoundList;
      if (!sounds.empty()) {
        int pick = dw::Random::Range(0, static_cast<int>(sounds.size()));
        SoundManager::Instance()->PlaySound(sounds[static_cast<size_t>(pick)]);
      }
    }
  }
  // Counts the occasion even when the look has no row. With a frequency of 3 the counter reads 0,
  // 1, 2, 0 on successive calls, so the first and fourth speak.
  counter += 1;
  if (counter >= Frequency(look)) counter = 0;
}

DISHWOLD_COMPONENT(CustomerSoundDesigner)
    .field("CustomerSoundList", &CustomerSoundDesigner::CustomerSoundList)
    .field("CustomerSoundsFrequency", &CustomerSoundDesigner::CustomerSoundsFrequency);

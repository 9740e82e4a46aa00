#pragma once
#include <array>
#include <vector>

#include "core/Singleton.hpp"
#include "core/SoundId.hpp"
#include "data/DesignIds.hpp"

// One row of the voice table: the voices of one customer look.
struct CUSTOMER_SOUND_DATA {
  CUSTOMER_IDS customerId = CUSTOMER_IDS::YOUNG_BOY;
  std::vector<SoundId> SoundList;
};

// The customers' voices: a look speaks on its first occasion and then once
// in every CustomerSoundsFrequency occasions (every time with 0 or 1).
class CustomerSoundDesigner : public Singleton<CustomerSoundDesigner> {
 public:
  static constexpr int kLookCount = 6;

  // Configured.
  std::vector<CUSTOMER_SOUND_DATA> CustomerSoundList;
  std::vector<int> CustomerSoundsFrequency = std::vector<int>(kLookCount, 0);  // by look

  std::array<int, kLookCount> CustomerSoundFrequencyCounter{};

  // One occasion of a look; nothing when playsound is false.
  void play(CUSTOMER_IDS customerId, bool playsound);
  // The first row of that look, or -1.
  int GetCustomerSoundDataObject(CUSTOMER_IDS customerId) const;

  void Awake() override;

 private:
  // A look without a configured frequency speaks every time.
  int Frequency(int look) const;
};

/*
 * Computes the CRC-32 a byte at a time from a shared table that each call fills again; the vector
 * form only passes its bytes on.
 */
#include "online/GenerateCheckSum.hpp"

void GenerateCheckSum::Crc32() {
  constexpr uint32_t poly = 0xEDB88320u;
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t entry = i;
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 1u) ? (entry >> 1) ^ poly : entry >> 1;
    table[i] = entry;
  }
}

uint32_t GenerateCheckSum::ComputeChecksum(std::string_view bytes) {
  Crc32();
  // The arithmetic below would give 0 here as well.
  if (bytes.empty()) return 0;
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t GenerateCheckSum::ComputeChecksum(const std::vector<uint8_t>& bytes) {
  return ComputeChecksum(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

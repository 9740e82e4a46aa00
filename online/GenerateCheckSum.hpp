#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The common CRC-32 (as in zlib and PNG) that the cloud save travels with.
class GenerateCheckSum {
 public:
  static inline std::array<uint32_t, 256> table{};

  // Fills the table.
  static void Crc32();
  // 0 for no bytes.
  static uint32_t ComputeChecksum(const std::vector<uint8_t>& bytes);
  static uint32_t ComputeChecksum(std::string_view bytes);
};

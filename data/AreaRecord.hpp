#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "data/BROTHMERE_DATA.hpp"

// One element of GAME_DATA.areas: the record of one area, held as its own
// class (BROTHMERE1_DATA for area 0 ... BROTHMERE8_DATA for area 7), so the
// list can be copied and each record serialised by its own class.
class AreaRecord {
 public:
  using Variant = std::variant<BROTHMERE1_DATA, BROTHMERE2_DATA, BROTHMERE3_DATA, BROTHMERE4_DATA,
                               BROTHMERE5_DATA, BROTHMERE6_DATA, BROTHMERE7_DATA, BROTHMERE8_DATA>;

  // A new record of area areaId's class (0 to 7; outside that, nothing).
  static std::optional<AreaRecord> ForArea(int areaId);

  template <class Record>
  requires std::is_base_of_v<AREA_LEVEL_DATA, Record>
  explicit AreaRecord(Record record) : record_(std::move(record)) {}

  // The common part of any area's record.
  AREA_LEVEL_DATA& base() {
    return std::visit([](auto& r) -> AREA_LEVEL_DATA& { return r; }, record_);
  }
  const AREA_LEVEL_DATA& base() const {
    return std::visit([](const auto& r) -> const AREA_LEVEL_DATA& { return r; }, record_);
  }
  AREA_LEVEL_DATA* operator->() { return &base(); }
  const AREA_LEVEL_DATA* operator->() const { return &base(); }

  // The record as its own class, or nullptr when it is another area's.
  template <class Record>
  Record* As() {
    return std::get_if<Record>(&record_);
  }
  template <class Record>
  const Record* As() const {
    return std::get_if<Record>(&record_);
  }
  // The area whose class this record has (0 for BROTHMERE1_DATA).
  int recordArea() const { return static_cast<int>(record_.index()); }

  dw::Json getJsonObject() const {
    return std::visit([](const auto& r) { return r.getJsonObject(); }, record_);
  }
  void setJsonObject(const std::string& jsonStr) {
    std::visit([&](auto& r) { r.setJsonObject(jsonStr); }, record_);
  }
  void setJsonNode(const dw::Json& node) {
    std::visit([&](auto& r) { r.setJsonNode(node); }, record_);
  }

 private:
  Variant record_;
};

inline std::optional<AreaRecord> AreaRecord::ForArea(int areaId) {
  switch (areaId) {
    case 0:
      return AreaRecord(BROTHMERE1_DATA{});
    case 1:
      return AreaRecord(BROTHMERE2_DATA{});
    case 2:
      return AreaRecord(BROTHMERE3_DATA{});
    case 3:
      return AreaRecord(BROTHMERE4_DATA{});
    case 4:
      return AreaRecord(BROTHMERE5_DATA{});
    case 5:
      return AreaRecord(BROTHMERE6_DATA{});
    case 6:
      return AreaRecord(BROTHMERE7_DATA{});
    case 7:
      return AreaRecord(BROTHMERE8_DATA{});
    default:
      return std::nullopt;
  }
}

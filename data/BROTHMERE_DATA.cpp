/*
 * Generates the JSON writing and reading of the eight area records by running the field lists of
 * the header through one macro per direction. The common part is nested under "AreaLevelData", and
 * the record's own fields stand beside it.
 */
#include "data/BROTHMERE_DATA.hpp"

#include <cstdint>

#include "data/SaveJson.hpp"

namespace {

// Stands in when "AreaLevelData" is absent, so the base reader still runs and resets its plain
// members. Being static, it can be handed out by reference.
const dw::Json& EmptyObject() {
  static const dw::Json kEmpty = dw::Json::object();
  return kEmpty;
}

}  // namespace

// clang-format off
#define DISHWOLD_WRITE_FIELD(name) j[#name] = name;
// Every int field of these records is an upgrade level: never below 0. The
// table's highest level is applied by whoever reads the level for an id.
#define DISHWOLD_READ_INT(name) \
  name = savejson::Clamp(savejson::Int(node, #name), 0, INT32_MAX, "upgrade level");
// #name turns the field's name into its key, so renaming a field also changes the save format.
#define DISHWOLD_READ_BOOL(name) name = savejson::Bool(node, #name);

// The AREA_LEVEL_DATA:: qualifiers are essential: the record's own functions hide the base's, and
// an unqualified call would recurse without end.
#define DISHWOLD_AREA_RECORD_JSON(Record)                            \
  dw::Json Record::getJsonObject() const {                           \
    dw::Json j = dw::Json::object();                                 \
    j["AreaLevelData"] = AREA_LEVEL_DATA::getJsonObject();           \
    Record##_INTS(DISHWOLD_WRITE_FIELD)                              \
    Record##_BOOLS(DISHWOLD_WRITE_FIELD)                             \
    return j;                                                        \
  }                                                                  \
  void Record::setJsonObject(const std::string& jsonStr) {           \
    setJsonNode(savejson::ParseObject(jsonStr));                     \
  }                                                                  \
  void Record::setJsonNode(const dw::Json& node) {                   \
    const dw::Json* base = savejson::Object(node, "AreaLevelData");  \
    AREA_LEVEL_DATA::setJsonNode(base ? *base : EmptyObject());      \
    Record##_INTS(DISHWOLD_READ_INT)                                 \
    Record##_BOOLS(DISHWOLD_READ_BOOL)                               \
  }
// clang-format on

DISHWOLD_AREA_RECORD_JSON(BROTHMERE1_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE2_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE3_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE4_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE5_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE6_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE7_DATA)
DISHWOLD_AREA_RECORD_JSON(BROTHMERE8_DATA)

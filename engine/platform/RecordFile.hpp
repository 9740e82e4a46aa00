#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dw {

// A damaged, foreign or mismatched record, or a record file that cannot be
// written.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One typed, versioned record of named fields, written as bytes that read
// back to exactly the same fields.
//
// Layout (little-endian): "DWRC", format version (u16), 0 (u16), payload
// length (u32), payload, CRC-32 of the payload (u32). The payload: record
// type (u16 length + bytes), record version (u32), field count (u32), then
// per field its name (u16 length + bytes), a type tag (u8) and the value
// (bool u8, int32, int64, float and double as IEEE bits, text as u32 length +
// bytes).
class Record {
 public:
  using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;
  struct Field {
    std::string name;
    Value value;
  };

  Record(std::string type, uint32_t version);

  const std::string& type() const { return type_; }
  uint32_t version() const { return version_; }
  const std::vector<Field>& fields() const { return fields_; }

  // Setting a field again replaces its value and keeps its place.
  Record& SetBool(const std::string& name, bool v) { return Put(name, v); }
  Record& SetInt(const std::string& name, int32_t v) { return Put(name, v); }
  Record& SetInt64(const std::string& name, int64_t v) { return Put(name, v); }
  Record& SetFloat(const std::string& name, float v) { return Put(name, v); }
  Record& SetDouble(const std::string& name, double v) { return Put(name, v); }
  Record& SetString(const std::string& name, std::string v) { return Put(name, std::move(v)); }

  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // A field of the asked kind; RecordError when it is missing or of another kind.
  bool GetBool(const std::string& name) const { return Get<bool>(name); }
  int32_t GetInt(const std::string& name) const { return Get<int32_t>(name); }
  int64_t GetInt64(const std::string& name) const { return Get<int64_t>(name); }
  float GetFloat(const std::string& name) const { return Get<float>(name); }
  double GetDouble(const std::string& name) const { return Get<double>(name); }
  const std::string& GetString(const std::string& name) const { return Get<std::string>(name); }

  std::string Encode() const;
  // Reads one record from the front of `bytes`; `consumed` gets its length.
  static Record Decode(std::string_view bytes, size_t* consumed = nullptr);

  static constexpr uint16_t kFormatVersion = 1;
  static constexpr size_t kMaxPayload = 16u << 20;
  static constexpr uint32_t kMaxFields = 65535;

 private:
  Record& Put(const std::string& name, Value v);
  const Value* Find(const std::string& name) const;
  template <class T>
  const T& Get(const std::string& name) const {
    const Value* v = Find(name);
    if (!v) throw RecordError("the " + type_ + " record has no field \"" + name + "\"");
    const T* t = std::get_if<T>(v);
    if (!t) throw RecordError("field \"" + name + "\" of the " + type_ + " record has another type");
    return *t;
  }

  std::string type_;
  uint32_t version_;
  std::vector<Field> fields_;
};

// Writes a record to a file: replacing it atomically, or appended after the
// records already there. Throws RecordError when the file cannot be written.
void WriteRecordFile(const std::filesystem::path& file, const Record& record, bool append = false);
// The first record of a file; nothing when the file does not exist. Throws
// RecordError when the file is damaged, not a record file, or holds a record
// of another type than `expectedType`.
std::optional<Record> ReadRecordFile(const std::filesystem::path& file, const std::string& expectedType);

}  // namespace dw

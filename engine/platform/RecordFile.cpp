/*
 * Turns a Record into a checksummed block of bytes and back, and stores such blocks in files.
 * Encode builds the payload first, since the header needs its length and the trailer its CRC;
 * Decode goes the other way and checks header, length and CRC before it parses a field. Both share
 * the tag numbers and the little-endian helpers, so a change on one side must be matched on the
 * other. Failures are reported by throwing RecordError.
 */
#include "engine/platform/RecordFile.hpp"

#include <zlib.h>

#include <cstring>
#include <unordered_set>

#include "engine/platform/Files.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'D', 'W', 'R', 'C'};
// Four magic bytes, two of format, two reserved and four of payload length. The trailing CRC is
// not counted here.
constexpr size_t kHeader = 12;
// These numbers are stored in files, so changing or reusing one would make existing records decode
// wrongly.
enum Tag : uint8_t { kBool = 1, kInt32 = 2, kInt64 = 3, kFloat = 4, kDouble = 5, kString = 6 };

// Writes the low byte first whatever the machine's byte order: 0x0102 in two bytes becomes 02 01.
// Bits above the given width are dropped, so callers must pass a value that fits or reject the
// result later.
void PutU(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void PutName(std::string& out, const std::string& s) {
  // The length prefix has two bytes, so a longer name would wrap and shift everything after it.
  // The message quotes only the first 40 bytes.
  if (s.size() > 0xffff) throw RecordError("name longer than 65535 bytes: " + s.substr(0, 40));
  PutU(out, s.size(), 2);
  out += s;
}

uint32_t Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; payloads are far below that.
  crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  return static_cast<uint32_t>(crc);
}

// Reads with a bound check on every step.
class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  uint64_t U(int bytes) {
    // The check comes before any byte is read, so a failed read leaves the position where it was.
    // The width must be at most 8 to fit the result.
    Need(static_cast<size_t>(bytes));
    uint64_t v = 0;
    // The cast through uint8_t prevents sign extension: a plain char holding 0xff could otherwise
    // set all the higher bits of the result.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(b_[pos_ + i])) << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  std::string Bytes(size_t n) {
    Need(n);
    std::string s(b_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  size_t left() const { return b_.size() - pos_; }

 private:
  void Need(size_t n) {
    // Compares against what is left instead of adding to the position, so a huge n cannot overflow
    // the sum.
    if (n > left()) throw RecordError("record is truncated");
  }
  std::string_view b_;
  size_t pos_ = 0;
};

}  // namespace

Record::Record(std::string type, uint32_t version) : type_(std::move(type)), version_(version) {}

// The linear search keeps names unique and fields in the order they were first set, which is also
// the order Encode writes them in.
Record& Record::Put(const std::string& name, Value v) {
  for (auto& f : fields_)
    if (f.name == name) {
      f.value = std::move(v);
      return *this;
    }
  fields_.push_back(Field{name, std::move(v)});
  return *this;
}

const Record::Value* Record::Find(const std::string& name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f.value;
  return nullptr;
}

std::string Record::Encode() const {
  if (fields_.size() > kMaxFields)
    throw RecordError("record has more than " + std::to_string(kMaxFields) + " fields");
  std::string payload;
  PutName(payload, type_);
  PutU(payload, version_, 4);
  PutU(payload, fields_.size(), 4);
  for (const auto& f : fields_) {
    PutName(payload, f.name);
    // The tag goes before the value because Decode needs it to know how many bytes follow. Each
    // type in Value needs a branch here and a case in Decode; a new type without its own branch
    // would land in the text branch.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            payload += static_cast<char>(kBool);
            PutU(payload, v ? 1 : 0, 1);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            payload += static_cast<char>(kInt32);
            PutU(payload, static_cast<uint32_t>(v), 4);
          } else if constexpr (std::is_same_v<T, int64_t>) {
            payload += static_cast<char>(kInt64);
            PutU(payload, static_cast<uint64_t>(v), 8);
          } else if constexpr (std::is_same_v<T, float>) {
            uint32_t bits;
            // Copies the bit pattern, not the number, so negative zero and infinities come back
            // unchanged.
            std::memcpy(&bits, &v, 4);
            payload += static_cast<char>(kFloat);
            PutU(payload, bits, 4);
          } else if constexpr (std::is_same_v<T, double>) {
            uint64_t bits;
            std::memcpy(&bits, &v, 8);
            payload += static_cast<char>(kDouble);
            PutU(payload, bits, 8);
          } else {
            payload += static_cast<char>(kString);
            PutU(payload, v.size(), 4);
            payload += v;
          }
        },
        f.value);
  }
  // This also covers the four-byte text lengths above: a text too long for its prefix makes the
  // payload far larger than the limit, so the bytes are never returned.
  if (payload.size() > kMaxPayload)
    throw RecordError("record is larger than " + std::to_string(kMaxPayload) + " bytes");
  std::string out(kMagic, 4);
  PutU(out, kFormatVersion, 2);
  PutU(out, 0, 2);
  PutU(out, payload.size(), 4);
  out += payload;
  PutU(out, Crc(payload), 4);
  return out;
}

Record Record::Decode(std::string_view bytes, size_t* consumed) {
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, 4) != 0)
    throw RecordError("not a record file");
  Reader head(bytes.substr(4, kHeader - 4));
  uint64_t format = head.U(2);
  uint64_t reserved = head.U(2);
  uint64_t length = head.U(4);
  if (reserved != 0) throw RecordError("record header is damaged");
  if (format != kFormatVersion)
    throw RecordError("record format " + std::to_string(format) + " is not known to this version");
  if (length > kMaxPayload)
    throw RecordError("record claims " + std::to_string(length) + " bytes, over the limit");
  // The subtraction cannot wrap, as at least kHeader bytes were checked above. A payload of 11
  // bytes needs 12 + 11 + 4 = 27 in all; extra bytes are allowed, since another record may follow.
  if (bytes.size() - kHeader < length + 4) throw RecordError("record is truncated");
  std::string_view payload = bytes.substr(kHeader, static_cast<size_t>(length));
  Reader crcReader(bytes.substr(kHeader + static_cast<size_t>(length), 4));
  if (crcReader.U(4) != Crc(payload)) throw RecordError("record is damaged (checksum mismatch)");

  // A matching checksum shows the payload is unchanged, not that it is well formed, so every field
  // is still read with bounds checks.
  Reader r(payload);
  // The inner read runs first, as its result is the argument: the length is consumed, then that
  // many bytes.
  std::string type = r.Bytes(static_cast<size_t>(r.U(2)));
  Record rec(std::move(type), static_cast<uint32_t>(r.U(4)));
  uint64_t count = r.U(4);
  if (count > kMaxFields) throw RecordError("record claims too many fields");
  std::unordered_set<std::string> seen;
  for (uint64_t i = 0; i < count; ++i) {
    std::string name = r.Bytes(static_cast<size_t>(r.U(2)));
    // Fields are pushed directly below, without Put, so uniqueness has to be enforced here.
    // Otherwise Find would return the first of two equal names and hide the second.
    if (!seen.insert(name).second) throw RecordError("record repeats field \"" + name + "\"");
    uint64_t tag = r.U(1);
    Value v;
    switch (tag) {
      case kBool: {
        uint64_t b = r.U(1);
        if (b > 1) throw RecordError("field \"" + name + "\" holds a bad boolean");
        v = b == 1;
        break;
      }
      case kInt32:
        // Going through uint32_t restores the sign: 0xffffffff becomes -1.
        v = static_cast<int32_t>(static_cast<uint32_t>(r.U(4)));
        break;
      case kInt64:
        v = static_cast<int64_t>(r.U(8));
        break;
      case kFloat: {
        uint32_t bits = static_cast<uint32_t>(r.U(4));
        float f;
        std::memcpy(&f, &bits, 4);
        v = f;
        break;
      }
      case kDouble: {
        uint64_t bits = r.U(8);
        double d;
        std::memcpy(&d, &bits, 8);
        v = d;
        break;
      }
      case kString: {
        uint64_t n = r.U(4);
        if (n > r.left()) throw RecordError("record is truncated");
        v = r.Bytes(static_cast<size_t>(n));
        break;
      }
      default:
        throw RecordError("field \"" + name + "\" has an unknown type");
    }
    rec.fields_.push_back(Field{std::move(name), std::move(v)});
  }
  // The field count must account for the whole payload; leftovers mean that count and content
  // disagree.
  if (r.left() != 0) throw RecordError("record has bytes after its last field");
  // Header, payload and CRC together, so a caller can step to the next record by this amount.
  if (consumed) *consumed = kHeader + static_cast<size_t>(length) + 4;
  return rec;
}

void WriteRecordFile(const fs::path& file, const Record& record, bool append) {
  std::string bytes = record.Encode();
  std::string error;
  if (append) {
    std::error_code ec;
    if (fs::exists(file, ec)) {
      // Appending reads the old content whole and rewrites it with the new record behind it, so
      // the cost grows with the file. The old bytes are not decoded, and a file over 4 * 16 = 64
      // MiB is not accepted.
      auto old = ReadFileBytes(file, &error, Record::kMaxPayload * 4);
      if (!old) throw RecordError(error);
      bytes = *old + bytes;
    }
  }
  if (!WriteFileAtomic(file, bytes, &error)) throw RecordError(error);
}

std::optional<Record> ReadRecordFile(const fs::path& file, const std::string& expectedType) {
  std::error_code ec;
  // Only a missing entry gives nothing. The link itself is examined, so a dangling link goes on to
  // the read instead of passing as absent.
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return std::nullopt;
  std::string error;
  auto bytes = ReadFileBytes(file, &error, Record::kMaxPayload * 4);
  if (!bytes) throw RecordError(error);
  // Only the first record is decoded; appended ones behind it are neither read nor checked.
  Record rec = Record::Decode(*bytes);
  if (rec.type() != expectedType)
    throw RecordError(file.filename().string() + " holds a " + rec.type() + " record, not a " + expectedType);
  return rec;
}

}  // namespace dw

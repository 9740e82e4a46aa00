#include "engine/JsonRead.hpp"

#include <charconv>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Utf8.hpp"

namespace dw::json {

namespace {

// Builds the document from parse events. Unlike the library's own builder it
// stops at a nesting limit and finds duplicate members through an index, so a
// hostile object with many members costs linear time, not quadratic.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return Add(Json(nullptr)) != nullptr; }
  bool boolean(bool v) { return Add(Json(v)) != nullptr; }
  bool number_integer(number_integer_t v) { return Add(Json(v)) != nullptr; }
  bool number_unsigned(number_unsigned_t v) { return Add(Json(v)) != nullptr; }
  bool number_float(number_float_t v, const string_t&) { return Add(Json(v)) != nullptr; }
  bool string(string_t& v) { return Add(Json(std::move(v))) != nullptr; }
  bool binary(binary_t&) {
    error_ = "binary values are not JSON";
    return false;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(string_t& k) {
    frames_.back().key = std::move(k);
    return true;
  }
  bool end_object() {
    frames_.pop_back();
    return true;
  }
  bool end_array() {
    frames_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

  Json& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  using Container = Json::object_t::Container;
  struct Frame {
    Json* node;
    std::string key;
    std::unique_ptr<std::unordered_map<std::string, size_t>> index;
  };

  bool Open(Json container) {
    if (static_cast<int>(frames_.size()) >= maxDepth_) {
      error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    Json* node = Add(std::move(container));
    if (!node) return false;
    frames_.push_back(Frame{node, {}, nullptr});
    return true;
  }

  Json* Add(Json value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& f = frames_.back();
    if (f.node->is_array()) {
      auto& arr = f.node->get_ref<Json::array_t&>();
      arr.push_back(std::move(value));
      return &arr.back();
    }
    auto& members = static_cast<Container&>(f.node->get_ref<Json::object_t&>());
    std::optional<size_t> at;
    if (f.index) {
      if (auto it = f.index->find(f.key); it != f.index->end()) at = it->second;
    } else {
      for (size_t i = 0; i < members.size(); ++i)
        if (members[i].first == f.key) {
          at = i;
          break;
        }
    }
    if (at) {
      members[*at].second = std::move(value);
      return &members[*at].second;
    }
    members.emplace_back(std::move(f.key), std::move(value));
    if (f.index) {
      f.index->emplace(members.back().first, members.size() - 1);
    } else if (members.size() > 8) {
      f.index = std::make_unique<std::unordered_map<std::string, size_t>>();
      for (size_t i = 0; i < members.size(); ++i) f.index->emplace(members[i].first, i);
    }
    return &members.back().second;
  }

  int maxDepth_;
  Json root_;
  std::vector<Frame> frames_;
  std::string error_;
};

// The parse of well-formed text, straight into the document: the library's
// parser builds through a character-at-a-time lexer and is several times
// slower, which the content files (a megabyte for the largest) feel at load.
// It gives up on anything it is not sure of (a fault, a limit, a number it
// cannot read exactly as the library does), and the library's parse then
// runs and gives the verdict and the message, so results never differ.
class FastParser {
 public:
  FastParser(std::string_view text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

  bool Parse(Json& out) {
    if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
        return false;
      p_ += 3;
    }
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  using Container = Json::object_t::Container;

  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // After a member or an item: 1 when another follows (its comma taken), 0
  // at the closing mark (taken), -1 at anything else.
  int Next(char close) {
    SkipSpace();
    if (p_ == end_) return -1;
    if (*p_ == ',') {
      ++p_;
      SkipSpace();
      return 1;
    }
    if (*p_ != close) return -1;
    ++p_;
    return 0;
  }

  bool Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
    p_ += n;
    return true;
  }

  bool Value(Json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth);
      case '[': return Array(out, depth);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        if (!Literal("true", 4)) return false;
        out = true;
        return true;
      case 'f':
        if (!Literal("false", 5)) return false;
        out = false;
        return true;
      case 'n':
        if (!Literal("null", 4)) return false;
        out = nullptr;
        return true;
      default: return Number(out);
    }
  }

  // Members gather in a scratch list of their depth (one object per depth is
  // open at a time) and move into the object at once: the object's own list
  // holds constant keys, so each time it grew it would copy every member made
  // so far, values and all.
  bool Object(Json& out, int depth) {
    if (depth >= maxDepth_) return false;
    ++p_;
    if (scratch_.size() <= static_cast<size_t>(depth)) scratch_.resize(static_cast<size_t>(depth) + 1);
    std::unique_ptr<std::unordered_map<std::string, size_t>> index;
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      out = Json::object();
      return true;
    }
    for (;;) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      Json value;
      if (!Value(value, depth + 1)) return false;
      auto& list = scratch_[static_cast<size_t>(depth)];  // the deeper parse may have grown the scratch lists
      // A repeated member keeps its first place and takes the last value.
      Json* slot = nullptr;
      if (index) {
        if (auto it = index->find(key); it != index->end()) slot = &list[it->second].second;
      } else {
        for (auto& m : list)
          if (m.first == key) {
            slot = &m.second;
            break;
          }
      }
      if (slot) {
        *slot = std::move(value);
      } else {
        if (index) index->emplace(key, list.size());
        list.emplace_back(std::move(key), std::move(value));
        if (!index && list.size() > 16) {
          index = std::make_unique<std::unordered_map<std::string, size_t>>();
          for (size_t i = 0; i < list.size(); ++i) index->emplace(list[i].first, i);
        }
      }
      const int next = Next('}');
      if (next < 0) return false;
      if (next == 0) break;
    }
    auto& list = scratch_[static_cast<size_t>(depth)];
    out = Json::object();
    auto& members = static_cast<Container&>(out.get_ref<Json::object_t&>());
    members.reserve(list.size());
    for (auto& m : list) members.emplace_back(std::move(m.first), std::move(m.second));
    list.clear();
    return true;
  }

  bool Array(Json& out, int depth) {
    if (depth >= maxDepth_) return false;
    ++p_;
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      items.emplace_back();
      if (!Value(items.back(), depth + 1)) return false;
      const int next = Next(']');
      if (next < 0) return false;
      if (next == 0) return true;
    }
  }

  static bool Cont(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

  // A string with the library's rules: no control characters, well-formed
  // UTF-8, escapes with paired surrogates.
  bool String(std::string& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ < end_) {
        unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      out.append(run, p_);
      if (p_ == end_) return false;
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      size_t n = 0;
      const size_t left = static_cast<size_t>(end_ - p_);
      auto at = [&](size_t i) { return i < left ? static_cast<unsigned char>(p_[i]) : 0; };
      if (c >= 0xC2 && c <= 0xDF) n = Cont(at(1)) ? 2 : 0;
      else if (c == 0xE0) n = at(1) >= 0xA0 && at(1) <= 0xBF && Cont(at(2)) ? 3 : 0;
      else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = Cont(at(1)) && Cont(at(2)) ? 3 : 0;
      else if (c == 0xED) n = at(1) >= 0x80 && at(1) <= 0x9F && Cont(at(2)) ? 3 : 0;
      else if (c == 0xF0) n = at(1) >= 0x90 && at(1) <= 0xBF && Cont(at(2)) && Cont(at(3)) ? 4 : 0;
      else if (c >= 0xF1 && c <= 0xF3) n = Cont(at(1)) && Cont(at(2)) && Cont(at(3)) ? 4 : 0;
      else if (c == 0xF4) n = at(1) >= 0x80 && at(1) <= 0x8F && Cont(at(2)) && Cont(at(3)) ? 4 : 0;
      if (n == 0) return false;
      out.append(p_, n);
      p_ += n;
    }
  }

  bool Hex4(unsigned& v) {
    if (end_ - p_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    return true;
  }

  bool Escape(std::string& out) {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned cp = 0;
    if (!Hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      unsigned low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    dw::AppendUtf8(out, cp);
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, stored as the library does:
  // an integer that fits as unsigned (or signed when negative), else a double.
  bool Number(Json& out) {
    const char* start = p_;
    bool negative = false, integer = true;
    if (p_ < end_ && *p_ == '-') {
      negative = true;
      ++p_;
    }
    if (p_ == end_ || !Digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
      integer = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (integer) {
      if (negative) {
        int64_t v = 0;
        auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) {
          out = Json(static_cast<Json::number_integer_t>(v));
          return true;
        }
      } else {
        uint64_t v = 0;
        auto r = std::from_chars(start, p_, v);
        if (r.ec == std::errc() && r.ptr == p_) {
          out = Json(static_cast<Json::number_unsigned_t>(v));
          return true;
        }
      }
    }
    double d = 0;
    auto r = std::from_chars(start, p_, d);
    if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;
    out = Json(d);
    return true;
  }

  const char* p_;
  const char* end_;
  int maxDepth_;
  std::vector<std::vector<std::pair<std::string, Json>>> scratch_;
};

}  // namespace

bool SameDocument(const Json& a, const Json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
      if (i.key() != j.key() || !SameDocument(i.value(), j.value())) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameDocument(a[i], b[i])) return false;
    return true;
  }
  if (a.is_number_float()) {
    const double x = a.get<double>(), y = b.get<double>();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  return a == b;
}

namespace {

const Json& RequireMember(const Json& obj, const char* key) {
  const Json* v = detail::Member(obj, key);
  if (!v) throw JsonError(std::string("member \"") + key + "\" is missing");
  if (!v->is_number()) throw JsonError(std::string("member \"") + key + "\" is not a number");
  return *v;
}

}  // namespace

bool TryParse(std::string_view text, Json& out, std::string& error, const ParseLimits& limits) {
  if (text.size() > limits.maxBytes) {
    error = "JSON text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
            std::to_string(limits.maxBytes);
    return false;
  }
  {
    Json fast;
    if (FastParser(text, limits.maxDepth).Parse(fast)) {
      out = std::move(fast);
      return true;
    }
  }
  Builder builder(limits.maxDepth);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (!ok) {
    error = builder.error().empty() ? "not valid JSON" : builder.error();
    return false;
  }
  out = std::move(builder.root());
  return true;
}

Json Parse(std::string_view text, const ParseLimits& limits) {
  Json out;
  std::string error;
  if (!TryParse(text, out, error, limits)) throw JsonError(error);
  return out;
}

Json Redacted(const Json& doc, std::initializer_list<std::string_view> keys) {
  Json out = doc;
  std::vector<Json*> pending{&out};
  while (!pending.empty()) {
    Json* node = pending.back();
    pending.pop_back();
    if (node->is_array()) {
      for (auto& v : *node) pending.push_back(&v);
    } else if (node->is_object()) {
      for (auto it = node->begin(); it != node->end(); ++it) {
        bool secret = false;
        for (auto k : keys) secret |= it.key() == k;
        if (secret)
          it.value() = "***";
        else
          pending.push_back(&it.value());
      }
    }
  }
  return out;
}

double RequireDouble(const Json& obj, const char* key) { return RequireMember(obj, key).get<double>(); }

int RequireInt(const Json& obj, const char* key) {
  auto v = detail::AsInt(RequireMember(obj, key));
  if (!v) throw JsonError(std::string("member \"") + key + "\" does not fit a 32-bit integer");
  return *v;
}

int64_t RequireInt64(const Json& obj, const char* key) {
  auto v = detail::AsInt64(RequireMember(obj, key));
  if (!v) throw JsonError(std::string("member \"") + key + "\" does not fit a 64-bit integer");
  return *v;
}

}  // namespace dw::json

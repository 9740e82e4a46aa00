#include "engine/JsonRead.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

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

/*
 * Renders a JSON value by first trying it on one line, splitting it only when that is too wide,
 * and then making the same choice for each member.
 */
#include "tools/content_gen/JsonText.hpp"

namespace content_gen {
namespace {

constexpr size_t kLineWidth = 200;

// The value on one line, with a blank after each comma and colon.
std::string Inline(const dw::Json& v) {
  if (v.is_object()) {
    std::string out = "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ", ";
      first = false;
      // Wrapping the key in a Json value makes dump() quote and escape it.
      out += dw::Json(it.key()).dump() + ": " + Inline(it.value());
    }
    return out + "}";
  }
  if (v.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Inline(v[i]);
    return out + "]";
  }
  return v.dump();
}

// Appends at the current position: the caller has already written any padding and key.
void Write(const dw::Json& v, int indent, std::string& out) {
  std::string flat = Inline(v);
  // Scalars and empty containers never split. The width leaves out key and comma: at indent 2, 198
  // characters stay whole, 199 split.
  if (!v.is_structured() || v.empty() || flat.size() + static_cast<size_t>(indent) <= kLineWidth) {
    out += flat;
    return;
  }
  std::string pad(static_cast<size_t>(indent) + 1, ' ');
  if (v.is_object()) {
    out += "{\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      out += pad + dw::Json(it.key()).dump() + ": ";
      Write(it.value(), indent + 1, out);
    }
    // The bracket sits one blank left of the members.
    out += "\n" + std::string(static_cast<size_t>(indent), ' ') + "}";
  } else {
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ",\n";
      out += pad;
      Write(v[i], indent + 1, out);
    }
    out += "\n" + std::string(static_cast<size_t>(indent), ' ') + "]";
  }
}

}  // namespace

std::string JsonText(const dw::Json& value) {
  std::string out;
  Write(value, 0, out);
  return out + "\n";
}

}  // namespace content_gen

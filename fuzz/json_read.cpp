// Feeds arbitrary bytes to the JSON reading helper: parsing must end in a
// document or an error, every lenient read must answer, and a document must
// write out and read back unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/JsonRead.hpp"

namespace {

void Walk(const dw::Json& node, int depth) {
  if (depth > 80) __builtin_trap();  // the parse limit was not kept
  if (node.is_array()) {
    for (const auto& v : node) Walk(v, depth + 1);
    return;
  }
  if (!node.is_object()) return;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& k = it.key();
    (void)dw::json::Present(node, k);
    (void)dw::json::IsNumber(node, k);
    (void)dw::json::Int(node, k);
    (void)dw::json::Int64(node, k);
    (void)dw::json::Double(node, k);
    (void)dw::json::Float(node, k);
    (void)dw::json::Bool(node, k);
    (void)dw::json::String(node, k);
    (void)dw::json::ValueText(node, k);
    (void)dw::json::Array(node, k);
    (void)dw::json::Object(node, k);
    try {
      (void)dw::json::RequireInt(node, k.c_str());
      (void)dw::json::RequireInt64(node, k.c_str());
      (void)dw::json::RequireDouble(node, k.c_str());
    } catch (const dw::json::JsonError&) {
    }
    Walk(it.value(), depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  dw::json::ParseLimits limits;
  limits.maxBytes = 1u << 20;
  limits.maxDepth = 64;
  dw::Json doc;
  std::string error;
  if (!dw::json::TryParse(text, doc, error, limits)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  // The reader's own quick parse must read a document exactly as the library does.
  dw::Json library = dw::Json::parse(text, nullptr, false);
  if (library.is_discarded() || !dw::json::SameDocument(doc, library)) __builtin_trap();
  Walk(doc, 0);
  std::string written = doc.dump();
  dw::Json again;
  if (!dw::json::TryParse(written, again, error, limits) || again != doc || again.dump() != written)
    __builtin_trap();
  return 0;
}

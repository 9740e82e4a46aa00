// Header lines of a reply, as a server may send them: a status line starts a
// new reply, every kept header has a name without a colon and a trimmed value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.hpp"
#include "engine/platform/Http.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  dw::HttpHeaders headers;
  // Each line of the input is one header line as the transfer hands it over.
  while (!in.empty()) {
    size_t end = in.find('\n');
    std::string_view line = in.substr(0, end == std::string_view::npos ? in.size() : end + 1);
    in.remove_prefix(line.size());
    const size_t before = headers.size();
    dw::AddHeaderLine(headers, line);
    if (line.substr(0, 5) == "HTTP/" ? !headers.empty() : headers.size() > before + 1) __builtin_trap();
  }
  for (const auto& [name, value] : headers) {
    if (name.empty() || name.find(':') != std::string::npos) __builtin_trap();
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ' || value.back() == '\n')) __builtin_trap();
  }
  dw::HttpResponse reply;
  reply.headers = headers;
  (void)reply.Header("Content-Type");
  (void)reply.Headers("Set-Cookie");
  return 0;
}

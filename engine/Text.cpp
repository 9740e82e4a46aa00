/*
 * Converts values to text and text to values, independent of the locale. FormatList walks a
 * pattern and hands each placeholder's format to the argument, which chooses a writer by its
 * stored type; that writer then acts on the parsed letter and precision. Reading goes the other
 * way: blanks and a plus sign are taken off, and the rest must be used up by the conversion. The
 * two sides report failure differently: formatting throws FormatError, while parsing returns an
 * empty optional.
 */
#include "engine/Text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace dw::text {

namespace {

constexpr int kMaxPrecision = 99;
// Bounds the padding and also keeps the digit loop from overflowing: checked after each digit, the
// width reaches 100009 at most.
constexpr int kMaxWidth = 10000;

struct FormatSpec {
  char kind = 0;  // 0 = general
  // -1 means none was given: F and N then write two decimals, D and X do not pad.
  int precision = -1;
};

// Takes one letter in either case and an optional number: "x4" gives kind 'x' and precision 4, "F"
// gives 'F' and -1. An empty format is the general one.
FormatSpec ParseFormat(std::string_view format) {
  FormatSpec s;
  if (format.empty()) return s;
  char k = format[0];
  if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
  if (k != 'D' && k != 'X' && k != 'F' && k != 'N' && k != 'G' && k != 'R')
    throw FormatError("unsupported format \"" + std::string(format) + "\"");
  s.kind = k;
  if (format.size() > 1) {
    int p = 0;
    auto digits = format.substr(1);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), p);
    // The number must reach the end of the format and lie in range: "F2a" stops at the 'a', "D-1"
    // reads as negative and "D100" is past the limit, so all three throw.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || p < 0 || p > kMaxPrecision)
      throw FormatError("bad precision in format \"" + std::string(format) + "\"");
    s.precision = p;
  }
  // Case matters for hexadecimal only, where it chooses the case of the digits.
  if (k == 'X' && format[0] == 'x') s.kind = 'x';
  return s;
}

// Puts a comma after each digit that has a multiple of three still to its right before the point.
// In "-1234567.50" that is after the 1 (six left) and the 4 (three left), giving "-1,234,567.50".
std::string GroupThousands(const std::string& fixed) {
  size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
  size_t dot = fixed.find('.');
  size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
  std::string out = fixed.substr(0, start);
  size_t len = intEnd - start;
  for (size_t i = 0; i < len; ++i) {
    out += fixed[start + i];
    size_t left = len - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  out += fixed.substr(intEnd);
  return out;
}

std::string Fixed(double v, int precision) {
  if (!std::isfinite(v)) return ToText(v);
  char buf[512];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision);
  if (ec != std::errc()) {
    // Wider than the buffer (a huge value with many decimals): the plain form.
    return ToText(v);
  }
  return std::string(buf, ptr);
}

std::string Digits(uint64_t magnitude, bool negative, int minDigits) {
  std::string d = std::to_string(magnitude);
  if (minDigits > 0 && static_cast<int>(d.size()) < minDigits)
    d.insert(0, static_cast<size_t>(minDigits) - d.size(), '0');
  // The sign comes after padding and does not count as a digit: -5 with three digits is "-005".
  return negative ? "-" + d : d;
}

std::string Hex(uint64_t bits, bool lower, int minDigits) {
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, bits, 16);
  std::string h(buf, ptr);
  if (!lower)
    for (char& c : h)
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  if (minDigits > 0 && static_cast<int>(h.size()) < minDigits)
    h.insert(0, static_cast<size_t>(minDigits) - h.size(), '0');
  return h;
}

// D, F, N and the general form use sign and magnitude, hexadecimal the raw 64 bits.
std::string WriteInteger(bool negative, uint64_t magnitude, uint64_t bits, const FormatSpec& s) {
  switch (s.kind) {
    case 'D':
      return Digits(magnitude, negative, s.precision);
    case 'X':
    case 'x':
      return Hex(bits, s.kind == 'x', s.precision);
    case 'F':
    case 'N': {
      // Integers do not pass through double here, so large ones keep every digit; the decimals are
      // plain zeros, as in 1234 with N giving "1,234.00".
      std::string f = Digits(magnitude, negative, 0);
      int p = s.precision < 0 ? 2 : s.precision;
      if (p > 0) f += "." + std::string(static_cast<size_t>(p), '0');
      return s.kind == 'N' ? GroupThousands(f) : f;
    }
    default:
      return Digits(magnitude, negative, 0);
  }
}

std::string WriteFloating(double v, bool isFloat, const FormatSpec& s) {
  switch (s.kind) {
    case 'F':
      return Fixed(v, s.precision < 0 ? 2 : s.precision);
    case 'N':
      return GroupThousands(Fixed(v, s.precision < 0 ? 2 : s.precision));
    case 'D':
    case 'X':
    case 'x':
      throw FormatError("format D or X needs an integer");
    default:
      // The cast back to float matters: the shortest text of 0.1f is "0.1", but of the same value
      // as a double "0.10000000149011612".
      return isFloat ? ToText(static_cast<float>(v)) : ToText(v);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Removes one leading '+' (from_chars takes only '-').
std::string_view PrepareNumber(std::string_view s, bool& ok) {
  s = Trim(s);
  ok = !s.empty();
  if (ok && s[0] == '+') {
    s.remove_prefix(1);
    // A second sign is refused, or "+-5" would be read as -5.
    ok = !s.empty() && s[0] != '-' && s[0] != '+';
  }
  return s;
}

}  // namespace

std::string FormatArg::Write(std::string_view format) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Text and booleans ignore the format, even one that ParseFormat would reject.
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return BoolText(v);
        } else if constexpr (std::is_same_v<T, int64_t>) {
          // Negating the lowest int64 directly would overflow. Adding 1 first gives
          // -9223372036854775807, which can be negated, and the 1 is put back in unsigned
          // arithmetic.
          uint64_t mag = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
          return WriteInteger(v < 0, mag, static_cast<uint64_t>(v), ParseFormat(format));
        } else if constexpr (std::is_same_v<T, uint64_t>) {
          return WriteInteger(false, v, v, ParseFormat(format));
        } else {
          return WriteFloating(static_cast<double>(v), std::is_same_v<T, float>, ParseFormat(format));
        }
      },
      value_);
}

// Copies plain text and replaces placeholders of the form index, optional width, optional format.
// For "{0,-5:D2}" with 7 the index is 0, the width 5 to the left and the format "D2", so "07" is
// written with three spaces after it.
std::string FormatList(std::string_view p, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(p.size() + 16);
  size_t i = 0;
  const size_t n = p.size();
  while (i < n) {
    char c = p[i];
    if (c == '}') {
      if (i + 1 < n && p[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatError("unbalanced \"}\" at position " + std::to_string(i));
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && p[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    size_t start = i++;
    auto bad = [&](const char* why) {
      return FormatError(std::string(why) + " in the placeholder at position " + std::to_string(start));
    };
    // Index.
    size_t index = 0;
    size_t digits = 0;
    while (i < n && p[i] >= '0' && p[i] <= '9') {
      if (++digits > 6) throw bad("an index too large");
      index = index * 10 + static_cast<size_t>(p[i] - '0');
      ++i;
    }
    if (digits == 0) throw bad("a missing index");
    while (i < n && p[i] == ' ') ++i;
    // Alignment.
    int width = 0;
    bool left = false;
    if (i < n && p[i] == ',') {
      ++i;
      while (i < n && p[i] == ' ') ++i;
      if (i < n && p[i] == '-') {
        left = true;
        ++i;
      }
      size_t wd = 0;
      while (i < n && p[i] >= '0' && p[i] <= '9') {
        width = width * 10 + (p[i] - '0');
        if (width > kMaxWidth) throw bad("a width too large");
        ++i;
        ++wd;
      }
      if (wd == 0) throw bad("a missing width");
      while (i < n && p[i] == ' ') ++i;
    }
    // Format.
    std::string_view format;
    if (i < n && p[i] == ':') {
      size_t fs = ++i;
      // The format ends at the first '}', so doubled braces have no special meaning inside it:
      // "{0:D2}}}" is a placeholder followed by one '}'.
      while (i < n && p[i] != '}') {
        if (p[i] == '{') throw bad("a \"{\" inside the format");
        ++i;
      }
      format = p.substr(fs, i - fs);
    }
    if (i >= n || p[i] != '}') throw bad("a missing \"}\"");
    ++i;
    if (index >= args.size())
      throw FormatError("placeholder {" + std::to_string(index) + "} has no argument (" +
                        std::to_string(args.size()) + " given)");
    std::string value = args[index].Write(format);
    // The width is a minimum counted in bytes: longer values are not cut, and a UTF-8 letter of
    // two bytes counts as two.
    if (static_cast<int>(value.size()) < width) {
      std::string pad(static_cast<size_t>(width) - value.size(), ' ');
      value = left ? value + pad : pad + value;
    }
    out += value;
  }
  return out;
}

std::optional<bool> ParseBool(std::string_view s) {
  std::string t = ToLower(Trim(s));
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

std::optional<int64_t> ParseInt64(std::string_view s) {
  bool ok = false;
  s = PrepareNumber(s, ok);
  if (!ok) return std::nullopt;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Requires the whole text to be used, so "12abc" gives nothing instead of 12; a value out of
  // range fails through ec.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> ParseInt(std::string_view s) {
  auto v = ParseInt64(s);
  // Parsed as 64 bits first, then narrowed: 3000000000 is a valid int64 but gives nothing here.
  if (!v || *v > std::numeric_limits<int>::max() || *v < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> ParseDouble(std::string_view s) {
  bool ok = false;
  s = PrepareNumber(s, ok);
  if (!ok) return std::nullopt;
  double v = 0;
  // from_chars also takes "inf", "infinity" and "nan" in any case, so the words ToText writes for
  // such values can be read back.
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> ParseFloat(std::string_view s) {
  bool ok = false;
  s = PrepareNumber(s, ok);
  if (!ok) return std::nullopt;
  // Read straight into a float, as going through double could round twice.
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string ToText(int64_t v) { return std::to_string(v); }

std::string ToText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ptr);
}

std::string ToText(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ptr);
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  double r = std::floor(v);
  double diff = v - r;
  // Works below zero too: -2.5 has floor -3 and a difference of 0.5, and as -3 is odd the result
  // is -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return r;
}

double RoundHalfEven(double v, int decimals) {
  if (decimals <= 0) return RoundHalfEven(v);
  // From 1e16 on a double has no fraction left to round; more than 15 decimals also return the
  // value unchanged.
  if (decimals > 15 || !std::isfinite(v) || std::fabs(v) >= 1e16) return v;
  double scale = std::pow(10.0, decimals);
  // For 0.125 and two decimals: scaled to 12.5, rounded to the even 12, scaled back to 0.12.
  return RoundHalfEven(v * scale) / scale;
}

// Bytes outside A to Z pass unchanged, which leaves UTF-8 sequences whole.
std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The result is a view into the caller's text, valid only as long as that text; all blanks give an
// empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace dw::text

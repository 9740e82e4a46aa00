#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace dw::text {

// A pattern that composite formatting cannot follow (unbalanced braces, an
// index past the arguments, a format the value's kind does not take).
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of Format: integers, floating-point numbers, booleans and text.
class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;

  template <class T>
  static constexpr bool kNumber =
      std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;
  template <class T, std::enable_if_t<kNumber<T> && std::is_signed_v<T>, int> = 0>
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
  template <class T, std::enable_if_t<kNumber<T> && !std::is_signed_v<T>, int> = 0>
  FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}
  FormatArg(char v) : value_(std::string(1, v)) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(std::string v) : value_(std::move(v)) {}

  const Value& value() const { return value_; }
  // The value written with a format ("D2", "F1", "N0", "X", or empty).
  std::string Write(std::string_view format) const;

 private:
  Value value_;
};

// Composite formatting: "{0}", "{1}" ... are replaced by the arguments, "{0:D2}"
// writes an integer with at least two digits, "{0,5}" / "{0,-5}" pad to a width,
// "{{" and "}}" stand for single braces. Formats: D<n> (integers), X<n>
// (integers, hexadecimal), F<n> and N<n> (numbers, fixed decimals, N with
// thousands separators), G or R (shortest form). Throws FormatError.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// Booleans as the stored texts "True" and "False".
inline const char* BoolText(bool v) { return v ? "True" : "False"; }
// "true"/"false" in any case, surrounded by white space or not.
std::optional<bool> ParseBool(std::string_view s);

// Decimal numbers: optional white space around, an optional sign; the whole
// text must be the number. Nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view s);
std::optional<int64_t> ParseInt64(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);
std::optional<float> ParseFloat(std::string_view s);

// Decimal text of numbers; floating-point numbers in the shortest form that
// reads back to the same value ("0.1", "7.5", "15", "1e+21").
std::string ToText(int64_t v);
inline std::string ToText(int v) { return ToText(static_cast<int64_t>(v)); }
std::string ToText(double v);
std::string ToText(float v);

// Rounding with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
// The same to a number of decimals: the value is scaled by 10^decimals,
// rounded and scaled back, so 1.005 (stored as 1.00499999...) gives 1.0.
double RoundHalfEven(double v, int decimals);

// ASCII case changes and trimming of blanks, tabs and line breaks.
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
std::string_view Trim(std::string_view s);

}  // namespace dw::text

#include "core/CsvSheet.hpp"

#include <functional>

#include "engine/Log.hpp"

namespace {

constexpr std::string_view kComma = "[comma]";
constexpr std::string_view kNewline = "[newline]";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Line breaks as line feeds, whatever the editor saved.
std::string NormaliseLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The cells a line holds read on its own; commas inside quotes do not count.
size_t CellCount(std::string_view line) {
  size_t cells = 1;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) ++cells;
  }
  return cells;
}

// A line that is a row of its own: a key and as many cells as the heading.
bool IsCompleteRow(std::string_view line, size_t headingCells) {
  if (headingCells < 2 || CellCount(line) < headingCells) return false;
  size_t comma = line.find(',');
  for (size_t i = 0; i < comma; ++i)
    if (!IsSpace(line[i]) && line[i] != '"') return true;
  return false;
}

// Appends a quoted run's inside with commas and line breaks written as
// markers and its quotes dropped.
void AppendFolded(std::string& out, std::string_view inside) {
  for (char c : inside) {
    if (c == '"') continue;
    if (c == ',') out += kComma;
    else if (c == '\n') out += kNewline;
    else out += c;
  }
}

// A quoted run (a quote, at least one character, the next quote) becomes its
// inside with commas and line breaks written as markers, so that splitting
// at commas and lines leaves it whole. A run may span lines, but one that
// would take in a line that is a row of its own has lost its closing quote
// (else one stray quote swallows the rest of the sheet): it is reported, its
// cell ends at the end of its own line, and reading goes on at the next line.
std::string FoldQuotedRuns(const std::string& text, size_t headingCells,
                           const std::function<void(const std::string&)>& problem) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  size_t line = 1;  // of pos
  auto advance = [&](size_t to) {
    for (size_t i = pos; i < to; ++i) line += text[i] == '\n';
    pos = to;
  };
  while (pos < text.size()) {
    size_t open = text.find('"', pos);
    if (open == std::string::npos) {
      out.append(text, pos, std::string::npos);
      break;
    }
    out.append(text, pos, open - pos);
    advance(open);
    size_t close = open + 2 > text.size() ? std::string::npos : text.find('"', open + 2);
    size_t lineEnd = text.find('\n', open);
    if (lineEnd == std::string::npos) lineEnd = text.size();

    bool broken = close == std::string::npos;
    // Every later line the run reaches into, the closing quote's own included.
    for (size_t from = lineEnd + 1; !broken && close != std::string::npos && from <= close;) {
      size_t to = text.find('\n', from);
      if (to == std::string::npos) to = text.size();
      broken = IsCompleteRow(std::string_view(text).substr(from, to - from), headingCells);
      from = to + 1;
    }
    if (broken) {
      problem("line " + std::to_string(line) +
              ": a quote is not closed within its row; its cell ends at the end of the line");
      AppendFolded(out, std::string_view(text).substr(open + 1, lineEnd - open - 1));
      advance(lineEnd);
      continue;
    }
    AppendFolded(out, std::string_view(text).substr(open + 1, close - open - 1));
    advance(close + 1);
  }
  return out;
}

std::string CellText(std::string cell) {
  cell = CsvSheet::ReplaceAll(std::move(cell), kComma, ",");
  return CsvSheet::ReplaceAll(std::move(cell), kNewline, "\n");
}

}  // namespace

std::string CsvSheet::Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string CsvSheet::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  size_t pos = text.find(from);
  if (pos == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  size_t last = 0;
  for (; pos != std::string::npos; pos = text.find(from, last)) {
    out.append(text, last, pos - last);
    out += to;
    last = pos + from.size();
  }
  out.append(text, last, std::string::npos);
  return out;
}

std::vector<std::string> CsvSheet::SplitRow(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    cells.push_back(Trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

int CsvSheet::Read(std::string_view input, const std::string& file, LanguageTable& table) {
  if (input.substr(0, 3) == "\xEF\xBB\xBF") input.remove_prefix(3);
  std::string text = NormaliseLineBreaks(input);
  // "[Newline]" is a line break inside a cell, like "[newline]"; it must not end the row.
  text = ReplaceAll(std::move(text), "[Newline]", kNewline);

  int problems = 0;
  auto problem = [&](const std::string& message) {
    dw::Log::Warning(file + ": " + message);
    ++problems;
  };
  // The heading is the first line that holds anything.
  size_t headingCells = 0;
  for (size_t from = 0; from < text.size();) {
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    if (to > from) {
      headingCells = CellCount(std::string_view(text).substr(from, to - from));
      break;
    }
    from = to + 1;
  }
  text = FoldQuotedRuns(text, headingCells, problem);

  std::vector<std::string> languages;  // by column; [0] is the key column
  bool headingRead = false;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;

    std::vector<std::string> cells = SplitRow(line);
    if (!headingRead) {
      headingRead = true;
      languages = cells;
      for (size_t j = 1; j < languages.size(); ++j) {
        if (!languages[j].empty()) table.try_emplace(languages[j]);
      }
      continue;
    }
    bool blank = true;
    for (const auto& c : cells) blank = blank && c.empty();
    if (blank) continue;
    const std::string key = CellText(cells[0]);
    if (key.empty()) {
      problem("a row without a key");
      continue;
    }
    if (cells.size() < languages.size()) {
      problem("row '" + key + "' has " + std::to_string(cells.size()) + " cells, the heading " +
              std::to_string(languages.size()));
    }
    for (size_t j = 1; j < languages.size() && j < cells.size(); ++j) {
      if (languages[j].empty() || cells[j].empty()) continue;
      auto& texts = table[languages[j]];
      auto [it, added] = texts.try_emplace(key, CellText(cells[j]));
      if (!added) problem("key '" + key + "' is given twice for " + languages[j] + "; the first text is kept");
    }
  }
  if (!headingRead) problem("no heading row");
  return problems;
}

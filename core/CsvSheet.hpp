#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Texts by language, then by key.
using LanguageTable = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

// One comma-separated language sheet. The heading names the key column and
// then one column per language; every further line is a key and its texts.
// Quoted cells may hold commas and line breaks (their quotes are dropped);
// "[comma]", "[newline]" and "[Newline]" stand for a comma and a line break.
class CsvSheet {
 public:
  // Adds the sheet's texts to `table`. An empty cell is no text (the key stays
  // missing for that language). A key given twice for a language keeps its
  // first text; that, a short row and a sheet without a heading are logged
  // with the file name. Returns the number of problems logged.
  static int Read(std::string_view text, const std::string& file, LanguageTable& table);

  // Splits a line at commas and trims white space from each cell.
  static std::vector<std::string> SplitRow(std::string_view line);
  static std::string Trim(std::string_view text);
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};

// The numbered text tables: most fixed texts of the client (captions,
// labels, messages, formats of system messages) by number, in the chosen
// language. A missing text comes back as a placeholder naming its number,
// so the gap shows on screen.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace qx::text {

// Texts by number, stored exactly as read (UTF-8 or the language code page).
class NumberedTextTable {
 public:
  // Stores the text unless the number is already present (the first text wins).
  bool Insert(int32_t number, std::string text);
  // Stores the text, replacing any earlier one (tests and tools).
  void Replace(int32_t number, std::string text) { texts_[number] = std::move(text); }
  // The stored text, null when the number is absent.
  const std::string* Find(int32_t number) const;
  size_t Size() const { return texts_.size(); }
  void Clear() { texts_.clear(); }

 private:
  std::unordered_map<int32_t, std::string> texts_;
};

// The main table (Text.bmd) and the global table (GlobalText.bmd).
NumberedTextTable& MainTextTable();
NumberedTextTable& GlobalTextTable();

// The text with that number; "TEXT_NOT_FOUND_<number>" for a missing or
// empty one. The result is owned, so no placeholder outlives its lookup.
std::string GetGlobalText(const NumberedTextTable& table, int number);
// The same in the main table; the first miss of a number writes one log line
// ("[TEXT] no text N in the text table: ...").
std::string GetGlobalText(int number);

// Fills the main table from "Data\Local\<code>\Text.bmd" and then the global
// table from "Data\Local\<code>\GlobalText.bmd", both for the regions of
// bits 0 and 31, then reads the chat macros. A missing or damaged file leaves
// its table as far as it got.
void LoadTextTables(const std::string& languageCode);

// Stores a text in the main table, replacing any earlier one (tests and tools).
void SetGlobalText(int number, std::string text);
// Empties the main table.
void ClearGlobalTexts();

}  // namespace qx::text

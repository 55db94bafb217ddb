#include "text/GlobalText.h"

#include <set>
#include <utility>

#include "platform/ClientLogWrite.h"
#include "text/ChatMacros.h"
#include "text/RegionTextTable.h"

namespace qx::text {

namespace {

// The regions of bit 0 ("USA", "CAN") and bit 31 ("FRN").
constexpr uint32_t kTextTableRegions = 0x80000001u;

// The numbers the main table lacked when asked, each logged once.
std::set<int>& ReportedMissingTexts() {
  static std::set<int> numbers;
  return numbers;
}

}  // namespace

bool NumberedTextTable::Insert(int32_t number, std::string text) {
  return texts_.emplace(number, std::move(text)).second;
}

const std::string* NumberedTextTable::Find(int32_t number) const {
  const auto found = texts_.find(number);
  return found != texts_.end() ? &found->second : nullptr;
}

NumberedTextTable& MainTextTable() {
  static NumberedTextTable table;
  return table;
}

NumberedTextTable& GlobalTextTable() {
  static NumberedTextTable table;
  return table;
}

std::string GetGlobalText(const NumberedTextTable& table, int number) {
  const std::string* text = table.Find(number);
  if (text == nullptr || text->empty()) return "TEXT_NOT_FOUND_" + std::to_string(number);
  return *text;
}

std::string GetGlobalText(int number) {
  std::string text = GetGlobalText(MainTextTable(), number);
  // A text the game folder's table lacks shows as its placeholder; the log names it once.
  if (text.starts_with("TEXT_NOT_FOUND_") && ReportedMissingTexts().insert(number).second)
    ClientLogWrite("[TEXT] no text %d in the text table: shown as %s\r\n", number, text.c_str());
  return text;
}

void LoadTextTables(const std::string& languageCode) {
  const std::string folder = "Data\\Local\\" + languageCode + "\\";
  LoadNumberedTextTable(MainTextTable(), folder + "Text.bmd", kTextTableRegions);
  LoadNumberedTextTable(GlobalTextTable(), folder + "GlobalText.bmd", kTextTableRegions);
  LoadMacroFile(kMacroFilePath);
}

void SetGlobalText(int number, std::string text) { MainTextTable().Replace(number, std::move(text)); }

void ClearGlobalTexts() {
  MainTextTable().Clear();
  ReportedMissingTexts().clear();
}

}  // namespace qx::text

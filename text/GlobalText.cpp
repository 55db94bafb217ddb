#include "text/GlobalText.h"

#include <unordered_map>
#include <utility>

namespace qx::text {

namespace {

std::unordered_map<int, std::string>& Table() {
  static std::unordered_map<int, std::string> table;
  return table;
}

}  // namespace

std::string GetGlobalText(int id) {
  const auto found = Table().find(id);
  if (found == Table().end() || found->second.empty()) return "TEXT_NOT_FOUND_" + std::to_string(id);
  return found->second;
}

void SetGlobalText(int id, std::string text) { Table()[id] = std::move(text); }

void ClearGlobalTexts() { Table().clear(); }

}  // namespace qx::text

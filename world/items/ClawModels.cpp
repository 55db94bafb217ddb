/*
 * Reads a text table of claw model names once and uses it to load a left and a right model into
 * given model numbers. A registered claw item arrives at LoadClawModels, ApplyClawFile checks that
 * both numbers are still without meshes, and GetClawFileTable parses the file through ReadClawText
 * on first need. The table and its loaded flag are shared by the whole process; ResetClawFileTable
 * clears both, so the next call reads the file again.
 */
#include "world/items/ClawModels.h"

#include <charconv>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::world {

namespace {

constexpr int kClawRepeatWrap = 0x2901;
constexpr int kClawNearestFilter = 0x2600;

bool g_clawLoaded = false;

ClawFileTable& ClawTableStorage() {
  static ClawFileTable table;
  return table;
}

bool IsClawBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The blank-separated fields of a line; a field longer than the name
// length is cut there and its rest is the next field.
std::vector<std::string_view> ClawFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsClawBlank(line[at])) ++at;
    // A 70-character name becomes fields of 63 and 7 characters, so its tail stands where the
    // following field is expected.
    size_t end = at;
    while (end < line.size() && !IsClawBlank(line[end]) && end - at < kClawNameLength) ++end;
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

template <class Number>
bool ClawNumber(std::string_view text, Number& out) {
  const char* first = text.data();
  // from_chars takes no leading plus sign, so it is stepped over here.
  if (!text.empty() && text[0] == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), out);
  // The whole field must be used up: 12x is refused as a number.
  return error == std::errc() && end == text.data() + text.size();
}

bool IsPlainClawName(std::string_view name) {
  // The name is used with a fixed folder, so separators, a colon or ".." that could lead elsewhere
  // are turned down, as is an empty name.
  return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

void LoadClawModel(int model, const std::string& name) {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  models.OpenModel(model, "Data\\Custom\\Talven21Claw\\", name, -1);
  models.LoadModelTextures(model, "Custom\\Talven21Claw\\Texture\\", kClawRepeatWrap, kClawNearestFilter, true);
}

}  // namespace

int ReadClawText(std::string_view text, ClawFileTable& table) {
  int refused = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    const std::vector<std::string_view> f = ClawFields(line);
    int group = 0, index = 0;
    if (f.size() < 4 || !ClawNumber(f[0], group) || !ClawNumber(f[1], index)) continue;
    // The cast turns a negative number into a large one, so one comparison checks both ends of the
    // range.
    if (static_cast<unsigned>(group) > 15u || static_cast<unsigned>(index) > 511u) continue;
    ClawFileEntry entry;
    entry.left = std::string(f[2]);
    entry.right = std::string(f[3]);
    // Masks that are missing or do not read stay 0, as do the ones after them.
    if (f.size() > 4 && ClawNumber(f[4], entry.leftMask) && f.size() > 5) ClawNumber(f[5], entry.rightMask);
    if (!IsPlainClawName(entry.left) || !IsPlainClawName(entry.right)) {
      // Only bad names are counted; lines with too few fields or bad numbers are dropped without a
      // count.
      ++refused;
      continue;
    }
    // Group 13, index 5 is stored under item type 6661.
    table[group * 512 + index] = entry;
  }
  return refused;
}

ClawFileTable& GetClawFileTable() {
  ClawFileTable& table = ClawTableStorage();
  if (g_clawLoaded) return table;
  // Set before the file is opened, so a missing, empty or oversized file gives an empty table and
  // is not tried again until a reset.
  g_clawLoaded = true;
  client::data::DataFileReader file;
  if (!file.Open(kClawFilePath)) return table;
  const int size = file.Size();
  if (size < 1 || static_cast<size_t>(size) >= kClawFileLimit) return table;
  std::string text(static_cast<size_t>(size), '\0');
  if (!file.ReadExact(text.data(), size)) return table;
  if (const int refused = ReadClawText(text, table); refused > 0)
    ClientLogWrite("[Claws] %s: %d lines skipped, a model name holds a separator or \"..\"\r\n", kClawFilePath,
                   refused);
  return table;
}

void ResetClawFileTable() {
  ClawTableStorage().clear();
  g_clawLoaded = false;
}

void ApplyClawFile(int t, int leftModel, int rightModel) {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  const assets::BMD* left = models.AcquireModel(leftModel);
  const assets::BMD* right = models.AcquireModel(rightModel);
  // One side that already has meshes stops both, so a repeated call for loaded models changes
  // nothing.
  if (left == nullptr || right == nullptr || left->NumMeshs > 0 || right->NumMeshs > 0) return;
  const ClawFileTable& table = GetClawFileTable();
  const auto found = table.find(t);
  if (found == table.end()) return;
  LoadClawModel(leftModel, found->second.left);
  LoadClawModel(rightModel, found->second.right);
}

void LoadClawModels(int t, int leftModel, int rightModel) { ApplyClawFile(t, leftModel, rightModel); }

}  // namespace qx::world

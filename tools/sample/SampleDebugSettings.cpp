/*
 * Reads the [Debug] keys out of a folder's config.ini and sets such a list in the config.ini of a
 * folder, leaving the other sections to stand. The list that reading gives can be passed to
 * writing as it is.
 */
#include "tools/sample/SampleDebugSettings.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "app/IniFile.h"

namespace qx::sample {

namespace {

constexpr const char* kConfig = "Data/Custom/config.ini";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

DebugSettings ReadSampleDebugSettings(const std::filesystem::path& root) {
  std::ifstream file(root / kConfig, std::ios::binary);
  if (!file) return {};
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  DebugSettings settings;
  bool inDebug = false;
  for (const std::string& raw : clientconfig::SplitIniLines(text)) {
    std::string_view line = Trim(raw);
    // A byte order mark would hide the '[' of a header on the first line, so it goes before the
    // test below.
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line = Trim(line.substr(3));
    if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos) {
      // Text after the ']' is ignored, and any other section's header ends [Debug].
      inDebug = SameName(Trim(line.substr(1, line.find(']') - 1)), "Debug");
      continue;
    }
    if (!inDebug || line.empty() || line.front() == ';' || line.front() == '#') continue;
    // The first '=' splits the line: "a=b=c" gives the key "a" and the value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)).empty()) continue;
    const std::string key(Trim(line.substr(0, equals)));
    const std::string value(Trim(line.substr(equals + 1)));
    bool known = false;
    // The first of several equal keys wins, whatever their case: "Fps=1" and then "fps=2" keeps
    // Fps with 1.
    for (const auto& kept : settings) known = known || SameName(kept.first, key);
    if (!known) settings.emplace_back(key, value);
  }
  return settings;
}

void WriteSampleDebugSettings(const std::filesystem::path& root, const DebugSettings& settings) {
  // An empty list neither creates the file nor touches one that exists.
  if (settings.empty()) return;
  const std::filesystem::path path = root / kConfig;
  std::string text;
  // A missing file leaves the text empty, and the keys then start a new one. The stream closes
  // with this statement, before the file is truncated below.
  if (std::ifstream file{path, std::ios::binary}) text.assign(std::istreambuf_iterator<char>(file), {});
  std::vector<std::string> lines = clientconfig::SplitIniLines(text);
  for (const auto& [key, value] : settings) lines = clientconfig::SetIniValueInLines(std::move(lines), "Debug", key, value);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << clientconfig::JoinIniLines(lines);
  // Unlike reading, which returns an empty list when the file cannot be opened, a failed write
  // throws.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qx::sample

#include "graphics/postprocess/MaterialClassification.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/TextureNames.h"

namespace qx::client::graphics {

namespace {

struct CachedCategory {
  std::string name;
  int category = 0;
};

struct CategoryCache {
  uint32_t version = 0;
  std::unordered_map<int32_t, CachedCategory> entries;
};

CategoryCache& Cache() {
  static CategoryCache cache;
  return cache;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "world" fits world, world1 and world83; "world3" fits only world3.
bool FolderWordFits(std::string_view word, std::string_view component) {
  if (word == "*" || word == component) return true;
  if (word.empty() || IsDigit(word.back()) || component.size() <= word.size()) return false;
  if (component.substr(0, word.size()) != word) return false;
  for (size_t i = word.size(); i < component.size(); ++i) {
    if (!IsDigit(component[i])) return false;
  }
  return true;
}

}  // namespace

int MatchMaterialRule(const MaterialTable& table, std::string_view name, bool& fellToDefault) {
  fellToDefault = false;
  if (name.empty()) return 0;
  std::string path = NormalizeMaterialName(name);
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  if (slash == std::string::npos) return 0;
  const std::string_view whole(path);
  const std::string_view base = whole.substr(slash + 1);
  std::vector<std::string_view> components;
  size_t start = 0;
  while (start < slash) {
    const size_t end = whole.find('/', start);
    const size_t stop = (end == std::string_view::npos || end > slash) ? slash : end;
    if (stop > start) components.push_back(whole.substr(start, stop - start));
    start = stop + 1;
  }
  if (components.empty()) return 0;
  auto anyComponentFits = [&](std::string_view word) {
    for (std::string_view c : components) {
      if (FolderWordFits(word, c)) return true;
    }
    return false;
  };
  bool inside = false;
  for (const std::string& folder : table.folders) inside = inside || anyComponentFits(folder);
  if (!inside) return 0;
  for (const MaterialRule& rule : table.rules) {
    if (rule.folder != "*" && !anyComponentFits(rule.folder)) continue;
    if (rule.namePart != "*" && base.find(rule.namePart) == std::string_view::npos) continue;
    return rule.category;
  }
  fellToDefault = true;
  return 1;
}

int GetTextureMaterialCategory(int32_t texture) {
  const char* name = TextureFileNameOf(texture);
  if (name == nullptr) return 0;
  CategoryCache& cache = Cache();
  if (cache.version != MaterialTableVersion()) {
    cache.entries.clear();
    cache.version = MaterialTableVersion();
  }
  auto found = cache.entries.find(texture);
  if (found != cache.entries.end() && found->second.name == name) return found->second.category;
  bool fellToDefault = false;
  const int category = MatchMaterialRule(GetMaterialTable(), name, fellToDefault);
  cache.entries[texture] = CachedCategory{name, category};
  return category;
}

}  // namespace qx::client::graphics

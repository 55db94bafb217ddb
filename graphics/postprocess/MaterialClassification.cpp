/*
 * Turns texture and item names into small integer codes by matching words in them, with 0 for no
 * match. Material categories come from the rule table, by folder and file name, and are cached per
 * texture until the table version or the file name changes. Surface codes and armour categories
 * come from fixed word lists and are worked out anew on each call, so a caller that asks often has
 * to keep the result itself.
 */
#include "graphics/postprocess/MaterialClassification.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/TextureNames.h"

namespace qx::client::graphics {

namespace {

// The file name is kept so that a texture number reused for another file is noticed and classified
// again.
struct CachedCategory {
  std::string name;
  int category = 0;
  bool fellToDefault = false;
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
  // A word ending in a digit must match exactly, or "world3" would also take in world31.
  if (word.empty() || IsDigit(word.back()) || component.size() <= word.size()) return false;
  if (component.substr(0, word.size()) != word) return false;
  for (size_t i = word.size(); i < component.size(); ++i) {
    if (!IsDigit(component[i])) return false;
  }
  return true;
}

}  // namespace

// Returns 0 for a name outside the table's folders and 1, with fellToDefault set, for one inside
// them that no rule fits. The flag lets the caller tell this fallback from a rule that chose
// category 1 itself.
int MatchMaterialRule(const MaterialTable& table, std::string_view name, bool& fellToDefault) {
  fellToDefault = false;
  if (name.empty()) return 0;
  std::string path = NormalizeMaterialName(name);
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // Only a dot after the last slash starts an extension; a dot in a folder name must not cut the
  // path short.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  if (slash == std::string::npos) return 0;
  // The views below point into path, so it must not change from here on. For
  // "data/world1/rock.jpg" the components are data and world1, and the base is rock.
  const std::string_view whole(path);
  const std::string_view base = whole.substr(slash + 1);
  std::vector<std::string_view> components;
  size_t start = 0;
  while (start < slash) {
    const size_t end = whole.find('/', start);
    const size_t stop = (end == std::string_view::npos || end > slash) ? slash : end;
    // Doubled or leading slashes would give empty components, which are skipped.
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
  // An empty folder list lets nothing through, so the rules are then not consulted at all.
  for (const std::string& folder : table.folders) inside = inside || anyComponentFits(folder);
  if (!inside) return 0;
  // The first rule that fits wins, so narrow rules must stand before broad ones in the table. The
  // name part may sit anywhere in the base name.
  for (const MaterialRule& rule : table.rules) {
    if (rule.folder != "*" && !anyComponentFits(rule.folder)) continue;
    if (rule.namePart != "*" && base.find(rule.namePart) == std::string_view::npos) continue;
    return rule.category;
  }
  fellToDefault = true;
  return 1;
}

int GetTextureMaterialCategory(int32_t texture) { return GetTextureMaterialCategory(texture, nullptr); }

int GetTextureMaterialCategory(int32_t texture, bool* fellToDefault) {
  if (fellToDefault != nullptr) *fellToDefault = false;
  const char* name = TextureFileNameOf(texture);
  if (name == nullptr) return 0;
  CategoryCache& cache = Cache();
  // Rules may have changed with the version, so the whole cache goes, not just the entry asked
  // for.
  if (cache.version != MaterialTableVersion()) {
    cache.entries.clear();
    cache.version = MaterialTableVersion();
  }
  auto found = cache.entries.find(texture);
  if (found == cache.entries.end() || found->second.name != name) {
    bool fell = false;
    const int category = MatchMaterialRule(GetMaterialTable(), name, fell);
    // Replaces an outdated entry in place and refreshes the iterator, which would otherwise still
    // be end() for a new texture.
    found = cache.entries.insert_or_assign(texture, CachedCategory{name, category, fell}).first;
  }
  if (fellToDefault != nullptr) *fellToDefault = found->second.fellToDefault;
  return found->second.category;
}

// Entries of an older table version are still counted until the next lookup of a named texture
// clears them.
size_t TextureCategoryCacheSize() { return Cache().entries.size(); }

namespace {

// Matches parts of words too: "light" is found in "lightning". A new list word should be checked
// against longer names that contain it.
bool ContainsAnyOf(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (text.find(w) != std::string_view::npos) return true;
  }
  return false;
}

// Changes only ASCII letters, independent of locale; the word lists are in lower case and need
// this.
std::string LowerCaseCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The word starts the path or follows a "/", and digits then a "/" follow it.
bool IsNumberedFolderWord(std::string_view path, std::string_view word) {
  const size_t at = path.find(word);
  if (at == std::string_view::npos || (at > 0 && path[at - 1] != '/')) return false;
  size_t i = at + word.size();
  const size_t digits = i;
  while (i < path.size() && IsDigit(path[i])) ++i;
  return i > digits && i < path.size() && path[i] == '/';
}

}  // namespace

int ClassifySurfaceTexture(std::string_view name) {
  if (name.empty()) return 0;
  std::string path = NormalizeMaterialName(name);
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos) path.resize(dot);
  const size_t slash = path.rfind('/');
  const std::string_view base = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
  // Must come before the general folder test, which world83 would also pass. Its unlisted textures
  // get 0 here instead of 24.
  if (path.find("world83/") != std::string::npos) {
    if (base == "tilewater01" || base == "tilewater01_") return 4;
    if (base == "tilerock06") return 5;
    if (base == "tilerock07" || base == "tilewood01") return 1;
    if (base == "tileground01" || base == "tileground02" || base == "tileground03" || base == "tilerock01") return 2;
    return 0;
  }
  if (path.find("object83/") != std::string::npos) {
    // The custom map's object set names only its foam texture here; its
    // other hand-made surfaces come with that map's own data.
    return base == "w_r" ? 23 : 0;
  }
  if (!IsNumberedFolderWord(path, "world") && !IsNumberedFolderWord(path, "object")) return 0;
  // Names with one of these words get no general surface code: "data/world7/rock01" gives 24,
  // "data/object9/leaf02" gives 0.
  if (ContainsAnyOf(base, {"water", "lava", "cloud", "sky", "light", "glow", "fire", "flame", "flare", "smoke", "effect",
                    "shadow", "logo", "sign", "norwen", "ostrel", "grass", "leaf", "leaves", "flower", "spark",
                    "ray"})) {
    return 0;
  }
  return 24;
}

// Words in the texture name outrank the item name, so a texture with "plate" gives 2 even for a
// silk item. The result 0 means neither name decides.
int ClassifyArmourName(std::string_view itemName, std::string_view textureName) {
  const std::string item = LowerCaseCopy(itemName);
  const std::string texture = LowerCaseCopy(textureName);
  if (ContainsAnyOf(texture, {"robe", "cloth", "silk", "cape", "cloak", "fur"})) return 8;
  if (ContainsAnyOf(texture, {"leather", "belt"})) return 7;
  if (ContainsAnyOf(texture, {"metal", "iron", "steel", "plate"})) return 2;
  if (item.empty()) return 0;
  // The order of the lists settles names that fit several: "dragon robe" gives 8 here and never
  // reaches "dragon" below. The space in "pad " keeps "padded" from matching.
  if (ContainsAnyOf(item, {"pad ", "legendary", "grand soul", "dark soul", "venom mist", "sunlight", "vine", "silk",
                    "wind ", "spirit", "divine", "red spirit", "sylphid", "violent wind", "red wing", "ancient",
                    "demonic", "storm blitz", "robe"})) {
    return 8;
  }
  if (ContainsAnyOf(item, {"leather", "bone", "hide"})) return 7;
  if (ContainsAnyOf(item, {"plate", "dragon", "bronze", "brass", "scale", "steel", "iron", "adamantine", "titan", "phoenix",
                    "hawk", "guardian", "sphinx", "hurricane", "valiant", "volcano", "knight", "master"})) {
    return 2;
  }
  return 0;
}

}  // namespace qx::client::graphics

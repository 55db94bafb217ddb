/*
 * Turns a texture path named by a script into a texture index and remembers the outcome. Resolve
 * answers from the stored successes, then from the stored failures, and only then checks the path
 * and hands its candidates to the loader in order. Refused and missing paths are stored as well,
 * so each costs one log line rather than one per call until the failures are dropped.
 */
#include "script/ScriptTextures.h"

#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"

namespace qx::script {

namespace {

constexpr int kLinearFilter = 0x2601;
constexpr int kClampToEdge = 0x812F;

struct WrappedExtension {
  const char* extension;
  const char* wrapped;
};
constexpr WrappedExtension kWrappedExtensions[] = {
    {".tga", ".ozt"}, {".jpg", ".ozj"}, {".jpeg", ".ozj"}, {".bmp", ".ozb"}};

}  // namespace

std::vector<std::string> BuildTextureCandidates(const std::string& path) {
  std::vector<std::string> candidates;
  if (path.empty()) return candidates;
  candidates.push_back(path);
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return candidates;
  // Only this copy is lowered for the comparison: "UI/Bag.TGA" yields "UI/Bag.ozt", its base as
  // written.
  const std::string extension = ToLowerCopy(path.substr(dot));
  for (const WrappedExtension& entry : kWrappedExtensions) {
    if (extension == entry.extension) {
      candidates.push_back(path.substr(0, dot) + entry.wrapped);
      break;
    }
  }
  return candidates;
}

bool IsScriptTexturePathAllowed(const std::string& path) {
  if (path.empty() || path.find("..") != std::string::npos) return false;
  if (path[0] == '/' || path[0] == '\\') return false;
  return !(path.size() >= 2 && path[1] == ':');  // a drive letter
}

ScriptTextureCache::ScriptTextureCache(Loader loader) : loader_(std::move(loader)) {
  if (!loader_)
    loader_ = [](const std::string& candidate) {
      return assets::LoadBitmapAutoIndex(candidate, kLinearFilter, kClampToEdge, false);
    };
}

int32_t ScriptTextureCache::Resolve(const std::string& path) {
  if (path.empty()) return assets::BITMAP_UNKNOWN;
  if (const auto it = resolved_.find(path); it != resolved_.end()) return it->second;
  if (failed_.count(path) != 0) return assets::BITMAP_UNKNOWN;
  if (!IsScriptTexturePathAllowed(path)) {
    ScriptDebugWrite("[SFLuaWindow] Texture path refused: " + path);
    failed_.insert(path);
    return assets::BITMAP_UNKNOWN;
  }
  for (const std::string& candidate : BuildTextureCandidates(path)) {
    // Two paths can share a wrapped name: after "a.jpg" has loaded "a.ozj", "a.jpeg" finds that
    // index here without another load of it.
    if (const auto it = resolved_.find(candidate); it != resolved_.end()) {
      resolved_[path] = it->second;
      return it->second;
    }
    const int32_t index = loader_(candidate);
    if (index == assets::BITMAP_UNKNOWN) continue;
    resolved_[candidate] = index;
    resolved_[path] = index;
    // The first candidate is the path itself, so only a switch to the wrapped name is logged.
    if (ToLowerCopy(candidate) != ToLowerCopy(path))
      ScriptDebugWrite("[SFLuaWindow] Texture resolved: " + path + " -> " + candidate);
    return index;
  }
  ScriptDebugWrite("[SFLuaWindow] Texture not found: " + path);
  failed_.insert(path);
  return assets::BITMAP_UNKNOWN;
}

// Unlike ForgetFailures this drops the successes too, so the next Resolve of any allowed path
// calls the loader again.
void ScriptTextureCache::Clear() {
  resolved_.clear();
  failed_.clear();
}

}  // namespace qx::script

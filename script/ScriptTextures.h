// Script texture paths turned into texture indices: the path as given, then
// the game's wrapped image name for the same picture, each success kept
// under both texts and each failure kept until the scripts are reloaded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>


namespace qx::script {

// The path unchanged, then for .tga, .jpg/.jpeg and .bmp (any case) the same
// base with .ozt, .ozj or .ozb; empty for an empty path.
std::vector<std::string> BuildTextureCandidates(const std::string& path);

// True for a path a script may name: relative, never climbing with "..".
bool IsScriptTexturePathAllowed(const std::string& path);

class ScriptTextureCache {
 public:
  // Loads one candidate under "Data\"; assets::BITMAP_UNKNOWN when it fails.
  using Loader = std::function<int32_t(const std::string& candidate)>;

  // Without a loader the bitmap loader of the asset floor is used.
  explicit ScriptTextureCache(Loader loader = {});

  // The texture index of the path, assets::BITMAP_UNKNOWN when nothing loads.
  int32_t Resolve(const std::string& path);
  // The scripts were reloaded: failed paths are tried again.
  void ForgetFailures() { failed_.clear(); }
  // Everything forgotten (the manager's teardown).
  void Clear();

 private:
  Loader loader_;
  std::unordered_map<std::string, int32_t> resolved_;
  std::unordered_set<std::string> failed_;
};

}  // namespace qx::script

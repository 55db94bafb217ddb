/*
 * Holds one record of performance limits whose member defaults are the normal values, and
 * overwrites it from the config's LOWSPEC section when the mode turns on. DecideLowSpecMode resets
 * the record, reads Enable, consults the GPU classifier only for the value auto, then reads and
 * logs the limits. The getters read that same record without a lock, so they give normal values
 * before a decision, after one that leaves the mode off, and after a reset.
 */
#include "app/LowSpecMode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"

namespace qx::client {

namespace {

// The member defaults are the answers given while the mode is off. They differ from the fallbacks
// used once it is on: with no MaxEffects key, maxEffects is 200 while off and 60 while on.
struct LowSpecSettings {
  bool active = false;
  int renderLevel = -1;
  bool grassDisabled = false;
  bool clothDisabled = false;
  bool dynamicLightDisabled = false;
  bool leavesDisabled = false;
  int maxEffects = 200;
  int maxParticles = 3000;
  int maxJoints = 500;
  float playerDistance = 0.0f;
  int fpsLimit = 0;
};

LowSpecSettings g_lowSpec;

constexpr char kLowSpecSection[] = "LOWSPEC";

// A value out of range moves to the nearer bound instead of being rejected: for MaxEffects, 5
// becomes 10 and 999 becomes 200. std::clamp requires low not to exceed high.
int ReadClamped(const char* key, int defaultValue, int low, int high) {
  const int value = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kLowSpecSection, key, defaultValue);
  return std::clamp(value, low, high);
}

bool LowSpecEqualsNoCase(const char* text, const char* word) {
  for (; *text != '\0' && *word != '\0'; ++text, ++word) {
    // The casts matter because std::tolower is undefined for a negative char other than EOF, which
    // bytes above 127 can be.
    if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*word)))
      return false;
  }
  // Both texts must have ended, so "1" does not match "10".
  return *text == '\0' && *word == '\0';
}

// The view as a terminated text; null when it is empty (the device had none).
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// A null buffer or a zero size drops the reason, so a caller may ask for the verdict alone.
void WriteReason(char* reason, std::size_t size, const char* text) {
  if (reason != nullptr && size > 0) std::snprintf(reason, size, "%s", text);
}

// Reads "%d.%d" from the front of the version text.
bool ReadMajorMinor(const char* version, int& major, int& minor) {
  // Both numbers must be present: "4.6.0 Core" gives 4 and 6, while a text that starts with
  // letters gives false.
  return std::sscanf(version, "%d.%d", &major, &minor) == 2;
}

}  // namespace

// Lowercases copies in fixed buffers, leaving the caller's texts as they were, and then searches.
// An empty word is found in every non-null text.
bool ContainsNoCase(const char* text, const char* word) {
  if (text == nullptr || word == nullptr) return false;
  char textBuffer[256];
  char wordBuffer[64];
  std::snprintf(textBuffer, sizeof(textBuffer), "%s", text);
  std::snprintf(wordBuffer, sizeof(wordBuffer), "%s", word);
  for (char* c = textBuffer; *c != '\0'; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  for (char* c = wordBuffer; *c != '\0'; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return std::strstr(textBuffer, wordBuffer) != nullptr;
}

// The tests run in order and the first match writes the reason. When none matches, the buffer
// keeps what it held.
bool ClassifyGpuForLowSpec(std::string_view rendererView, std::string_view versionView, unsigned videoMemoryMiB,
                           bool softwareRenderer, char* reason, std::size_t reasonSize) {
  const std::string rendererText(rendererView);
  const std::string versionText(versionView);
  const char* renderer = OrNull(rendererText);
  const char* version = OrNull(versionText);
  if (softwareRenderer) {
    WriteReason(reason, reasonSize, "renderizador por software");
    return true;
  }
  int major = 0;
  int minor = 0;
  // An unreadable version or a major number of 0 is no evidence and falls through to the next
  // tests. 2.1 and 3.2 count as low, 3.3 does not.
  if (version != nullptr && ReadMajorMinor(version, major, minor) && major > 0 &&
      (major < 3 || (major == 3 && minor < 3))) {
    char text[64];
    std::snprintf(text, sizeof(text), "OpenGL %d.%d (< 3.3)", major, minor);
    WriteReason(reason, reasonSize, text);
    return true;
  }
  if (ContainsNoCase(renderer, "intel")) {
    if (ContainsNoCase(renderer, "gma") || ContainsNoCase(renderer, "g41") || ContainsNoCase(renderer, "g45") ||
        ContainsNoCase(renderer, "g33")) {
      WriteReason(reason, reasonSize, "Intel GMA/G4x");
      return true;
    }
    if (ContainsNoCase(renderer, "hd graphics")) {
      static const char* const kModels[] = {"2000", "2500", "3000", "4000", "4200", "4400", "4600", "5000",
                                            "5500", "510",  "520",  "530",  "610",  "620",  "630"};
      // The model is matched as a substring anywhere in the name, so "UHD Graphics 620" matches
      // too, since it contains "hd graphics" and "620".
      for (const char* model : kModels) {
        if (ContainsNoCase(renderer, model)) {
          char text[64];
          std::snprintf(text, sizeof(text), "Intel HD Graphics %s", model);
          WriteReason(reason, reasonSize, text);
          return true;
        }
      }
      // Only a name without a single digit counts here. "HD Graphics 6000" has digits but no
      // listed model, so it goes on to the memory test.
      if (std::strpbrk(renderer, "0123456789") == nullptr) {
        WriteReason(reason, reasonSize, "Intel HD Graphics (1a geracao)");
        return true;
      }
    }
  }
  // 0 MiB does not count as low, so a caller without a figure can pass it; 511 counts and 512 does
  // not.
  if (videoMemoryMiB >= 1 && videoMemoryMiB <= 511) {
    char text[64];
    std::snprintf(text, sizeof(text), "VRAM dedicada de %u MB (< 512)", videoMemoryMiB);
    WriteReason(reason, reasonSize, text);
    return true;
  }
  return false;
}

void DecideLowSpecMode(std::string_view rendererView, std::string_view versionView, unsigned videoMemoryMiB,
                       bool softwareRenderer) {
  // Starting from the defaults keeps the limits of an earlier decision from surviving one that
  // leaves the mode off.
  g_lowSpec = LowSpecSettings{};
  char enable[16];
  clientconfig::ReadIniString(clientconfig::kCustomConfigPath, kLowSpecSection, "Enable", "0", enable, sizeof(enable));
  char reason[128];
  // Preset for the forced case, which never calls the classifier; under auto, a positive verdict
  // overwrites it.
  WriteReason(reason, sizeof(reason), "forcado pelo config.ini");
  const std::string renderer(rendererView);
  const std::string version(versionView);
  const char* rendererShown = renderer.empty() ? "?" : renderer.c_str();

  bool on = LowSpecEqualsNoCase(enable, "1") || LowSpecEqualsNoCase(enable, "true") || LowSpecEqualsNoCase(enable, "on");
  // Any value besides 1, true, on and auto leaves the mode off.
  if (!on && LowSpecEqualsNoCase(enable, "auto"))
    on = ClassifyGpuForLowSpec(rendererView, versionView, videoMemoryMiB, softwareRenderer, reason, sizeof(reason));
  if (!on) {
    ClientLogWrite("[LOWSPEC] desligado (Enable=%s, GPU '%s', VRAM %u MB)\r\n", enable, rendererShown,
                        videoMemoryMiB);
    return;
  }

  LowSpecSettings& s = g_lowSpec;
  s.active = true;
  s.renderLevel = ReadClamped("RenderLevel", 0, -1, 4);
  // The key says whether the feature stays, the field whether it goes, hence the comparison with
  // 0. A missing key reads as 0 and disables the feature; any other number keeps it. The log line
  // below turns the flags back into key values.
  s.grassDisabled = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kLowSpecSection, "Grass", 0) == 0;
  s.clothDisabled = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kLowSpecSection, "Cloth", 0) == 0;
  s.dynamicLightDisabled =
      clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kLowSpecSection, "DynamicLight", 0) == 0;
  s.leavesDisabled = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, kLowSpecSection, "Leaves", 0) == 0;
  s.maxEffects = ReadClamped("MaxEffects", 60, 10, 200);
  s.maxParticles = ReadClamped("MaxParticles", 800, 100, 3000);
  s.maxJoints = ReadClamped("MaxJoints", 150, 20, 500);
  s.playerDistance = static_cast<float>(ReadClamped("PlayerDistance", 0, 0, 100000));
  s.fpsLimit = ReadClamped("FpsLimit", 60, 0, 240);

  ClientLogWrite("[LOWSPEC] LIGADO (%s) - GPU '%s' OpenGL '%s' VRAM %u MB\r\n", reason, rendererShown,
                      version.empty() ? "?" : version.c_str(), videoMemoryMiB);
  ClientLogWrite(
      "[LOWSPEC] RenderLevel=%d Grass=%d Cloth=%d DynamicLight=%d Leaves=%d MaxEffects=%d MaxParticles=%d "
      "MaxJoints=%d PlayerDistance=%d FpsLimit=%d\r\n",
      s.renderLevel, s.grassDisabled ? 0 : 1, s.clothDisabled ? 0 : 1, s.dynamicLightDisabled ? 0 : 1,
      s.leavesDisabled ? 0 : 1, s.maxEffects, s.maxParticles, s.maxJoints, static_cast<int>(s.playerDistance),
      s.fpsLimit);
}

// While the mode is off the record holds the normal values, so each getter
// answers from it directly.
bool IsLowSpecActive() { return g_lowSpec.active; }
int LowSpecRenderLevel() { return g_lowSpec.renderLevel; }
int LowSpecFpsLimit() { return g_lowSpec.fpsLimit; }
int LowSpecMaxEffects() { return g_lowSpec.maxEffects; }
int LowSpecMaxParticles() { return g_lowSpec.maxParticles; }
int LowSpecMaxJoints() { return g_lowSpec.maxJoints; }
bool IsLowSpecGrassDisabled() { return g_lowSpec.grassDisabled; }
bool IsLowSpecClothDisabled() { return g_lowSpec.clothDisabled; }
bool IsLowSpecDynamicLightDisabled() { return g_lowSpec.dynamicLightDisabled; }
bool IsLowSpecLeavesDisabled() { return g_lowSpec.leavesDisabled; }
float LowSpecPlayerDistance() { return g_lowSpec.playerDistance; }

void ResetLowSpecMode() { g_lowSpec = LowSpecSettings{}; }

}  // namespace qx::client

#include "tools/writers/PostProcessIniWriter.h"

#include <fstream>

namespace qx::test {

std::string PostProcessIniText(const PostProcessIniKeys& keys) {
  std::string text = "[PostProcess]\r\n";
  for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
  return text;
}

void WritePostProcessIni(const std::filesystem::path& root, const PostProcessIniKeys& keys) {
  const std::filesystem::path folder = root / "Data" / "Engine";
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / "PostProcess.ini", std::ios::binary | std::ios::trunc);
  out << PostProcessIniText(keys);
}

// Environment quality 2 and above would put the ground on the GPU ground's
// programs, whose big mesh draw llvmpipe does not survive; level 1 keeps the
// classic ground under the post-processed frame. Torches and spells light
// the ground around them, metal, stone and wood textures are shaded by their
// material category, characters get the per-part look of skin, armour,
// weapons and wings, and fire shimmers with the heat of the effect pass.
PostProcessIniKeys SamplePostProcessKeys() {
  return {{"EffectPreset", "2"},     {"BloomEnable", "1"},       {"ShadowEnable", "1"},
          {"ShadowIntensity", "1"},  {"ShadowQuality", "1024"},  {"ShadowCascades", "2"},
          {"UpscaleMode", "4"},      {"EnvironmentQuality", "1"}, {"DynamicLights", "8"},
          {"MaterialQuality", "2"},  {"EffectQuality", "3"},      {"CharacterQuality", "3"}};
}

}  // namespace qx::test

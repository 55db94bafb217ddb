#include "framework/providers/PostProcessConfig.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/IniFile.h"
#include "platform/DataFileSystem.h"

namespace qx::framework {

namespace {

struct PostProcessSwitchField {
  const char* name;
  bool PostProcessSettings::*field;
};
struct PostProcessFloatField {
  const char* name;
  float PostProcessSettings::*field;
};

constexpr PostProcessSwitchField kPostProcessSwitchFields[] = {
    {"PostProcessEnable", &PostProcessSettings::PostProcessEnable},
    {"BloomEnable", &PostProcessSettings::BloomEnable},
    {"ToneMappingEnable", &PostProcessSettings::ToneMappingEnable},
    {"GammaCorrectEnable", &PostProcessSettings::GammaCorrectEnable},
    {"SceneLinearizeEnable", &PostProcessSettings::SceneLinearizeEnable},
    {"SSAOEnable", &PostProcessSettings::SSAOEnable},
    {"SharpenEnable", &PostProcessSettings::SharpenEnable},
    {"ColorGradeEnable", &PostProcessSettings::ColorGradeEnable},
};

constexpr PostProcessFloatField kPostProcessFloatFields[] = {
    {"BloomThreshold", &PostProcessSettings::BloomThreshold},
    {"BloomIntensity", &PostProcessSettings::BloomIntensity},
    {"BloomRadius", &PostProcessSettings::BloomRadius},
    {"Gamma", &PostProcessSettings::Gamma},
    {"ToneMappingIntensity", &PostProcessSettings::ToneMappingIntensity},
    {"SharpenIntensity", &PostProcessSettings::SharpenIntensity},
    {"Exposure", &PostProcessSettings::Exposure},
    {"Contrast", &PostProcessSettings::Contrast},
    {"Saturation", &PostProcessSettings::Saturation},
    {"Temperature", &PostProcessSettings::Temperature},
    {"ShadowLift", &PostProcessSettings::ShadowLift},
    {"HighlightCompress", &PostProcessSettings::HighlightCompress},
    {"ContactShadowIntensity", &PostProcessSettings::ContactShadowIntensity},
    {"VignetteIntensity", &PostProcessSettings::VignetteIntensity},
    {"SSAORadius", &PostProcessSettings::SSAORadius},
    {"SSAOIntensity", &PostProcessSettings::SSAOIntensity},
    {"SSAOBias", &PostProcessSettings::SSAOBias},
};

constexpr const char* kPostProcessDebugKey = "PostProcessDebugMode";

// The settings file, loaded on first use; the renderer reads the current
// record from here once it exists.
class PostProcessIniService final : public IPostProcessConfigService {
 public:
  void ForceReload() override {
    std::vector<uint8_t> bytes;
    std::string text;
    if (client::data::ReadDataFile(kPostProcessIniPath, bytes)) text.assign(bytes.begin(), bytes.end());
    current_ = ReadPostProcessIni(text);
    loaded_ = true;
  }
  PostProcessSettings GetConfig() override {
    if (!loaded_) ForceReload();
    return current_;
  }
  void Apply(const PostProcessSettings& settings, int /*sourceTag*/) override {
    current_ = settings;
    loaded_ = true;
  }
  bool Save(const PostProcessSettings& settings) override {
    const std::string text = PostProcessIniText(settings);
    return client::data::WriteDataFile(kPostProcessIniPath, text.data(), static_cast<int>(text.size()));
  }
  // No reload throttle exists yet: every reload reads the file.
  void ResetReloadTimer() override {}

 private:
  PostProcessSettings current_;
  bool loaded_ = false;
};

bool PostProcessNameIs(const std::string& name, const char* wanted) {
  size_t i = 0;
  for (; wanted[i] != '\0'; ++i) {
    if (i >= name.size()) return false;
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(wanted[i])))
      return false;
  }
  return i == name.size();
}

PostProcessIniService g_postProcessIniService;
IPostProcessConfigService* g_postProcessConfigService = nullptr;

}  // namespace

IPostProcessConfigService& PostProcessConfig() {
  return g_postProcessConfigService != nullptr ? *g_postProcessConfigService : g_postProcessIniService;
}

void SetPostProcessConfigService(IPostProcessConfigService* service) { g_postProcessConfigService = service; }

bool* PostProcessSwitchNamed(PostProcessSettings& settings, const std::string& name) {
  for (const PostProcessSwitchField& entry : kPostProcessSwitchFields) {
    if (PostProcessNameIs(name, entry.name)) return &(settings.*entry.field);
  }
  return nullptr;
}

float* PostProcessParameterNamed(PostProcessSettings& settings, const std::string& name) {
  for (const PostProcessFloatField& entry : kPostProcessFloatFields) {
    if (PostProcessNameIs(name, entry.name)) return &(settings.*entry.field);
  }
  return nullptr;
}

int* PostProcessDebugModeNamed(PostProcessSettings& settings, const std::string& name) {
  if (PostProcessNameIs(name, kPostProcessDebugKey) || PostProcessNameIs(name, "DebugMode")) {
    return &settings.PostProcessDebugMode;
  }
  return nullptr;
}

bool PostProcessEditablesEqual(const PostProcessSettings& a, const PostProcessSettings& b) {
  for (const PostProcessSwitchField& entry : kPostProcessSwitchFields) {
    if (a.*entry.field != b.*entry.field) return false;
  }
  for (const PostProcessFloatField& entry : kPostProcessFloatFields) {
    if (a.*entry.field != b.*entry.field) return false;
  }
  return a.PostProcessDebugMode == b.PostProcessDebugMode;
}

std::string PostProcessIniText(const PostProcessSettings& settings) {
  std::vector<std::string> lines = {std::string("[") + kPostProcessIniSection + "]"};
  for (const PostProcessSwitchField& entry : kPostProcessSwitchFields) {
    lines.push_back(std::string(entry.name) + "=" + (settings.*entry.field ? "1" : "0"));
  }
  for (const PostProcessFloatField& entry : kPostProcessFloatFields) {
    // The shortest text that reads back as the same float.
    char value[32];
    const std::to_chars_result written = std::to_chars(value, value + sizeof(value), settings.*entry.field);
    lines.push_back(std::string(entry.name) + "=" + std::string(value, written.ptr));
  }
  lines.push_back(std::string(kPostProcessDebugKey) + "=" + std::to_string(settings.PostProcessDebugMode));
  return clientconfig::JoinIniLines(lines);
}

PostProcessSettings ReadPostProcessIni(const std::string& text) {
  PostProcessSettings settings;
  const std::vector<std::string> lines = clientconfig::SplitIniLines(text);
  for (const PostProcessSwitchField& entry : kPostProcessSwitchFields) {
    const std::string value = clientconfig::LookupIniValue(lines, kPostProcessIniSection, entry.name, "");
    if (!value.empty()) settings.*entry.field = clientconfig::ParseIniInt(value, 0) != 0;
  }
  for (const PostProcessFloatField& entry : kPostProcessFloatFields) {
    const std::string value = clientconfig::LookupIniValue(lines, kPostProcessIniSection, entry.name, "");
    if (value.empty()) continue;
    char* end = nullptr;
    const float parsed = std::strtof(value.c_str(), &end);
    if (end != value.c_str() && std::isfinite(parsed)) settings.*entry.field = parsed;
  }
  const std::string debug = clientconfig::LookupIniValue(lines, kPostProcessIniSection, kPostProcessDebugKey, "");
  const int mode = clientconfig::ParseIniInt(debug, 0);
  settings.PostProcessDebugMode = mode < 0 ? 0 : (mode > 3 ? 3 : mode);
  return settings;
}

}  // namespace qx::framework

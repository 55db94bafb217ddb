/*
 * Gives access to the post-process settings through a replaceable service and by name.
 * PostProcessConfig picks the registered service or the built-in one, which forwards to the
 * renderer's module. Two tables pair names with record fields, and both the lookups and the
 * comparison walk them.
 */
#include "framework/providers/PostProcessConfig.h"

#include <cctype>

#include "graphics/postprocess/PostProcessSettingsStore.h"

namespace qx::framework {

namespace {

// A pointer to member names a field without an object, so one table serves whichever record is
// passed in.
struct PostProcessSwitchField {
  const char* name;
  bool PostProcessSettings::*field;
};
struct PostProcessFloatField {
  const char* name;
  float PostProcessSettings::*field;
};

// A switch added here becomes reachable by name and takes part in the comparison at once. One left
// out is invisible to both.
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

// The same rule holds for the float parameters. The debug mode is the only integer setting and is
// handled apart from the tables.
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

// The renderer's settings module: the option windows, this provider and the
// passes read and write the one record it holds.
class PostProcessStoreService final : public IPostProcessConfigService {
 public:
  void ForceReload() override { client::graphics::ReloadPostProcessSettings(); }
  // Returns a copy: changing it has no effect until it is passed to Apply or Save.
  PostProcessSettings GetConfig() override { return client::graphics::GetPostProcessSettings(); }
  void Apply(const PostProcessSettings& settings, int sourceTag) override {
    client::graphics::ApplyPostProcessSettings(settings, sourceTag);
  }
  bool Save(const PostProcessSettings& settings) override { return client::graphics::SavePostProcessSettings(settings); }
  void ResetReloadTimer() override { client::graphics::ResetPostProcessSettingsSource(); }
};

// Compares whole names without regard to case. "gamma" matches "Gamma", "Gamm" fails when it runs
// out of characters, and "Gammas" fails the final length check.
bool PostProcessNameIs(const std::string& name, const char* wanted) {
  size_t i = 0;
  for (; wanted[i] != '\0'; ++i) {
    if (i >= name.size()) return false;
    // The casts keep std::tolower defined for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(wanted[i])))
      return false;
  }
  return i == name.size();
}

PostProcessStoreService g_postProcessStoreService;
IPostProcessConfigService* g_postProcessConfigService = nullptr;

}  // namespace

// The reference is only good while that service stays alive, so fetch it again for each use
// instead of keeping it.
IPostProcessConfigService& PostProcessConfig() {
  return g_postProcessConfigService != nullptr ? *g_postProcessConfigService : g_postProcessStoreService;
}

// The caller must keep the service alive until it registers another or null, since only the
// pointer is stored.
void SetPostProcessConfigService(IPostProcessConfigService* service) { g_postProcessConfigService = service; }

// The result points into the caller's record: writing through it changes that record alone, and it
// must not outlive it. Null means the name is not a switch, though it may still be a float
// parameter or the debug mode.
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

// Fields outside the tables, other than the debug mode, don't affect the result.
bool PostProcessEditablesEqual(const PostProcessSettings& a, const PostProcessSettings& b) {
  for (const PostProcessSwitchField& entry : kPostProcessSwitchFields) {
    if (a.*entry.field != b.*entry.field) return false;
  }
  for (const PostProcessFloatField& entry : kPostProcessFloatFields) {
    // Floats are compared exactly, so even a tiny rounding difference counts as a change.
    if (a.*entry.field != b.*entry.field) return false;
  }
  return a.PostProcessDebugMode == b.PostProcessDebugMode;
}

}  // namespace qx::framework

// The post-process settings the renderer applies, as the settings provider
// reads, previews and saves them: the record, the service that loads and
// saves ".\Data\Engine\PostProcess.ini" through the data file system, and
// its registry. Tests register a recording service the same way.
#pragma once

#include <string>

namespace qx::framework {

struct PostProcessSettings {
  bool PostProcessEnable = true;
  bool BloomEnable = true;
  bool ToneMappingEnable = true;
  bool GammaCorrectEnable = true;
  bool SceneLinearizeEnable = false;
  bool SSAOEnable = false;
  bool SharpenEnable = false;
  bool ColorGradeEnable = false;
  float BloomThreshold = 0.8f;
  float BloomIntensity = 0.6f;
  float BloomRadius = 1.0f;
  float Gamma = 2.2f;
  float ToneMappingIntensity = 1.0f;
  float SharpenIntensity = 0.3f;
  float Exposure = 1.0f;
  float Contrast = 1.0f;
  float Saturation = 1.0f;
  float Temperature = 0.0f;
  float ShadowLift = 0.0f;
  float HighlightCompress = 0.0f;
  float ContactShadowIntensity = 0.5f;
  float VignetteIntensity = 0.0f;
  float SSAORadius = 0.5f;
  float SSAOIntensity = 1.0f;
  float SSAOBias = 0.025f;
  int PostProcessDebugMode = 0;  // 0..3
  bool operator==(const PostProcessSettings&) const = default;
};

inline constexpr const char* kPostProcessIniPath = ".\\Data\\Engine\\PostProcess.ini";
inline constexpr const char* kPostProcessIniSection = "PostProcess";

class IPostProcessConfigService {
 public:
  virtual ~IPostProcessConfigService() = default;
  // Reloads the settings now, past any reload throttle.
  virtual void ForceReload() = 0;
  // The current settings (loaded first when they were not yet).
  virtual PostProcessSettings GetConfig() = 0;
  // Makes the record the current settings; tag 1 for a preview, 0 otherwise.
  virtual void Apply(const PostProcessSettings& settings, int sourceTag) = 0;
  // Writes the record to the settings file; false when the write failed.
  virtual bool Save(const PostProcessSettings& settings) = 0;
  virtual void ResetReloadTimer() = 0;
};

// The registered service, or the built-in one over the settings file.
IPostProcessConfigService& PostProcessConfig();
// Registers a service without owning it; null restores the built-in one.
void SetPostProcessConfigService(IPostProcessConfigService* service);

// The settings file's text for the record, and the record read from the
// file's lines over the defaults (a missing, unreadable or non-finite value
// keeps the default).
// The editable setting of that name (compared without regard to case), or
// null. The debug mode answers to "PostProcessDebugMode" and "DebugMode".
bool* PostProcessSwitchNamed(PostProcessSettings& settings, const std::string& name);
float* PostProcessParameterNamed(PostProcessSettings& settings, const std::string& name);
int* PostProcessDebugModeNamed(PostProcessSettings& settings, const std::string& name);
// True when every editable setting of the two records is the same.
bool PostProcessEditablesEqual(const PostProcessSettings& a, const PostProcessSettings& b);

std::string PostProcessIniText(const PostProcessSettings& settings);
PostProcessSettings ReadPostProcessIni(const std::string& text);

}  // namespace qx::framework

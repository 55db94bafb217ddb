#include "framework/providers/OptionPostProcessBridge.h"

#include "framework/providers/PostProcessConfig.h"
#include "ui/OptionPostProcessAccess.h"

namespace qx::framework {

void RegisterOptionPostProcessBridge() {
  ui::OptionPostProcessHooks& hooks = ui::GetOptionPostProcessHooks();
  hooks.read = [](ui::OptionPostProcessSwitches& out) {
    const PostProcessSettings settings = PostProcessConfig().GetConfig();
    out.postProcess = settings.PostProcessEnable;
    out.ssao = settings.SSAOEnable;
    out.bloom = settings.BloomEnable;
    out.sharpen = settings.SharpenEnable;
    out.toneMapping = settings.ToneMappingEnable;
    out.colorGrade = settings.ColorGradeEnable;
    return true;
  };
  hooks.save = [](const ui::OptionPostProcessSwitches& in) {
    IPostProcessConfigService& service = PostProcessConfig();
    PostProcessSettings settings = service.GetConfig();
    settings.PostProcessEnable = in.postProcess;
    settings.SSAOEnable = in.ssao;
    settings.BloomEnable = in.bloom;
    settings.SharpenEnable = in.sharpen;
    settings.ToneMappingEnable = in.toneMapping;
    settings.ColorGradeEnable = in.colorGrade;
    // The screen-space shadow replaces the contact shadow.
    if (settings.SSAOEnable) settings.ContactShadowIntensity = 0.0f;
    service.Save(settings);
    service.Apply(settings, 0);
  };
}

}  // namespace qx::framework

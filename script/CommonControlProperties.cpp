// The properties every compiled control shares.
#include <cmath>
#include <string>

#include "framework/BindableControl.h"
#include "framework/Control.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

void ApplyCommonProperties(CNewUIScriptWindowManager& manager, int descriptor, int x, int y,
                           framework::SFControl& control) {
  lua_State* L = manager.Lua();
  // The readers below push values, which would shift the meaning of a relative index such as -1,
  // so it is made absolute first.
  descriptor = lua_absindex(L, descriptor);
  control.SetPosition(x, y);
  const int32_t width = GetIntField(L, descriptor, "width", control.GetWidth());
  const int32_t height = GetIntField(L, descriptor, "height", control.GetHeight());
  // A size of zero or less keeps the control's own, so a compiler can set a default beforehand: a
  // control of 94 by 22 with width 0 and height 30 becomes 94 by 30.
  control.SetSize(width > 0 ? width : control.GetWidth(), height > 0 ? height : control.GetHeight());
  control.SetVisible(GetBoolField(L, descriptor, "visible", true));
  control.SetEnabled(GetBoolField(L, descriptor, "enabled", true));
  // NaN would pass both limits untouched; it and the infinities keep the alpha.
  const float alpha = GetFloatField(L, descriptor, "alpha", control.GetOpacity());
  if (std::isfinite(alpha)) control.SetOpacity(alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha);

  auto* bindable = dynamic_cast<framework::SFBindableControl*>(&control);
  // Other controls keep the fixed values set above, and their bind keys are ignored.
  if (bindable == nullptr) return;
  CNewUIScriptWindowManager* owner = &manager;
  if (const std::string key = GetStringField(L, descriptor, "visible_bind", ""); !key.empty())
    bindable->SetVisibleSource(MakeStoreFlagProvider(owner, key));
  if (const std::string key = GetStringField(L, descriptor, "enabled_bind", ""); !key.empty())
    bindable->SetEnabledSource(MakeStoreFlagProvider(owner, key));
  if (const std::string key = GetStringField(L, descriptor, "alpha_bind", ""); !key.empty())
    bindable->SetOpacitySource(MakeStoreFloatProvider(owner, key, 1.0f));
}

}  // namespace qx::script

#include "app/Preferences.h"

#include "app/ClientWindowContext.h"
#include "app/RegistryKeys.h"
#include "platform/RegistryStore.h"
#include "ui/NewUISystem.h"

namespace qx::client {

Preferences g_Preferences;
int NativeTextInputMode = 0;

int LoadPreferences() {
  g_Preferences = Preferences{};
  NativeTextInputMode = 1;
  WindowMode = g_Preferences.WindowMode == 0 || g_Preferences.WindowMode == 2 ? g_Preferences.WindowMode : 1;
  ClientWindowContext& context = ClientWindowContext::Instance();
  context.SetResolutionSizedWindow(true);
  context.ApplyResolution(g_Preferences.Resolution & 0xFF, true);
  return 1;
}

void SaveVolumeLevel() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr || system->GetOptionWindow() == nullptr) return;
  platform::GetRegistry().WriteDword(kConfigSection, "VolumeLevel",
                                     static_cast<uint32_t>(system->GetOptionWindow()->GetVolumeLevel()));
}

}  // namespace qx::client

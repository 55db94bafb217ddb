#include "app/Preferences.h"

#include "app/RegistryKeys.h"
#include "platform/RegistryStore.h"
#include "ui/NewUISystem.h"

namespace qx::client {

Preferences g_Preferences;
int NativeTextInputMode = 0;

int LoadPreferences() {
  g_Preferences = Preferences{};
  NativeTextInputMode = 1;
  return 1;
}

void SaveVolumeLevel() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr || system->GetOptionWindow() == nullptr) return;
  platform::GetRegistry().WriteDword(kConfigSection, "VolumeLevel",
                                     static_cast<uint32_t>(system->GetOptionWindow()->GetVolumeLevel()));
}

}  // namespace qx::client

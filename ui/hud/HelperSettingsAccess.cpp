/*
 * Hands out the registered settings access, or a built-in record while none is registered, and
 * answers the default class and account questions from the loaded hero data.
 */
#include "ui/hud/HelperSettingsAccess.h"

#include "assets/CharacterAttribute.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

IHelperSettingsAccess g_ownRecord;
// Not owned: a registered object must stay alive until it is replaced.
IHelperSettingsAccess* g_access = nullptr;

}  // namespace

int IHelperSettingsAccess::HeroBaseClass() { return world::Hero != nullptr ? world::Hero->GetBaseClass() : 0; }

bool IHelperSettingsAccess::IsVipAccount() {
  return assets::CharacterAttr != nullptr && assets::CharacterAttr->account_level != 0;
}

IHelperSettingsAccess& HelperSettingsAccess() { return g_access != nullptr ? *g_access : g_ownRecord; }

void SetHelperSettingsAccess(IHelperSettingsAccess* access) { g_access = access; }

}  // namespace qx::ui::hud

#include "ui/UIManager.h"

#include "app/ExitPaths.h"
#include "text/LanguageService.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

std::string UiManagerLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : "Por";
}

}  // namespace

CUIManager::CUIManager() {
  auto harmony = std::make_unique<world::JewelHarmonyInfo>();
  if (!harmony->Load(UiManagerLanguageCode())) {
    // Without the table every refined item would read as unrefined: the
    // client ends, and says so with a code a launcher sees as a failure.
    client::RequestQuitWithMessage("JewelOfHarmonyOption.bmd - arquivo n\xE3o encontrado.\r\n", u"", 0,
                                   kHarmonyTableExitCode);
    return;
  }
  harmony_ = std::move(harmony);
  world::SetLoadedJewelHarmonyInfo(harmony_.get());
  world::SetJewelHarmonyInfo(harmony_.get());
  world::SetMixHarmonyRestoreCost(&world::HarmonyRestoreCost);
}

CUIManager::~CUIManager() {
  if (harmony_ == nullptr) return;
  world::SetMixHarmonyRestoreCost(nullptr);
  world::SetJewelHarmonyInfo(nullptr);
  world::SetLoadedJewelHarmonyInfo(nullptr);
}

}  // namespace qx::ui

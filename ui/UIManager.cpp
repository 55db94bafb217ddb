#include "ui/UIManager.h"

#include "app/ExitPaths.h"
#include "audio/AudioService.h"
#include "net/requests/LoginRequests.h"
#include "text/LanguageService.h"
#include "ui/shop/PersonalShopChecks.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr int kLastClassicWindowKind = 31;
constexpr int kClassicOpenSound = 25;
constexpr int kClassicNpcSound = 28;

CUIManager* g_pUIManager = nullptr;

std::string UiManagerLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : "Por";
}

}  // namespace

CUIManager::CUIManager() {
  auto harmony = std::make_unique<world::JewelHarmonyInfo>();
  if (harmony->Load(UiManagerLanguageCode())) {
    harmony_ = std::move(harmony);
    world::SetLoadedJewelHarmonyInfo(harmony_.get());
    world::SetJewelHarmonyInfo(harmony_.get());
    world::SetMixHarmonyRestoreCost(&world::HarmonyRestoreCost);
  } else {
    // Without the table every refined item would read as unrefined: the
    // client ends, and says so with a code a launcher sees as a failure.
    client::RequestQuitWithMessage("JewelOfHarmonyOption.bmd - arquivo n\xE3o encontrado.\r\n", u"", 0,
                                   kHarmonyTableExitCode);
  }
  popup_.Reset();
  ResetPersonalShopState();
}

CUIManager::~CUIManager() {
  if (harmony_ == nullptr) return;
  world::SetMixHarmonyRestoreCost(nullptr);
  world::SetJewelHarmonyInfo(nullptr);
  world::SetLoadedJewelHarmonyInfo(nullptr);
}

bool* CUIManager::FlagOf(int kind) {
  switch (kind) {
    case 7: return &kind7Open_;
    case 12:
    case 18: return &kinds12And18Open_;
    case 14: return &kind14Open_;
    case 27: return &kind27Open_;
    default: return nullptr;
  }
}

const bool* CUIManager::FlagOf(int kind) const { return const_cast<CUIManager*>(this)->FlagOf(kind); }

bool CUIManager::IsClassicWindowOpen(int kind) const {
  if (kind == 0) {
    for (int k = 1; k <= kLastClassicWindowKind; ++k)
      if (IsClassicWindowOpen(k)) return true;
    return false;
  }
  const bool* flag = FlagOf(kind);
  return flag != nullptr && *flag;
}

bool CUIManager::Open(int kind) {
  if (IsClassicWindowOpen(kind) || network::IsLogOutRequested()) return false;
  if (kind != kClassicNpcWindowKind) return false;
  kind14Open_ = true;
  audio::PlaySoundEffect(kClassicOpenSound);
  audio::PlaySoundEffect(kClassicNpcSound);
  return true;
}

void CUIManager::Close(int kind) {
  if (bool* flag = FlagOf(kind)) *flag = false;
}

void CUIManager::ResetClassicState() {
  popup_.Reset();
  ResetPersonalShopState();
  kind7Open_ = kind14Open_ = kinds12And18Open_ = kind27Open_ = false;
}

CUIManager* GetUIManager() { return g_pUIManager; }
void SetUIManager(CUIManager* manager) { g_pUIManager = manager; }
CUIPopup* GetUIPopup() { return g_pUIManager != nullptr ? &g_pUIManager->Popup() : nullptr; }

}  // namespace qx::ui

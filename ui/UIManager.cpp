/*
 * Holds the open flags of the classic windows, the popup and the harmony table, and draws the
 * classic popup frame. The constructor loads the table and publishes plain pointers to it in the
 * world code, and the destructor withdraws them before the table is freed. Opening, closing and
 * querying windows all go through FlagOf, which maps a kind to its flag. The global accessors
 * serve whichever manager was last set, and the frame drawing needs no manager at all.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "app/ExitPaths.h"
#include "audio/AudioService.h"
#include "net/requests/LoginRequests.h"
#include "text/LanguageService.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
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

constexpr int32_t kPopupMiddleTexture = 31044;
constexpr int32_t kPopupEdgeTexture = 31045;
constexpr int kPopupFrameWidth = 213;
constexpr int kPopupEdgeHeight = 5;
constexpr int kPopupMiddleHeight = 40;
constexpr float kPopupU = 213.0f / 256.0f;
constexpr float kPopupV = 0.625f;

std::string UiManagerLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  // Without a language service the table is looked up under "Por".
  return service != nullptr ? service->LanguageCode() : "Por";
}

}  // namespace

CUIManager::CUIManager() {
  auto harmony = std::make_unique<world::JewelHarmonyInfo>();
  if (harmony->Load(UiManagerLanguageCode())) {
    // Ownership moves first, so the pointers published next refer to the table this manager keeps
    // alive.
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
  // Reached after a failed load as well: the quit is only requested, so the object must still end
  // up in a usable state, with a null table.
  popup_.Reset();
  ResetPersonalShopState();
}

CUIManager::~CUIManager() {
  // No table means the constructor published nothing, so there is nothing to withdraw. Otherwise
  // the pointers are cleared here because harmony_ is freed right after this body.
  if (harmony_ == nullptr) return;
  world::SetMixHarmonyRestoreCost(nullptr);
  world::SetJewelHarmonyInfo(nullptr);
  world::SetLoadedJewelHarmonyInfo(nullptr);
}

bool* CUIManager::FlagOf(int kind) {
  switch (kind) {
    case 7: return &kind7Open_;
    case 12:
    // Kinds 12 and 18 share one flag, so closing either closes both.
    case 18: return &kinds12And18Open_;
    case 14: return &kind14Open_;
    case 27: return &kind27Open_;
    default: return nullptr;
  }
}

// The cast is harmless because the other overload only returns an address and changes nothing, and
// the result is const again.
const bool* CUIManager::FlagOf(int kind) const { return const_cast<CUIManager*>(this)->FlagOf(kind); }

bool CUIManager::IsClassicWindowOpen(int kind) const {
  if (kind == 0) {
    // Starts at 1, so the recursive call never takes the kind 0 branch again.
    for (int k = 1; k <= kLastClassicWindowKind; ++k)
      if (IsClassicWindowOpen(k)) return true;
    return false;
  }
  const bool* flag = FlagOf(kind);
  return flag != nullptr && *flag;
}

bool CUIManager::Open(int kind) {
  // An open window refuses a second opening, so the sounds do not play again until Close has
  // cleared the flag.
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
  // The harmony table is left loaded; it lasts as long as the manager.
  kind7Open_ = kind14Open_ = kinds12And18Open_ = kind27Open_ = false;
}

ClassicPopupFrameCorner RenderClassicPopupFrame(int height, int x, int y) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(false);
  draw.SetColor(1.0f, 1.0f, 1.0f, 0.8f);
  ClassicPopupFrameCorner corner;
  // At a screen width of 640 the default left is 214, and at 854 it is 107 + 214 = 321. As -1 asks
  // for the default, it cannot be used as a real position.
  corner.left = x != -1 ? x : static_cast<int>((client::GetScreenWidth() - 640.0f) / 2.0f) + 214;
  // A height of 100 gives 130 - 50 = 80; a height of 200 would give 30 and is held at 40, so
  // taller frames grow downwards only.
  corner.top = y != -1 ? y : std::max(40, 130 - height / 2);
  const auto piece = [&draw, &corner](int32_t texture, int top, int high, float v) {
    draw.Bitmap(texture, static_cast<float>(corner.left), static_cast<float>(top), static_cast<float>(kPopupFrameWidth),
                static_cast<float>(high), 0.0f, 0.0f, kPopupU, v, true, true, 0.0f);
  };
  // A box lower than its two edges has no middle.
  const int inner = std::max(0, height - 2 * kPopupEdgeHeight);
  int top = corner.top;
  piece(kPopupEdgeTexture, top, kPopupEdgeHeight, kPopupV);
  top += kPopupEdgeHeight;
  for (int i = 0; i < inner / kPopupMiddleHeight; ++i, top += kPopupMiddleHeight)
    piece(kPopupMiddleTexture, top, kPopupMiddleHeight, kPopupV);
  const int rest = inner % kPopupMiddleHeight;
  if (rest != 0) {
    // The texture is cut in the same proportion as the piece, so the pattern is cropped and not
    // squeezed: a rest of 5 uses 5/40 of the usual texture height.
    piece(kPopupMiddleTexture, top, rest, kPopupV * static_cast<float>(rest) / kPopupMiddleHeight);
    top += rest;
  }
  piece(kPopupEdgeTexture, top, kPopupEdgeHeight, kPopupV);
  // Undoes the 0.8 opacity set above, so later drawing is not faded.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  draw.DisableAlphaBlend();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  return corner;
}

void RegisterClassicPopupFrame() {
  // The hook returns nothing, so the corner is dropped; callers that need it call the function
  // directly.
  GetKitNeighbourHooks().hudLookMessageBox = [](int height, int x, int y) { RenderClassicPopupFrame(height, x, y); };
}

CUIManager* GetUIManager() { return g_pUIManager; }
// Stores the pointer without owning it, and the destructor does not clear it. Whoever destroys the
// manager must set null here, or the accessors keep returning the old address.
void SetUIManager(CUIManager* manager) { g_pUIManager = manager; }
CUIPopup* GetUIPopup() { return g_pUIManager != nullptr ? &g_pUIManager->Popup() : nullptr; }

}  // namespace qx::ui

/*
 * Registers the gauge with the window manager and times the helper's runs on the client clock.
 * Start notes the time and clears the charge, and Stop adds the elapsed span to the total, so the
 * two are called in pairs. Create publishes the object for GetMacroGaugeBar and Release withdraws
 * it.
 */
#include "ui/hud/MacroGaugeBar.h"

#include "app/ClientClock.h"
#include "assets/BitmapLoading.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {

namespace {

struct GaugePicture {
  int32_t index;
  const char* file;
};
constexpr GaugePicture kGaugePictures[] = {
    {31789, "Interface\\MacroUI\\MacroUI_Gauge_Frame.tga"},   {31790, "Interface\\SolsticeUI\\UI_ExitMenu_Window.tga"},
    {31791, "Interface\\MacroUI\\MacroUI_Gauge_Bar_(G).jpg"}, {31792, "Interface\\MacroUI\\MacroUI_Gauge_Bar_(Y).jpg"},
    {31793, "Interface\\MacroUI\\MacroUI_Gauge_Bar_(O).jpg"}, {31794, "Interface\\MacroUI\\MacroUI_Gauge_Bar_(R).jpg"},
};

CNewUIMacroGaugeBar* g_gauge = nullptr;

}  // namespace

CNewUIMacroGaugeBar::~CNewUIMacroGaugeBar() { Release(); }

bool CNewUIMacroGaugeBar::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMacroGaugeWindowId, this);
  x_ = x;
  y_ = y;
  // The pictures are not drawn, so a missing one is not reported.
  for (const GaugePicture& picture : kGaugePictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, false);
  imagesLoaded_ = true;
  Show(true);
  g_gauge = this;
  return true;
}

void CNewUIMacroGaugeBar::Release() {
  // The flag and the manager pointer are cleared as they are handled, so the destructor can call
  // Release again after an explicit one.
  if (imagesLoaded_) {
    for (const GaugePicture& picture : kGaugePictures) assets::DeleteBitmap(picture.index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // A gauge created later stays published when an older one is released.
  if (g_gauge == this) g_gauge = nullptr;
}

void CNewUIMacroGaugeBar::Start() {
  chargeValue_ = 0;
  running_ = true;
  startMs_ = client::GetClientElapsedMs();
  Show(true);
}

void CNewUIMacroGaugeBar::Stop() {
  running_ = false;
  totalMs_ += client::GetClientElapsedMs() - startMs_;
  Show(false);
}

CNewUIMacroGaugeBar* GetMacroGaugeBar() { return g_gauge; }

}  // namespace qx::ui::hud

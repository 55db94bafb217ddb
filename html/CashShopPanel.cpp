/*
 * Draws the shop through an HTML document and turns that document's events into calls on the shop.
 * While the panel is active, Render rebuilds the model every frame, opens the document the first
 * time and afterwards updates it when the fingerprint differs. UpdateMouse returns false until
 * Render has opened the document; then it feeds the mouse, during which QueueEvent collects
 * events, and runs them on the shop. A failed open sets failed_, which nothing here clears, so
 * both methods return false from then on.
 */
#include "html/CashShopPanel.h"

#include <cmath>
#include <cstdlib>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "html/RmlInput.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/KeyStates.h"

namespace qxrml {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;

bool HostMouse(int x, int y, bool leftDown, bool leftUp, bool rightDown, bool rightUp,
               const std::vector<std::string>& attributes) {
  return ProcessMouse(x, y, leftDown, leftUp, rightDown, rightUp, 0, &attributes, kCashShopDocument);
}

}  // namespace

const std::vector<std::string>& CashShopEventNames() {
  static const std::vector<std::string> names = {"OnZone",  "OnCat",     "OnCard",  "OnOpt",       "OnBuy",
                                                 "OnGift",  "OnPage",    "OnPageStep", "OnClose",  "OnRefresh",
                                                 "OnVault", "OnSub",     "OnRow",   "OnStorePage", "OnUse"};
  return names;
}

int CashShopEventParameter(const std::vector<Data>& arguments) {
  if (arguments.empty()) return 0;
  const Data& a = arguments.front();
  switch (a.kind) {
    case Data::kInt: return a.intValue;
    case Data::kBool: return a.boolValue ? 1 : 0;
    case Data::kDouble: {
      // Casting a double outside the int range is undefined, so the test precedes the cast;
      // truncating first lets 2147483647.9 pass as 2147483647.
      const double v = std::trunc(a.doubleValue);
      // Beyond the int range (or not a number) no index or step is meant.
      return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<int>(v) : 0;
    }
    case Data::kString: {
      const long v = std::strtol(a.string.c_str(), nullptr, 10);
      return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
    }
    default: return 0;
  }
}

// A null calls stays null and Calls() asks PanelCalls() at each use; an empty mouse feed is
// replaced here, so mouse_ can be called without a test.
CashShopPanel::CashShopPanel(IRmlPanelCalls* calls, CashShopMouseFeed mouse)
    : calls_(calls), mouse_(mouse ? std::move(mouse) : CashShopMouseFeed(HostMouse)) {}

bool CashShopPanel::IsActive() { return !failed_ && Calls().IsPanelEnabled(kCashShopDocument); }

void CashShopPanel::QueueEvent(const std::string& name, const std::vector<Data>& arguments) {
  events_.push_back({name, CashShopEventParameter(arguments)});
}

bool CashShopPanel::Render(qx::ui::CNewUIInGameShop& shop) {
  if (!IsActive()) return false;
  const Data model = BuildCashShopModel(shop, cache_);
  std::string fingerprint;
  fingerprint.reserve(fingerprint_.size() + 64);
  AppendModelFingerprint(model, fingerprint);
  IRmlPanelCalls& calls = Calls();
  if (!open_) {
    // The handler captures this, so the panel must outlive the document; the static in
    // RegisterCashShopPanel meets that.
    if (!calls.OpenDocumentWithEvents(kCashShopDocument, kCashShopModel, model, CashShopEventNames(),
                                      [this](const std::string& name, const std::vector<Data>& arguments) {
                                        QueueEvent(name, arguments);
                                      })) {
      failed_ = true;
      ClientLogWrite("[CASHRML] CashShop.rml nao abriu: loja desenhada\r\n");
      return false;
    }
    open_ = true;
    fingerprint_ = std::move(fingerprint);
    // Find is dereferenced unchecked because BuildCashShopModel writes Zones and Cards in both
    // views.
    ClientLogWrite("[CASHRML] CashShop panel opened: %zu zones, %zu cards\r\n", model.Find("Zones")->array.size(),
                   model.Find("Cards")->array.size());
  } else if (fingerprint != fingerprint_) {
    calls.UpdateModel(kCashShopModel, model);
    fingerprint_ = std::move(fingerprint);
  }
  if (!calls.IsDocumentVisible(kCashShopDocument)) calls.ShowDocument(kCashShopDocument, true);
  calls.RenderContext(kCashShopDocument);
  return true;
}

bool CashShopPanel::UpdateMouse(qx::ui::CNewUIInGameShop& shop) {
  if (failed_ || !open_ || !Calls().IsPanelEnabled(kCashShopDocument)) return false;
  using namespace qx::client;
  const int x = static_cast<int>(PointerX * UiScaleX);
  const int y = static_cast<int>(PointerY * UiScaleY);
  events_.clear();
  static const std::vector<std::string> kAttributes = {"cs"};
  const bool rightPress = qx::ui::IsKeyPress(kRightButton);
  mouse_(x, y, qx::ui::IsKeyPress(kLeftButton), qx::ui::IsKeyRelease(kLeftButton), rightPress,
         qx::ui::IsKeyRelease(kRightButton), kAttributes);
  std::vector<CashShopEvent> events;
  // Swapping into a local keeps the loop valid if a shop call leads QueueEvent to append to
  // events_.
  events.swap(events_);
  for (const CashShopEvent& event : events) {
    shop.OnCashShopEvent(event.name, event.parameter);
    // A closing event drops the rest of the frame.
    if (!shop.IsVisible()) return true;
  }
  // A negative value steps one page forward however large it is, a positive one steps back. The
  // storage view ignores the wheel but still zeroes it, so later readers in the frame see no
  // movement.
  if (WheelSteps != 0) {
    if (!shop.InStorageView()) shop.OnCashShopEvent("OnPageStep", WheelSteps < 0 ? 1 : -1);
    WheelSteps = 0;
  }
  // Zeroing the shared button state keeps this right press from code that reads it later.
  if (rightPress) RightButtonDown = RightButtonPressed = RightButtonReleased = 0;
  return true;
}

void RegisterCashShopPanel() {
  static CashShopPanel panel;
  qx::ui::SetInGameShopPanel(&panel);
}

}  // namespace qxrml

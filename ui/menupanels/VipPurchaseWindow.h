// The VIP purchase window (86): the client custom data's VIP plans one at a
// time, paged with arrows, and a buy button for a plan above the hero's VIP
// level that has a price; the purchase is confirmed in a box and the request
// names the plan selected when OK is pressed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CustomDataRecords.h"
#include "ui/MessageBoxBase.h"
#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::menupanels {

inline constexpr unsigned kVipPurchaseWindowId = 86;
inline constexpr int kVipPurchaseWidth = 214;
inline constexpr int kVipPurchaseHeight = 230;
inline constexpr size_t kVipPlanRecordSize = 64;

struct VipPlanRecord {
  int32_t id = 0;
  std::array<int32_t, 3> benefits{};
  int32_t level = 0;
  std::array<int32_t, 3> prices{};
  std::string name;
};

// One 64-byte record (the name read up to its terminator or the field's end).
VipPlanRecord ReadVipPlanRecord(const uint8_t* bytes);
std::vector<VipPlanRecord> VipPlans(const client::RawRecordTable& table);
// A plan above the hero's level with at least one price.
bool IsVipPlanPurchasable(const VipPlanRecord& plan, int heroVipLevel);
// A benefit text from the table when it takes exactly one number, else the
// built-in one, filled with the value.
std::string FormatVipBenefit(const std::string& tableText, const char* builtIn, int32_t value);

class CNewUIPurcharseVip : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIPurcharseVip() = default;
  ~CNewUIPurcharseVip() override;
  CNewUIPurcharseVip(const CNewUIPurcharseVip&) = delete;
  CNewUIPurcharseVip& operator=(const CNewUIPurcharseVip&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y, std::vector<VipPlanRecord> plans);
  // Every opening and closing starts over at the first plan.
  void OpeningProcess() override { selected_ = 0; }
  bool ClosingProcess() override {
    selected_ = 0;
    return true;
  }
  // The confirmation box's OK: the request for the plan selected now, the box closed.
  static int OnConfirmPurchase(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  float GetKeyEventOrder() override { return 3.0f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  size_t Selected() const { return selected_; }
  const std::vector<VipPlanRecord>& Plans() const { return plans_; }
  const VipPlanRecord* SelectedPlan() const { return selected_ < plans_.size() ? &plans_[selected_] : nullptr; }

 private:
  void RenderButtons(const VipPlanRecord& plan);
  void RenderTexts(const VipPlanRecord& plan);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  size_t selected_ = 0;
  LeftPressOrigin press_;  // where the left press began, for the arrows and buttons
  std::vector<VipPlanRecord> plans_;
  bool imagesLoaded_ = false;
};

// The maker of window 86 for the window system.
void RegisterVipPurchaseWindow();

}  // namespace qx::ui::menupanels

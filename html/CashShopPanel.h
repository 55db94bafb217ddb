// The shop window's HTML face: the "CashShop" document over the model
// "CashShopData", opened on the first frame the window draws with the panel
// switched on, handed a new model only when its fingerprint changed, and
// fed the window's mouse; the document's events are queued while it sees
// the mouse and run against the window right after. A document that does
// not open is logged once and the classic look draws from then on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "html/CashShopPanelModel.h"
#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/ingameshop/NewUIInGameShop.h"

namespace qxrml {

struct CashShopEvent {
  std::string name;
  int parameter = 0;
};

// The events the document may raise, in the order the document is given them.
const std::vector<std::string>& CashShopEventNames();
// The parameter of an event's arguments: an int as it is, a double
// truncated, a bool 0 or 1, a text's leading decimal integer; 0 otherwise.
int CashShopEventParameter(const std::vector<Data>& arguments);

// The mouse of a frame in window pixels, the buttons' edges and the
// attributes that make elements interactive; true when over the panel.
using CashShopMouseFeed = std::function<bool(int x, int y, bool leftDown, bool leftUp, bool rightDown, bool rightUp,
                                             const std::vector<std::string>& attributes)>;

class CashShopPanel final : public qx::ui::IInGameShopPanel {
 public:
  // The host's own calls and mouse unless given.
  explicit CashShopPanel(IRmlPanelCalls* calls = nullptr, CashShopMouseFeed mouse = {});

  // The shop window's CNewUIInGameShop::RenderCashShopPanel and
  // CNewUIInGameShop::UpdateCashShopPanelMouse.
  bool Render(qx::ui::CNewUIInGameShop& shop) override;
  bool UpdateMouse(qx::ui::CNewUIInGameShop& shop) override;
  // The panel is switched on and its document never failed.
  bool IsCashShopPanelActive();
  // The data-model event handler: queues only.
  void QueueCashShopEvent(const std::string& name, const std::vector<Data>& arguments);

  bool Failed() const { return failed_; }
  bool Opened() const { return open_; }
  const std::string& Fingerprint() const { return fingerprint_; }
  const CashShopCategoryCache& CategoryCache() const { return cache_; }

 private:
  IRmlPanelCalls& Calls() { return calls_ != nullptr ? *calls_ : PanelCalls(); }

  IRmlPanelCalls* calls_;
  CashShopMouseFeed mouse_;
  bool failed_ = false;
  bool open_ = false;
  std::string fingerprint_;
  CashShopCategoryCache cache_;
  std::vector<CashShopEvent> events_;  // g_CashShopEvents: filled by QueueCashShopEvent
};

// Registers the client's face with the shop window.
void RegisterCashShopPanel();

}  // namespace qxrml

// The box that moves jewels of one kind between the bag and the jewel bank:
// withdraw or deposit, single jewels or bundles of 10, 20 or 30, and an
// amount; each confirm sends one request and the box stays open, following
// the bank's and the bag's counts every frame. It shows only as the
// "JewelBankModal" document: where the HTML host cannot show it, no box is
// raised.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/BoxDocumentHost.h"
#include "ui/HtmlModalEventQueue.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr uint32_t kJewelBankRequestGapMs = 220;

// The events of the "JewelBankModal" document, as its queue holds them.
enum JewelBankEventKind : int32_t {
  kJewelBankEventMode = 1,
  kJewelBankEventFmt = 2,
  kJewelBankEventStep = 3,
  kJewelBankEventQuick = 4,
  kJewelBankEventWheel = 5,
  kJewelBankEventOk = 6,
  kJewelBankEventCancel = 7,
  kJewelBankEventKey = 8,
};

// The bundle of ten, twenty or thirty of a jewel; -1 for a jewel without one.
int JewelBundleTypeOf(int jewelType);
// The three quick amounts of a format (0 singles, 1..3 bundles).
std::array<int, 3> GetJewelBankQuickAmounts(int format);
// Units per request count: 1, 10, 20 or 30 (any other format counts as 1).
int JewelBankBundleSize(int format);

// The jewels of a type in the inventory's grids: [0] singles in units
// (stacks added up), [1..3] bundles of 10, 20, 30; units adds them all.
struct BagJewelCounts {
  std::array<int, 4> counts{};
  int units = 0;
};
BagJewelCounts CountBagJewels(int jewelType, int levelFilter);

class CJewelBankMsgBox : public CNewUIMessageBoxBase {
 public:
  CJewelBankMsgBox() = default;
  ~CJewelBankMsgBox() override;

  // Takes the opener's parameters; false when the jewel type is negative or
  // the document could not be shown.
  bool Setup(float depth);
  void RefreshCounts();
  // Sends the chosen move when it is valid and 220 ms have passed since the
  // last one of any jewel bank box.
  void Confirm();
  // Requests available of a format in a mode (1 deposit, 0 withdraw).
  int GetAvailable(int mode, int format) const;

  void Release() override;
  bool Update() override;
  bool Render() override { return true; }

  // ---- The "JewelBankModal" document (model "jewel_bank_modal") ----
  bool OpenDocument();
  void UpdateDocument();
  BoxDocumentFields BuildModel() const;
  bool IsDocumentShown() const { return shown_; }

  int Mode() const { return mode_; }
  int Format() const { return format_; }
  int Quantity() const { return quantity_; }
  int64_t Balance() const { return balance_; }
  int BagUnits() const { return bagUnits_; }
  uint8_t Kind() const { return kind_; }

 private:
  bool QuantityValid() const;
  void WriteQuantity();
  void SetQuantity(int quantity);
  std::array<int, 6> Snapshot() const;

  uint8_t kind_ = 0;
  int jewelType_ = -1;
  int levelFilter_ = -1;
  int64_t balance_ = 0;
  std::array<int, 4> bagCounts_{};
  int bagUnits_ = 0;
  std::string name_;
  int mode_ = 0;
  int format_ = 0;
  int quantity_ = 0;
  bool shown_ = false;
  int focusCountdown_ = 0;
  std::array<int, 6> snapshot_{-1, -1, -1, -1, -1, -1};
};

class CJewelBankMsgBoxLayout : public TMsgBoxLayout<CJewelBankMsgBox> {
 public:
  bool SetLayout() override;
};

// Raises the box for a bank row (a level outside 0..15 counts as any level, a
// negative balance as 0, an empty name as "Jewel"); false when no box came.
bool OpenJewelBankBox(uint8_t kind, int jewelType, int level, int64_t balance, const std::string& name);
// The "JewelBankModal" document's RML text, as the box registers it.
const char* JewelBankDocumentRml();
// The events the document raised, queued for the box's next update (one
// box of the class shows at a time).
HtmlModalEventQueue& JewelBankEventQueue();
void OnJewelBankDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args);
// Forgets the last request sent, for tests whose fake clocks start over
// where an earlier test's request would still hold the next one back.
void ForgetJewelBankRequestForTest();

}  // namespace qx::ui

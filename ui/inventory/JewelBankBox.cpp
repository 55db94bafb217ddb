/*
 * Runs the box that moves jewels between the bank and the bag. OpenJewelBankBox leaves the
 * parameters in a static, Setup copies them, chooses a first mode and format and opens the HTML
 * document. Document events only enter a shared queue; each Update refreshes the counts, reads the
 * quantity field, works through the queue and sends the model again if the snapshot changed.
 * Confirm turns the quantity into a count of packs and sends it, at a limited rate shared by all
 * these boxes.
 */
#include "ui/inventory/JewelBankBox.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIInventoryJewel.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui {

namespace {

constexpr int kJewelBoxSound = 25;
constexpr const char* kJewelBoxDocument = "JewelBankModal";
// Must equal the data-model attribute in the markup below, as the next two names must equal its
// element ids; otherwise the model, the fade or the quantity field loses its target.
constexpr const char* kJewelBoxModel = "jewel_bank_modal";
constexpr const char* kJewelBoxRoot = "jb_root";
constexpr const char* kJewelBoxField = "jb_qty";
// Same limit as maxlength in the markup. The largest quantity GetAvailable permits is 255 packs of
// 30, or 7650, which fits in four digits.
constexpr size_t kJewelBoxDigits = 4;

// The document's events and the numbers they are queued as.
constexpr HtmlModalEventName kJewelBoxEvents[] = {
    {"Mode", kJewelBankEventMode},    {"Fmt", kJewelBankEventFmt},         {"Step", kJewelBankEventStep},
    {"Quick", kJewelBankEventQuick},  {"Wheel", kJewelBankEventWheel, true}, {"Ok", kJewelBankEventOk},
    {"Cancel", kJewelBankEventCancel}, {"Key", kJewelBankEventKey},
};

// Carries the arguments of OpenJewelBankBox to Setup. A level of -1 means that loose jewels of
// every level count.
struct JewelBankOpenParams {
  uint8_t kind = 0;
  int jewelType = -1;
  int level = -1;
  int64_t balance = 0;
  std::string name;
};
JewelBankOpenParams& OpenParams() {
  static JewelBankOpenParams params;
  return params;
}

// The last request of any jewel bank box; none sent yet at start.
struct JewelRequestClock {
  // Kept apart from the time because 0 is a possible tick value; without the flag, a first request
  // made soon after tick 0 would be held back.
  bool sent = false;
  uint32_t at = 0;
};
// One clock for all boxes, so closing the box and opening it again does not get round the request
// gap.
JewelRequestClock& RequestClock() {
  static JewelRequestClock clock;
  return clock;
}

std::string JewelGrouped(int64_t value) {
  std::string text = std::to_string(value);
  AddThousandsSeparators(text);
  return text;
}

// The arguments reach a C format, so strings must be passed as c_str(). Text beyond 255 bytes is
// cut off.
std::string JewelFormat(const char* format, auto... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

const char* JewelText(const char* pt, const char* en, const char* es) { return client::SelectLanguageText(pt, en, es); }

// Serves both OK and Enter. The box stays open after a request, so several moves can be made in a
// row.
int JewelBoxOnConfirm(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  if (auto* box = dynamic_cast<CJewelBankMsgBox*>(base)) box->Confirm();
  return kMsgBoxHandled;
}

// Asks the manager for the close by message instead of destroying the box inside its own callback.
int JewelBoxOnClose(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kJewelBoxSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(base, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// Names in double braces and data attributes must match the fields of BuildModel, and the event
// calls must match kJewelBoxEvents. The jb_qty input is not bound to the model: the code reads and
// writes its text directly. The class "off" only dims an element and its click still arrives, so
// the event handling checks the stock itself.
const char* const kJewelBankRml = R"rml(<rml>
<head>
<link type="text/rcss" href="Base.rcss"/>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 14dp; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#jb_root { position: fixed; left: 0; top: 0; right: 0; bottom: 0; display: flex; justify-content: center; align-items: center; opacity: 0; transition: opacity 0.16s cubic-out; pointer-events: none; }
#jb_root.open { opacity: 1; }
#jb_backdrop { position: fixed; left: 0; top: 0; right: 0; bottom: 0; background-color: #05070c88; pointer-events: auto; z-index: 1; }
#jb_card { position: relative; z-index: 10; width: 410dp; border: 1dp #9e814ecc; border-top: 2dp #d6b472; border-radius: 8dp; decorator: vertical-gradient(#151923fa #0b0e14fc); box-shadow: #000000d8 0 14dp 42dp 4dp; transform: translateY(-6dp) scale(0.96); transition: transform 0.16s cubic-out; pointer-events: auto; }
#jb_root.open #jb_card { transform: translateY(0) scale(1.0); }
.jb-head { display: flex; flex-direction: row; align-items: center; decorator: vertical-gradient(#1d2230f2 #121620ea); border-bottom: 1dp #8f754852; padding: 8dp 12dp; }
.jb-slot { position: relative; width: 42dp; height: 42dp; margin-right: 10dp; }
.jb-model { position: absolute; left: 4dp; top: 4dp; width: 32dp; height: 32dp; }
.jb-title { flex: 1; }
.jb-name { font-size: 17dp; font-weight: bold; color: #f2dfb8; }
.jb-stock { font-size: 13dp; font-weight: bold; color: #d8b572; }
.jb-x { width: 24dp; height: 24dp; text-align: center; color: #c7cdd8; }
.jb-body { padding: 12dp; }
.jb-modes { display: flex; flex-direction: row; }
.jb-mode { flex: 1; height: 30dp; text-align: center; font-size: 13dp; white-space: nowrap; color: #c7cdd8; border: 1dp #4d4539; }
.jb-mode.on { border-color: #d6b26e; color: #fff0cc; }
.jb-sec-lbl { font-size: 13dp; color: #9ea7b6; margin: 8dp 0 4dp 0; }
.jb-tabs { display: flex; flex-direction: row; }
.jb-tab { flex: 1; height: 30dp; text-align: center; font-size: 13dp; white-space: nowrap; color: #c7cdd8; border: 1dp #4d4539; }
.jb-tab.on { border-color: #e6c47c; color: #fff0cc; }
.jb-tab.off { opacity: 0.28; }
.jb-qty-row { display: flex; flex-direction: row; align-items: center; }
.jb-step { width: 38dp; height: 42dp; text-align: center; font-size: 22dp; color: #e8c783; border: 1dp #75603c; }
.jb-step.off { opacity: 0.28; }
.jb-input { flex: 1; height: 42dp; margin: 0 6dp; text-align: center; font-size: 22dp; font-weight: bold; color: #ffffff; background-color: #07090ef2; border: 1dp #75603c; }
.jb-input:focus { border-color: #e4c17a; }
.jb-quick { display: flex; flex-direction: row; margin-top: 8dp; }
.jb-chip { flex: 1; height: 27dp; text-align: center; color: #c7cdd8; }
.jb-chip.max { color: #e8c783; }
.jb-chip.off { opacity: 0.28; }
.jb-summary { font-size: 13dp; color: #d8c296; margin-top: 8dp; }
.jb-summary.zero { color: #8c95a6; }
.jb-sep { height: 1dp; background-color: #8f754852; margin: 10dp 0; }
.jb-actions { display: flex; flex-direction: row; }
.jb-btn { flex: 1; height: 37dp; text-align: center; }
.jb-btn-ok { color: #fff0cc; border: 1dp #c8a66a; decorator: vertical-gradient(#42331cf5 #231a0ef5); }
.jb-btn-ok.off { opacity: 0.40; }
.jb-btn-cancel { color: #c7cdd8; border: 1dp #4d4539; decorator: vertical-gradient(#1a1e28f5 #10131bf5); }
</style>
</head>
<body>
<div id="jb_root" data-model="jewel_bank_modal">
  <div id="jb_backdrop" data-event-click="Cancel()"></div>
  <div id="jb_card" data-event-mousescroll="Wheel(ev.wheel_delta_y)" data-event-keydown="Key(ev.key_identifier)">
    <div class="jb-head">
      <div class="jb-slot"><item class="jb-model" data-attr-type="Item" data-attr-level="Level" data-attr-exc="Exc"></item></div>
      <div class="jb-title">
        <div class="jb-name">{{Name}}</div>
        <div class="jb-stock">{{StockLine}}</div>
      </div>
      <div class="jb-x" data-event-click="Cancel()">&#215;</div>
    </div>
    <div class="jb-body">
      <div class="jb-modes">
        <div class="jb-mode" data-class-on="ModeWithdraw" data-event-click="Mode(0)">{{ModeWithdrawText}}</div>
        <div class="jb-mode" data-class-on="ModeDeposit" data-event-click="Mode(1)">{{ModeDepositText}}</div>
      </div>
      <div class="jb-sec-lbl">{{FmtLabel}}</div>
      <div class="jb-tabs">
        <div class="jb-tab" data-class-on="Fmt0" data-class-off="Off0" data-event-click="Fmt(0)">{{Fmt0Text}}</div>
        <div class="jb-tab" data-class-on="Fmt1" data-class-off="Off1" data-event-click="Fmt(1)">Pack x10</div>
        <div class="jb-tab" data-class-on="Fmt2" data-class-off="Off2" data-event-click="Fmt(2)">Pack x20</div>
        <div class="jb-tab" data-class-on="Fmt3" data-class-off="Off3" data-event-click="Fmt(3)">Pack x30</div>
      </div>
      <div class="jb-sec-lbl">{{QtyLabel}}</div>
      <div class="jb-qty-row">
        <div class="jb-step" data-class-off="MinusOff" data-event-click="Step(-1)">-</div>
        <input type="text" id="jb_qty" class="jb-input" maxlength="4" value="1"/>
        <div class="jb-step" data-class-off="PlusOff" data-event-click="Step(1)">+</div>
      </div>
      <div class="jb-quick">
        <div class="jb-chip" data-class-off="Q1Off" data-event-click="Quick(1)">{{Q1Text}}</div>
        <div class="jb-chip" data-class-off="Q2Off" data-event-click="Quick(2)">{{Q2Text}}</div>
        <div class="jb-chip" data-class-off="Q3Off" data-event-click="Quick(3)">{{Q3Text}}</div>
        <div class="jb-chip max" data-class-off="NoAvail" data-event-click="Quick(-1)">{{MaxText}}</div>
      </div>
      <div class="jb-summary" data-class-zero="NoAvail">{{Summary}}</div>
      <div class="jb-sep"></div>
      <div class="jb-actions">
        <div class="jb-btn jb-btn-ok" data-class-off="CantAct" data-event-click="Ok()">{{OkText}}</div>
        <div class="jb-btn jb-btn-cancel" data-event-click="Cancel()">{{CancelText}}</div>
      </div>
    </div>
  </div>
</div>
</body>
</rml>
)rml";

}  // namespace

int JewelBundleTypeOf(int jewelType) {
  for (const JewelBundle& row : kJewelBankBundles)
    if (row.jewelType == jewelType) return row.bundleType;
  return -1;
}

// Amounts are in jewels, not packs, and each is a multiple of the format's bundle size, so a quick
// choice always passes the multiple test in Confirm.
std::array<int, 3> GetJewelBankQuickAmounts(int format) {
  switch (format) {
    case 1: return {10, 20, 50};
    case 2: return {20, 40, 100};
    case 3: return {30, 60, 90};
    default: return {1, 5, 10};
  }
}

// Jewels in one pack. Unknown formats give 1, so callers can divide by the result.
int JewelBankBundleSize(int format) {
  switch (format) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 30;
    default: return 1;
  }
}

// Scans every inventory grid. counts[0] holds loose jewels, counts[1] to counts[3] hold packs of
// 10, 20 and 30, and units is the total in jewels. A stack of 5 and two bundles of level 1 give
// counts[0] = 5, counts[2] = 2 and units = 5 + 2 * 20 = 45. The level filter applies to loose
// jewels only, since a bundle's level tells its size.
BagJewelCounts CountBagJewels(int jewelType, int levelFilter) {
  BagJewelCounts out;
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr || jewelType < 0) return out;
  const int bundle = JewelBundleTypeOf(jewelType);
  for (int grid = 0; grid < inventory->GetNumberOfInventoryCtrls(); ++grid) {
    const CNewUIInventoryCtrl* ctrl = inventory->GetInventoryCtrl(grid);
    if (ctrl == nullptr) continue;
    for (int i = 0; i < ctrl->GetNumberOfItems(); ++i) {
      const assets::ITEM* item = ctrl->GetItem(i);
      if (item == nullptr) continue;
      const int level = (item->Level >> 3) & 0x0F;
      if (item->Type == jewelType && (levelFilter == -1 || levelFilter == level)) {
        // Durability is the stack size; an item with 0 still counts as one jewel.
        const int units = std::max<int>(item->Durability, 1);
        out.counts[0] += units;
        out.units += units;
      } else if (bundle >= 0 && item->Type == bundle && level <= 2) {
        // The level was limited to 0..2 above, which keeps the index within 1..3; bundles of a
        // higher level are not counted.
        out.counts[static_cast<size_t>(level + 1)] += 1;
        out.units += 10 * (level + 1);
      }
    }
  }
  return out;
}

CJewelBankMsgBox::~CJewelBankMsgBox() { Release(); }

// Returns how many packs of the format can move in one request, not how many jewels. Storing is
// capped at 255 and withdrawing at 64. With a balance of 45, withdrawing offers 45 single jewels,
// 4 packs of 10, 2 of 20 or 1 of 30.
int CJewelBankMsgBox::GetAvailable(int mode, int format) const {
  if (format < 0 || format > 3) return 0;
  if (mode == 1) return std::min(bagCounts_[static_cast<size_t>(format)], 255);
  const int64_t b = JewelBankBundleSize(format);
  if (balance_ < 0 || balance_ < b) return 0;
  // The cap is applied in 64 bits, before the cast, so a huge balance cannot overflow the int.
  return static_cast<int>(std::min<int64_t>(balance_ / b, 64));
}

bool CJewelBankMsgBox::QuantityValid() const {
  const int a = GetAvailable(mode_, format_), b = JewelBankBundleSize(format_);
  return a >= 1 && quantity_ >= b && quantity_ <= a * b && quantity_ % b == 0;
}

// Order matters: RefreshCounts needs the kind, type and level filter, the choice of mode and
// format needs the counts, and OpenDocument builds its model from all of them. False means that no
// document is shown.
bool CJewelBankMsgBox::Setup(float depth) {
  AddCallback(JewelBoxOnConfirm, kMsgBoxEventOk);
  AddCallback(JewelBoxOnConfirm, kMsgBoxEventEnter);
  AddCallback(JewelBoxOnClose, kMsgBoxEventCancel);
  AddCallback(JewelBoxOnClose, kMsgBoxEventEscape);
  CNewUIMessageBoxBase::Create(200, 120, 240, 160, depth);
  const JewelBankOpenParams& params = OpenParams();
  kind_ = params.kind;
  jewelType_ = params.jewelType;
  levelFilter_ = params.level;
  balance_ = params.balance;
  name_ = params.name;
  if (jewelType_ < 0) return false;
  RefreshCounts();
  // Starts with storing only when the bank is empty and the bag holds something; otherwise with
  // withdrawing.
  mode_ = balance_ <= 0 && bagUnits_ > 0 ? 1 : 0;
  format_ = 0;
  // Takes the smallest format with stock. With no stock at all, format 0 stays and the quantity is
  // 0.
  for (int f = 0; f < 4; ++f)
    if (GetAvailable(mode_, f) > 0) {
      format_ = f;
      break;
    }
  quantity_ = GetAvailable(mode_, format_) > 0 ? JewelBankBundleSize(format_) : 0;
  shown_ = OpenDocument();
  return shown_;
}

// A negative count from the jewel window becomes 0. Without that window the balance keeps its last
// value, at first the one passed to OpenJewelBankBox.
void CJewelBankMsgBox::RefreshCounts() {
  if (const CNewUIInventoryJewel* window = GetInventoryJewelWindow())
    balance_ = std::max<int64_t>(window->GetCountByIndex(kind_), 0);
  const BagJewelCounts bag = CountBagJewels(jewelType_, levelFilter_);
  bagCounts_ = bag.counts;
  bagUnits_ = bag.units;
}

void ForgetJewelBankRequestForTest() { RequestClock() = {}; }

// Tests the quantity again because Enter and OK can arrive in any state, and returns silently when
// it does not fit. Quantity 30 in packs of 10 sends a count of 3. Balance and bag are not changed
// here; the next RefreshCounts picks up the result.
void CJewelBankMsgBox::Confirm() {
  const int b = JewelBankBundleSize(format_), a = GetAvailable(mode_, format_);
  if (a <= 0 || quantity_ < b || quantity_ > b * a || quantity_ % b != 0) return;
  JewelRequestClock& clock = RequestClock();
  const uint32_t now = client::GetClientTickCount();
  // Unsigned subtraction keeps the gap right when the tick counter wraps past its maximum.
  if (clock.sent && now - clock.at < kJewelBankRequestGapMs) return;
  clock = {true, now};
  const uint32_t count = static_cast<uint32_t>(quantity_ / b);
  // The two requests number the formats differently: storing sends 2 to 5 for formats 0 to 3,
  // withdrawing sends 0 to 3.
  if (mode_ == 1)
    network::SendRequestJewelBankDeposit(kind_, static_cast<uint8_t>(format_ + 2), count);
  else
    network::SendRequestJewelBankWithdraw(kind_, static_cast<uint8_t>(format_), count);
  audio::PlaySoundEffect(kJewelBoxSound);
}

// May run more than once, as the destructor calls it too: shown_ makes sure the document is closed
// only once. Clearing the queue keeps leftover clicks from reaching the next box.
void CJewelBankMsgBox::Release() {
  if (shown_) {
    IBoxDocumentHost& host = BoxDocumentHost();
    host.SetElementClass(kJewelBoxDocument, kJewelBoxRoot, "open", false);
    host.CloseDocument(kJewelBoxDocument);
    JewelBankEventQueue().Clear();
    shown_ = false;
  }
  CNewUIMessageBoxBase::Release();
}

bool CJewelBankMsgBox::Update() {
  if (shown_) UpdateDocument();
  return true;
}

bool CJewelBankMsgBoxLayout::SetLayout() {
  CJewelBankMsgBox* box = GetMsgBox();
  return box != nullptr && box->Setup(3.0f);
}

// ---- The document ----------------------------------------------------------------------

const char* JewelBankDocumentRml() { return kJewelBankRml; }

// Filled by OnJewelBankDocumentEvent, emptied by UpdateDocument, and cleared when a document opens
// or closes.
HtmlModalEventQueue& JewelBankEventQueue() {
  static HtmlModalEventQueue queue;
  return queue;
}

// Holds no pointer to a box, so an event that comes after the box has gone changes nothing but the
// queue.
void OnJewelBankDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args) {
  JewelBankEventQueue().Raise(kJewelBoxEvents, event, args);
}

// Lists the values whose change makes UpdateDocument send the model again. The balance is split
// into two halves: 4294967301 gives 5 and 1, while the low half alone would look the same as a
// balance of 5.
std::array<int, 6> CJewelBankMsgBox::Snapshot() const {
  const uint64_t bits = static_cast<uint64_t>(balance_);
  return {mode_, quantity_, format_, static_cast<int>(static_cast<uint32_t>(bits)),
          static_cast<int>(static_cast<uint32_t>(bits >> 32)), bagUnits_};
}

void CJewelBankMsgBox::WriteQuantity() {
  BoxDocumentHost().SetFormValue(kJewelBoxDocument, kJewelBoxField, quantity_ >= 1 ? std::to_string(quantity_) : "");
}

// The field must be written together with quantity_, because the next UpdateDocument reads the
// field back and would otherwise restore the old number. Typed numbers do not come through here
// and make no sound.
void CJewelBankMsgBox::SetQuantity(int quantity) {
  quantity_ = quantity;
  WriteQuantity();
  audio::PlaySoundEffect(kJewelBoxSound);
}

// Opens the document from the state Setup has prepared. The queue is cleared first so that old
// events are not applied, and the class "open" is set after showing, which starts the fade in the
// style sheet.
bool CJewelBankMsgBox::OpenDocument() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (!host.IsPanelEnabled("MessageBox")) return false;
  host.RegisterInlineDocument(kJewelBoxDocument, kJewelBankRml);
  JewelBankEventQueue().Clear();
  if (!host.OpenFieldsDocument(kJewelBoxDocument, kJewelBoxModel, BuildModel(),
                               HtmlModalEventNames(kJewelBoxEvents),
                               OnJewelBankDocumentEvent))
    return false;
  host.ShowDocument(kJewelBoxDocument, true);
  host.SetElementClass(kJewelBoxDocument, kJewelBoxRoot, "open", true);
  WriteQuantity();
  host.FocusElement(kJewelBoxDocument, kJewelBoxField, true);
  // Matches the model just sent, so the first update does not send it again.
  snapshot_ = Snapshot();
  // Focus is set once more in the second update, when the countdown has reached 1.
  focusCountdown_ = 2;
  return true;
}

// Order matters: fresh counts first, then the typed quantity cut to them, then the events that
// build on that quantity, and last the model with the outcome.
void CJewelBankMsgBox::UpdateDocument() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (focusCountdown_ > 0) {
    if (focusCountdown_ == 1) host.FocusElement(kJewelBoxDocument, kJewelBoxField, true);
    --focusCountdown_;
  }
  RefreshCounts();
  if (GetAvailable(mode_, format_) <= 0) {
    // When the chosen format has run out, the largest one with stock replaces it, unlike Setup,
    // which starts from the smallest. If none has stock, the format stays and the block below
    // empties the field.
    for (int f = 3; f >= 0; --f)
      if (GetAvailable(mode_, f) > 0) {
        format_ = f;
        quantity_ = JewelBankBundleSize(f);
        WriteQuantity();
        break;
      }
  }
  {
    const int a = GetAvailable(mode_, format_), b = JewelBankBundleSize(format_), m = a * b;
    const std::string raw = host.GetFormValue(kJewelBoxDocument, kJewelBoxField);
    std::string cleaned = CleanDigitField(raw, kJewelBoxDigits);
    int value = cleaned.empty() ? 0 : std::stoi(cleaned);
    // Typing 999 with 4 packs of 10 in stock becomes 40. A number that is no multiple, such as 15,
    // is left alone so that typing can go on; BuildModel then shows the hint and dims OK.
    if (m <= 0) {
      value = 0;
      cleaned.clear();
    } else if (value > m) {
      value = m;
      cleaned = std::to_string(m);
    }
    if (value == 0) cleaned.clear();
    // Written only on a difference, so that normal typing is not disturbed in every update.
    if (cleaned != raw) host.SetFormValue(kJewelBoxDocument, kJewelBoxField, cleaned);
    quantity_ = value;
  }
  const int multiplier = client::GetInputState().IsKeyDown(client::platform::VK_SHIFT) ? 5 : 1;
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  for (const HtmlModalEvent& event : JewelBankEventQueue().Take()) {
    // Worked out again for each event, since an earlier one in the same batch may have changed the
    // mode or the format.
    const int a = GetAvailable(mode_, format_), b = JewelBankBundleSize(format_), m = a * b;
    switch (event.kind) {
      case kJewelBankEventMode: {
        const int mode = event.value == 1 ? 1 : 0;
        // A click on the current mode keeps the quantity. A real change keeps the format if it has
        // stock in the new mode, and otherwise takes the smallest that has.
        if (mode != mode_) {
          mode_ = mode;
          if (GetAvailable(mode_, format_) <= 0) {
            format_ = 0;
            for (int f = 0; f < 4; ++f)
              if (GetAvailable(mode_, f) > 0) {
                format_ = f;
                break;
              }
          }
          SetQuantity(GetAvailable(mode_, format_) > 0 ? JewelBankBundleSize(format_) : 0);
        }
        host.FocusElement(kJewelBoxDocument, kJewelBoxField, true);
        break;
      }
      case kJewelBankEventFmt:
        if (event.value >= 0 && event.value <= 3 && GetAvailable(mode_, event.value) > 0) {
          format_ = event.value;
          SetQuantity(JewelBankBundleSize(format_));
        }
        host.FocusElement(kJewelBoxDocument, kJewelBoxField, true);
        break;
      case kJewelBankEventStep:
      case kJewelBankEventWheel:
        if (a > 0) {
          // Steps count in packs and land on a multiple. From 25 in packs of 10, n is 2: up gives
          // 30, while down subtracts nothing and gives 20, as dropping the remainder is already
          // the step. With Shift, down gives 2 - 4, raised to 1, so 10.
          int n = quantity_ / b;
          if (event.value >= 1)
            n += multiplier;
          else
            n -= quantity_ % b == 0 ? multiplier : multiplier - 1;
          // The test a > 0 above guarantees the valid range that std::clamp requires.
          n = std::clamp(n, 1, a);
          if (n * b != quantity_) SetQuantity(n * b);
        }
        if (event.kind == kJewelBankEventStep) host.FocusElement(kJewelBoxDocument, kJewelBoxField, false);
        break;
      case kJewelBankEventQuick:
        if (a > 0) {
          const std::array<int, 3> quick = GetJewelBankQuickAmounts(format_);
          int target = event.value >= 1 && event.value <= 3 ? quick[static_cast<size_t>(event.value - 1)] : m;
          // A quick amount beyond the stock is ignored, not reduced: with 60 jewels available, the
          // choice of 100 does nothing. Values outside 1..3, such as the -1 of the Max chip, take
          // all of m.
          if (target > m) target = 0;
          if (target >= b) SetQuantity(target);
        }
        host.FocusElement(kJewelBoxDocument, kJewelBoxField, false);
        break;
      case kJewelBankEventOk:
        Confirm();
        host.FocusElement(kJewelBoxDocument, kJewelBoxField, false);
        break;
      // Returns at once: the box is about to close, so the remaining events and the model update
      // are dropped.
      case kJewelBankEventCancel: manager.PostMsg(this, kMsgBoxEventCancel); return;
      case kJewelBankEventKey:
        if (IsHtmlModalEnterKey(event.value)) {
          Confirm();
        } else if (event.value == kHtmlModalEscapeKey) {
          manager.PostMsg(this, kMsgBoxEventCancel);
          return;
        }
        break;
      default: break;
    }
  }
  const std::array<int, 6> now = Snapshot();
  if (now != snapshot_) {
    host.UpdateFieldsModel(kJewelBoxModel, BuildModel());
    snapshot_ = now;
  }
}

// Turns the current state into the named fields of the markup. It changes nothing, and
// OpenDocument and UpdateDocument both use it.
BoxDocumentFields CJewelBankMsgBox::BuildModel() const {
  const int a = GetAvailable(mode_, format_), b = JewelBankBundleSize(format_), m = a * b;
  const bool valid = QuantityValid();
  // Packs to move, or 0 while the quantity is not valid; the summary branches that print it run
  // only when it is.
  const int n = valid ? quantity_ / b : 0;
  const bool deposit = mode_ == 1;
  const std::array<int, 3> quick = GetJewelBankQuickAmounts(format_);
  const std::string stock =
      JewelFormat("%s: %s  \xC2\xB7  %s: %s", JewelText("Banco", "Bank", "Banco"), JewelGrouped(balance_).c_str(),
                  JewelText("Mochila", "Bag", "Mochila"), JewelGrouped(bagUnits_).c_str());
  const char* pack = n == 1 ? JewelText("pacote", "pack", "paquete") : JewelText("pacotes", "packs", "paquetes");
  const char* single = quantity_ == 1 ? JewelText("joia avulsa", "single jewel", "joya suelta")
                                      : JewelText("joias avulsas", "single jewels", "joyas sueltas");
  const char* store = JewelText("Guardar da mochila", "Store from bag", "Guardar de la mochila");
  const char* delivery = JewelText("Entrega", "Delivery", "Entrega");
  std::string summary;
  if (a < 1) {
    summary = deposit ? JewelText("Nenhuma joia deste formato na mochila", "No jewels of this format in your bag",
                                  "Ninguna joya de este formato en la mochila")
                      : JewelText("Sem saldo dispon\xC3\xADvel no banco para este formato",
                                  "No bank balance available for this format",
                                  "Sin saldo disponible en el banco");
  } else if (quantity_ <= 0) {
    summary = deposit ? JewelText("Digite quantas joias deseja guardar", "Enter how many jewels to store",
                                  "Escribe cu\xC3\xA1ntas joyas guardar")
                      : JewelText("Digite quantas joias deseja sacar", "Enter how many jewels to withdraw",
                                  "Escribe cu\xC3\xA1ntas joyas retirar");
  } else if (valid && deposit && format_ >= 1) {
    summary = JewelFormat("%s: %d %s x%d (%s %s)", store, n, pack, b, JewelGrouped(quantity_).c_str(),
                          JewelText("joias", "jewels", "joyas"));
  } else if (valid && deposit) {
    summary = JewelFormat("%s: %s %s", store, JewelGrouped(quantity_).c_str(), single);
  } else if (valid && format_ >= 1) {
    // Each pack fills one slot, so the slot count is n; single jewels, below, fill one slot each,
    // so it is the quantity itself.
    summary = JewelFormat("%s: %d %s x%d (%d %s)", delivery, n, pack, b, n, n == 1 ? "slot" : "slots");
  } else if (valid) {
    summary = JewelFormat("%s: %s %s (%d %s)", delivery, JewelGrouped(quantity_).c_str(), single, quantity_,
                          quantity_ == 1 ? "slot" : "slots");
  } else {
    // Reached when there is stock and a quantity but no whole number of packs. For packs of 20 it
    // reads "Use multiples of 20 (e.g. 20, 40, 60)".
    summary = JewelFormat(JewelText("Use m\xC3\xBAltiplos de %d (ex.: %d, %d, %d)",
                                    "Use multiples of %d (e.g. %d, %d, %d)",
                                    "Usa m\xC3\xBAltiplos de %d (ej.: %d, %d, %d)"),
                          b, b, 2 * b, 3 * b);
  }
  BoxDocumentFields fields = {
      {"Item", jewelType_},
      {"Level", levelFilter_ >= 0 && levelFilter_ <= 15 ? levelFilter_ : 0},
      {"Exc", 0},
      {"Name", EnsureUtf8(name_)},
      {"StockLine", stock},
      {"ModeWithdraw", !deposit},
      {"ModeDeposit", deposit},
      {"ModeWithdrawText", std::string(JewelText("Sacar do banco", "Withdraw", "Retirar"))},
      {"ModeDepositText", std::string(JewelText("Guardar da mochila", "Store", "Guardar"))},
      {"FmtLabel", std::string(JewelText("Formato", "Format", "Formato"))},
      {"Fmt0Text", std::string(JewelText("Unidade", "Single", "Unidad"))},
      {"QtyLabel", std::string(JewelText("Quantidade de joias", "Amount of jewels", "Cantidad de joyas"))},
  };
  for (int f = 0; f < 4; ++f) fields.emplace_back("Fmt" + std::to_string(f), format_ == f);
  for (int f = 0; f < 4; ++f) fields.emplace_back("Off" + std::to_string(f), GetAvailable(mode_, f) < 1);
  for (int q = 0; q < 3; ++q) fields.emplace_back("Q" + std::to_string(q + 1) + "Text", std::to_string(quick[q]));
  // Same condition under which the Quick event ignores the amount, so a dimmed chip is one that
  // does nothing.
  for (int q = 0; q < 3; ++q) fields.emplace_back("Q" + std::to_string(q + 1) + "Off", m < quick[q]);
  fields.emplace_back("MinusOff", b >= quantity_ || a < 1);
  fields.emplace_back("PlusOff", quantity_ >= m || a < 1);
  fields.emplace_back("NoAvail", a < 1);
  fields.emplace_back("MaxText", std::string(JewelText("M\xC3\xA1x", "Max", "M\xC3\xA1x")));
  fields.emplace_back("Summary", summary);
  fields.emplace_back("CantAct", !valid);
  fields.emplace_back("OkText", std::string(deposit ? JewelText("Guardar", "Store", "Guardar")
                                                    : JewelText("Sacar", "Withdraw", "Retirar")));
  fields.emplace_back("CancelText", std::string(JewelText("Fechar", "Close", "Cerrar")));
  return fields;
}

// Cleans the arguments before storing them: a level outside 0..15 becomes -1, a negative balance 0
// and an empty name "Jewel". They must be stored before CreateMessageBox, because Setup reads them
// while the box is being made.
bool OpenJewelBankBox(uint8_t kind, int jewelType, int level, int64_t balance, const std::string& name) {
  OpenParams() = JewelBankOpenParams{kind, jewelType, level >= 0 && level <= 15 ? level : -1,
                                     balance < 0 ? 0 : balance, name.empty() ? std::string("Jewel") : name};
  // OpenDocument makes the same test, but asking here leaves a log line with the reason before any
  // box is created.
  if (!BoxDocumentHost().IsPanelEnabled("MessageBox")) {
    ClientLogWrite("[JEWELBANK] the move box shows only as its document, which the HTML host cannot show now\r\n");
    return false;
  }
  std::unique_ptr<CJewelBankMsgBoxLayout> layout;
  if (!CreateMessageBox(layout)) return false;
  ClientLogWrite("[JEWELBANK] move box opened for kind %d\r\n", static_cast<int>(kind));
  return true;
}

}  // namespace qx::ui

/*
 * Runs the HTML form of the add-points box: a digit field with quick amounts, OK and cancel. The
 * document's handler only puts events into a shared queue; the panel's per-frame update first
 * brings the field within the cap, then works through the queue and posts OK or cancel to the
 * message box manager, which leads to the box's callbacks. The model is pushed again only when
 * something it shows has changed. Opening and closing both empty the queue, since it outlives each
 * panel.
 */
#include "ui/character/AddPointsPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/Preferences.h"
#include "audio/AudioService.h"
#include "ui/MessageBoxManager.h"
#include "ui/character/AddPointsBox.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui::character {

namespace {

constexpr const char* kAddPointsRoot = "addpt_root";
constexpr const char* kAddPointsField = "addpt_val";
constexpr size_t kAddPointsDigits = 6;
// 999999 is the largest number the six digits can hold; the event cap equals the most points the
// confirm callback accepts in the battle royale.
constexpr unsigned kAddPointsCap = 999999, kAddPointsEventCap = 200000;
constexpr int kAddPointsSound = 25;

// The document's events and the numbers they are queued as.
constexpr HtmlModalEventName kAddPointsEvents[] = {
    {"Quick", kAddPointsEventQuick},
    {"Ok", kAddPointsEventOk},
    {"Cancel", kAddPointsEventCancel},
    {"Key", kAddPointsEventKey},
};

// Names in this text are tied to the code: the ids, the model name, the fields in double braces
// and the event names must match the constants above, the header and AddPointsFields. The class
// off only dims a chip or the OK button and clicks still arrive, so Apply tests the cap and the
// text itself.
const char* const kAddPointsRml = R"rml(<rml>
<head>
<link type="text/rcss" href="Base.rcss"/>
<style>
body { width: 100%; height: 100%; pointer-events: none; }
#addpt_root { position: fixed; left: 0; top: 0; right: 0; bottom: 0; display: flex; justify-content: center; align-items: center; opacity: 0; transition: opacity 0.16s cubic-out; pointer-events: none; }
#addpt_root.open { opacity: 1; }
#addpt_backdrop { position: fixed; left: 0; top: 0; right: 0; bottom: 0; background-color: #05070c88; pointer-events: auto; z-index: 1; }
#addpt_card { position: relative; z-index: 10; width: 376dp; border: 1dp #9e814ecc; border-top: 2dp #d6b472; border-radius: 8dp; decorator: vertical-gradient(#151923fa #0b0e14fc); box-shadow: #000000d8 0 14dp 42dp 4dp; transform: translateY(-6dp) scale(0.96); transition: transform 0.16s cubic-out; pointer-events: auto; }
#addpt_root.open #addpt_card { transform: translateY(0) scale(1.0); }
.addpt-head { display: flex; flex-direction: row; decorator: vertical-gradient(#1d2230f2 #121620ea); border-bottom: 1dp #8f754852; padding: 8dp 12dp; }
.addpt-title { flex: 1; font-size: 18dp; font-weight: bold; color: #f0ddb4; }
.addpt-x { width: 24dp; height: 24dp; text-align: center; color: #c7cdd8; }
.addpt-body { padding: 12dp; }
.addpt-info { display: flex; flex-direction: row; margin-bottom: 8dp; }
.addpt-lbl { flex: 1; font-size: 14dp; color: #9ea7b6; }
.addpt-free { font-size: 15dp; font-weight: bold; color: #ecc984; }
.addpt-free.zero { color: #7c8391; }
.addpt-input { width: 100%; height: 44dp; text-align: center; font-size: 22dp; font-weight: bold; color: #ffffff; background-color: #07090ef2; border: 1dp #75603c; }
.addpt-input:focus { border-color: #e4c17a; }
.addpt-quick { display: flex; flex-direction: row; margin-top: 8dp; }
.addpt-chip { flex: 1; height: 28dp; text-align: center; color: #c7cdd8; }
.addpt-chip.max { color: #e8c783; }
.addpt-chip.off { opacity: 0.35; }
.addpt-sep { height: 1dp; background-color: #8f754852; margin: 10dp 0; }
.addpt-actions { display: flex; flex-direction: row; }
.addpt-btn { flex: 1; height: 30dp; text-align: center; }
.addpt-btn-ok { color: #fff0cc; border: 1dp #c8a66a; decorator: vertical-gradient(#42331cf5 #231a0ef5); }
.addpt-btn-ok.off { opacity: 0.48; }
.addpt-btn-cancel { color: #c7cdd8; border: 1dp #4d4539; decorator: vertical-gradient(#1a1e28f5 #10131bf5); }
</style>
</head>
<body>
<div id="addpt_root" data-model="add_points">
  <div id="addpt_backdrop" data-event-click="Cancel()"></div>
  <div id="addpt_card" data-event-keydown="Key(ev.key_identifier)">
    <div class="addpt-head">
      <div class="addpt-title">{{Title}}</div>
      <div class="addpt-x" data-event-click="Cancel()">&#215;</div>
    </div>
    <div class="addpt-body">
      <div class="addpt-info">
        <div class="addpt-lbl">{{AvailLabel}}</div>
        <div class="addpt-free" data-class-zero="FreeZero">{{FreeText}}</div>
      </div>
      <input type="text" id="addpt_val" class="addpt-input" maxlength="6" value=""/>
      <div class="addpt-quick">
        <div class="addpt-chip" data-class-off="FreeZero" data-event-click="Quick(10)">+10</div>
        <div class="addpt-chip" data-class-off="FreeZero" data-event-click="Quick(100)">+100</div>
        <div class="addpt-chip" data-class-off="FreeZero" data-event-click="Quick(500)">+500</div>
        <div class="addpt-chip" data-class-off="FreeZero" data-event-click="Quick(1000)">+1k</div>
        <div class="addpt-chip max" data-class-off="FreeZero" data-event-click="Quick(-1)">{{MaxText}}</div>
      </div>
      <div class="addpt-sep"></div>
      <div class="addpt-actions">
        <div class="addpt-btn addpt-btn-ok" data-class-off="Empty" data-event-click="Ok()">{{OkText}}</div>
        <div class="addpt-btn addpt-btn-cancel" data-event-click="Cancel()">{{CancelText}}</div>
      </div>
    </div>
  </div>
</div>
</body>
</rml>
)rml";

// Example: 350 free points give 350, while 1500000 give 999999, or 200000 in the battle royale
// mode.
unsigned CapOf(unsigned free) {
  return std::min(free, IsBattleRoyalePointsMode() ? kAddPointsEventCap : kAddPointsCap);
}

BoxDocumentFields AddPointsFields(int stat, unsigned free, bool empty) {
  return {
      {"Title", GetAddPointsTitle(stat)},
      {"AvailLabel", std::string(client::SelectLanguageText("Pontos livres", "Free points", "Puntos libres"))},
      {"FreeText", FormatGroupedCount(free)},
      {"FreeZero", free == 0},
      {"Empty", empty},
      {"MaxText", std::string(client::SelectLanguageText("M\xC3\xA1x", "Max", "M\xC3\xA1x"))},
      {"OkText", std::string(client::SelectLanguageText("Confirmar", "Confirm", "Confirmar"))},
      {"CancelText", std::string(client::SelectLanguageText("Cancelar", "Cancel", "Cancelar"))},
  };
}

class AddPointsPanel final : public ITextInputPanel {
 public:
  AddPointsPanel(int stat, unsigned free) : stat_(stat), free_(free) {}

  void Update(CNewUITextInputMsgBox& box) override {
    IBoxDocumentHost& host = BoxDocumentHost();
    // focus_ starts at 2, so the first update only counts down and the second asks for the focus
    // once more, after OpenAddPointsPanel has already asked.
    if (focus_ > 0) {
      if (focus_ == 1) host.FocusElement(kAddPointsDocument, kAddPointsField, false);
      --focus_;
    }
    const unsigned free = GetAddPointsFree();
    const unsigned cap = CapOf(free);
    const bool freeChanged = free != free_;
    free_ = free;
    const std::string raw = host.GetFormValue(kAddPointsDocument, kAddPointsField);
    std::string cleaned = CleanDigitField(raw, kAddPointsDigits);
    const unsigned value = cleaned.empty() ? 0u : static_cast<unsigned>(std::stoul(cleaned));
    // Zero is never kept as an entry, so a filled text_ means an amount above 0. With 350 free
    // points a typed 900 becomes 350.
    if (value == 0 || cap == 0) cleaned.clear();
    else if (value > cap) cleaned = std::to_string(cap);
    if (cleaned != raw) host.SetFormValue(kAddPointsDocument, kAddPointsField, cleaned);
    // Stored before the queue is worked through, so that OK and the quick amounts act on this
    // frame's field.
    text_ = cleaned;
    // OK or cancel ends the update: later events of the frame are dropped and the model is left as
    // it is.
    for (const HtmlModalEvent& event : AddPointsEventQueue().Take())
      if (Apply(box, event, cap)) return;
    const bool empty = text_.empty();
    // The model depends on the stat, which is fixed, the free count and the emptiness, so other
    // keystrokes need no push. empty_ starts as true to match the fields the document was opened
    // with.
    if (empty != empty_ || freeChanged) {
      empty_ = empty;
      host.UpdateFieldsModel(kAddPointsModel, AddPointsFields(stat_, free_, empty_));
    }
  }
  const std::string& TypedText() const override { return text_; }
  void Close() override {
    IBoxDocumentHost& host = BoxDocumentHost();
    host.SetElementClass(kAddPointsDocument, kAddPointsRoot, "open", false);
    host.CloseDocument(kAddPointsDocument);
    // The queue is shared by all panels of this class, so leftover clicks are dropped with the
    // document.
    AddPointsEventQueue().Clear();
  }

 private:
  // True when the event posted OK or cancel, which ends the frame's events.
  bool Apply(CNewUITextInputMsgBox& box, const HtmlModalEvent& event, unsigned cap) {
    IBoxDocumentHost& host = BoxDocumentHost();
    CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
    switch (event.kind) {
      case kAddPointsEventQuick: {
        if (cap > 0) {
          const unsigned current = text_.empty() ? 0u : static_cast<unsigned>(std::stoul(text_));
          // Comparing with the room left avoids adding first: with cap 350 and 300 typed,
          // Quick(10) fits into 50 and gives 310, while Quick(100) does not and gives 350.
          // Quick(-1), the maximum chip, goes to the cap in the same way. std::min keeps the
          // subtraction from falling below 0.
          const bool within = event.value >= 0 && static_cast<unsigned>(event.value) < cap - std::min(current, cap);
          const unsigned target = within ? current + static_cast<unsigned>(event.value) : cap;
          if (target > 0) {
            text_ = std::to_string(target);
            // The field has to be written too, because the next update reads text_ back from it.
            host.SetFormValue(kAddPointsDocument, kAddPointsField, text_);
          }
          audio::PlaySoundEffect(kAddPointsSound);
        }
        // A click on a chip can move the focus, so it is handed back to the field, even with a cap
        // of 0.
        host.FocusElement(kAddPointsDocument, kAddPointsField, false);
        return false;
      }
      case kAddPointsEventOk:
        if (!text_.empty()) {
          manager.PostMsg(&box, kMsgBoxEventOk);
          return true;
        }
        host.FocusElement(kAddPointsDocument, kAddPointsField, false);
        return false;
      case kAddPointsEventCancel: manager.PostMsg(&box, kMsgBoxEventCancel); return true;
      case kAddPointsEventKey:
        // Enter on an empty field does nothing here, unlike the OK button, which puts the focus
        // into the field.
        if (IsHtmlModalEnterKey(event.value) && !text_.empty()) {
          manager.PostMsg(&box, kMsgBoxEventOk);
          return true;
        }
        if (event.value == kHtmlModalEscapeKey) {
          manager.PostMsg(&box, kMsgBoxEventCancel);
          return true;
        }
        return false;
      default: return false;
    }
  }

  int stat_;
  unsigned free_;
  int focus_ = 2;
  bool empty_ = true;
  std::string text_;
};

}  // namespace

const char* AddPointsDocumentRml() { return kAddPointsRml; }

std::string GetAddPointsTitle(int stat) {
  switch (stat) {
    // The literals are split after the hex escapes because an escape would take in a following "a"
    // as another hex digit.
    case 0: return client::SelectLanguageText("Adicionar For\xC3\xA7" "a", "Add Strength", "A\xC3\xB1" "adir Fuerza");
    case 1: return client::SelectLanguageText("Adicionar Agilidade", "Add Agility", "A\xC3\xB1" "adir Agilidad");
    case 2: return client::SelectLanguageText("Adicionar Vitalidade", "Add Stamina", "A\xC3\xB1" "adir Vitalidad");
    case 3: return client::SelectLanguageText("Adicionar Energia", "Add Energy", "A\xC3\xB1" "adir Energ\xC3\xAD" "a");
    case 4: return client::SelectLanguageText("Adicionar Comando", "Add Command", "A\xC3\xB1" "adir Comando");
    default: return client::SelectLanguageText("Adicionar Pontos", "Add Points", "A\xC3\xB1" "adir Puntos");
  }
}

HtmlModalEventQueue& AddPointsEventQueue() {
  static HtmlModalEventQueue queue;
  return queue;
}

void OnAddPointsDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args) {
  // Queued only, so the box is never closed from within the document's own event handling.
  AddPointsEventQueue().Raise(kAddPointsEvents, event, args);
}

bool OpenAddPointsPanel(CNewUITextInputMsgBox& box, int stat) {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (!host.IsPanelEnabled("MessageBox")) return false;
  const unsigned free = GetAddPointsFree();
  host.RegisterInlineDocument(kAddPointsDocument, kAddPointsRml);
  AddPointsEventQueue().Clear();
  // The last argument of AddPointsFields, true, says the entry is empty. A failure here returns
  // before ShowPanel, so the box gets no panel and the caller sets up the classic entry.
  if (!host.OpenFieldsDocument(kAddPointsDocument, kAddPointsModel, AddPointsFields(stat, free, true),
                               HtmlModalEventNames(kAddPointsEvents), OnAddPointsDocumentEvent))
    return false;
  // The box owns the panel from here on.
  box.ShowPanel(std::make_unique<AddPointsPanel>(stat, free));
  host.ShowDocument(kAddPointsDocument, true);
  // The style starts at opacity 0, so adding the class after showing sets off the 0.16 s fade-in.
  host.SetElementClass(kAddPointsDocument, kAddPointsRoot, "open", true);
  host.SetFormValue(kAddPointsDocument, kAddPointsField, "");
  host.FocusElement(kAddPointsDocument, kAddPointsField, false);
  return true;
}

}  // namespace qx::ui::character

/*
 * Runs the box that asks how many units to take off a pile, in one of two forms chosen at setup:
 * an HTML document when the host can open it, otherwise a classic box drawn with images.
 * OpenStackSplitBox leaves the item and position in a static, and Setup consumes them. Both forms
 * change the same count through Step and the same held-arrow timer, and both finish by posting Ok
 * or Cancel to the message box manager, whose callbacks send the request and post the close.
 * Document events are queued first and applied in the next update.
 */
#include "ui/inventory/StackSplitBox.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "platform/VirtualKeys.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

namespace {

constexpr int kSplitBoxWidth = 230, kSplitBoxHeight = 177;
constexpr int kSplitSound = 25;
constexpr int32_t kSplitButtonImage = 31335, kMinusImage = 31785, kNumberImage = 31787, kPlusImage = 31414;
constexpr uint32_t kFirstRepeatMs = 350, kNextRepeatMs = 60;
constexpr float kSplitItemDepth = 10.9f;
constexpr uint32_t kSplitMessageColour = 0xFFC8DCE6u;

// Carries the opener's arguments to Setup, since the box is default-constructed. A source of -1
// means that nothing is waiting.
struct SplitOpenParams {
  int source = -1;
  assets::ITEM item{};
};
SplitOpenParams& SplitBoxOpenParams() {
  static SplitOpenParams params;
  return params;
}

CNewUI3DRenderMng* SplitRenderManager() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->Get3DRenderMng() : nullptr;
}

// Any code other than the two tested, including the empty one used without a language service,
// gets the Portuguese text.
std::string SplitMessage() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  const std::string code = language != nullptr ? language->LanguageCode() : std::string();
  if (code == "Eng") return "You can divide an item by a desired number.";
  if (code == "Spn") return "Puedes dividir el objeto en la cantidad deseada.";
  return "Você pode dividir o item na quantidade desejada.";
}

constexpr const char* kSplitDocument = "StackSplit";
constexpr const char* kSplitModel = "stack_split";
constexpr const char* kSplitField = "split_count";
// Six digits stay within an int, so the number can be converted before it is limited to the pile.
// The input's maxlength in the document has the same value.
constexpr size_t kSplitDigits = 6;
// The document's events and the numbers they are queued as.
constexpr HtmlModalEventName kSplitEvents[] = {
    {"Step", kStackSplitEventStep}, {"Release", kStackSplitEventRelease}, {"Quick", kStackSplitEventQuick},
    {"Ok", kStackSplitEventOk},     {"Cancel", kStackSplitEventCancel},   {"Key", kStackSplitEventKey},
    {"Wheel", kStackSplitEventWheel, true},
};

// The names in this text are tied to the code: data-model must equal kSplitModel, the input's id
// kSplitField, the event names those in kSplitEvents, and the fields in double braces the keys of
// BuildModel. Quick passes 1 for one unit, 2 for half and 3 for the maximum, which UpdateDocument
// tells apart.
const char* const kSplitRml = R"rml(<rml>
<head>
<link type="text/rcss" href="Base.rcss"/>
<link type="text/rcss" href="MessageBox.rcss"/>
<style>
#message_box_window { width: 540dp; min-height: 0; }
.split-item { display: flex; justify-content: center; margin: 8dp 0; }
.split-slot { position: relative; width: 96dp; height: 96dp; border: 1dp #3e4d60; border-radius: 10dp; decorator: radial-gradient(#22324ad0 #05080ce8); }
.split-model { position: absolute; left: 9dp; top: 9dp; width: 76dp; height: 76dp; }
.split-badge { position: absolute; right: 4dp; bottom: 2dp; font-size: 17dp; font-weight: bold; color: #ffd27a; font-effect: outline(1dp #000000); }
.split-text { font-size: 18dp; line-height: 24dp; text-align: center; }
.split-have { font-size: 15dp; color: #8e9aa8; text-align: center; }
.split-row { display: flex; flex-direction: row; justify-content: center; align-items: center; margin: 10dp 0; }
.split-step { width: 46dp; height: 46dp; border-radius: 23dp; border: 1dp #75603c; }
.split-step.off { opacity: 0.35; }
.split-bar { position: absolute; left: 14dp; top: 22dp; width: 18dp; height: 2dp; background-color: #e8c783; }
.split-bar-v { position: absolute; left: 22dp; top: 14dp; width: 2dp; height: 18dp; background-color: #e8c783; }
.split-input { width: 150dp; height: 44dp; font-size: 25dp; font-weight: bold; color: #ffffff; text-align: center; margin: 0 10dp; }
.split-quick { display: flex; flex-direction: row; justify-content: center; }
.split-chip { height: 28dp; border-radius: 14dp; padding: 0 14dp; margin: 0 4dp; border: 1dp #4d4539; }
.message-box-spacer { min-height: 34dp; }
</style>
</head>
<body>
<div id="message_box_window" data-model="stack_split" data-event-mousescroll="Wheel(ev.wheel_delta_y)" data-event-keydown="Key(ev.key_identifier)">
  <div id="message_box_close" class="button-close-solstice-1" data-event-click="Cancel()"></div>
  <div class="message-box-title">{{Title}}</div>
  <div class="split-item">
    <div class="split-slot">
      <item class="split-model" data-attr-type="Item" data-attr-level="Level" data-attr-exc="Exc"></item>
      <div class="split-badge">{{Have}}</div>
    </div>
  </div>
  <div class="message-box-text split-text">{{Text}}</div>
  <div class="split-have">{{Hint}}</div>
  <div class="split-row">
    <div id="split_minus" class="split-step" data-class-off="MinusOff" data-event-mousedown="Step(-1)" data-event-mouseup="Release()" data-event-mouseout="Release()"><div class="split-bar"></div></div>
    <input type="text" id="split_count" class="text-solstice-1 split-input" maxlength="6" value="1"/>
    <div id="split_plus" class="split-step" data-class-off="PlusOff" data-event-mousedown="Step(1)" data-event-mouseup="Release()" data-event-mouseout="Release()"><div class="split-bar"></div><div class="split-bar-v"></div></div>
  </div>
  <div class="split-quick">
    <div class="split-chip" data-event-click="Quick(1)">1</div>
    <div class="split-chip" data-event-click="Quick(2)">{{HalfText}}</div>
    <div class="split-chip" data-event-click="Quick(3)">{{MaxText}}</div>
  </div>
  <div class="message-box-spacer"></div>
  <div class="message-box-buttons">
    <div class="button-solstice-1 message-box-button" data-event-click="Ok()">{{OkText}}</div>
    <div class="button-solstice-1 message-box-button" data-event-click="Cancel()">{{CancelText}}</div>
  </div>
</div>
</body>
</rml>
)rml";

// Packs the two arrow limits into bits: 1 when the count cannot go down, 2 when it cannot go up.
// With a maximum of 6, count 1 gives 1, count 3 gives 0 and count 6 gives 2; with a maximum of 1
// the result is 3.
int SplitFlags(int count, int max) { return (count >= max ? 2 : 0) + (count < 2 ? 1 : 0); }

// Turns a click on one of the classic buttons into the same Ok or Cancel message the document
// posts, so both forms end in the same callbacks.
int SplitOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CStackSplitMsgBox*>(base);
  if (box == nullptr) return kMsgBoxHandled;
  if (box->OkButton().IsMouseIn())
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
  else if (box->CancelButton().IsMouseIn())
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
  return kMsgBoxHandled;
}

// Serves both Ok and Enter. The request goes out only for a valid position and a count from 1 to
// Max, and the inventory is then told which type, count and source to expect; the sound and the
// close follow in either case.
int SplitOnConfirm(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CStackSplitMsgBox*>(base);
  if (box != nullptr && box->SourcePosition() >= 0 && box->Count() >= 1 && box->Count() <= box->Max()) {
    network::SendRequestSplitItem(static_cast<uint8_t>(box->SourcePosition()), static_cast<uint8_t>(box->Count()));
    if (CNewUIMyInventory* inventory = GetMyInventory())
      inventory->ExpectSplitPile(box->Item().Type, box->Count(), box->SourcePosition());
  }
  audio::PlaySoundEffect(kSplitSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(base, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int SplitOnClose(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kSplitSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(base, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

}  // namespace

// A virtual call in a destructor runs this class's own Release, so the document and the render
// registration go even if nobody released the box before.
CStackSplitMsgBox::~CStackSplitMsgBox() { Release(); }

// Returns false when no source was left or the pile has fewer than two units, before anything is
// registered with the render manager or the document host.
bool CStackSplitMsgBox::Setup(float depth) {
  AddCallback(SplitOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(SplitOnConfirm, kMsgBoxEventOk);
  AddCallback(SplitOnConfirm, kMsgBoxEventEnter);
  AddCallback(SplitOnClose, kMsgBoxEventCancel);
  AddCallback(SplitOnClose, kMsgBoxEventEscape);
  CNewUIMessageBoxBase::Create(205, 100, kSplitBoxWidth, kSplitBoxHeight, depth);
  SplitOpenParams& params = SplitBoxOpenParams();
  source_ = params.source;
  // Marks the parameters as used, so a later Setup without a new opener fails instead of reusing
  // this position.
  params.source = -1;
  item_ = params.item;
  // At least one unit stays in the source pile: a pile of 7 allows 1 to 6.
  max_ = item_.Durability - 1;
  count_ = 1;
  if (source_ < 0 || max_ < 1) return false;
  // The two buttons are centred on the quarter points of the width. At 230 wide, the quarter is
  // 57.5, so the 64-wide OK button starts at x + 25.5 and Cancel at x + 140.5.
  const float x = static_cast<float>(X()), w = static_cast<float>(Width());
  const float half = w * 0.5f, quarter = half * 0.5f;
  const int look = client::GetClientCustomData().Mode16();
  const float bh = look == 1 || look == 2 ? 26.0f : 29.0f;
  const float top = static_cast<float>(Y() + Height() - 20) - bh;
  ok_.SetInfo(kSplitButtonImage, x + quarter - 32, top, 64, bh, 3, false);
  ok_.SetCaption(text::GetGlobalText(228));
  cancel_.SetInfo(kSplitButtonImage, x + half + quarter - 32, top, 64, bh, 3, false);
  cancel_.SetCaption(text::GetGlobalText(229));
  // The render manager receives a raw pointer to this box. inRenderPass_ records that, so Release
  // knows it has to take the pointer out again.
  if (CNewUI3DRenderMng* manager = SplitRenderManager()) {
    manager->Add3DRenderObj(this, kSplitItemDepth);
    inRenderPass_ = true;
  }
  // If the document does not open, shown_ stays false, and Update, Render and Render3D all take
  // the classic path.
  shown_ = OpenDocument();
  return true;
}

// Can run more than once, as an explicit call and again from the destructor: shown_ and
// inRenderPass_ are cleared after their cleanup, so the document and the registration are each
// undone once. Clearing the queue drops events the document raised but no update has taken.
void CStackSplitMsgBox::Release() {
  if (shown_) {
    IBoxDocumentHost& host = BoxDocumentHost();
    host.SetElementClass(kSplitDocument, "body", "open", false);
    host.CloseDocument(kSplitDocument);
    StackSplitEventQueue().Clear();
    shown_ = false;
  }
  CNewUIMessageBoxBase::Release();
  // The manager is looked up again instead of being kept, so a UI system that is already gone
  // gives null and the removal is skipped.
  if (inRenderPass_)
    if (CNewUI3DRenderMng* manager = SplitRenderManager()) manager->Delete3DRenderObj(this);
  inRenderPass_ = false;
}

// Large steps stop at the limits: from 45 with a maximum of 50, a step of 10 gives 50. The sound
// plays only when the count really changed, so an arrow held at its limit is silent.
void CStackSplitMsgBox::Step(int delta) {
  const int before = count_;
  count_ = std::clamp(count_ + delta, 1, std::max(max_, 1));
  if (count_ != before) audio::PlaySoundEffect(kSplitSound);
}

// In the classic form, a fresh press on an arrow steps at once and arms the timer; later frames
// repeat while the button is down and the mouse is over that same arrow. Sliding off ends the
// hold, and returning needs a new press.
bool CStackSplitMsgBox::Update() {
  if (shown_) {
    UpdateDocument();
    return true;
  }
  ok_.Update();
  cancel_.Update();
  // Render computes the same arrow positions with the same formula; the two must change together
  // or the clickable areas leave the images.
  const float ax = static_cast<float>(X() + Width() / 2 - 20), ay = static_cast<float>(Y() + 74);
  const bool overMinus = CheckMouseIn(ax - 20, ay, 16, 15), overPlus = CheckMouseIn(ax + 44, ay, 16, 15);
  const uint32_t now = client::GetClientTickCount();
  if (IsKeyPress(kKeyLeftButton) && (overMinus || overPlus)) {
    held_ = overMinus ? -1 : 1;
    Step(held_);
    repeatAt_ = now + kFirstRepeatMs;
  } else if (held_ != 0) {
    const bool stillOver = held_ < 0 ? overMinus : overPlus;
    if (!IsKeyRepeat(kKeyLeftButton) || !stillOver) {
      held_ = 0;
    } else if (static_cast<int32_t>(now - repeatAt_) >= 0) {
      Step(held_);
      repeatAt_ = now + kNextRepeatMs;
    }
  }
  // The wheel counts as a single step however far it turned, and is set to 0 once used so that the
  // same turn is not applied again.
  if (client::WheelSteps != 0 &&
      CheckMouseIn(static_cast<float>(X()), static_cast<float>(Y()), static_cast<float>(Width()),
                   static_cast<float>(Height()))) {
    Step(client::WheelSteps < 1 ? -1 : 1);
    client::WheelSteps = 0;
  }
  return true;
}

// Draws nothing while the document shows the box. In the classic form the held arrow uses an image
// offset of 15, and a message wider than the box less 24 is split over two lines, 13 units apart.
bool CStackSplitMsgBox::Render() {
  if (shown_) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, 4);
  const float ax = static_cast<float>(X() + Width() / 2 - 20), ay = static_cast<float>(Y() + 74);
  RenderImageOffset(kMinusImage, ax - 20, ay, 16, 15, 0, held_ < 0 ? 15.0f : 0.0f);
  RenderImageScaled(kNumberImage, ax, ay, 40, 15, 0, 0, 30, 15);
  RenderImageOffset(kPlusImage, ax + 44, ay, 16, 15, 0, held_ > 0 ? 15.0f : 0.0f);
  const std::string count = std::to_string(count_);
  RenderTextWithColors(count.c_str(), static_cast<int>(ax), static_cast<int>(ay) + 2, 40, 0, 0xFFFFFFFFu, 0, 3);
  const std::string message = SplitMessage();
  KitText().SetFont(kKitFontNormal);
  const bool fits = MeasureMsgBoxTextWidth(message) <= Width() - 24;
  const auto [first, second] = fits ? std::pair<std::string, std::string>{message, {}} : CutAtMiddleSpace(message);
  RenderTextWithColors(first.c_str(), X() + 12, static_cast<int>(ay) + 24, Width() - 24, 0, kSplitMessageColour, 0, 3);
  if (!second.empty())
    RenderTextWithColors(second.c_str(), X() + 12, static_cast<int>(ay) + 37, Width() - 24, 0, kSplitMessageColour, 0,
                         3);
  ok_.Render();
  cancel_.Render();
  layer.DisableAlphaBlend();
  return true;
}

// Skipped in document mode, where the document's own item element shows the model.
void CStackSplitMsgBox::Render3D() {
  if (shown_) return;
  RenderItem3D(static_cast<float>(X() + Width() / 2 - 20), static_cast<float>(Y() + 28), 40, 40, item_.Type,
               item_.Level, item_.ExcellentOption, item_.AncientOption, false);
}

bool CStackSplitMsgBoxLayout::SetLayout() {
  CStackSplitMsgBox* box = GetMsgBox();
  return box != nullptr && box->Setup(3.0f);
}

// ---- The document ----------------------------------------------------------------------

const char* StackSplitDocumentRml() { return kSplitRml; }

HtmlModalEventQueue& StackSplitEventQueue() {
  static HtmlModalEventQueue queue;
  return queue;
}

// Only queues the event. It has no pointer to a box, so an event arriving between updates touches
// no box state.
void OnStackSplitDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args) {
  StackSplitEventQueue().Raise(kSplitEvents, event, args);
}

// MinusOff and PlusOff are the only fields that depend on the count; the others stay fixed while
// the box is open, which is why UpdateDocument sends the model again just when those two change.
BoxDocumentFields CStackSplitMsgBox::BuildModel() const {
  const int have = max_ + 1;
  char hint[96];
  std::snprintf(hint, sizeof hint,
                client::SelectLanguageText("Na pilha: %d  \xC2\xB7  m\xC3\xA1ximo %d", "In stack: %d  \xC2\xB7  max %d",
                                           "En la pila: %d  \xC2\xB7  m\xC3\xA1ximo %d"),
                have, max_);
  // Level is taken from bits 3 to 6 of the item's level value: 0x4C gives 9. In the Spanish text
  // the literal is broken after \xBF because a hex escape takes in every hex digit that follows,
  // and the C of the next word would be one.
  return {
      {"Title", std::string(client::SelectLanguageText("Separar", "Split", "Dividir"))},
      {"Item", static_cast<int>(item_.Type)},
      {"Level", (item_.Level >> 3) & 0x0F},
      {"Exc", static_cast<int>(item_.ExcellentOption)},
      {"Have", std::to_string(have)},
      {"Text", std::string(client::SelectLanguageText("Quantas unidades voc\xC3\xAA quer separar?",
                                                      "How many units do you want to split?",
                                                      "\xC2\xBF" "Cu\xC3\xA1ntas unidades quieres separar?"))},
      {"Hint", std::string(hint)},
      {"MinusOff", count_ < 2},
      {"PlusOff", count_ >= max_},
      {"HalfText", std::string(client::SelectLanguageText("Metade", "Half", "Mitad"))},
      {"MaxText", std::string(client::SelectLanguageText("M\xC3\xA1x", "Max", "M\xC3\xA1x"))},
      {"OkText", std::string("OK")},
      {"CancelText", std::string(client::SelectLanguageText("Cancelar", "Cancel", "Cancelar"))},
  };
}

// Expects count_ to be 1 already, since it writes "1" to the field and to writtenCount_. The queue
// is emptied before opening, so events left from an earlier box cannot act on this one.
bool CStackSplitMsgBox::OpenDocument() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (!host.IsPanelEnabled("MessageBox")) return false;
  host.RegisterInlineDocument(kSplitDocument, kSplitRml);
  StackSplitEventQueue().Clear();
  if (!host.OpenFieldsDocument(kSplitDocument, kSplitModel, BuildModel(),
                               HtmlModalEventNames(kSplitEvents), OnStackSplitDocumentEvent))
    return false;
  host.ShowDocument(kSplitDocument, true);
  host.SetElementClass(kSplitDocument, "body", "open", true);
  host.SetFormValue(kSplitDocument, kSplitField, "1");
  writtenCount_ = 1;
  // The first update counts down from 2 to 1, and the second one gives the field the focus.
  focusCountdown_ = 2;
  flags_ = SplitFlags(count_, max_);
  return true;
}

// The order matters: the typed number is read first, so queued events work on it. With 5 typed and
// plus pressed in the same frame, the count becomes 6, and only then is the field written back.
void CStackSplitMsgBox::UpdateDocument() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (focusCountdown_ > 0) {
    if (focusCountdown_ == 1) host.FocusElement(kSplitDocument, kSplitField, true);
    --focusCountdown_;
  }
  const std::string raw = host.GetFormValue(kSplitDocument, kSplitField);
  std::string cleaned = CleanDigitField(raw, kSplitDigits);
  int value = cleaned.empty() ? 0 : std::stoi(cleaned);
  // A number above the maximum is replaced in the field as well: 99 typed for a pile of 20 becomes
  // 19.
  if (value > max_) {
    value = max_;
    cleaned = std::to_string(max_);
  }
  if (cleaned != raw) host.SetFormValue(kSplitDocument, kSplitField, cleaned);
  // An empty or zero field keeps the last count. writtenCount_ becomes 0 then, so the comparison
  // further down puts that count back into the field.
  if (value > 0) count_ = value;
  writtenCount_ = value;
  const client::InputState& input = client::GetInputState();
  // Shift makes arrow and wheel steps ten times larger; the quick choices ignore it.
  const int multiplier = input.IsKeyDown(client::platform::VK_SHIFT) ? 10 : 1;
  const uint32_t now = client::GetClientTickCount();
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  for (const HtmlModalEvent& event : StackSplitEventQueue().Take()) {
    switch (event.kind) {
      case kStackSplitEventStep:
        held_ = event.value < 0 ? -1 : 1;
        Step(held_ * multiplier);
        repeatAt_ = now + kFirstRepeatMs;
        break;
      case kStackSplitEventRelease: held_ = 0; break;
      case kStackSplitEventQuick: {
        const int before = count_;
        // Half is taken from the whole pile, not from the maximum: a pile of 8 has max_ 7 and
        // gives 4, a pile of 7 gives 3.
        count_ = std::clamp(event.value == 1 ? 1 : event.value == 2 ? (max_ + 1) / 2 : max_, 1, std::max(max_, 1));
        if (count_ != before) audio::PlaySoundEffect(kSplitSound);
        break;
      }
      case kStackSplitEventOk: manager.PostMsg(this, kMsgBoxEventOk); break;
      case kStackSplitEventCancel: manager.PostMsg(this, kMsgBoxEventCancel); break;
      case kStackSplitEventKey:
        if (IsHtmlModalEnterKey(event.value)) manager.PostMsg(this, kMsgBoxEventOk);
        else if (event.value == kHtmlModalEscapeKey) manager.PostMsg(this, kMsgBoxEventCancel);
        break;
      case kStackSplitEventWheel: Step(event.value * multiplier); break;
      default: break;
    }
  }
  // The button state is checked besides the Release event, so a hold also ends when that event did
  // not arrive. A Step event from this same frame set repeatAt_ 350 ms ahead of now, so it cannot
  // repeat here at once.
  if (held_ != 0) {
    if (!input.IsKeyDown(client::platform::VK_LBUTTON)) {
      // The else branch compares the signed difference, which keeps working when the 32-bit tick
      // count wraps: with now 0xFFFFFFF5 and repeatAt_ 0x2C, the difference is negative and the
      // repeat still waits.
      held_ = 0;
    } else if (static_cast<int32_t>(now - repeatAt_) >= 0) {
      Step(held_ * multiplier);
      repeatAt_ = now + kNextRepeatMs;
    }
  }
  if (count_ != writtenCount_) {
    host.SetFormValue(kSplitDocument, kSplitField, std::to_string(count_));
    writtenCount_ = count_;
  }
  const int flags = SplitFlags(count_, max_);
  if (flags != flags_) {
    host.UpdateFieldsModel(kSplitModel, BuildModel());
    flags_ = flags;
  }
}

// "aa bb cc dd" has 11 characters, so the search runs backwards from index 5 and finds the space
// there, giving "aa bb" and "cc dd". The space itself is dropped. Empty text gives two empty
// parts.
std::pair<std::string, std::string> CutAtMiddleSpace(const std::string& text) {
  if (text.empty()) return {};
  const size_t length = text.size();
  const size_t head = std::min(length - 1, length / 2) + 1;
  size_t cut = text.find_last_of(' ', head - 1);
  if (cut == std::string::npos) cut = text.find(' ');
  if (cut == std::string::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

// The parameters must be stored before the box is created, because Setup reads them.
bool OpenStackSplitBox(const assets::ITEM& item, int wirePosition) {
  if (item.Durability < 2) return false;
  SplitBoxOpenParams() = SplitOpenParams{wirePosition, item};
  std::unique_ptr<CStackSplitMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui

/*
 * Runs a modal box that draws itself with the kit layer or as an HTML document and closes through
 * events posted to the message box manager. Render tries RenderHtml first and draws the classic
 * way when that answers false. Both ways meet in the same callbacks: a click, Enter or a document
 * press posts OK or cancel, and the default handler of those posts the close. The document way
 * keeps one static state for all boxes: drawing stamps it with the current pass, the event handler
 * stores a press in it, and PumpMessageBoxDocument later acts on the press or hides the document.
 */
#include "ui/CommonMessageBox.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "text/LanguageService.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kBoxClickSound = 25;
constexpr int kCommonBoxBaseLines = 2;
constexpr const char* kMessageBoxDocument = "MessageBox";
constexpr const char* kMessageBoxModel = "message_box";
constexpr const char* kDocumentButtonClass = "button-solstice-1";

std::string CurrentLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : "Por";
}

}  // namespace

int CommonButtonWidth() { return IsCompactBoxSkin() ? 50 : 54; }
int CommonButtonHeight() { return IsCompactBoxSkin() ? 18 : 30; }

// ---- The box ------------------------------------------------------------------------------

CNewUICommonMessageBox::~CNewUICommonMessageBox() {
  // The shared state holds a bare pointer, so a box being destroyed must take itself and its
  // pending press out. The shown flag stays set, so the pump still hides the document once the
  // stamp is out of date.
  MessageBoxDocumentState& state = GetMessageBoxDocumentState();
  if (state.box == this) {
    state.box = nullptr;
    state.pending = -1;
  }
}

bool CNewUICommonMessageBox::Initialize(int type, const std::string& text, uint32_t color, uint8_t font, float depth) {
  type_ = type;
  // The type is set before this because the callbacks and the button layout both branch on it. The
  // text comes last: AddMsg may grow the box and then shifts buttons that must already be placed.
  AddDefaultCallbacks();
  CNewUIMessageBoxBase::Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, depth);
  PlaceButtons();
  AddMsg(text, color, font);
  return true;
}

int CNewUICommonMessageBox::AddTextLine(const std::string& text, uint32_t color, uint8_t font, int width) {
  return AppendWrappedLines(lines_, text, color, font, width);
}

void CNewUICommonMessageBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  const int before = static_cast<int>(lines_.size());
  const int added = AddTextLine(text, color, font, kCommonBoxWrapWidth);
  const int extra = ExtraMsgBoxLines(before, added, kCommonBoxBaseLines);
  if (extra == 0) return;
  const int grow = MsgBoxLinesGrowth(lines_, extra);
  SetSize(Width(), Height() + grow);
  // The buttons move down by as much as the box grows, which keeps their distance from its bottom
  // edge.
  if (type_ == kCommonBoxOk || type_ == kCommonBoxOkCancel) ok_.SetPos(ok_.X(), ok_.Y() + static_cast<float>(grow));
  if (type_ == kCommonBoxOkCancel) cancel_.SetPos(cancel_.X(), cancel_.Y() + static_cast<float>(grow));
}

void CNewUICommonMessageBox::AddDefaultCallbacks() {
  // Any other type gets no default callbacks. For these two, a click or Enter only posts OK or
  // cancel and the handler of that event closes the box, while Escape goes straight to the close.
  if (type_ != kCommonBoxOk && type_ != kCommonBoxOkCancel) return;
  AddCallback(CommonMsgBoxOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(CommonMsgBoxOnEnter, kMsgBoxEventEnter);
  AddCallback(MsgBoxCloseCallback, kMsgBoxEventOk);
  if (type_ == kCommonBoxOkCancel) AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
  AddCallback(MsgBoxCloseCallback, kMsgBoxEventEscape);
}

void CNewUICommonMessageBox::PlaceButtons() {
  const int x = X();
  const int y = Y();
  const int w = Width();
  const int h = Height();
  const int bw = CommonButtonWidth();
  const int bh = CommonButtonHeight();
  // Leaves 20 units under the button: y 100, height 117 and a 30-unit button give a top of 167.
  const float top = static_cast<float>(y + h - 20 - bh);
  if (type_ == kCommonBoxOk) {
    // 25 and 27 are half of the button widths 50 and 54, so they must change together with
    // CommonButtonWidth. With x 205 and width 230 the wider button starts at 205 + 115 - 27 = 293.
    const int left = x + w / 2 - (IsCompactBoxSkin() ? 25 : 27);
    ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(left), top, static_cast<float>(bw), static_cast<float>(bh), 1,
                false);
  } else if (type_ == kCommonBoxOkCancel) {
    PlaceBothButtons(x, y);
  }
}

void CNewUICommonMessageBox::PlaceBothButtons(int x, int y) {
  const int w = Width();
  const int h = Height();
  const int bw = CommonButtonWidth();
  const int bh = CommonButtonHeight();
  const float top = static_cast<float>(y + h - 20 - bh);
  // Each button is centred in its own half of the box. At width 230 and button width 54, (115 -
  // 54) / 2 is 30 in integer division, so OK starts at x + 30 and cancel at x + 145.
  ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
              static_cast<float>(bh), 1, false);
  cancel_.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                  static_cast<float>(bw), static_cast<float>(bh), 1, false);
}

void CNewUICommonMessageBox::SetPos(int x, int y) {
  CNewUIMessageBoxBase::SetPos(x, y);
  PlaceBothButtons(x, y);
}

bool CNewUICommonMessageBox::Update() {
  if (type_ == kCommonBoxOk) ok_.Update();
  if (type_ == kCommonBoxOkCancel) {
    ok_.Update();
    cancel_.Update();
  }
  return true;
}

bool CNewUICommonMessageBox::Render() {
  if (RenderHtml()) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  // A single line would give -1, so the count is held at 0; five lines give 3 extra rows.
  const int extraRows = std::max(static_cast<int>(lines_.size()) - kCommonBoxBaseLines, 0);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, extraRows);
  const int x = X();
  RenderMsgBoxLines(lines_, Y() + 35, [x](int width) { return x - width / 2 + kCommonBoxWidth / 2; }, 1);
  if (type_ == kCommonBoxOk) ok_.Render();
  if (type_ == kCommonBoxOkCancel) {
    ok_.Render();
    cancel_.Render();
  }
  layer.DisableAlphaBlend();
  // The flag limits this to one log line per box. A box shown as a document has returned above and
  // logs nothing here.
  if (!shownLogged_ && (type_ == kCommonBoxOk || type_ == kCommonBoxOkCancel)) {
    // Where the box and its OK show, in window pixels, for a person reading the log.
    shownLogged_ = true;
    const auto px = [](float units, float scale) { return static_cast<int>(units * (scale > 0 ? scale : 1.0f)); };
    ClientLogWrite("> Message box shown at %d,%d size %d,%d; ok at %d,%d.\r\n", px(static_cast<float>(X()), KitScaleX()),
                   px(static_cast<float>(Y()), KitScaleY()), px(static_cast<float>(Width()), KitScaleX()),
                   px(static_cast<float>(Height()), KitScaleY()), px(ok_.X() + ok_.Width() / 2, KitScaleX()),
                   px(ok_.Y() + ok_.Height() / 2, KitScaleY()));
  }
  return true;
}

// ---- The HTML document -----------------------------------------------------------------------

MessageBoxDocumentState& GetMessageBoxDocumentState() {
  static MessageBoxDocumentState state;
  return state;
}

// Works in one pass over the input, so the ampersand of an entity it adds is not escaped again.
// Quotes pass through unchanged, so the result suits element text but not attribute values.
std::string EscapeHtmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string EnsureUtf8(const std::string& text) {
  if (text::CLanguageService::IsUtf8(text)) return text;
  const text::CLanguageService* service = text::CLanguageService::Global();
  // Without a language service there is no code page to ask for, so the bytes are read as
  // Windows-1252.
  if (service == nullptr) return client::platform::WideToUtf8(client::platform::MultiByteToWideString(text, 1252));
  std::u16string wide;
  service->ToWide(wide, text);
  return client::platform::WideToUtf8(wide);
}

std::string BuildMessageBoxHtmlText(const std::vector<MsgBoxTextLine>& lines) {
  std::string html;
  for (const MsgBoxTextLine& line : lines) {
    if (!html.empty()) html += "<br/>";
    char span[48];
    // The colour keeps red in its lowest byte and its top byte is ignored: 0xFF0080FF becomes
    // ff8000.
    std::snprintf(span, sizeof span, "<span style=\"color: #%02x%02x%02x\">", line.color & 0xFFu,
                  (line.color >> 8) & 0xFFu, (line.color >> 16) & 0xFFu);
    html += span;
    if (line.font == 1) html += "<b>";
    // Conversion comes before escaping. In UTF-8 every byte of a multi-byte character is 0x80 or
    // above, so the byte-wise escape cannot hit the middle of one.
    html += EscapeHtmlText(EnsureUtf8(line.text));
    if (line.font == 1) html += "</b>";
    html += "</span>";
  }
  return html;
}

MessageBoxDocumentModel BuildMessageBoxDocumentModel(const CNewUICommonMessageBox& box, const std::string& html) {
  const std::string code = CurrentLanguageCode();
  // The comparison is exact, and every code other than "Eng" gets the Portuguese words.
  const bool english = code == "Eng";
  MessageBoxDocumentModel model;
  model.title = english ? "Notice" : "Aviso";
  model.text = html;
  // The leading 0 here and 1 below are the numbers the pump tells apart as OK and cancel. The last
  // value is the disabled state, hence the negation.
  model.buttons.push_back({0, "OK", kDocumentButtonClass, !box.OkButton().IsEnabled()});
  if (box.GetType() == kCommonBoxOkCancel)
    model.buttons.push_back({1, english ? "Cancel" : "Cancelar", kDocumentButtonClass, false});
  return model;
}

bool CNewUICommonMessageBox::RenderHtml() {
  IBoxDocumentHost& host = BoxDocumentHost();
  if (!host.IsPanelEnabled(kMessageBoxDocument)) return false;
  // An exact type test, not a dynamic_cast: a derived box such as CFenrirRepairMsgBox fails it and
  // is drawn the classic way.
  if (typeid(*this) != typeid(CNewUICommonMessageBox)) return false;
  if (type_ != kCommonBoxOk && type_ != kCommonBoxOkCancel) return false;
  const std::string html = BuildMessageBoxHtmlText(lines_);
  // The key joins the box's address, its type, the OK button's enabled state and the text. A
  // change in any of them reopens the document with a new model; otherwise the open one is kept.
  char head[64];
  std::snprintf(head, sizeof head, "%p|%u|%d|", static_cast<const void*>(this), static_cast<unsigned>(type_),
                ok_.IsEnabled() ? 1 : 0);
  const std::string key = head + html;
  MessageBoxDocumentState& state = GetMessageBoxDocumentState();
  if (state.shown && state.box == this && state.key == key) {
    // Renewing the stamp on each draw is what keeps the pump from hiding the document.
    state.stamp = host.GetHtmlPassCount();
    return true;
  }
  const std::vector<std::string> events = {"Press", "Dismiss", "Key", "KeyDelete"};
  // When opening fails the shared state is left untouched and Render goes on with the classic
  // drawing.
  if (!host.OpenDocumentWithModel(kMessageBoxDocument, kMessageBoxModel, BuildMessageBoxDocumentModel(*this, html),
                                  events, OnMessageBoxDocumentEvent))
    return false;
  host.ShowDocument(kMessageBoxDocument, true);
  host.SetElementClass(kMessageBoxDocument, "body", "open", true);
  // A press meant for another box must not act on this one. The same box reopened with a new text
  // or button state keeps its pending press.
  if (state.box != this) state.pending = -1;
  state.key = key;
  state.box = this;
  state.shown = true;
  state.stamp = host.GetHtmlPassCount();
  return true;
}

// Only stores the press; the pump posts it to the manager later. A second press before that
// replaces the first, and the two key events are accepted without effect.
void OnMessageBoxDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args) {
  MessageBoxDocumentState& state = GetMessageBoxDocumentState();
  if (event == "Press") {
    if (!args.empty()) state.pending = BoxDocumentValueAsInt(args.front());
  } else if (event == "Dismiss") {
    state.pending = 1;
  }
}

void PumpMessageBoxDocument() {
  MessageBoxDocumentState& state = GetMessageBoxDocumentState();
  if (!state.shown) return;
  IBoxDocumentHost& host = BoxDocumentHost();
  // A differing stamp means no box drew the document in this pass. It is hidden and the whole
  // state cleared, so the next draw opens it afresh and an unhandled press is dropped.
  if (state.stamp != host.GetHtmlPassCount()) {
    host.SetElementClass(kMessageBoxDocument, "body", "open", false);
    host.ShowDocument(kMessageBoxDocument, false);
    state.key.clear();
    state.shown = false;
    state.box = nullptr;
    state.pending = -1;
    return;
  }
  if (state.pending < 0 || state.box == nullptr) return;
  const int value = state.pending;
  // Cleared before posting, so one press yields at most one event.
  state.pending = -1;
  // The box was drawn in this pass, so it is the manager's top box and alive.
  auto* box = const_cast<CNewUICommonMessageBox*>(state.box);
  // A press on a disabled OK button is dropped without a sound. Any value other than 0 skips this
  // check and is posted as cancel.
  if (value != 0 || box->OkButton().IsEnabled()) {
    audio::PlaySoundEffect(kBoxClickSound);
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, value == 0 ? kMsgBoxEventOk : kMsgBoxEventCancel);
  }
}

// ---- Default callbacks -------------------------------------------------------------------------

int CommonMsgBoxOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CNewUICommonMessageBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  const MessageBoxDocumentState& state = GetMessageBoxDocumentState();
  // While the document shows this box its presses arrive through the pump, so testing the classic
  // buttons as well could answer one click twice.
  if (state.shown && state.box == box) return kMsgBoxGoOn;
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  if (box->GetType() != kCommonBoxOk && box->GetType() != kCommonBoxOkCancel) return kMsgBoxGoOn;
  // No sound is played here, because the default handler of the posted event, MsgBoxCloseCallback,
  // plays it.
  if (box->OkButton().IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventOk);
    return kMsgBoxHandled;
  }
  if (box->GetType() == kCommonBoxOkCancel && box->CancelButton().IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventCancel);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

int CommonMsgBoxOnEnter(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kBoxClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
  return kMsgBoxHandled;
}

int MsgBoxCloseCallback(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kBoxClickSound);
  return PostMsgBoxClose(box);
}

int PostMsgBoxClose(CNewUIMessageBoxBase* box) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

CNewUICommonMessageBox* SetUpPlainCommonBox(CNewUICommonMessageBox* box, int type, float depth) {
  if (box == nullptr) return nullptr;
  // The type must be set before the callbacks and buttons, and Create must run before
  // PlaceButtons, which reads the position and size. The box has no text yet; callers can add it
  // with AddMsg afterwards.
  box->SetType(type);
  box->AddDefaultCallbacks();
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, depth);
  box->PlaceButtons();
  return box;
}

}  // namespace qx::ui

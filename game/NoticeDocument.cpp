/*
 * Shows the recent notices in an HTML document, sending the host only what differs from what was
 * last sent. Render opens and shows the document when needed, pumps the notice queue and fills the
 * slots newest first; its false tells the caller that the document is not showing the notices.
 * KeepEmptyBoard is the short path for a frame with nothing to show, and PlaceBoard moves the
 * column. Each of Render and KeepEmptyBoard stamps the current UI pass on success, and HideIfStale
 * hides the document when neither did. The cached contents, classes and placement must match the
 * live document, so they are reset whenever it is opened again.
 */
#include "game/NoticeDocument.h"

#include <algorithm>
#include <vector>

#include "app/ClientClock.h"
#include "game/Notices.h"
#include "html/RmlPanelCalls.h"
#include "html/RmlUtf8.h"
#include "platform/ClientLogWrite.h"

namespace qx::game {

namespace {

// Classes by position, not by age: a line moves on through them as newer ones push it up, until
// its age reaches kNoticeStageMs and it gets the fading class.
constexpr const char* kSlotStages[kNoticeDocumentSlots] = {"stage-in", "stage-2", "stage-3", "stage-4", "stage-5"};
// One past the last regular slot: content_ and class_ hold an extra entry for the leaving line.
constexpr int kLineOutSlot = kNoticeDocumentSlots;

// Element ids count from one, so slot 0 is "line1".
std::string SlotId(int slot) { return slot == kLineOutSlot ? kNoticeLineOut : "line" + std::to_string(slot + 1); }

}  // namespace

// One pass over the source, so the ampersand of an entity just written is not escaped again.
// Quotes stay as they are: the result suits element content, not attribute values. Bytes of
// multi-byte UTF-8 characters never equal these three signs and pass through whole.
std::string EscapeNoticeText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// Content and class are compared separately, so a change of stage does not rebuild the text. Slot
// and id must name the same element, or the cache no longer tells what the document holds.
void NoticeDocument::Set(int slot, const std::string& id, const std::string& content, const std::string& cls) {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (content != content_[slot]) {
    content_[slot] = content;
    calls.SetElementInnerRml(kNoticeDocument, id, content);
  }
  if (cls != class_[slot]) {
    class_[slot] = cls;
    calls.SetElementAttribute(kNoticeDocument, id, "class", cls);
  }
}

bool NoticeDocument::Render(uint32_t now) {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (!calls.IsPanelEnabled(kNoticeDocument)) return false;
  if (!calls.IsDocumentVisible(kNoticeDocument)) {
    // Asked again each frame (the host does not read a missing file twice):
    // a host that starts later still gets the board.
    if (!calls.OpenDocument(kNoticeDocument, true)) {
      // The open is tried again on each call, but failed_ lets the message through only once.
      if (!failed_)
        ClientLogWrite("[NOTICE] the \"MonsterDieNotice\" document did not open; the classic notices are drawn\r\n");
      failed_ = true;
      shown_ = false;
      return false;
    }
    // A document opened again may hold its file's elements: everything is set anew.
    content_ = {};
    class_ = {};
    // With the placement forgotten, the next PlaceBoard that asks for anything but the sheet's own
    // place counts as a change and is sent again.
    placedTop_.clear();
    placedHeight_.clear();
    placedShift_ = 0;
    topTime_ = 0;
    topIndex_ = -1;
  }
  if (!shown_) {
    calls.ShowDocument(kNoticeDocument, true);
    shown_ = true;
    ClientLogWrite("[NOTICE] the notices show in the \"MonsterDieNotice\" document\r\n");
  }
  // Marks this UI pass as served; without it HideIfStale would take the board down.
  shownPass_ = calls.GetUiReloadCount();
  PumpNoticeQueue();

  // The recent lines, newest first.
  const std::vector<Notice>& lines = PendingNotices();
  std::vector<int> recent;
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    const Notice& line = lines[static_cast<size_t>(i)];
    // Unsigned subtraction keeps the age right when the clock wraps: now = 5 and addTime =
    // 4294967290 give 11 ms.
    if (!line.text.empty() && now - line.addTime < kNoticeRecentMs) recent.push_back(i);
  }
  const int topIndex = recent.empty() ? -1 : recent.front();
  const uint32_t topTime = recent.empty() ? 0 : lines[static_cast<size_t>(topIndex)].addTime;
  const bool changed = topTime != topTime_ || topIndex != topIndex_ || content_[0].empty();
  // The slots the column holds; the leaving line fades only with room left for it.
  const int slots = room_ < 0 ? kNoticeDocumentSlots : std::min(room_, kNoticeDocumentSlots);
  // A negative room_ means no limit. A room_ of 3 gives three slots and no fade room; the leaving
  // line gets a place only when room_ exceeds the full slot count.
  const bool fadeRoom = room_ < 0 || room_ > slots;
  if (changed && topTime != topTime_) {
    // The last slot's line leaves the board: it fades out in its own element.
    if (fadeRoom && slots > 0 && recent.size() > static_cast<size_t>(slots) && !content_[slots - 1].empty()) {
      // Must run before the slot loop below, while the last slot still holds the content of the
      // previous call. That content is already escaped and is passed on as it is.
      Set(kLineOutSlot, kNoticeLineOut, content_[slots - 1], "notice-line stage-out");
      snap_ = true;
    }
  }
  // A line still fading when the room shrinks is removed at once, since it would take height the
  // column no longer has.
  if (!fadeRoom && !content_[kLineOutSlot].empty()) Set(kLineOutSlot, kNoticeLineOut, "", "notice-line empty");
  topTime_ = topTime;
  topIndex_ = topIndex;

  for (int slot = 0; slot < kNoticeDocumentSlots; ++slot) {
    const std::string id = SlotId(slot);
    expected_[slot] = {};
    if (slot >= slots || static_cast<size_t>(slot) >= recent.size()) {
      Set(slot, id, "", "notice-line empty");
      continue;
    }
    const Notice& line = lines[static_cast<size_t>(recent[static_cast<size_t>(slot)])];
    std::string cls = "notice-line ";
    // For the one call in which a line starts to leave, the newest line gets the "prep snap"
    // classes; snap_ is cleared after the loop, so the next call gives it its normal stage.
    if (slot == 0 && snap_) cls += "prep snap";
    else cls += now - line.addTime < kNoticeStageMs ? kSlotStages[slot] : "stage-out";
    if (line.style != 0) cls += " tone-guild";
    const std::string text = qxrml::EnsureUtf8(line.text.c_str());
    // Keeps the text before escaping, because LogShownLines compares it with the text the document
    // shows, not with its markup.
    expected_[slot] = {line.addTime, text};
    Set(slot, id, EscapeNoticeText(text), cls);
  }
  snap_ = false;
  LogShownLines();
  return true;
}

// True only when the board is shown, empty in every slot including the leaving line, and at its
// sheet's place. On false the board has not been stamped for this pass, so it still needs a Render
// to stay up.
bool NoticeDocument::KeepEmptyBoard(uint32_t now) {
  if (!shown_ || snap_ || !placedTop_.empty() || !placedHeight_.empty() || placedShift_ != 0) return false;
  for (const std::string& content : content_)
    if (!content.empty()) return false;
  // The queue is pumped even with an empty board, and before the list is checked, so that a line
  // arriving now ends the short path in this same frame.
  PumpNoticeQueue();
  // Lines past the recent window stay on the list a while, but the board
  // shows none of them.
  for (const Notice& line : PendingNotices())
    if (!line.text.empty() && now - line.addTime < kNoticeRecentMs) return false;
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (!calls.IsPanelEnabled(kNoticeDocument) || !calls.IsDocumentVisible(kNoticeDocument)) return false;
  shownPass_ = calls.GetUiReloadCount();
  return true;
}

void NoticeDocument::PlaceBoard(const std::string& top, const std::string& height, int shiftLeft) {
  if (!shown_ || (top == placedTop_ && height == placedHeight_ && shiftLeft == placedShift_)) return;
  // Compared here because placedShift_ is overwritten just below.
  const bool shiftChanged = shiftLeft != placedShift_;
  placedTop_ = top;
  placedHeight_ = height;
  placedShift_ = shiftLeft;
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  // An empty top means the sheet's own place: top 0px, height 41%, nothing clipped. A top of
  // "120px" with a height of "200px" sets both and hides the overflow, while a height of "0px"
  // takes the board off the layout.
  const bool moved = !top.empty(), none = height == "0px";
  calls.SetElementProperty(kNoticeDocument, "nt_board", "display", none ? "none" : "flex");
  calls.SetElementProperty(kNoticeDocument, "nt_board", "top", moved ? top : "0px");
  calls.SetElementProperty(kNoticeDocument, "nt_board", "height", moved && !none ? height : "41%");
  calls.SetElementProperty(kNoticeDocument, "nt_board", "overflow", moved ? "hidden" : "visible");
  // Moved left as a whole: as wide as the window, its centre the shift left of the window's.
  if (shiftChanged) {
    calls.SetElementProperty(kNoticeDocument, "nt_board", "left", std::to_string(-shiftLeft) + "px");
    calls.SetElementProperty(kNoticeDocument, "nt_board", "right", std::to_string(shiftLeft) + "px");
  }
  // Lines keep their height in a short column: the oldest leave it at its top.
  for (int slot = 0; slot <= kNoticeDocumentSlots; ++slot)
    calls.SetElementProperty(kNoticeDocument, slot == kNoticeDocumentSlots ? kNoticeLineOut : SlotId(slot),
                             "flex-shrink", "0");
  // The strings joined here are temporaries that live until the whole call ends, so their c_str
  // pointers hold while the message is written.
  ClientLogWrite("[NOTICE] the board's column stands %s%s\r\n",
                 moved ? ("at " + top + ", " + height + " high, clear of what stands over its place").c_str()
                       : "where its sheet puts it",
                 shiftLeft == 0 ? ""
                                : (", its centre " + std::to_string(shiftLeft) +
                                   "px left of the window's, beside the windows over its place")
                                      .c_str());
}

// Gives the areas as the document last laid them out; an element the host cannot measure is
// skipped. The text of each line is the escaped content, not the plain notice.
std::vector<NoticeDocument::ShownLine> NoticeDocument::ShownLines() const {
  std::vector<ShownLine> shown;
  if (!shown_ || placedHeight_ == "0px") return shown;
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  float clipLeft = 0, clipTop = 0, clipWidth = 0, clipHeight = 0;
  // Clipping applies only to a board that was moved, since only then is its overflow hidden.
  const bool clipped = !placedTop_.empty() && calls.GetElementPosition(kNoticeDocument, "nt_board", clipLeft, clipTop) &&
                       calls.GetElementSize(kNoticeDocument, "nt_board", clipWidth, clipHeight);
  for (int slot = 0; slot <= kNoticeDocumentSlots; ++slot) {
    if (content_[slot].empty()) continue;
    ShownLine line{content_[slot]};
    const std::string id = SlotId(slot);
    if (!calls.GetElementPosition(kNoticeDocument, id, line.x, line.y) ||
        !calls.GetElementSize(kNoticeDocument, id, line.width, line.height))
      continue;
    if (clipped) {
      // A line at y = 90, 20 high, in a column starting at 100 keeps 100 to 110, a height of 10.
      // One wholly outside gets a negative height and is dropped by the test below.
      const float top = std::max(line.y, clipTop), bottom = std::min(line.y + line.height, clipTop + clipHeight);
      line.y = top;
      line.height = bottom - top;
    }
    if (line.width >= 1.0f && line.height >= 1.0f) shown.push_back(std::move(line));
  }
  return shown;
}

void NoticeDocument::LogShownLines() {
  // What the document's last layout shows, once a frame has laid it out: the
  // log names each line the first time it shows, newest first (lines that
  // came in one frame, a welcome and a guild notice, show together).
  std::vector<ExpectedLine> onBoard;
  for (int slot = 0; slot < kNoticeDocumentSlots; ++slot) {
    const ExpectedLine& line = expected_[slot];
    if (line.text.empty()) continue;
    onBoard.push_back(line);
    if (std::find(logged_.begin(), logged_.end(), line) != logged_.end()) continue;
    // The document may not have laid the line out yet. It is then left out of the list, so the
    // next call looks at it again.
    if (qxrml::PanelCalls().GetShownText(kNoticeDocument, SlotId(slot)) != line.text) {
      onBoard.pop_back();
      continue;
    }
    ClientLogWrite("[NOTICE] the document shows \"%s\"\r\n", line.text.c_str());
  }
  // Replaces the old list instead of adding to it: it stays as short as the board, and a line that
  // left is forgotten.
  logged_ = std::move(onBoard);
}

// An equal count means the board was served in this pass and stays. The caches are left alone
// here; Render resets them if it has to open the document again.
void NoticeDocument::HideIfStale() {
  qxrml::IRmlPanelCalls& calls = qxrml::PanelCalls();
  if (!shown_ || shownPass_ == calls.GetUiReloadCount()) return;
  calls.ShowDocument(kNoticeDocument, false);
  shown_ = false;
}

// Built on the first call and shared by all callers, so the caches describe the one document there
// is.
NoticeDocument& ClientNoticeDocument() {
  static NoticeDocument document;
  return document;
}

void HideMonsterDieNotice() { ClientNoticeDocument().HideIfStale(); }

}  // namespace qx::game

// The notice board's HTML face: the "MonsterDieNotice" document of the UI
// folder. Its elements "line1" .. "line5" hold the recent lines (those with
// a text added less than 11.5 s ago), newest first, each with the class of
// its slot ("notice-line stage-in", "stage-2" .. "stage-5", "stage-out" once
// the line is 10 s old, " tone-guild" for the alternative tone, "notice-line
// empty" for a slot without a line); a sixth recent line pushes the fifth's
// text into "line_out" to fade there. Texts and classes reach the document
// only when they change, so a quiet board costs nothing. While the document
// cannot be opened the classic styles draw (the failure logged once).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::game {

inline constexpr char kNoticeDocument[] = "MonsterDieNotice";
inline constexpr char kNoticeLineOut[] = "line_out";
inline constexpr int kNoticeDocumentSlots = 5;
// Lines younger than this are shown; from the stage age on they fade out.
inline constexpr uint32_t kNoticeRecentMs = 11500;
inline constexpr uint32_t kNoticeStageMs = 10000;

// "<", ">" and "&" as entities, so a notice shows as it was sent.
std::string EscapeNoticeText(const std::string& text);

class NoticeDocument {
 public:
  // The board of game/Notices through the registered panel calls; true when
  // the document drew it this frame (the classic drawing is skipped), false
  // when the panel is off or the document cannot be opened.
  bool Render(uint32_t now);
  // Instead of Render on a frame with no line to show: true, with nothing
  // written, when the board already stands empty where its sheet puts it,
  // its document still shows (the frame counts as one that drew it) and no
  // line is recent at now; false when a line waits or came, the board holds
  // or places anything, or the document is not shown: Render then draws the
  // frame.
  bool KeepEmptyBoard(uint32_t now);
  // Once a pass of the HTML panels: a document shown in an earlier pass but
  // not in this one (the board stopped drawing it) is hidden.
  void HideIfStale();

  bool Shown() const { return shown_; }
  // The document did not open at least once.
  bool Failed() const { return failed_; }
  // Where the board's column stands, in window pixels ("" for both: its
  // sheet's place), and how far left of the window's centre its own centre
  // stands (0: at it; less than 0: right of it; the column keeps the
  // window's width, moved as a whole, so no line is laid narrower than it
  // needs); set again only when it changes. The column clips what does not
  // fit, the oldest lines first.
  void PlaceBoard(const std::string& top, const std::string& height, int shiftLeft = 0);
  // How many lines the column holds whole (-1: no bound, its sheet's
  // column): the slots past it stay empty, and the line leaving the board
  // fades in "line_out" only while the column has room for it too.
  void SetRoom(int lines) { room_ = lines; }
  // The lines the document's last layout shows, each its text (as set) and
  // its box in window pixels, clipped to the board's column; none while the
  // board is not shown.
  struct ShownLine {
    std::string text;
    float x = 0, y = 0, width = 0, height = 0;
  };
  std::vector<ShownLine> ShownLines() const;

 private:
  void Set(int slot, const std::string& id, const std::string& content, const std::string& cls);
  void LogShownLines();

  bool failed_ = false;
  bool shown_ = false;
  uint32_t shownPass_ = 0;
  bool snap_ = false;
  uint32_t topTime_ = 0;
  int topIndex_ = -1;
  // What was last set: slots 1..5 at 0..4, line_out at 5.
  std::array<std::string, kNoticeDocumentSlots + 1> content_{}, class_{};
  // Each slot's line as last set, and the lines on the board the client log
  // has named (it names each one once, when the document first shows it).
  struct ExpectedLine {
    uint32_t addTime = 0;
    std::string text;
    bool operator==(const ExpectedLine&) const = default;
  };
  std::array<ExpectedLine, kNoticeDocumentSlots> expected_{};
  std::vector<ExpectedLine> logged_;
  std::string placedTop_, placedHeight_;
  int placedShift_ = 0;
  int room_ = -1;
};

// The client's face.
NoticeDocument& ClientNoticeDocument();
// The HTML panels' pass step of the client's face.
void HideMonsterDieNotice();

}  // namespace qx::game

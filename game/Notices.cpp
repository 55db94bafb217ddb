/*
 * Takes notice texts, paces them, and keeps the lines on one shared board. CreateNotice either
 * adds a line at once or queues it; PumpNoticeQueue later sends queued texts through CreateNotice
 * again with the spacing rule switched off. Both end in AddLine, which cuts, measures and if
 * needed splits the text, then restarts the expiry that UpdateNoticeTimer counts down. The board
 * has no lock, so its functions belong on one thread.
 */
#include "game/Notices.h"

#include <algorithm>
#include <deque>
#include <thread>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "text/CharacterBoundaryCut.h"
#include "ui/kit/KitText.h"

namespace qx::game {

namespace {

constexpr const char* kConfigPath = ".\\Data\\Custom\\config.ini";
constexpr unsigned kExpiryTicks = 300;

struct Board {
  std::vector<Notice> lines;
  std::deque<Notice> queue;
  int visibleStart = 0;
  bool overflow = false;
  uint32_t lastAdd = 0;
  uint32_t lastImmediate = 0;
  bool hadImmediate = false;
  bool bypass = false;
  int64_t expiry = 0;
  bool clear = false;
};

// The reading wraps at 32 bits; unsigned differences between two readings stay right across the
// wrap.
uint32_t NowMs() { return static_cast<uint32_t>(client::GetClockSource().NowMs()); }

Board& TheBoard() {
  static Board board;
  return board;
}

NoticeSettings& Settings() {
  static NoticeSettings settings;
  return settings;
}
bool g_settingsRead = false;

std::function<int(const std::string&)>& Measurer() {
  static std::function<int(const std::string&)> measurer;
  return measurer;
}

// A default id means no thread is bound yet, and CreateNotice then accepts calls from any thread.
std::thread::id& MainThread() {
  static std::thread::id id;
  return id;
}

int Measure(const std::string& text) {
  if (Measurer()) return Measurer()(text);
  // The extent depends on the selected font, so the bold one is set first; it stays selected
  // afterwards.
  ui::IKitTextRenderer& renderer = ui::KitText();
  renderer.SetFont(ui::kKitFontBold);
  return renderer.GetTextExtentPoint(text.c_str()).cx;
}

bool Utf8Lead(unsigned char c) { return (c & 0xC0) != 0x80; }

// Must run before each push: it tests for exactly six lines, so a board that grew past six would
// never shrink here.
void ShiftWhenFull(Board& b) {
  if (static_cast<int>(b.lines.size()) == kNoticeLines) b.lines.erase(b.lines.begin());
}

void AddLine(const std::string& raw, int32_t style) {
  Board& b = TheBoard();
  const uint32_t now = NowMs();
  // Whole characters only, within the line's bytes.
  const std::string text = client::platform::IsWellFormedUtf8(raw)
                               ? text::CutAtCharacterBoundaryOf(raw, kNoticeTextBytes, 65001)
                               : text::CutAtCharacterBoundary(raw, kNoticeTextBytes);
  const float scale = static_cast<float>(client::WindowPixelWidth) / 640.0f;
  // MaxWidth is in units of a 640-wide screen: 600 at 1280 pixels gives 1200. A text exactly as
  // wide as the limit is split too.
  const float limit = static_cast<float>(GetNoticeSettings().maxWidth) * (scale > 0 ? scale : 1.0f);
  const int count = static_cast<int>(b.lines.size());
  // Index of the first new line, taken before the push. With 3 lines it is 3; with 6 the oldest is
  // dropped and the new line lands at 5.
  b.visibleStart = std::min(count, 5);
  b.overflow = count > 5;
  b.lastAdd = now;
  ShiftWhenFull(b);
  if (text.empty() || limit > static_cast<float>(Measure(text))) {
    b.lines.push_back({text, style, 0});
  } else {
    std::string first, second;
    SplitNoticeText(text, first, second);
    b.lines.push_back({first, style, 0});
    ShiftWhenFull(b);
    b.lines.push_back({second, style, 0});
    // Two new lines that fill the board sit at 4 and 5, so the start moves back to 4 to cover
    // both. The second half is not split again, however wide.
    if (b.overflow || b.lines.size() > 5) {
      b.overflow = true;
      b.visibleStart = 4;
    }
  }
  for (size_t i = static_cast<size_t>(std::max(b.visibleStart, 0)); i < b.lines.size(); ++i) b.lines[i].addTime = now;
  // A new line cancels a pending clear, so SetNoticeClear has to follow the line it is meant for.
  b.clear = false;
  b.expiry = client::TicksToFrames(kExpiryTicks);
}

}  // namespace

const NoticeSettings& GetNoticeSettings() {
  if (!g_settingsRead) LoadNoticeSettings(kConfigPath);
  return Settings();
}

void LoadNoticeSettings(const std::string& path) {
  // Set even for a direct load, so the first GetNoticeSettings does not replace these values with
  // those of the default path.
  g_settingsRead = true;
  NoticeSettings& s = Settings();
  s.maxWidth = std::clamp(clientconfig::ReadIniInt(path, "NOTICE", "MaxWidth", 600), 100, 640);
  s.offsetY = clientconfig::ReadIniInt(path, "NOTICE", "OffsetY", -95);
  s.style = clientconfig::ReadIniInt(path, "NOTICE", "Style", 2);
}

int32_t CreateNotice(const char* text, int32_t style) {
  if (text == nullptr) return 0;
  if (MainThread() != std::thread::id() && std::this_thread::get_id() != MainThread()) {
    ClientLogWrite("[NOTICE] a notice from another thread than the main one was refused\r\n");
    return 0;
  }
  Board& b = TheBoard();
  const std::string line(text);
  if (!line.empty() && !b.bypass) {
    const uint32_t now = NowMs();
    // A waiting queue sends later texts behind it, which keeps their order. hadImmediate lets the
    // first notice through whatever the clock reads. Empty lines skip this pacing altogether.
    if (b.queue.empty() && (!b.hadImmediate || now - b.lastImmediate >= kNoticeQueueSpacingMs)) {
      b.lastImmediate = now;
      b.hadImmediate = true;
    } else {
      // With 16 waiting the text is dropped, yet the call still returns 1.
      if (b.queue.size() < kNoticeQueueMax) b.queue.push_back({line, style, 0});
      return 1;
    }
  } else if (b.bypass) {
    b.lastImmediate = NowMs();
    b.hadImmediate = true;
  }
  AddLine(line, style);
  return 1;
}

void PumpNoticeQueue() {
  Board& b = TheBoard();
  if (b.queue.empty() || NowMs() - b.lastImmediate < kNoticeQueueSpacingMs) return;
  const Notice next = b.queue.front();
  b.queue.pop_front();
  // Without the bypass the text would go behind the others still waiting. CreateNotice also
  // restarts the one-second spacing on this path, so one call releases at most one line.
  b.bypass = true;
  CreateNotice(next.text.c_str(), next.style);
  b.bypass = false;
}

void UpdateNoticeTimer() {
  Board& b = TheBoard();
  // Tested before the decrement: a count of 3 lets three calls pass and acts on the fourth.
  if (b.expiry-- > 0) return;
  if (b.clear) {
    b.clear = false;
    b.lines.clear();
  } else {
    // The empty line pushes the oldest off only when the board is full; otherwise it just adds a
    // row.
    CreateNotice("", 0);
  }
  b.expiry = client::TicksToFrames(kExpiryTicks);
}

void SetNoticeClear(int frames) {
  TheBoard().clear = true;
  TheBoard().expiry = frames;
}

const std::vector<Notice>& PendingNotices() { return TheBoard().lines; }
size_t QueuedNoticeCount() { return TheBoard().queue.size(); }
int NoticeVisibleStart() { return TheBoard().visibleStart; }
uint32_t LastNoticeAddTime() { return TheBoard().lastAdd; }

// The settings, the measurer and the bound thread live outside the board and are kept.
void ClearNoticeTable() { TheBoard() = Board(); }

void SetNoticeMeasurer(std::function<int(const std::string&)> measurer) { Measurer() = std::move(measurer); }

void BindNoticesToThisThread() { MainThread() = std::this_thread::get_id(); }

// Both outputs must be strings other than the text, which is read again after the first is
// written.
void SplitNoticeText(const std::string& text, std::string& first, std::string& second) {
  const size_t half = text.size() / 2;
  // The space nearest the middle, on a character boundary.
  size_t best = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') continue;
    // Distance to the middle; npos stands for no space yet, and a tie keeps the earlier one. "ab
    // cd ef" has its middle at 4 and spaces at 2 and 5, so it splits into "ab cd" and "ef".
    const size_t d = i > half ? i - half : half - i;
    const size_t bestD = best == std::string::npos ? std::string::npos : (best > half ? best - half : half - best);
    if (d < bestD) best = i;
  }
  if (best != std::string::npos && best > 0) {
    first = text.substr(0, best);
    second = text.substr(best + 1);
    return;
  }
  // Reached with no space, or when the nearest one is the first byte. The cut steps back off
  // continuation bytes and may reach 0, leaving the first part empty.
  size_t cut = std::min(half, text.size());
  while (cut > 0 && cut < text.size() && !Utf8Lead(static_cast<unsigned char>(text[cut]))) --cut;
  first = text.substr(0, cut);
  second = text.substr(cut);
}

}  // namespace qx::game

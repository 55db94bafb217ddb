// The screen notices: server announcements, event messages and plug-in texts
// shown as lines above the hero. The board keeps the last six lines with
// their add times; a burst waits in a queue of 16 and leaves one line a
// second; every 12 s of silence an empty line pushes the oldest off.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::game {

inline constexpr int kNoticeLines = 6;
inline constexpr size_t kNoticeQueueMax = 16;
inline constexpr size_t kNoticeTextBytes = 259;
inline constexpr uint32_t kNoticeQueueSpacingMs = 1000;

struct Notice {
  std::string text;
  int32_t style = 0;
  uint32_t addTime = 0;  // ms, 0 none
};

// [NOTICE] of config.ini, read once (MaxWidth clamped to 100..640).
struct NoticeSettings {
  int maxWidth = 600;
  int offsetY = -95;
  int style = 2;
};
const NoticeSettings& GetNoticeSettings();
// Reads the settings from the file again (tests, and the first use).
void LoadNoticeSettings(const std::string& path);

// Adds a notice (the plug-in export "CreateNotice"); 0 for a null text or a
// call from another thread than the main one, else 1.
int32_t CreateNotice(const char* text, int32_t style);
// The oldest queued notice goes on the board once 1 s has passed since the last.
void PumpNoticeQueue();
// The frame tick of the expiry: when it runs out the board takes an empty
// line (or is emptied after a timed announcement).
void UpdateNoticeTimer();
// Set by a timed announcement: the board empties when the timer runs out.
void SetNoticeClear(int frames);

// The board's lines, oldest first, and the queue.
const std::vector<Notice>& PendingNotices();
size_t QueuedNoticeCount();
int NoticeVisibleStart();
uint32_t LastNoticeAddTime();
// Empties the board, the queue and the timers.
void ClearNoticeTable();

// The width of a text in window pixels in the bold UI font (tests fix it).
void SetNoticeMeasurer(std::function<int(const std::string&)> measurer);
// The thread that may add notices; CreateNotice from any other is refused.
void BindNoticesToThisThread();

// Splits a line for the board: a space near the middle (dropped), else a
// character boundary near it; never inside a character.
void SplitNoticeText(const std::string& text, std::string& first, std::string& second);

}  // namespace qx::game

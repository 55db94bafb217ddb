// What the event match tests share: the match services recorded (windows
// shown and hidden, sounds, the collapse and the arena, the result lines),
// with the two timer windows, and the state and result frames as the server
// writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/CastleMatches.h"
#include "ui/events/EventTimerWindows.h"
#include "ui/events/SBaseMatch.h"

namespace qx::ui::events::castle_match_test_support {

class RecordingCastleServices final : public ICastleMatchServices {
 public:
  int CurrentWorld() override { return world; }
  bool InBloodCastleWorld() override { return inBlood; }
  bool InChaosCastleWorld() override { return inChaos; }
  bool IsWindowVisible(unsigned id) override { return id == 43 ? shown43 : shown44; }
  void ShowWindow(unsigned id) override {
    log.push_back("show " + std::to_string(id));
    (id == 43 ? shown43 : shown44) = true;
  }
  void HideWindow(unsigned id) override {
    log.push_back("hide " + std::to_string(id));
    (id == 43 ? shown43 : shown44) = false;
  }
  void HideAllWindows() override { log.push_back("hide all"); }
  CNewUIBloodCastle* BloodCastleWindow() override { return &blood; }
  CNewUIChaosCastleTime* ChaosCastleWindow() override { return &chaos; }
  void PlaySound(int id, bool loop) override { log.push_back((loop ? "loop " : "play ") + std::to_string(id)); }
  void StopSound(int id) override { log.push_back("stop " + std::to_string(id)); }
  void PlayEventStartPose(int action) override { log.push_back("pose " + std::to_string(action)); }
  void StartObjectCollapse(int w, int type, int countdown, float speed) override {
    log.push_back("collapse " + std::to_string(w) + " " + std::to_string(type) + " " + std::to_string(countdown) +
                  " " + std::to_string(static_cast<int>(speed)));
  }
  void SetArenaStage(uint8_t stage, bool strike) override {
    log.push_back("arena " + std::to_string(stage) + (strike ? " strike" : ""));
  }
  void ShowBloodCastleResult() override { log.push_back("blood result box"); }
  void ShowChaosCastleResult() override { log.push_back("chaos result box"); }
  void DrawResultLine(int, int y, const std::string& line, bool bold, int r, int g, int b) override {
    lines.push_back({y, line, bold, r, g, b});
  }

  struct Line {
    int y;
    std::string text;
    bool bold;
    int r, g, b;
  };
  int world = 11;
  bool inBlood = true, inChaos = false, shown43 = false, shown44 = false;
  CNewUIBloodCastle blood;
  CNewUIChaosCastleTime chaos;
  std::vector<std::string> log;
  std::vector<Line> lines;
};

// A state frame: C1, size, 0x9B, type, then the 16-bit values little-endian.
inline std::vector<uint8_t> StateFrame(uint8_t type, uint16_t time = 0, uint16_t a = 0, uint16_t b = 0) {
  std::vector<uint8_t> f = {0xC1, 13, 0x9B, type};
  for (uint16_t v : {time, a, b}) {
    f.push_back(static_cast<uint8_t>(v & 0xFF));
    f.push_back(static_cast<uint8_t>(v >> 8));
  }
  f.push_back(0xFF);  // no weapon key
  f.push_back(0xFF);
  f.push_back(0);
  return f;
}

// The first result row: name, padding, score, first and second reward.
inline std::vector<uint8_t> ResultRow(const char* name, int32_t score, int32_t first, int32_t second) {
  std::vector<uint8_t> row(kMatchResultRowBytes, 0);
  for (int i = 0; name[i] != '\0' && i < kMatchRowNameBytes; ++i) row[static_cast<size_t>(i)] = static_cast<uint8_t>(name[i]);
  const int32_t values[3] = {score, first, second};
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 4; ++k)
      row[static_cast<size_t>(12 + 4 * v + k)] = static_cast<uint8_t>(static_cast<uint32_t>(values[v]) >> (8 * k));
  return row;
}

}  // namespace qx::ui::events::castle_match_test_support

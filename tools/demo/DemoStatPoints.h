// The demo server's copy of the hero's free points and five statistics, and
// its answer to the points box's stat commands ("/forca 5"): points the hero
// has are added to the stat, a system line of the chat says so and the stat
// points answer (0xF3/0x06) gives the client the new numbers, so the sheet
// and every requirement read from them follow; more points than he has, or
// none, are refused with a system line alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// The stat commands of the sample's command list (the points box's "+"), each
// after its "/", in the order of the answer's statistics.
inline constexpr const char* kDemoStatCommands[] = {"forca", "agilidade", "vitalidade", "energia", "comando"};

class DemoStatPoints {
 public:
  explicit DemoStatPoints(std::function<void(const std::string&)> log);

  // What a world entry gives the hero: his build's free points, statistics
  // and maxima (the answer's maxima stay his build's).
  void Enter(const test::DemoHeroBuild& build);
  // A level up sets the free points.
  void SetFreePoints(uint32_t points) { points_ = points; }
  // True when the command line's word is one of the stat commands.
  static bool Takes(const std::string& line);
  // The answers to a stat command line ("/forca 5") of the speaker.
  std::vector<test::Bytes> Answer(const std::string& speaker, const std::string& line);

  uint32_t FreePoints() const { return points_; }
  // The statistic by its command's index (0 strength .. 4 command).
  uint32_t Stat(int index) const { return stats_[index]; }

 private:
  std::function<void(const std::string&)> log_;
  uint32_t points_ = 0;
  uint32_t stats_[5] = {};
  uint32_t maxima_[4] = {};  // life, mana, shield, AG
};

}  // namespace qx::demo

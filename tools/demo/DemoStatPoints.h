// The demo server's copy of the hero's free points and five statistics, and
// its answer to the points box's stat commands ("/forca 5"): points the hero
// has are added to the stat, a system line of the chat says so and the stat
// points answer (0xF3/0x06) gives the client the new numbers and the maxima
// they make (more vitality more life, more energy more mana), so the sheet
// and every requirement read from them follow; more points than he has, or
// none, are refused with a system line alone.
#pragma once

#include <array>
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
// The statistics as the sheet names them, for the server's answer.
inline constexpr const char* kDemoStatNames[] = {"For\xC3\xA7" "a", "Agilidade", "Vitalidade", "Energia", "Comando"};

class DemoStatPoints {
 public:
  explicit DemoStatPoints(std::function<void(const std::string&)> log);

  // What a world entry gives the hero of that level and class: the build's
  // free points, statistics and maxima (his class's at a first entry, what he
  // left with after that).
  void Enter(const test::DemoHeroBuild& build, uint16_t level, uint8_t packedClass);
  // A level up sets the level the maxima are worked out at, and the maxima of
  // his statistics at that level.
  void SetLevel(uint16_t level);
  // A level up sets the free points.
  void SetFreePoints(uint32_t points) { points_ = points; }
  // True when the command line's word is one of the stat commands.
  static bool Takes(const std::string& line);
  // The answers to a stat command line ("/forca 5") of the speaker.
  std::vector<test::Bytes> Answer(const std::string& speaker, const std::string& line);

  uint32_t FreePoints() const { return points_; }
  uint16_t Level() const { return level_; }
  // The statistic by its command's index (0 strength .. 4 command).
  uint32_t Stat(int index) const { return stats_[index]; }
  // Life, mana, shield and AG as the last answer gave them.
  const test::DemoHeroMaxima& Maxima() const { return maxima_; }

 private:
  std::function<void(const std::string&)> log_;
  uint32_t points_ = 0;
  std::array<uint32_t, 5> stats_{};
  test::DemoHeroMaxima maxima_;
  uint16_t level_ = 1;
  uint8_t packedClass_ = 0x10;
};

}  // namespace qx::demo

/*
 * Spends the hero's free points on one of five statistics and recomputes the maxima that follow
 * from them. Enter, SetLevel and SetFreePoints load the state that Answer then works on. A refused
 * command changes nothing and gives one notice; an accepted one gives a notice and then the frame
 * of new numbers.
 */
#include "tools/demo/DemoStatPoints.h"

#include <charconv>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/HeroStateFrameWriter.h"

namespace qx::demo {

namespace {

// The number of the command's argument (1..32767); false for anything else.
bool ReadPoints(const std::string& text, uint32_t& points) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, points);
  // Requiring stop == end refuses trailing text: "5" and "007" pass, while "5x", "+5" and an empty
  // argument fail. A number too large for uint32_t is reported as an error, so it cannot wrap into
  // the range.
  return error == std::errc() && stop == end && points >= 1 && points <= 32767;
}

int StatOf(const std::string& word) {
  for (int i = 0; i < 5; ++i)
    if (word == std::string("/") + kDemoStatCommands[i]) return i;
  return -1;
}

}  // namespace

DemoStatPoints::DemoStatPoints(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  Enter(test::DemoHeroBuildOf(12, 0x10), 12, 0x10);
}

void DemoStatPoints::Enter(const test::DemoHeroBuild& build, uint16_t level, uint8_t packedClass) {
  points_ = build.points;
  stats_ = build.stats;
  maxima_ = {build.maxLife, build.maxMana, build.shield, build.ag};
  level_ = level;
  packedClass_ = packedClass;
}

void DemoStatPoints::SetLevel(uint16_t level) {
  // The level is stored first because the maxima are worked out from it; the statistics stay as
  // they are.
  level_ = level;
  maxima_ = test::DemoHeroMaximaOf(level_, packedClass_, stats_);
}

bool DemoStatPoints::Takes(const std::string& line) { return StatOf(line.substr(0, line.find(' '))) >= 0; }

std::vector<test::Bytes> DemoStatPoints::Answer(const std::string& speaker, const std::string& line) {
  const std::string word = line.substr(0, line.find(' '));
  const std::string argument = word.size() < line.size() ? line.substr(word.size() + 1) : std::string();
  const int stat = StatOf(word);
  const std::string said = "chat command from " + speaker + ": " + line + ": ";
  uint32_t points = 0;
  // Past this check stat is an index from 0 to 4, even if the caller did not ask Takes first.
  if (stat < 0 || !ReadPoints(argument, points)) {
    log_(said + "refused, no number of points");
    return {test::MakeNoticeFrame(1, "Use " + word + " <pontos>.")};
  }
  // With 10 free points, 11 is refused and 10 leaves 0. The check also keeps the unsigned
  // subtraction below from wrapping.
  if (points > points_) {
    log_(said + "refused, " + std::to_string(points_) + " free points");
    return {test::MakeNoticeFrame(1, "Pontos livres insuficientes: " + std::to_string(points_) + ".")};
  }
  points_ -= points;
  stats_[stat] += points;
  maxima_ = test::DemoHeroMaximaOf(level_, packedClass_, stats_);
  log_(said + argument + " points to " + kDemoStatCommands[stat] + ", now " + std::to_string(stats_[stat]) + " with " +
       std::to_string(points_) + " free");
  test::HeroStatPoints answer;
  answer.points = points_;
  answer.maxima[0] = maxima_.life;
  answer.maxima[1] = maxima_.mana;
  answer.maxima[2] = maxima_.shield;
  answer.maxima[3] = maxima_.ag;
  for (int i = 0; i < 5; ++i) answer.stats[i] = stats_[i];
  const char* added = points == 1 ? " ponto somado a " : " pontos somados a ";
  return {test::MakeNoticeFrame(1, argument + added + kDemoStatNames[stat] + "."),
          test::MakeStatPointsFrame(answer)};
}

}  // namespace qx::demo

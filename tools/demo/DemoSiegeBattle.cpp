/*
 * Builds the frames a hero gets on entering and leaving a siege battle that is already under way.
 * Arrive starts the clock on its first call and sends side, guild, battle state, time left, orders
 * and map points as one batch. Leave sends the end state and does not touch the clock, so the next
 * Arrive counts on from the same start. Both call log_ without testing it, so it must hold a
 * function.
 */
#include "tools/demo/DemoSiegeBattle.h"

#include <algorithm>
#include <utility>

#include "tools/demo/DemoSocial.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SiegeBattleFrameWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kSiegeGuildViewportHead = 0x65;
constexpr uint8_t kSiegeHeroGuildStatus = 128;

// The hero's guild seen in view again: one record of the guild number, the
// hero's status, type, relationship and key.
test::Bytes SiegeHeroGuildViewport(uint16_t heroKey) {
  test::Bytes data{1};
  test::Bytes record(12, 0);
  // The guild number goes low byte first, but the hero's key below goes high byte first: key
  // 0x0102 is written as 01 02.
  for (int i = 0; i < 4; ++i) record[static_cast<size_t>(i)] = static_cast<uint8_t>(kDemoGuildNumber >> (8 * i));
  record[4] = kSiegeHeroGuildStatus;
  record[7] = static_cast<uint8_t>(heroKey >> 8), record[8] = static_cast<uint8_t>(heroKey);
  data.insert(data.end(), record.begin(), record.end());
  return test::MakeC2Frame(kSiegeGuildViewportHead, data);
}

// The groups' orders around the castle's entry (group, x, y, command).
struct SiegeOrder {
  uint8_t group, x, y, command;
};
constexpr SiegeOrder kSiegeOrders[] = {{0, 128, 150, 0}, {2, 118, 112, 1}, {4, 140, 124, 2}};

}  // namespace

DemoSiegeBattle::DemoSiegeBattle(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

std::vector<test::Bytes> DemoSiegeBattle::Arrive(uint16_t heroKey, int64_t nowMs) {
  if (startMs_ < 0) startMs_ = nowMs;
  constexpr int64_t kMinuteMs = 60000;
  const int64_t total = kDemoSiegeHoursLeft * 60 + kDemoSiegeMinutesLeft;
  // Counts whole minutes: 95 seconds after the start one minute is gone and 1:29 is left. The
  // floor of 0 keeps an overrun battle from wrapping round in the unsigned bytes below.
  const int64_t left = std::max<int64_t>(total - (nowMs - startMs_) / kMinuteMs, 0);
  const auto hours = static_cast<uint8_t>(left / 60), minutes = static_cast<uint8_t>(left % 60);
  log_("siege battle running: side " + std::to_string(kDemoSiegeSide) + ", " + std::to_string(hours) + ":" +
       (minutes < 10 ? "0" : "") + std::to_string(minutes) + " left, three group orders");
  std::vector<test::Bytes> frames{test::MakeSiegeSideAnswer(kDemoSiegeSide), SiegeHeroGuildViewport(heroKey),
                                  test::MakeSiegeBattleStateAnswer(true), test::MakeSiegeTimeLeftAnswer(hours, minutes)};
  for (const SiegeOrder& o : kSiegeOrders) frames.push_back(test::MakeSiegeGroupOrderAnswer(o.group, o.x, o.y, o.command));
  // The side's fighters near the hero, and two of its towers farther off.
  std::vector<test::SiegeMapPointFields> fighters;
  // Six points with x from 122 to 132 in steps of 2, and y going 112, 115, 118 twice.
  for (uint8_t i = 0; i < 6; ++i)
    fighters.push_back({0, static_cast<uint8_t>(122 + 2 * i), static_cast<uint8_t>(112 + (i % 3) * 3)});
  frames.push_back(test::MakeSiegeMapPointsAnswer(fighters));
  frames.push_back(test::MakeSiegeMapTeamPointsAnswer({{0, 110, 140}, {1, 146, 140}}));
  return frames;
}

std::vector<test::Bytes> DemoSiegeBattle::Leave() {
  log_("siege battle over: the hero left the siege world");
  return {test::MakeSiegeBattleStateAnswer(false)};
}

}  // namespace qx::demo

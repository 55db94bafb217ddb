/*
 * Answers two kinds of record look-up from fixed sample data. AnswerPvpRecordRequest first applies
 * the IsPvpRecordRequest test, then sends either the kill log, which ignores the rest of the body,
 * or the overview of the name the body carries.
 */
#include "tools/demo/DemoPvpRecords.h"

#include <cstring>
#include <string>
#include <strings.h>

#include "tools/writers/PvpRecordFrameWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kPvpHead = 0xF3;
constexpr uint8_t kKillLogSub = 0xBE;
constexpr uint8_t kOverviewSub = 0xC3;
constexpr size_t kOverviewRequestBody = 12;
constexpr const char* kDemoHero = "Halvard";
constexpr const char* kDemoRival = "Brisa";

std::vector<uint8_t> DemoKillLog() {
  return test::MakeKillLogFrame(
      1, 3, 1,
      {{kDemoRival, "Lobos", 0, 1, 1, 2, 20261218, 211530}, {"Corvo", "", 0, 0, 0, 1, 20261217, 90507}},
      {{kDemoHero, "Aurora", kDemoRival, "Lobos", 0, 130, 125, 1, 20261218, 211530},
       {kDemoRival, "Lobos", kDemoHero, "Aurora", 0, 128, 120, 0, 20261218, 205010},
       {kDemoHero, "Aurora", "Corvo", "", 0, 140, 118, 3, 20261217, 90507}});
}

std::vector<uint8_t> DemoOverview(const std::string& name) {
  // The compare ignores case, so "brisa" matches too and is answered with the spelling of
  // kDemoRival; another name is echoed with 0 as the first argument.
  if (strcasecmp(name.c_str(), kDemoRival) != 0)
    return test::MakeCharacterOverviewFrame(0, name, 0, 0, 0, 0, 0, "", {});
  // A sword +7 in the right hand and a shield in the left.
  const test::OverviewFrameItem sword{0, {1, 7 << 3, 30, 0, 0, 0x00}};
  const test::OverviewFrameItem shield{1, {1, 0, 30, 0, 0, 0x60}};
  return test::MakeCharacterOverviewFrame(1, kDemoRival, 0x20, 385, 12, 3, 1, "Lobos", {sword, shield});
}

}  // namespace

bool IsPvpRecordRequest(const std::vector<uint8_t>& body) {
  return body.size() >= 2 && body[0] == kPvpHead && (body[1] == kKillLogSub || body[1] == kOverviewSub);
}

std::optional<std::vector<uint8_t>> AnswerPvpRecordRequest(const std::vector<uint8_t>& body) {
  if (!IsPvpRecordRequest(body)) return std::nullopt;
  if (body[1] == kKillLogSub) return DemoKillLog();
  // Twelve bytes are head, sub-code and a ten-byte name field; the check keeps the read below
  // inside the body.
  if (body.size() < kOverviewRequestBody) return std::nullopt;
  const char* field = reinterpret_cast<const char*>(body.data() + 2);
  // A name that fills all ten bytes has no terminator, so strnlen bounds it.
  return DemoOverview(std::string(field, strnlen(field, 10)));
}

}  // namespace qx::demo

// The demo world's town crier, north of the craftsman while the server's
// --town-crier is on. His record names the script window his talk opens: a talk
// request is answered with an NPC conversation ("NPC_TALK", window
// "#conversa") of his two lines and three answers, and an answer sent back
// (0xF3/0xF6 naming his index) turns the page: the valley's news, the road's
// blessing (paid with kDemoTownCrierBlessingZen of the hero's money, refused
// when it does not cover it), back to the first page, or the talk's end,
// which is answered with nothing. Each is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr uint16_t kDemoTownCrierKey = 1122;
inline constexpr uint8_t kDemoTownCrierX = 128;
inline constexpr uint8_t kDemoTownCrierY = 126;
// The script window his conversations name.
inline constexpr const char* kDemoTownCrierWindow = "#conversa";
inline constexpr uint32_t kDemoTownCrierBlessingZen = 1000;
// The answers' ids.
inline constexpr int kDemoTownCrierNews = 1;
inline constexpr int kDemoTownCrierBlessing = 2;
inline constexpr int kDemoTownCrierFarewell = 3;
inline constexpr int kDemoTownCrierBack = 4;

class DemoTownCrier {
 public:
  // `pay` takes an amount from the hero's money and gives the money answer,
  // or nothing when the money does not cover it.
  using Payment = std::function<std::optional<test::Bytes>(uint32_t amount)>;
  DemoTownCrier(std::function<void(const std::string&)> log, Payment pay);

  static bool TakesTalk(const test::Bytes& body);
  // An NPC talk answer that names the town crier's index.
  static bool TakesAnswer(const test::Bytes& body);
  std::vector<test::Bytes> AnswerTalk();
  std::vector<test::Bytes> AnswerAction(const test::Bytes& body);
  int Blessings() const { return blessings_; }

 private:
  test::Bytes Page(int talk, const std::vector<std::string>& lines, const std::vector<std::string>& answers);

  std::function<void(const std::string&)> log_;
  Payment pay_;
  int blessings_ = 0;
};

}  // namespace qx::demo

#include "tools/demo/DemoJewelMixer.h"

#include <utility>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/demo/DemoRequestFields.h"

namespace qx::demo {

namespace {

constexpr uint8_t kJewelHead = 0xBC;
constexpr uint8_t kJewelCombine = 0x00, kJewelSplit = 0x01, kJewelDone = 1;
constexpr uint8_t kJewelMixerKind = 9, kRerollKind = 80;

constexpr int kRerollChoices = 4;

std::string StarCount(int stars) {
  if (stars == 0) return "sem estrelas";
  return "de " + std::to_string(stars) + (stars == 1 ? " estrela" : " estrelas");
}

}  // namespace

DemoJewelMixer::DemoJewelMixer(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoJewelMixer::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  if (body[0] == kTalkHead) return TalkKey(body) == kJewelMixer.key || TalkKey(body) == kRerollNpc.key;
  return body[0] == kJewelHead && body.size() >= 2 && (body[1] == kJewelCombine || body[1] == kJewelSplit);
}

std::vector<test::Bytes> DemoJewelMixer::Answer(const test::Bytes& body) {
  if (body[0] == kTalkHead) {
    if (TalkKey(body) == kRerollNpc.key) {
      log_("talk to the reroll NPC: the reroll box opens");
      return {test::MakeTalkNpcAnswer(kRerollKind)};
    }
    log_("talk to the jewel mixer: the jewel boxes open");
    return {test::MakeTalkNpcAnswer(kJewelMixerKind)};
  }
  if (body[1] == kJewelCombine) {
    if (body.size() < 4) {
      log_("a jewel combine request that does not fit: ignored");
      return {};
    }
    log_("jewel combine request: kind " + std::to_string(body[2]) + ", " + std::to_string(10 * (body[3] + 1)) +
         " jewels: result 1");
    return {test::MakeC1Frame(kJewelHead, {kJewelCombine, kJewelDone})};
  }
  if (body.size() < 5) {
    log_("a jewel split request that does not fit: ignored");
    return {};
  }
  log_("jewel split request: kind " + std::to_string(body[2]) + ", level " + std::to_string(body[3]) +
       ", position " + std::to_string(body[4]) + ": result 1");
  return {test::MakeC1Frame(kJewelHead, {kJewelSplit, kJewelDone})};
}

bool DemoJewelMixer::TakesChat(const std::string& line) {
  const std::string command = kDemoRerollCommand;
  return line.rfind(command, 0) == 0 && (line.size() == command.size() || line[command.size()] == ' ');
}

// "/rerolljewel n": one digit 1 to 4 after one space, nothing else.
std::vector<test::Bytes> DemoJewelMixer::AnswerChat(const std::string& line) {
  const std::string::size_type at = std::string(kDemoRerollCommand).size() + 1;
  const bool fits = line.size() == at + 1 && line[at] >= '1' && line[at] < '1' + kRerollChoices;
  if (!fits) {
    log_("a reroll jewel command without a choice of 1 to 4: refused");
    return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "Escolha de 1 a 4 para a joia de reroll.")};
  }
  rerollChoice_ = line[at] - '0';
  rerollChoiceByStars_ = rerollByStars_;
  const std::string number = std::to_string(rerollChoice_);
  if (!rerollByStars_) {
    log_("reroll jewel choice " + number + " by category: category T" + number);
    return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "A joia de reroll vale para itens da categoria T" + number + ".")};
  }
  // The box shows choice n as n - 1 stars.
  const int stars = rerollChoice_ - 1;
  log_("reroll jewel choice " + number + " by stars: items with " +
       (stars == 0 ? std::string("no stars") : std::to_string(stars) + (stars == 1 ? " star" : " stars")));
  return {test::MakeChatAnswer(test::kSampleRerollNpc.name, "A joia de reroll vale para itens " + StarCount(stars) + ".")};
}

}  // namespace qx::demo

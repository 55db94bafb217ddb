/*
 * Recognises a talk to one NPC by the key in the request and answers with a single quest state
 * frame. The hero's base class alone picks the state byte; no progress is stored, so repeated
 * talks give the same answer.
 */
#include "tools/demo/DemoQuestElder.h"

#include <string>
#include <utility>

#include "tools/demo/DemoQuests.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

namespace {

constexpr uint8_t kElderTalkHead = 0x30, kQuestGroupStateHead = 0xA1;
// Quest 0 running: the two bits of the group's first quest.
constexpr uint8_t kElderQuestRunning = 0x01;
// No quest of the group started.
constexpr uint8_t kElderQuestNone = 0x00;

// Two bytes give 0 to 65535, so -1 for a wrong length cannot match a key in that range.
int ElderTalkedTo(const test::Bytes& body) { return body.size() == 3 ? body[1] << 8 | body[2] : -1; }

}  // namespace

test::Bytes MakeQuestGroupStateFrame(uint8_t quest, uint8_t stateByte) {
  return test::MakeC1Frame(kQuestGroupStateHead, {quest, stateByte});
}

DemoQuestElder::DemoQuestElder(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoQuestElder::Takes(const test::Bytes& body) {
  return !body.empty() && body[0] == kElderTalkHead && ElderTalkedTo(body) == kQuestElder.key;
}

std::vector<test::Bytes> DemoQuestElder::Answer(const test::Bytes&, int heroBaseClass) {
  // Both outcomes name the same quest and differ only in the state byte.
  if (!DemoClassicQuestCovers(heroBaseClass)) {
    log_("talk to the elder: his quest, the valley's wolves, gives class " + std::to_string(heroBaseClass) +
         " no objective; his plain talk");
    return {MakeQuestGroupStateFrame(static_cast<uint8_t>(kDemoTrackedQuest), kElderQuestNone)};
  }
  log_("talk to the elder: his quest, the valley's wolves, is running");
  return {MakeQuestGroupStateFrame(static_cast<uint8_t>(kDemoTrackedQuest), kElderQuestRunning)};
}

}  // namespace qx::demo

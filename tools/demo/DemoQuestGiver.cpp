/*
 * Plays a quest giver's dialogue as a chain of requests and answers: the talk opens it, the task
 * list offers one key, a choice shows the first step, and an answer of 1 accepts the quest and
 * moves its key up by one. accepted_ decides which of the two keys is honoured, and huntKills_
 * feeds the hunt's detail frame. Takes must approve a body before Answer sees it, since Answer
 * reads the head and sub-code without a length check.
 */
#include "tools/demo/DemoQuestGiver.h"

#include <utility>

#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/PeerFrames.h"


namespace qx::demo {

namespace {

constexpr uint8_t kQuestGiverTalkHead = 0x30, kQuestHead = 0xF6, kNpcDialogueHead = 0xF9;
// The client's quest-system request sub-codes (net/requests/QuestPetRequests.h).
constexpr uint8_t kAskTasks = 0x21, kFarewell = 0x22, kChooseQuest = 0x0B, kAnswerStep = 0x0C, kAskDetail = 0x1B;
constexpr uint8_t kAskCurrentQuests = 0x0A;
// The accepted step's detail: five wolves (monster 2), two hunted; zen and experience.
constexpr uint32_t kDetailMonsterKills = 1, kDetailZen = 2, kDetailExperience = 1;
// Entry sizes in bytes; the block holds five requirements and then five rewards, 5 * (24 + 22) =
// 230 bytes, however many are filled.
constexpr int kDetailEntries = 5, kDetailRequirementSize = 24, kDetailRewardSize = 22;
constexpr uint8_t kQuestEndsStep = 1;
// The valley hunt's monsters to kill.
constexpr int kHuntKills = 3;

// The NPC key has its high byte first, unlike the keys and numbers in the frames built here, which
// go low byte first.
int QuestGiverTalkedTo(const test::Bytes& body) { return body.size() == 3 ? body[1] << 8 | body[2] : -1; }

void PutU32(test::Bytes& data, uint32_t value) {
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The quest key of a request [0xF6, sub, key (4 bytes), ...].
uint32_t RequestKey(const test::Bytes& body) {
  // Needs at least six bytes. The last byte is widened before the shift, because 0x80 or more
  // shifted by 24 does not fit a signed 32-bit int. Key bytes 1, 2, 0, 0 give 513.
  return static_cast<uint32_t>(body[2] | body[3] << 8 | body[4] << 16) | static_cast<uint32_t>(body[5]) << 24;
}

}  // namespace

test::Bytes MakeNpcDialogueOpenFrame(int npcType, uint32_t points) {
  test::Bytes data{0x01, static_cast<uint8_t>(npcType & 0xFF), static_cast<uint8_t>(npcType >> 8 & 0xFF), 0, 0};
  PutU32(data, points);
  return test::MakeC1Frame(kNpcDialogueHead, data);
}

test::Bytes MakeNpcQuestListFrame(const std::vector<uint32_t>& keys) {
  const auto count = static_cast<uint16_t>(keys.size());
  test::Bytes data{0x0A, 0, 0, static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>(count >> 8)};
  for (uint32_t key : keys) PutU32(data, key);
  return test::MakeC1Frame(kQuestHead, data);
}

test::Bytes MakeQuestStateFrame(uint32_t key) {
  test::Bytes data{0x0B};
  PutU32(data, key);
  return test::MakeC1Frame(kQuestHead, data);
}

test::Bytes MakeQuestResultFrame(uint32_t key, uint8_t result) {
  test::Bytes data{0x0D};
  PutU32(data, key);
  data.push_back(result);
  return test::MakeC1Frame(kQuestHead, data);
}

test::Bytes MakeQuestDetailFrame(uint32_t key, const std::vector<DemoQuestDetailEntry>& requirements,
                                 const std::vector<DemoQuestDetailEntry>& rewards) {
  test::Bytes data{0x1B};
  PutU32(data, key);
  // Callers keep each list to five entries: the counts are taken from the lists, while the block
  // below has five slots for each.
  data.push_back(static_cast<uint8_t>(requirements.size()));
  data.push_back(static_cast<uint8_t>(rewards.size()));
  data.push_back(0);
  const auto put16 = [](test::Bytes& out, size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  const auto put32 = [](test::Bytes& out, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // Starts at zero, so unused slots and the bytes past the written fields stay zero.
  test::Bytes entries(kDetailEntries * (kDetailRequirementSize + kDetailRewardSize), 0);
  for (size_t i = 0; i < requirements.size() && i < kDetailEntries; ++i) {
    const size_t at = i * kDetailRequirementSize;
    put32(entries, at, requirements[i].kind);
    put16(entries, at + 4, requirements[i].index);
    put32(entries, at + 6, requirements[i].amount);
    put16(entries, at + 10, requirements[i].current);
  }
  for (size_t i = 0; i < rewards.size() && i < kDetailEntries; ++i) {
    // Rewards start behind all five requirement slots, at offset 120; the second one lies at 142.
    // A reward's current value is not written.
    const size_t at = kDetailEntries * kDetailRequirementSize + i * kDetailRewardSize;
    put32(entries, at, rewards[i].kind);
    put16(entries, at + 4, rewards[i].index);
    put32(entries, at + 6, rewards[i].amount);
  }
  data.insert(data.end(), entries.begin(), entries.end());
  return test::MakeC1Frame(kQuestHead, data);
}

DemoQuestGiver::DemoQuestGiver(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoQuestGiver::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  if (body[0] == kQuestGiverTalkHead) return QuestGiverTalkedTo(body) == kQuestGiver.key;
  // Every quest request of two bytes or more is taken, even with an unknown sub-code, which Answer
  // only logs.
  return body[0] == kQuestHead && body.size() >= 2;
}

std::vector<test::Bytes> DemoQuestGiver::Answer(const test::Bytes& body) {
  if (body[0] == kQuestGiverTalkHead) {
    log_("talk to the quest giver: her dialogue opens");
    return {MakeNpcDialogueOpenFrame(test::kSampleQuestGiverType, 0)};
  }
  const uint8_t sub = body[1];
  if (sub == kAskTasks) {
    log_(accepted_ ? "the quest giver's tasks: none left" : "the quest giver's tasks: quest 1");
    // An empty list is still sent after acceptance, so the request gets an answer.
    return {MakeNpcQuestListFrame(accepted_ ? std::vector<uint32_t>{} : std::vector<uint32_t>{test::kSampleQuestKey})};
  }
  if (sub == kAskCurrentQuests && body.size() == 2) {
    // The two quests the hero runs from the start, then hers once accepted.
    std::vector<uint32_t> current = {test::kSampleHuntQuestKey, test::kSampleWolvesQuestKey};
    // The accepted quest is listed under its next key, the one the detail request must name.
    if (accepted_) current.push_back(test::kSampleQuestKey + 1);
    log_("quest list asked: " + std::to_string(current.size()) + " current quests");
    return {test::MakeCurrentQuestListFrame(current)};
  }
  if (sub == kFarewell) {
    log_("farewell to the quest giver");
    return {};
  }
  // Head, sub-code and four key bytes; RequestKey may run only when this holds. A step answer
  // needs a seventh byte, read as body[6].
  const bool keyed = body.size() >= 6;
  if (sub == kChooseQuest && body.size() >= 7) {
    const uint32_t key = RequestKey(body);
    if (key != test::kSampleQuestKey || accepted_) {
      log_("quest choice " + std::to_string(key) + ": not offered");
      return {};
    }
    log_("quest choice: quest 1, its first step");
    return {MakeQuestStateFrame(test::kSampleQuestKey)};
  }
  if (sub == kAnswerStep && body.size() >= 7) {
    const uint32_t key = RequestKey(body);
    // Once the quest is accepted its first key is refused, so a repeated answer cannot accept it
    // twice.
    if (key != test::kSampleQuestKey || accepted_) {
      log_("quest answer for " + std::to_string(key) + ": no such step");
      return {};
    }
    if (body[6] == 1) {
      accepted_ = true;
      log_("quest answer 1: quest 1 accepted");
      return {MakeQuestStateFrame(test::kSampleQuestKey + 1)};
    }
    // accepted_ stays false here, so the quest is offered again at the next task list.
    log_("quest answer " + std::to_string(body[6]) + ": quest 1 declined");
    return {MakeQuestResultFrame(test::kSampleQuestKey, kQuestEndsStep)};
  }
  // The two quests running from the start are handled before the giver's own, because they need no
  // acceptance.
  if (sub == kAskDetail && keyed && (RequestKey(body) == test::kSampleHuntQuestKey ||
                                     RequestKey(body) == test::kSampleWolvesQuestKey)) {
    const bool hunt = RequestKey(body) == test::kSampleHuntQuestKey;
    log_(std::string("quest detail of the ") + (hunt ? "valley hunt: " + std::to_string(huntKills_) + " of 3" : "elder's wolves"));
    return {HuntDetail(RequestKey(body))};
  }
  if (sub == kAskDetail && keyed) {
    const uint32_t key = RequestKey(body);
    if (key != test::kSampleQuestKey + 1 || !accepted_) {
      log_("quest detail of " + std::to_string(key) + ": not a quest of the hero");
      return {};
    }
    log_("quest detail of quest 1: five wolves, two hunted");
    return {MakeQuestDetailFrame(key, {{kDetailMonsterKills, 2, 5, 2}},
                                 {{kDetailZen, 0, 5000, 0}, {kDetailExperience, 0, 1200, 0}})};
  }
  // Known sub-codes with too short a body also end here; the key is read only if it is complete.
  log_("quest request " + std::to_string(sub) + (keyed ? " for " + std::to_string(RequestKey(body)) : "") +
       ": nothing to answer");
  return {};
}

// The running quests' hunts as the tracker counts them: the valley
// monsters the hero killed of three, two of five wolves.
test::Bytes DemoQuestGiver::HuntDetail(uint32_t key) const {
  const bool hunt = key == test::kSampleHuntQuestKey;
  // For the hunt after one kill this gives kMonsterType, 3 wanted, 1 counted; for the wolves it
  // gives monster 2, 5 wanted, 2 counted.
  return MakeQuestDetailFrame(key, {{kDetailMonsterKills, static_cast<uint16_t>(hunt ? kMonsterType : 2), hunt ? 3u : 5u,
                                     static_cast<uint16_t>(hunt ? huntKills_ : 2)}},
                              {{kDetailZen, 0, hunt ? 25000u : 5000u, 0}});
}

std::vector<test::Bytes> DemoQuestGiver::CountKill(uint16_t type, int world) {
  // Other monsters, other worlds and kills past the third return before the counter moves; the
  // third kill still sends 3 of 3.
  if (type != kMonsterType || world != kJoinWorld || huntKills_ >= kHuntKills) return {};
  ++huntKills_;
  log_("valley hunt: " + std::to_string(huntKills_) + " of " + std::to_string(kHuntKills) + " monsters killed");
  return {HuntDetail(test::kSampleHuntQuestKey)};
}

}  // namespace qx::demo

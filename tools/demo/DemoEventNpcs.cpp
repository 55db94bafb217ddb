#include "tools/demo/DemoEventNpcs.h"

#include <utility>

#include "net/requests/EventEntryRequests.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ViewportFrameWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/demo/DemoRequestFields.h"

namespace qx::demo {

namespace {

constexpr uint8_t kLuckyCoinMenu = 32;
constexpr uint8_t kGoldBowmanOpenHead = 0x94;
constexpr uint8_t kGoldBowmanCodeKind = 2;
constexpr uint8_t kCodeRegistered = 0;
constexpr size_t kCodeMessageBytes = 64;
constexpr uint8_t kCoinRegistered = 1;
constexpr uint8_t kCoinExchanged = 1;

struct EventNpc {
  uint16_t key;
  int type;
  uint8_t x;
  uint8_t y;
};
// West of the join cell, out of the monsters' wander boxes and apart from NPC 247 on the screen.
// The Gold Bowman stands high on the window's left, four rows behind the
// lucky-coin NPC on the screen: two cells west of him (he on the camera's
// side of the bowman, x up and y down), or three, his tall figure covered the bowman's
// middle and a click on the bowman talked to him. The Reravor gate keeper
// stands west of the bowman, above the chat box from the cell a talk to the
// bowman walks the hero to (three cells south of him he stood under it).
constexpr EventNpc kEventNpcs[] = {
    {kDemoLuckyCoinNpcKey, test::kSampleLuckyCoinNpc.type, 125, 118},
    {kDemoGoldBowmanKey, test::kSampleGoldBowman.type, 123, 120},
    {kDemoReravorGateKey, test::kSampleReravorKeeper.type, 121, 118},
};

// The key of the event NPC a talk request names; -1 for another request or NPC.
int EventNpcTalkedTo(const test::Bytes& body) {
  if (body.empty() || body[0] != kTalkHead) return -1;
  const int key = TalkKey(body);
  for (const EventNpc& npc : kEventNpcs)
    if (npc.key == key) return key;
  return -1;
}

void AddEventLE32(test::Bytes& data, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<uint8_t>(value >> shift));
}

test::Bytes EventSystemAnswer(uint8_t sub, std::initializer_list<uint8_t> head, int32_t value) {
  test::Bytes data{sub};
  for (const uint8_t byte : head) data.push_back(byte);
  while (data.size() < 5) data.push_back(0);
  AddEventLE32(data, static_cast<uint32_t>(value));
  return test::MakeC1Frame(network::kEventSystemRequestHead, data);
}

}  // namespace

DemoEventNpcs::DemoEventNpcs(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoEventNpcs::Takes(const test::Bytes& body) {
  if (body.empty()) return false;
  if (EventNpcTalkedTo(body) != -1) return true;
  switch (body[0]) {
    case network::kEventSystemRequestHead:
      return body.size() >= 2 && (body[1] == network::kSubLuckyCoinCount ||
                                  body[1] == network::kSubLuckyCoinRegister || body[1] == network::kSubLuckyCoinExchange);
    case network::kSerialRegisterRequestHead:
    case network::kGoldBowmanCloseRequestHead: return true;
    case network::kReravorRequestHead: return body.size() >= 2 && body[1] <= network::kSubReravorEnter;
    default: return false;
  }
}

std::vector<test::Bytes> DemoEventNpcs::StandingAround() {
  std::vector<test::ViewportMonster> records;
  for (const EventNpc& npc : kEventNpcs) {
    test::ViewportMonster record;
    record.key = npc.key;
    record.isNew = true;
    record.type = static_cast<uint16_t>(npc.type);
    record.x = record.tx = npc.x;
    record.y = record.ty = npc.y;
    record.direction = 3;
    records.push_back(record);
  }
  return {test::MakeMonsterViewport(records)};
}

std::vector<std::pair<uint8_t, uint8_t>> DemoEventNpcs::Cells() {
  std::vector<std::pair<uint8_t, uint8_t>> cells;
  for (const EventNpc& npc : kEventNpcs) cells.emplace_back(npc.x, npc.y);
  return cells;
}

std::vector<test::Bytes> DemoEventNpcs::Answer(const test::Bytes& body) {
  const int talk = EventNpcTalkedTo(body);
  if (talk == kDemoLuckyCoinNpcKey) {
    log_("talk to the lucky-coin NPC: its menu opens");
    return {test::MakeTalkNpcAnswer(kLuckyCoinMenu)};
  }
  if (talk == kDemoGoldBowmanKey) {
    log_("talk to the Gold Bowman: the code window opens");
    test::Bytes data{kGoldBowmanCodeKind};
    AddEventLE32(data, 0);
    for (int i = 0; i < 6; ++i) data.push_back(0xFF);
    return {test::MakeC1Frame(kGoldBowmanOpenHead, data)};
  }
  if (talk == kDemoReravorGateKey || (body[0] == network::kReravorRequestHead && body[1] == network::kSubReravorInfo)) {
    ++stateAnswers_;
    log_("reravor state " + std::to_string(stateAnswers_) + " sent");
    test::Bytes data{network::kSubReravorInfo, kDemoReravorState, kDemoReravorDetail, 1,
                     static_cast<uint8_t>(stateAnswers_ % 10)};
    AddEventLE32(data, 3600);
    return {test::MakeC1Frame(network::kReravorRequestHead, data)};
  }
  switch (body[0]) {
    case network::kEventSystemRequestHead:
      if (body[1] == network::kSubLuckyCoinCount) {
        log_("lucky coins registered: " + std::to_string(coins_));
        test::Bytes data{network::kSubLuckyCoinCount};
        AddEventLE32(data, static_cast<uint32_t>(coins_));
        return {test::MakeC1Frame(network::kEventSystemRequestHead, data)};
      }
      if (body[1] == network::kSubLuckyCoinRegister) {
        ++coins_;
        log_("lucky coin registered: " + std::to_string(coins_));
        return {EventSystemAnswer(network::kSubLuckyCoinRegister, {kCoinRegistered}, coins_)};
      }
      log_("lucky coins exchanged");
      return {EventSystemAnswer(network::kSubLuckyCoinExchange, {kCoinExchanged}, 0)};
    case network::kSerialRegisterRequestHead: {
      std::string code;
      for (size_t i = 1; i < body.size(); ++i)
        if (body[i] != 0) code.push_back(static_cast<char>(body[i]));
      log_("gold bowman code " + code + " registered");
      test::Bytes data{kCodeRegistered};
      const std::string message = "Codigo " + code + " registrado";
      for (size_t i = 0; i < kCodeMessageBytes; ++i)
        data.push_back(i < message.size() ? static_cast<uint8_t>(message[i]) : 0);
      return {test::MakeC1Frame(network::kSerialRegisterRequestHead, data)};
    }
    case network::kGoldBowmanCloseRequestHead:
      log_("gold bowman window closed");
      return {};
    default:
      log_("reravor entry asked: refused, the hero cannot fly");
      return {test::MakeC1Frame(network::kReravorRequestHead, {network::kSubReravorEnter, 2})};
  }
}

}  // namespace qx::demo

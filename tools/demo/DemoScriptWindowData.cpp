/*
 * Recognises the script windows' requests by head and sub-code and builds each answer from fixed
 * sample data plus what the body itself carries. AnswerScriptWindowDataRequest filters with
 * IsScriptWindowDataRequest first, then picks the answer by sub-code. Nothing is stored between
 * calls, so a claim shows in its own answer but not in the next pass built. No value means the
 * body does not fit its layout, while an empty list means it fits but there is nothing to send.
 */
#include "tools/demo/DemoScriptWindowData.h"

#include <string>

#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/ProviderFrameWriter.h"

namespace qx::demo {

namespace {

using DemoDataFrames = std::vector<std::vector<uint8_t>>;

constexpr uint8_t kDemoDataHead = 0xF3;
constexpr uint8_t kDemoEventList = 0xE8;
constexpr uint8_t kDemoRankingOpen = 0xE6;
constexpr uint8_t kDemoRankingTab = 0xE7;
constexpr uint8_t kDemoRankingPreview = 0xEF;
constexpr uint8_t kDemoRankingTabs = 2;
constexpr uint8_t kDemoSeasonPassClaim = 0xE9;
// The key starts after head and sub-code and is read for 64 bytes at most, so a key without a NUL
// still ends.
constexpr size_t kDemoClaimKeyAt = 2, kDemoClaimKeyBytes = 64;
constexpr uint8_t kDemoNpcTalkAction = 0xF6;
constexpr size_t kDemoNpcTalkTextAt = 2;

// Two tabs of the demo realm's champions: by level and by resets.
std::vector<test::RankingFrameRow> DemoRankingRows(int tab) {
  // Tab 0 has three rows and any other value gets the two reset rows, so the caller checks the
  // tab's range first.
  if (tab == 0) return {{"Aldren", 0x00, 0, 400}, {"Brisa", 0x20, 1, 385}, {"Corvo", 0x10, 0, 372}};
  return {{"Brisa", 0x20, 1, 12}, {"Aldren", 0x00, 0, 9}};
}

DemoDataFrames DemoEventList() {
  // The realm names its events in the player's language, as the warp list names the places.
  return {test::MakeEventListFrame({{1, 0, 0, "Praça do Demônio"},
                                    {2, 1, 1800, "Castelo Sangrento"},
                                    {3, 2, 5400, "Castelo do Caos"},
                                    {4, 0, -2, "Cerco ao Castelo"},
                                    {5, 3, 600, "Kalima"}})};
}

// The demo season: kill wolves (under way), enter the realm (done, its
// reward waiting), and a premium boss mission not open yet.
test::SeasonPassMission DemoSeasonMission(const char* id, const char* title, int32_t required, int32_t progress,
                                          int32_t state, int32_t available, const char* unit, int32_t premium) {
  test::SeasonPassMission mission;
  mission.id = id;
  mission.title = title;
  mission.period = "daily";
  mission.unit = unit;
  mission.rewardText = "50 EXP";
  mission.required = required;
  mission.progress = progress;
  mission.state = state;
  mission.exp = 50;
  mission.level = 1;
  mission.available = available;
  mission.premium = premium;
  return mission;
}

// Builds the whole pass anew on each call, then applies the one claim to that fresh copy.
std::vector<uint8_t> DemoSeasonPassFrameWith(const std::string& claimed) {
  test::SeasonPassHead head;
  head.season = 1;
  head.totalExp = 120;
  head.level = 2;
  head.levelStartExp = 100;
  head.nextLevelExp = 200;
  head.dailyDone = 1;
  head.dailyLimit = 3;
  head.weeklyDone = 0;
  head.weeklyLimit = 5;
  std::vector<test::SeasonPassMission> missions = {
      DemoSeasonMission("kills", "Cace lobos", 10, 3, 1, 1, "kills", 0),
      DemoSeasonMission("login", "Entre no reino", 1, 1, 2, 1, "", 0),
      DemoSeasonMission("boss", "Derrote o chefe", 1, 0, 0, 0, "", 1),
  };
  for (test::SeasonPassMission& mission : missions) {
    // Only a mission in state 2 can be claimed. "login" is the one that qualifies; "kills" (state
    // 1) and "boss" (state 0) leave the pass unchanged, as does an unknown key.
    if (mission.id != claimed || mission.state != 2) continue;
    mission.state = 3;
    // Claiming "login" gives 120 + 50 = 170, still between levelStartExp 100 and nextLevelExp 200,
    // so the level fields stay right. A reward that crosses 200 would need them changed as well.
    head.totalExp += mission.exp;
  }
  return test::MakeSeasonPassFrame(head, missions);
}

// The number after "\"Key\":" in the text; -1 without one.
int DemoNpcTalkNumber(const std::string& text, const std::string& key) {
  // The match is exact text, not parsed JSON: "TalkId":7 gives 7, but a space after the colon
  // leaves no digit to read and gives -1.
  const std::string marker = "\"" + key + "\":";
  const size_t at = text.find(marker);
  if (at == std::string::npos) return -1;
  int value = 0;
  bool digits = false;
  // At most nine characters are read, so the value stays at 999999999 or below and cannot overflow
  // an int.
  for (size_t i = at + marker.size(); i < text.size() && i < at + marker.size() + 9; ++i) {
    if (text[i] < '0' || text[i] > '9') break;
    value = value * 10 + (text[i] - '0');
    digits = true;
  }
  // Tells a real 0 from a key with no digits after it, which gives -1 like a missing key.
  return digits ? value : -1;
}

std::string DemoNpcTalkText(const std::vector<uint8_t>& body) {
  // The text must end in a 0 byte, which is cut off below. A body without it gives an empty text,
  // in which every number lookup then returns -1.
  if (body.size() <= kDemoNpcTalkTextAt || body.back() != 0) return {};
  return std::string(body.begin() + kDemoNpcTalkTextAt, body.end() - 1);
}

}  // namespace

std::vector<uint8_t> DemoSeasonPassFrame() { return DemoSeasonPassFrameWith(""); }

std::string DemoSeasonPassClaimKey(const std::vector<uint8_t>& body) {
  std::string key;
  for (size_t i = kDemoClaimKeyAt; i < body.size() && i < kDemoClaimKeyAt + kDemoClaimKeyBytes && body[i] != 0; ++i)
    key.push_back(static_cast<char>(body[i]));
  return key;
}

bool IsScriptWindowDataRequest(const std::vector<uint8_t>& body) {
  if (body.size() < 2 || body[0] != kDemoDataHead) return false;
  const uint8_t sub = body[1];
  return sub == kDemoEventList || sub == kDemoRankingOpen || sub == kDemoRankingTab || sub == kDemoRankingPreview ||
         sub == kDemoSeasonPassClaim || sub == kDemoNpcTalkAction;
}

int DemoNpcTalkActionId(const std::vector<uint8_t>& body) { return DemoNpcTalkField(body, "ActionId"); }

int DemoNpcTalkField(const std::vector<uint8_t>& body, const std::string& key) {
  // Head and sub-code are tested before the text is searched, so another request that happens to
  // contain the same key still gives -1.
  return body.size() >= 2 && body[0] == kDemoDataHead && body[1] == kDemoNpcTalkAction
             ? DemoNpcTalkNumber(DemoNpcTalkText(body), key)
             : -1;
}

std::optional<DemoDataFrames> AnswerScriptWindowDataRequest(const std::vector<uint8_t>& body) {
  // This also guarantees at least two bytes for the switch on body[1], and leaves the ranking
  // preview as the only sub-code that reaches the default case. A sub-code added to the filter
  // needs a case of its own here.
  if (!IsScriptWindowDataRequest(body)) return std::nullopt;
  switch (body[1]) {
    case kDemoEventList:
      return DemoEventList();
    case kDemoSeasonPassClaim:
      return DemoDataFrames{DemoSeasonPassFrameWith(DemoSeasonPassClaimKey(body))};
    case kDemoNpcTalkAction: {
      // [0xF3, 0xF6, the NPC_TALK answer as JSON text, 0]: the next page of
      // the talk, a thank-you with one way out.
      const std::string text = DemoNpcTalkText(body);
      const int talk = DemoNpcTalkNumber(text, "TalkId"), action = DemoNpcTalkNumber(text, "ActionId"),
                npc = DemoNpcTalkNumber(text, "NpcIndex");
      // All three numbers and the command must be present before they are echoed, so -1 never gets
      // into the answer.
      if (text.find("\"cmd\":\"NPC_TALK\"") == std::string::npos || talk < 0 || action < 0 || npc < 0)
        return std::nullopt;
      // The next page is the talk's number plus one: TalkId 7 with ActionId 2 is answered by
      // TalkId 8 and the button "Obrigado (2)".
      return DemoDataFrames{test::MakeJsonMessageFrame(
          "{\"cmd\":\"NPC_TALK\",\"metadata\":{\"Action\":\"OPEN\",\"TalkId\":" + std::to_string(talk + 1) +
          ",\"NpcIndex\":" + std::to_string(npc) + "},\"data\":[{\"Id\":1,\"Type\":\"close\",\"Name\":\"Obrigado (" +
          std::to_string(action) + ")\"}]}")};
    }
    case kDemoRankingOpen:
      return DemoDataFrames{test::MakeRankingTabCountFrame(kDemoRankingTabs)};
    case kDemoRankingTab: {
      if (body.size() < 3) return std::nullopt;
      const int tab = body[2];
      // A tab past the last one is a well-formed request without rows, so it gets an empty list,
      // not a refusal.
      if (tab >= kDemoRankingTabs) return DemoDataFrames{};
      return DemoDataFrames{test::MakeRankingRowsFrame(tab, tab == 0 ? "Level" : "Resets", "Name",
                                                       tab == 0 ? "Level" : "Resets", DemoRankingRows(tab))};
    }
    default: {
      // [0xF3, 0xEF, row index (4 bytes), name (10 bytes)]
      if (body.size() < 16) return std::nullopt;
      // The row index is read low byte first: 02 01 00 00 is 258. It goes back in the answer; the
      // name after it is required by the size check but not read.
      const int32_t index = static_cast<int32_t>(body[2] | body[3] << 8 | body[4] << 16 | body[5] << 24);
      std::vector<uint32_t> equipment(13, 0xFFFFFFFFu);
      equipment[0] = 1;  // a sword in the right hand
      return DemoDataFrames{test::MakeRankingPreviewFrame(index, equipment, 0x20)};
    }
  }
}

}  // namespace qx::demo

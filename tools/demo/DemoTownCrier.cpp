/*
 * Plays a small scripted conversation as JSON pages. TakesTalk and TakesAnswer tell a caller which
 * request bodies belong here; AnswerTalk then opens the first page and AnswerAction picks the next
 * from the answer's id, both through Page. The page last shown is not remembered, so an action
 * gets the same treatment whichever page it came from. Only the count of paid blessings changes
 * between calls.
 */
#include "tools/demo/DemoTownCrier.h"

#include <utility>

#include "tools/demo/DemoRequestFields.h"
#include "tools/demo/DemoScriptWindowData.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::demo {

namespace {

constexpr int kFirstPage = 1, kNewsPage = 2, kBlessingPage = 3, kPoorPage = 4;
// The NPC's lines are rows of kind "text" with ids of their own.
constexpr int kFirstLineId = 100;

// Nothing is escaped here, so type and name must hold no quote or backslash, and more must bring
// its own leading comma, as the blessing's ,"Zen":1000 does.
std::string Answer(int id, const char* type, const char* name, const std::string& more = "") {
  return "{\"Id\":" + std::to_string(id) + ",\"Type\":\"" + type + "\",\"Name\":\"" + name + "\"" + more + "}";
}

const std::string& NewsAnswer() {
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, \xAD
  // would swallow the c of "cias". The string is static, so the returned reference stays valid
  // after the call.
  static const std::string answer = Answer(kDemoTownCrierNews, "talk", "Not\xC3\xAD" "cias do vale");
  return answer;
}
const std::string& BlessingAnswer() {
  static const std::string answer = Answer(kDemoTownCrierBlessing, "buy", "B\xC3\xAAn\xC3\xA7\xC3\xA3o da estrada",
                                           ",\"Zen\":" + std::to_string(kDemoTownCrierBlessingZen) + ",\"MinLevel\":50");
  return answer;
}
const std::string& BackAnswer() {
  static const std::string answer = Answer(kDemoTownCrierBack, "back", "Voltar");
  return answer;
}
const std::string& FarewellAnswer() {
  static const std::string answer = Answer(kDemoTownCrierFarewell, "close", "At\xC3\xA9 logo");
  return answer;
}

}  // namespace

DemoTownCrier::DemoTownCrier(std::function<void(const std::string&)> log, Payment pay)
    : log_(std::move(log)), pay_(std::move(pay)) {}

bool DemoTownCrier::TakesTalk(const test::Bytes& body) {
  // The length and head are tested first, so TalkKey only sees a non-empty body with the talk
  // head.
  return !body.empty() && body[0] == kTalkHead && TalkKey(body) == kDemoTownCrierKey;
}

bool DemoTownCrier::TakesAnswer(const test::Bytes& body) { return DemoNpcTalkField(body, "NpcIndex") == kDemoTownCrierKey; }

test::Bytes DemoTownCrier::Page(int talk, const std::vector<std::string>& lines, const std::vector<std::string>& answers) {
  std::string data;
  // Two lines get the ids 100 and 101, clear of the answers' 1 to 4. The comma depends on data
  // rather than on i, so the answers join up correctly even when there are no lines.
  for (size_t i = 0; i < lines.size(); ++i)
    data += (data.empty() ? "" : ",") + Answer(kFirstLineId + static_cast<int>(i), "text", lines[i].c_str());
  for (const std::string& answer : answers) data += (data.empty() ? "" : ",") + answer;
  return test::MakeJsonMessageFrame("{\"cmd\":\"NPC_TALK\",\"metadata\":{\"Action\":\"OPEN\",\"TalkId\":" +
                                    std::to_string(talk) + ",\"WindowId\":\"" + kDemoTownCrierWindow +
                                    "\",\"NpcClass\":" + std::to_string(test::kSampleTownCrier.type) +
                                    ",\"NpcIndex\":" + std::to_string(kDemoTownCrierKey) + ",\"NpcMap\":1,\"NpcX\":" +
                                    std::to_string(kDemoTownCrierX) + ",\"NpcY\":" + std::to_string(kDemoTownCrierY) +
                                    "},\"data\":[" + data + "]}");
}

std::vector<test::Bytes> DemoTownCrier::AnswerTalk() {
  log_("talk to the town crier: his conversation opens");
  return {Page(kFirstPage, {"Sauda\xC3\xA7\xC3\xB5" "es, viajante!", "Que not\xC3\xAD" "cia deseja levar?"},
               {NewsAnswer(), BlessingAnswer(), FarewellAnswer()})};
}

std::vector<test::Bytes> DemoTownCrier::AnswerAction(const test::Bytes& body) {
  const int action = DemoNpcTalkField(body, "ActionId");
  switch (action) {
    case kDemoTownCrierNews:
      log_("town crier: the valley's news told");
      return {Page(kNewsPage, {"Lobos rondam o Vale das Brumas.", "Cuidado ao cair da noite!"},
                   {BackAnswer(), FarewellAnswer()})};
    case kDemoTownCrierBlessing: {
      // Without a pay_ function the result is the same as for too little money: the blessing is
      // refused, not given free.
      std::optional<test::Bytes> paid = pay_ ? pay_(kDemoTownCrierBlessingZen) : std::nullopt;
      if (!paid) {
        log_("town crier: the blessing refused, the money does not cover it");
        return {Page(kPoorPage, {"Sem Zen bastante, viajante."}, {BackAnswer(), FarewellAnswer()})};
      }
      ++blessings_;
      log_("town crier: the blessing paid with " + std::to_string(kDemoTownCrierBlessingZen) + " zen");
      // The money answer goes out ahead of the page, and both only after the payment succeeded.
      return {*paid, Page(kBlessingPage, {"Que a estrada o aben\xC3\xA7oe!", "Boa viagem, viajante."},
                          {BackAnswer(), FarewellAnswer()})};
    }
    case kDemoTownCrierBack:
      // Going back is a fresh opening of the talk, so it is logged as one too.
      return AnswerTalk();
    case kDemoTownCrierFarewell:
      log_("town crier: the talk ends");
      return {};
    default:
      log_("town crier: an answer he does not offer ignored");
      return {};
  }
}

}  // namespace qx::demo

// The session state's readers of outside input: byte 0 picks the reader,
// the rest is its input.
//   0: Quest.bmd (the bytes, padded with zeros to 200 records), then the
//      quest states and single states from the same bytes, and every quest
//      window action over quests the bytes name: no state is ever stored
//      past the 50 bytes and the current quest stays inside the table.
//   1: movereq.bmd: the list never passes its cap and every name ends
//      inside its field.
//   2: a server-move frame (head 0xB1, sub-code 0x00 or 0x01) through the
//      answer, before the login: a kept target is always a dotted IPv4
//      address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/DataFileHelpers.h"
#include "game/session/ServerMove.h"
#include "net/LoginFlowState.h"
#include "answers/LoginAnswers.h"
#include "scenes/ClientLoginFlowServices.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/session/ClassicQuests.h"
#include "world/session/MoveCommandData.h"

namespace {

using qx::world::CSQuest;
using qx::world::kClassicQuestCount;

void Quests(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  file.resize(std::max(file.size(), qx::world::kQuestRecordSize * kClassicQuestCount), 0);
  CSQuest& quests = CSQuest::Instance();
  quests.Reset();
  if (!quests.ParseQuestFile(file.data(), file.size())) std::abort();
  const int count = size > 0 ? data[0] : 0;
  const int heroClass = size > 1 ? data[1] : -1;
  quests.SetQuestStates(data, size, count, heroClass);
  for (size_t i = 0; i + 1 < size && i < 64; i += 2) {
    quests.SetQuestState(data[i], data[i + 1]);
    quests.SetExtraValue(data[i] % 8, data[i + 1]);
  }
  for (size_t i = 0; i < size && i < 16; ++i) {
    const int quest = data[i];
    quests.SelectQuest(quest);
    quests.ShowQuestProgress(quest);
    quests.AcceptCurrentQuest();
    quests.IsRequirementMet();
    quests.UpdateCurrentQuest(data[i] % 7);
    if (quests.CurrentQuest() < 0 || quests.CurrentQuest() >= kClassicQuestCount) std::abort();
    if (quests.HighestQuest() < 0 || quests.HighestQuest() >= kClassicQuestCount) std::abort();
    const qx::world::QuestDialog& dialog = quests.Dialog();
    if (dialog.lineCount > qx::world::kQuestDialogLines || dialog.answerCount > qx::world::kQuestDialogAnswers) std::abort();
    for (int k = 0; k < dialog.answerCount; ++k)
      if (strnlen(dialog.answers[k], qx::world::kQuestDialogWidth) == qx::world::kQuestDialogWidth) std::abort();
  }
  for (int quest = 0; quest < kClassicQuestCount; ++quest) {
    const qx::world::QuestRecord& record = quests.Record(quest);
    if (record.requirementCount > qx::world::kQuestRequirementSlots || record.requirementCount < 0) std::abort();
    if (record.conditionCount > qx::world::kQuestConditionSlots || record.conditionCount < 0) std::abort();
    if (record.name.size() > 32) std::abort();
  }
  if (quests.GetQuestState(200) != 0 || quests.GetQuestState(-1) != 0) std::abort();
}

void MoveCommands(const uint8_t* data, size_t size) {
  qx::world::CMoveCommandData& list = qx::world::CMoveCommandData::GetInstance();
  list.Clear();
  list.Parse(data, size, "fuzz");
  if (list.GetList().size() > static_cast<size_t>(qx::world::kMaxMoveCommands)) std::abort();
  if (list.GetList().size() > size / qx::world::kMoveCommandRecordSize) std::abort();
  for (const qx::world::MoveCommandRecord& record : list.GetList())
    if (record.name.size() > static_cast<size_t>(qx::world::kMoveCommandNameSize) ||
        record.secondName.size() > static_cast<size_t>(qx::world::kMoveCommandNameSize))
      std::abort();
  list.Clear();
}

void ServerMoveFrame(const uint8_t* data, size_t size) {
  if (size < 1) return;
  // [C1, size, 0xB1, sub-code, ...]: the sub-code from the first byte.
  std::vector<uint8_t> frame = {0xC1, 0, 0xB1, static_cast<uint8_t>(data[0] & 1)};
  frame.insert(frame.end(), data + 1, data + size);
  frame.resize(std::min<size_t>(frame.size(), 255));
  frame[1] = static_cast<uint8_t>(frame.size());
  qx::game::CSMServer& server = qx::game::CSMServer::Instance();
  server.Reset();
  qx::network::g_iLoginState = 0;
  if (frame[3] == 0) {
    qx::network::ReceiveServerMoveTarget(frame.data(), static_cast<int>(frame.size()), false);
  } else {
    qx::network::ReceiveChangeMapServerResult(frame.data(), static_cast<int>(frame.size()), false);
  }
  if (server.IsPending() && !qx::game::IsDottedIPv4Address(server.Address())) std::abort();
  server.Reset();
}

}  // namespace

QX_FUZZ_TARGET(FuzzSessionState)(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    qx::client::SetXorMask3(qx::test::TestXorMask3());
    qx::network::SetLoginFlowServices(&qx::scenes::GetClientLoginFlowServices());
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  switch (data[0] % 3) {
    case 0:
      Quests(data + 1, size - 1);
      break;
    case 1:
      MoveCommands(data + 1, size - 1);
      break;
    default:
      ServerMoveFrame(data + 1, size - 1);
      break;
  }
  return 0;
}

// The quest manager's data files and the quest answers (head 0xF6) from
// arbitrary bytes: the first byte picks the dialogue table, the progress
// table, the word file or an answer frame handed through the answer reader
// to the quest manager. Nothing may crash; the tables and lists stay bounded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/PetAnswerServices.h"
#include "answers/QuestPetAnswers.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/QuestDataFiles.h"
#include "ui/QuestMng.h"

namespace {

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzQuestData)(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  switch (data[0] % 4) {
    case 0: {
      std::map<uint32_t, qx::ui::SNPCDialogue> table;
      const qx::ui::QuestFileRead read = qx::ui::ParseNpcDialogue(bytes, table);
      if (static_cast<size_t>(read.records) != bytes.size() / qx::ui::kNpcDialogueRecordBytes) Fail("dialogue records");
      if (table.size() > static_cast<size_t>(read.records)) Fail("more dialogues than records");
      break;
    }
    case 1: {
      std::map<uint32_t, qx::ui::SQuestProgress> table;
      const qx::ui::QuestFileRead read = qx::ui::ParseQuestProgress(bytes, table);
      if (static_cast<size_t>(read.records) != bytes.size() / qx::ui::kQuestProgressRecordBytes) Fail("progress records");
      break;
    }
    case 2: {
      std::map<uint32_t, std::string> words;
      qx::ui::ParseQuestWords(bytes, words);
      for (const auto& [id, text] : words)
        if (text.size() >= static_cast<size_t>(qx::ui::kQuestWordBufferBytes)) Fail("word beyond its buffer");
      break;
    }
    default: {
      // An answer frame: C1, its length, the head, then the bytes.
      static qx::game::PetAnswerServices services;
      qx::network::SetQuestPetServices(&services);
      std::vector<uint8_t> frame{0xC1, 0, 0xF6};
      frame.insert(frame.end(), bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), 250)));
      frame[1] = static_cast<uint8_t>(frame.size());
      qx::ui::CQuestMng& manager = qx::ui::CQuestMng::Instance();
      manager.Reset();
      for (const qx::network::AnswerRoute& route : qx::network::QuestPetAnswerRoutes())
        if (route.head == 0xF6 && static_cast<int>(frame.size()) >= route.minSize)
          route.handler(frame.data(), static_cast<int>(frame.size()), false);
      if (manager.CurrentQuests().size() > 255) Fail("current list beyond a byte count");
      if (manager.PendingQuests().size() > frame.size() / 4) Fail("pending list beyond the frame");
      for (uint32_t key : manager.CurrentQuests()) {
        const qx::ui::SQuestDetail* detail = manager.GetQuestDetail(key);
        if (detail != nullptr && (detail->requirementCount > 5 || detail->rewardCount + detail->randomRewardCount > 5))
          Fail("detail beyond five entries");
      }
      qx::network::SetQuestPetServices(nullptr);
      break;
    }
  }
  return 0;
}

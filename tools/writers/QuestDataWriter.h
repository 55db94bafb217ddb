// The quest manager's data files, records scrambled with the data records'
// mask: NPCDialogue.bmd (88-byte records), QuestProgress.bmd (41-byte
// records) and the language folder's QuestWords.bmd (a 6-byte header and the
// text with its zero); and the sample folder's quest of its quest giver.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::test {

struct NpcDialogueRow {
  uint32_t key = 0;  // (NPC number << 16) + dialogue number
  uint32_t textWord = 0;
  std::vector<std::pair<uint32_t, int32_t>> answers;  // word, result; at most 10
};

struct QuestProgressRow {
  uint32_t key = 0;
  uint8_t windowKind = 0;
  uint32_t progressWord = 0;
  uint32_t questionWord = 0;
  std::array<uint32_t, 5> answerWords{};
  uint32_t nameWord = 0;
  uint32_t summaryWord = 0;
};

struct QuestWordRow {
  uint32_t id = 0;
  std::string text;
  // The header's length in place of the text's (a damaged record).
  std::optional<int16_t> lengthOverride;
};

std::vector<uint8_t> WriteNpcDialogueFile(const std::vector<NpcDialogueRow>& rows, const Mask3& mask);
std::vector<uint8_t> WriteQuestProgressFile(const std::vector<QuestProgressRow>& rows, const Mask3& mask);
// Each text is written with its terminating zero.
std::vector<uint8_t> WriteQuestWordsFile(const std::vector<QuestWordRow>& rows, const Mask3& mask);

// The sample's quest: quest 1 step 1, "A carta perdida", given by the
// sample's quest giver (NPC type kSampleQuestGiverType) through her dialogue 0.
inline constexpr int kSampleQuestGiverType = kSampleQuestGiver.type;
inline constexpr uint32_t kSampleQuestKey = 0x00010001;
inline constexpr uint32_t kSampleQuestNameWord = 1001;
// The quests the demo hero is running as the world opens, as the sample's
// progress table names them: the valley's hunt, which the hero's quest book
// of the quest system pins, and the elder's wolves, the classic quest; the
// HUD's tracker lists both, and the quest manager's current-quest list of the
// world entry names both.
inline constexpr uint32_t kSampleHuntQuestKey = 0x00020001;
inline constexpr uint32_t kSampleWolvesQuestKey = 0x00030001;
inline constexpr const char* kSampleHuntQuestName = "Caça no vale";
inline constexpr const char* kSampleWolvesQuestName = "Os lobos do vale";
std::vector<NpcDialogueRow> SampleNpcDialogues();
std::vector<QuestProgressRow> SampleQuestProgress();
std::vector<QuestWordRow> SampleQuestWords();
// The three files under root (the words in the language folder).
void WriteSampleQuestDataFiles(const std::filesystem::path& root, const std::string& languageCode);
// The quest book's tab strip, its tabs and its open and give-up buttons, at their sizes.
void WriteQuestBookPictures(const std::filesystem::path& root);

}  // namespace qx::test

// The quest manager's three data files: the NPC dialogue table (88-byte
// records), the quest progress table (41-byte records) and the quest words
// (a 6-byte header, then the text). Every record is scrambled with the data
// records' 3-byte mask; the first record of a key wins.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qx::ui {

inline constexpr size_t kNpcDialogueRecordBytes = 88;
inline constexpr size_t kQuestProgressRecordBytes = 41;
inline constexpr size_t kQuestWordHeaderBytes = 6;
inline constexpr int kQuestWordBufferBytes = 1024;
inline constexpr int kNpcDialogueAnswers = 10;
inline constexpr int kQuestProgressAnswers = 5;

struct SNPCDialogue {
  uint32_t key = 0;  // (NPC number << 16) + dialogue number
  uint32_t textWord = 0;
  std::array<uint32_t, kNpcDialogueAnswers> answerWord{};
  std::array<int32_t, kNpcDialogueAnswers> answerResult{};
};

struct SQuestProgress {
  uint32_t key = 0;
  uint8_t windowKind = 0;
  uint32_t progressWord = 0;
  uint32_t questionWord = 0;
  std::array<uint32_t, kQuestProgressAnswers> answerWord{};
  uint32_t nameWord = 0;
  uint32_t summaryWord = 0;
};

// How reading a file ended.
struct QuestFileRead {
  int records = 0;     // records read (duplicates included)
  bool damaged = false;  // a word record whose length cannot be right stopped the read
};

// Reads whole records until the bytes end; a cut last record is dropped.
QuestFileRead ParseNpcDialogue(const std::vector<uint8_t>& bytes, std::map<uint32_t, SNPCDialogue>& out);
QuestFileRead ParseQuestProgress(const std::vector<uint8_t>& bytes, std::map<uint32_t, SQuestProgress>& out);
// A negative length or one beyond the 1024-byte text buffer stops the read.
QuestFileRead ParseQuestWords(const std::vector<uint8_t>& bytes, std::map<uint32_t, std::string>& out);

}  // namespace qx::ui

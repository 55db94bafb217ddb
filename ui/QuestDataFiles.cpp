/*
 * Turns the raw bytes of the quest files into maps. Each parser walks the bytes from the start,
 * unscrambles a copy of one record at a time, reads its numbers low byte first at fixed offsets
 * and adds the result to the caller's map. The maps are not cleared first, so an entry already
 * there wins over the file's. The parsers share no state and can run in any order.
 */
#include "ui/QuestDataFiles.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"

namespace qx::ui {

namespace {

// Joins single bytes, so odd offsets such as 5 or 9 and the host's byte order do not matter: 01 02
// 00 00 gives 513.
uint32_t QuestFileU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Copies the record at `at` and takes the scramble off it.
template <size_t N>
std::array<uint8_t, N> UnscrambledRecord(const std::vector<uint8_t>& bytes, size_t at) {
  // The range is not checked here: the caller makes sure that N bytes remain at `at`.
  std::array<uint8_t, N> record{};
  std::memcpy(record.data(), bytes.data() + at, N);
  client::ApplyXorMask3(record.data(), N);
  return record;
}

}  // namespace

QuestFileRead ParseNpcDialogue(const std::vector<uint8_t>& bytes, std::map<uint32_t, SNPCDialogue>& out) {
  QuestFileRead read;
  for (size_t at = 0; at + kNpcDialogueRecordBytes <= bytes.size(); at += kNpcDialogueRecordBytes) {
    const auto record = UnscrambledRecord<kNpcDialogueRecordBytes>(bytes, at);
    SNPCDialogue dialogue;
    dialogue.key = QuestFileU32(record.data());
    dialogue.textWord = QuestFileU32(record.data() + 4);
    for (int i = 0; i < kNpcDialogueAnswers; ++i) {
      // Word and result alternate, 8 bytes per answer: the tenth pair sits at 80 and 84 and ends
      // the record at 88.
      dialogue.answerWord[static_cast<size_t>(i)] = QuestFileU32(record.data() + 8 + 8 * i);
      dialogue.answerResult[static_cast<size_t>(i)] = static_cast<int32_t>(QuestFileU32(record.data() + 12 + 8 * i));
    }
    out.emplace(dialogue.key, dialogue);
    ++read.records;
  }
  return read;
}

QuestFileRead ParseQuestProgress(const std::vector<uint8_t>& bytes, std::map<uint32_t, SQuestProgress>& out) {
  QuestFileRead read;
  for (size_t at = 0; at + kQuestProgressRecordBytes <= bytes.size(); at += kQuestProgressRecordBytes) {
    const auto record = UnscrambledRecord<kQuestProgressRecordBytes>(bytes, at);
    SQuestProgress progress;
    progress.key = QuestFileU32(record.data());
    progress.windowKind = record[4];
    progress.progressWord = QuestFileU32(record.data() + 5);
    progress.questionWord = QuestFileU32(record.data() + 9);
    for (int i = 0; i < kQuestProgressAnswers; ++i)
      progress.answerWord[static_cast<size_t>(i)] = QuestFileU32(record.data() + 13 + 4 * i);
    progress.nameWord = QuestFileU32(record.data() + 33);
    progress.summaryWord = QuestFileU32(record.data() + 37);
    out.emplace(progress.key, progress);
    ++read.records;
  }
  return read;
}

QuestFileRead ParseQuestWords(const std::vector<uint8_t>& bytes, std::map<uint32_t, std::string>& out) {
  QuestFileRead read;
  size_t at = 0;
  while (at + kQuestWordHeaderBytes <= bytes.size()) {
    const auto header = UnscrambledRecord<kQuestWordHeaderBytes>(bytes, at);
    at += kQuestWordHeaderBytes;
    const uint32_t id = QuestFileU32(header.data());
    // Signed 16 bits, low byte first: FF FF is -1 and fails the check below, 00 04 is 1024 and
    // passes.
    const int length = static_cast<int16_t>(static_cast<uint16_t>(header[4] | (header[5] << 8)));
    // Without a usable length the next header cannot be found. The words read so far stay in
    // `out`.
    if (length < 0 || length > kQuestWordBufferBytes) {
      read.damaged = true;
      break;
    }
    // A text cut off by the end of the bytes is dropped without being marked as damage.
    if (at + static_cast<size_t>(length) > bytes.size()) break;
    std::vector<uint8_t> text(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + length);
    client::ApplyXorMask3(text.data(), text.size());
    at += static_cast<size_t>(length);
    // The word ends at the first zero byte, or at its full length without one; `at` is already
    // past the whole text, so the next header is found either way.
    const auto end = std::find(text.begin(), text.end(), uint8_t{0});
    out.emplace(id, std::string(text.begin(), end));
    ++read.records;
  }
  return read;
}

}  // namespace qx::ui

/*
 * Serialises the quest manager's three tables and provides sample content for them, plus plain
 * pictures for the quest book. Each table writer builds one record at a time and passes it to
 * AppendScrambled, which masks it and adds it to the file. The sample tables refer to each other
 * only by number: the dialogue and progress rows hold word ids that SampleQuestWords must define.
 * WriteSampleQuestDataFiles joins the samples, the writers and one common mask, and stores the
 * results under the given root.
 */
#include "tools/writers/QuestDataWriter.h"

#include "tools/writers/ByteWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// The mask starts again at its first byte on every call, so the position within the record decides
// the mask byte, not the position in the file. With 88-byte records, file offset 88 uses mask[0],
// where a running mask would use mask[1]. XOR undoes itself, so the same pass restores the record.
// The record is taken by value, which leaves the caller's bytes unmasked.
void AppendScrambled(std::vector<uint8_t>& out, std::vector<uint8_t> record, const Mask3& mask) {
  for (size_t i = 0; i < record.size(); ++i) record[i] ^= mask[i % 3];
  out.insert(out.end(), record.begin(), record.end());
}

}  // namespace

std::vector<uint8_t> WriteNpcDialogueFile(const std::vector<NpcDialogueRow>& rows, const Mask3& mask) {
  std::vector<uint8_t> out;
  for (const NpcDialogueRow& row : rows) {
    ByteWriter record;
    record.U32(row.key).U32(row.textWord);
    // Ten answer slots are written whatever the row holds, which keeps the record at 4 + 4 + 10 ×
    // 8 = 88 bytes. Missing answers become (0, 0) and those past the tenth are dropped.
    for (size_t i = 0; i < 10; ++i) {
      const auto answer = i < row.answers.size() ? row.answers[i] : std::pair<uint32_t, int32_t>{0, 0};
      record.U32(answer.first).U32(static_cast<uint32_t>(answer.second));
    }
    AppendScrambled(out, record.Take(), mask);
  }
  return out;
}

std::vector<uint8_t> WriteQuestProgressFile(const std::vector<QuestProgressRow>& rows, const Mask3& mask) {
  std::vector<uint8_t> out;
  for (const QuestProgressRow& row : rows) {
    ByteWriter record;
    // The one-byte window kind leaves the words after it unaligned: progressWord starts at offset
    // 5. The sum is 4 + 1 + 4 + 4 + 20 + 8 = 41 bytes.
    record.U32(row.key).U8(row.windowKind).U32(row.progressWord).U32(row.questionWord);
    for (uint32_t word : row.answerWords) record.U32(word);
    record.U32(row.nameWord).U32(row.summaryWord);
    AppendScrambled(out, record.Take(), mask);
  }
  return out;
}

std::vector<uint8_t> WriteQuestWordsFile(const std::vector<QuestWordRow>& rows, const Mask3& mask) {
  std::vector<uint8_t> out;
  for (const QuestWordRow& row : rows) {
    std::vector<uint8_t> text(row.text.begin(), row.text.end());
    text.push_back(0);
    // The length counts bytes and includes the zero, so "Adeus." gives 7. An override changes only
    // this number; the whole text still follows, and the next record then no longer starts where
    // the header says.
    const int16_t length = row.lengthOverride.value_or(static_cast<int16_t>(text.size()));
    // Header and text are masked separately, each from mask[0]. As the header is 6 bytes, a
    // multiple of 3, one pass over both would give the same result.
    AppendScrambled(out, ByteWriter().U32(row.id).U16(static_cast<uint16_t>(length)).Take(), mask);
    AppendScrambled(out, text, mask);
  }
  return out;
}

std::vector<NpcDialogueRow> SampleNpcDialogues() {
  // Dialogue 0: her line, the question for her quests (the list comes from
  // the server) and a farewell that leaves the talk.
  return {{(static_cast<uint32_t>(kSampleQuestGiverType) << 16) + 0, 2001, {{2003, 901}, {2002, 902}}}};
}

std::vector<QuestProgressRow> SampleQuestProgress() {
  QuestProgressRow step;
  step.key = kSampleQuestKey;
  step.windowKind = 0;
  step.progressWord = 1003;
  step.questionWord = 1004;
  step.answerWords = {1005, 1006, 0, 0, 0};
  step.nameWord = kSampleQuestNameWord;
  step.summaryWord = 1002;
  // The copy carries over the name, summary and window kind, so both steps show the same quest;
  // only the key, the progress text, the question and the answers change below.
  QuestProgressRow accepted = step;
  accepted.key = kSampleQuestKey + 1;
  accepted.progressWord = 1008;
  accepted.questionWord = 0;
  accepted.answerWords = {};
  // The two running quests: a name and a summary each, no dialogue.
  QuestProgressRow hunt;
  hunt.key = kSampleHuntQuestKey;
  hunt.nameWord = 1101;
  hunt.summaryWord = 1102;
  QuestProgressRow wolves;
  wolves.key = kSampleWolvesQuestKey;
  wolves.nameWord = 1201;
  wolves.summaryWord = 1202;
  return {step, accepted, hunt, wolves};
}

// An id used in the dialogue or progress samples needs its row here: the first step, for example,
// takes its text from 1003, its question from 1004 and its answers from 1005 and 1006.
std::vector<QuestWordRow> SampleQuestWords() {
  return {
      {kSampleQuestNameWord, "A carta perdida", {}},
      {1002, "Encontre a carta que Lia perdeu perto da ferraria.", {}},
      {1003, "Lia perdeu uma carta da sua irmã;quando fugia dos lobos do vale.;Ela pede a sua ajuda.", {}},
      {1004, "Você aceita procurar a carta?", {}},
      {1005, "Sim, eu procuro.", {}},
      {1006, "Agora não.", {}},
      {1007, "Voltar", {}},
      {1008, "Lia agradece. A carta deve estar perto dos lobos.", {}},
      {1101, kSampleHuntQuestName, {}},
      {1102, "Afaste os monstros do vale e fale com o ferreiro.", {}},
      {1201, kSampleWolvesQuestName, {}},
      {1202, "Cace os lobos que rondam o vale para o ancião.", {}},
      {1501, "Tenho uma tarefa para você:", {}},
      {1502, "Não tenho tarefas agora.", {}},
      {2001, "Olá, viajante. Tenho um pedido a fazer.", {}},
      {2002, "Adeus.", {}},
      {2003, "Você tem uma tarefa para mim?", {}},
  };
}

void WriteSampleQuestDataFiles(const std::filesystem::path& root, const std::string& languageCode) {
  WriteFileUnder(root, "Data/Local/NPCDialogue.bmd", WriteNpcDialogueFile(SampleNpcDialogues(), TestXorMask3()));
  WriteFileUnder(root, "Data/Local/QuestProgress.bmd", WriteQuestProgressFile(SampleQuestProgress(), TestXorMask3()));
  WriteFileUnder(root, "Data/Local/" + languageCode + "/QuestWords.bmd",
                 WriteQuestWordsFile(SampleQuestWords(), TestXorMask3()));
}

void WriteQuestBookPictures(const std::filesystem::path& root) {
  const struct {
    const char* relative;
    int width, height;
    uint8_t r, g, b;
  } pictures[] = {{"Data/Interface/Quest_tab01.OZT", 166, 22, 60, 50, 40},
                  {"Data/Interface/Quest_tab02.OZT", 48, 22, 120, 100, 60},
                  {"Data/Interface/Quest_tab03.OZT", 72, 22, 120, 100, 60},
                  // The open and give-up buttons: three frames of 29 rows.
                  {"Data/Interface/Quest_Bt_open.OZT", 36, 87, 70, 130, 80},
                  {"Data/Interface/Quest_Bt_cast.OZT", 36, 87, 150, 70, 60}};
  for (const auto& picture : pictures) {
    std::vector<uint8_t> rgba;
    // One opaque pixel of 4 bytes per step, so the buffer matches the size and the 4 channels
    // given to EncodeTga: 166 × 22 pixels make 14608 bytes.
    for (int i = 0; i < picture.width * picture.height; ++i) rgba.insert(rgba.end(), {picture.r, picture.g, picture.b, 255});
    WriteFileUnder(root, picture.relative,
                   WrapImage(EncodeTga(picture.width, picture.height, 4, rgba, true), kOztPrefix));
  }
}

}  // namespace qx::test

/*
 * Keeps the quest tables and the live quest state that the quest windows read. The loaders parse
 * files into maps, and the lookups go from a key to a record and from the record's word id to a
 * text, giving null when either step finds nothing. A quest key holds the quest index in its upper
 * 16 bits and the step in its lower 16; current quests, pending quests and flags are matched by
 * index alone, while details and progress records use the whole key. Changes to the current quests
 * raise version_ first and then hand the list to the registered window services.
 */
#include "ui/QuestMng.h"

#include <algorithm>

#include "app/ExitPaths.h"
#include "assets/GameDataTables.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::ui {

namespace {

// Stands in while no services are set. Its methods do nothing, so QuestWindows() can return a
// reference that callers use without a null check.
IQuestWindowServices g_nullQuestWindowServices;
IQuestWindowServices* g_questWindowServices = nullptr;

IQuestWindowServices& QuestWindows() {
  return g_questWindowServices != nullptr ? *g_questWindowServices : g_nullQuestWindowServices;
}

constexpr char kNpcDialoguePath[] = "Data\\Local\\NPCDialogue.bmd";
constexpr char kQuestProgressPath[] = "Data\\Local\\QuestProgress.bmd";
constexpr int kQuestCompletedText = 2814;
constexpr int kQuestMissingFileExitCode = 1;

// The whole file, or false when it does not open: the client then ends with
// "<path> - arquivo não encontrado." and a non-zero exit code.
bool ReadQuestFile(const std::string& path, std::vector<uint8_t>& bytes) {
  client::data::DataFileReader reader;
  if (!reader.Open(path)) {
    std::u16string message(path.begin(), path.end());
    message += u" - arquivo não encontrado.\r\n";
    ClientLogWrite("[Quest] %s: not found, the client ends\r\n", path.c_str());
    client::RequestQuitWithMessageW(message.c_str(), u"", 0, kQuestMissingFileExitCode);
    return false;
  }
  uint8_t chunk[4096];
  // Appends pieces of up to 4096 bytes. A result of zero or less ends the loop, so an empty file
  // gives true with no bytes.
  for (int got = reader.Read(chunk, sizeof chunk); got > 0; got = reader.Read(chunk, sizeof chunk))
    bytes.insert(bytes.end(), chunk, chunk + got);
  return true;
}

void ChatQuestLine(int number) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow())
    chat->AddText("", text::GetGlobalText(number), TYPE_ERROR_MESSAGE, 0, nullptr);
}

}  // namespace

// The pointer is kept without ownership, so the object must outlive its use here or be replaced
// first. Passing null goes back to the services that do nothing.
void SetQuestWindowServices(IQuestWindowServices* hooks) { g_questWindowServices = hooks; }

CQuestMng& CQuestMng::Instance() {
  static CQuestMng manager;
  return manager;
}

bool CQuestMng::LoadQuestData(const std::string& wordsPath) {
  // The first loader that fails stops the chain, so later files are not opened and only one quit
  // is requested.
  return LoadNPCDialogue() && LoadQuestProgress() && LoadQuestWords(wordsPath);
}

bool CQuestMng::LoadNPCDialogue() {
  std::vector<uint8_t> bytes;
  if (!ReadQuestFile(kNpcDialoguePath, bytes)) return false;
  const QuestFileRead read = ParseNpcDialogue(bytes, dialogues_);
  ++version_;
  ClientLogWrite("[Quest] %s: %d records, %zu dialogues\r\n", kNpcDialoguePath, read.records, dialogues_.size());
  return true;
}

bool CQuestMng::LoadQuestProgress() {
  std::vector<uint8_t> bytes;
  if (!ReadQuestFile(kQuestProgressPath, bytes)) return false;
  const QuestFileRead read = ParseQuestProgress(bytes, progress_);
  ++version_;
  ClientLogWrite("[Quest] %s: %d records, %zu quest steps\r\n", kQuestProgressPath, read.records, progress_.size());
  return true;
}

bool CQuestMng::LoadQuestWords(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadQuestFile(path, bytes)) return false;
  const QuestFileRead read = ParseQuestWords(bytes, words_);
  ++version_;
  // A damaged file still counts as loaded: the log records it and the return value stays true.
  // Only a file that does not open makes this fail.
  if (read.damaged)
    ClientLogWrite("[Quest] %s: the word after the first %d has a length that does not fit; the rest is not read\r\n",
                   path.c_str(), read.records);
  ClientLogWrite("[Quest] %s: %zu words\r\n", path.c_str(), words_.size());
  return true;
}

// ---- NPC dialogue ---------------------------------------------------------------

void CQuestMng::SetNpc(int npcNumber) {
  // The dialogue lookups below use this number as part of their key, so it has to be set before
  // they can find anything. A monster without a name gives an empty string, and longer names are
  // cut to 31 bytes.
  npc_ = npcNumber;
  const char* name = assets::GetMonsterName(npcNumber);
  npcName_ = name != nullptr ? name : "";
  if (npcName_.size() > 31) npcName_.resize(31);
}

const SNPCDialogue* CQuestMng::Dialogue(int dialogue) const {
  if (npc_ == 0) return nullptr;
  // The NPC number fills the upper half and the dialogue number the lower: NPC 229 with dialogue 3
  // gives 0x00E50003.
  const uint32_t key = (static_cast<uint32_t>(npc_) << 16) + static_cast<uint32_t>(dialogue);
  const auto found = dialogues_.find(key);
  return found != dialogues_.end() ? &found->second : nullptr;
}

const char* CQuestMng::GetNpcText(int dialogue) const {
  const SNPCDialogue* record = Dialogue(dialogue);
  return record != nullptr ? GetWord(record->textWord) : nullptr;
}

const char* CQuestMng::GetNpcAnswerText(int dialogue, int answer) const {
  const SNPCDialogue* record = Dialogue(dialogue);
  if (record == nullptr || answer < 0 || answer >= kNpcDialogueAnswers) return nullptr;
  return GetWord(record->answerWord[static_cast<size_t>(answer)]);
}

// Separates two kinds of nothing: 0 when no NPC is set, and -1 when the dialogue is unknown, the
// answer is out of range or its slot is unused. A slot is unused when its word id is 0.
int CQuestMng::GetNpcAnswerResult(int dialogue, int answer) const {
  if (npc_ == 0) return 0;
  const SNPCDialogue* record = Dialogue(dialogue);
  if (record == nullptr || answer < 0 || answer >= kNpcDialogueAnswers) return -1;
  if (record->answerWord[static_cast<size_t>(answer)] == 0) return -1;
  return record->answerResult[static_cast<size_t>(answer)];
}

// ---- Words and progress records ---------------------------------------------------

const char* CQuestMng::GetWord(uint32_t id) const {
  // The returned pointer leads into the stored string. It stays valid only while that entry is
  // unchanged, so it must not be kept across Reset or a new load of the words.
  const auto found = words_.find(id);
  return found != words_.end() ? found->second.c_str() : nullptr;
}

const SQuestProgress* CQuestMng::Progress(uint32_t key) const {
  const auto found = progress_.find(key);
  return found != progress_.end() ? &found->second : nullptr;
}

const char* CQuestMng::GetProgressText(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr ? GetWord(record->progressWord) : nullptr;
}

const char* CQuestMng::GetQuestionText(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr ? GetWord(record->questionWord) : nullptr;
}

// Answers count from 0 here. SetQuest in the progress window reads until the first null, so a gap
// in the answer words hides those after it.
const char* CQuestMng::GetAnswerText(uint32_t key, int answer) const {
  const SQuestProgress* record = Progress(key);
  if (record == nullptr || answer < 0 || answer >= kQuestProgressAnswers) return nullptr;
  return GetWord(record->answerWord[static_cast<size_t>(answer)]);
}

const char* CQuestMng::GetQuestName(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr ? GetWord(record->nameWord) : nullptr;
}

const char* CQuestMng::GetQuestSummary(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr ? GetWord(record->summaryWord) : nullptr;
}

bool CQuestMng::IsProgressByEtc(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr && record->windowKind == 1;
}

// An unknown key gives false too, so false does not prove that the step has answers.
bool CQuestMng::HasNoAnswers(uint32_t key) const {
  const SQuestProgress* record = Progress(key);
  return record != nullptr && record->answerWord[0] == 0;
}

// ---- Details -----------------------------------------------------------------------

void CQuestMng::SetQuestDetail(const QuestDetailInput& input) {
  SQuestDetail detail;
  const size_t requirements = std::min<size_t>(input.requirements.size(), kQuestDetailEntries);
  // A first entry of type 0 means there are no requirements. The count is then 1 over a default
  // entry, which makes the list show its type 0 line instead of a bare header.
  if (requirements > 0 && input.requirements[0].type != 0) {
    detail.requirementCount = static_cast<uint8_t>(requirements);
    std::copy_n(input.requirements.begin(), requirements, detail.requirements.begin());
  } else {
    detail.requirementCount = 1;
  }
  const size_t rewards = std::min<size_t>(input.rewards.size(), kQuestDetailEntries);
  if (rewards > 0 && input.rewards[0].type != 0) {
    // The clamp keeps the subtraction below from going negative. Five rewards with 2 random give 3
    // fixed and 2 random; four with a claimed 6 give 0 fixed and 4 random.
    const int random = std::clamp(input.randomRewardCount, 0, static_cast<int>(rewards));
    detail.rewardCount = static_cast<uint8_t>(static_cast<int>(rewards) - random);
    detail.randomRewardCount = static_cast<uint8_t>(random);
    detail.randomPick = static_cast<uint8_t>(std::clamp(input.randomPick, 0, 255));
    std::copy_n(input.rewards.begin(), rewards, detail.rewards.begin());
  } else {
    detail.rewardCount = 1;
  }
  // Replaces the whole detail, so nothing of an earlier one for this key remains.
  details_[input.key] = detail;
  ++version_;
}

const SQuestDetail* CQuestMng::GetQuestDetail(uint32_t key) const {
  const auto found = details_.find(key);
  return found != details_.end() ? &found->second : nullptr;
}

// ---- Current quests and flags ---------------------------------------------------

bool CQuestMng::HasQuestEntry(uint32_t key) const {
  return std::find(current_.begin(), current_.end(), key) != current_.end();
}

void CQuestMng::SetQuestState(uint32_t key) {
  const uint16_t state = QuestStateOf(key);
  // Step 0 and step 255 both take the quest off the current list; any other step puts it there or
  // updates it.
  const bool running = state != 0 && state != kQuestStateCompleted;
  const auto same = std::find_if(current_.begin(), current_.end(),
                                 [&](uint32_t entry) { return QuestIndexOf(entry) == QuestIndexOf(key); });
  if (same != current_.end()) {
    // The insert may move the storage and invalidate same, so the position comes from its return
    // value. The new key stands before the old entry, and + 1 points to the old one for the erase.
    const auto at = running ? current_.insert(same, key) + 1 : same;
    current_.erase(at);
  } else if (running) {
    current_.push_back(key);
  }
  // Comparing whole keys sorts by quest index first, as it is the upper half.
  std::stable_sort(current_.begin(), current_.end());
  ++version_;
  QuestWindows().SetMyQuestList(current_);

  if (state == kQuestStateCompleted) {
    QuestWindows().CloseQuestProgressWindows();
    ChatQuestLine(kQuestCompletedText);
    return;
  }
  // Adds a record made from the key alone if the progress file had none, so the window choice
  // below has something to read. An existing record stays untouched. Step 0 also comes this way,
  // even though the quest has just left the list.
  const SQuestProgress& record = progress_.try_emplace(key, SQuestProgress{key}).first->second;
  QuestWindows().ShowQuestProgress(key, record.windowKind != 0 ? kQuestProgressByEtcWindow : kQuestProgressWindow);
}

// Keeps the given order and drops quests without a name. Names come from the progress and word
// tables, so both must be loaded before this is called.
void CQuestMng::SetCurrentQuestList(const std::vector<uint32_t>& keys) {
  current_.clear();
  for (uint32_t key : keys) {
    if (GetQuestName(key) != nullptr) current_.push_back(key);
  }
  ++version_;
  QuestWindows().SetMyQuestList(current_);
}

void CQuestMng::RemoveCurrentQuest(uint32_t key) {
  const auto same = std::find_if(current_.begin(), current_.end(),
                                 [&](uint32_t entry) { return QuestIndexOf(entry) == QuestIndexOf(key); });
  // The step is ignored in the match. Even when nothing matches, the version rises and the windows
  // receive the list again.
  if (same != current_.end()) current_.erase(same);
  ++version_;
  QuestWindows().SetMyQuestList(current_);
}

uint8_t CQuestMng::GetQuestFlag(uint32_t key) const {
  const auto found = flags_.find(QuestIndexOf(key));
  return found != flags_.end() ? found->second : 0;
}

// Steps of one quest share a flag, since only the index is stored. The version does not move, so a
// reader that watches it will not notice a flag change.
void CQuestMng::SetQuestFlag(uint32_t key, uint8_t flag) { flags_[QuestIndexOf(key)] = flag; }

// ---- Quests offered without an NPC ---------------------------------------------

void CQuestMng::SetPendingQuestList(const std::vector<uint32_t>& keys) { pending_ = keys; }

void CQuestMng::RemovePendingQuest(uint32_t key) {
  // A key of step 0 leaves the list alone: 0x00050000 removes nothing, while 0x00050002 removes
  // the first entry of quest index 5 whatever its step.
  if (QuestStateOf(key) == 0) return;
  const auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&](uint32_t entry) { return QuestIndexOf(entry) == QuestIndexOf(key); });
  if (same != pending_.end()) pending_.erase(same);
}

void CQuestMng::SelectFirstPendingQuest() const {
  if (!pending_.empty()) network::SendNpcDialogueAnswer(pending_.front(), 0);
}

void CQuestMng::Reset() {
  // Must be taken before the assignment, which sets version_ back to 0. A manager at version 7
  // ends at 8, so a reader holding 7 still sees a change. The window services are not members and
  // stay registered.
  const uint32_t next = version_ + 1;
  *this = CQuestMng();
  version_ = next;
}

}  // namespace qx::ui

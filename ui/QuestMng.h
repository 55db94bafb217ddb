// The quest manager: the NPC dialogue, quest progress and quest word tables
// read once at start-up, the quest details the server sends, the hero's
// current quests, the quests offered without an NPC, a byte flag per quest
// and the NPC the hero talks to. One instance, main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/QuestDataFiles.h"

namespace qx::ui {

inline constexpr int kQuestDetailEntries = 5;
inline constexpr int kQuestProgressWindow = 68;
inline constexpr int kQuestProgressByEtcWindow = 69;
// The quest key's parts: the quest index above, the step below.
inline constexpr uint16_t QuestIndexOf(uint32_t key) { return static_cast<uint16_t>(key >> 16); }
inline constexpr uint16_t QuestStateOf(uint32_t key) { return static_cast<uint16_t>(key & 0xFFFFu); }
inline constexpr uint16_t kQuestStateCompleted = 255;

struct SQuestRequirement {
  uint32_t type = 0;
  uint16_t index = 0;
  uint32_t needed = 0;
  uint16_t current = 0;
  std::array<uint8_t, 12> itemBytes{};
};
struct SQuestReward {
  uint32_t type = 0;
  uint16_t index = 0;
  uint32_t amount = 0;
  std::array<uint8_t, 12> itemBytes{};
};
struct SQuestDetail {
  uint8_t requirementCount = 0;
  uint8_t rewardCount = 0;
  uint8_t randomRewardCount = 0;
  uint8_t randomPick = 0;
  std::array<SQuestRequirement, kQuestDetailEntries> requirements{};
  std::array<SQuestReward, kQuestDetailEntries> rewards{};
};

// A detail as the answer reader hands it over: the requirements, the fixed
// rewards, then the random ones (types already without the random bit).
struct QuestDetailInput {
  uint32_t key = 0;
  std::vector<SQuestRequirement> requirements;
  std::vector<SQuestReward> rewards;
  int randomRewardCount = 0;
  int randomPick = 0;
};

// One line of a step's requirement and reward list as the windows draw it.
inline constexpr int kQuestLineHeader = 0;
inline constexpr int kQuestLineRequirement = 1;
inline constexpr int kQuestLineReward = 2;
inline constexpr int kQuestDetailLineCapacity = 13;
struct SQuestLine {
  int font = 1;  // the kit's font code: 1 normal, 2 bold
  uint32_t colour = 0;  // 0xAABBGGRR
  std::string text;  // at most 63 characters
  uint32_t kind = kQuestLineHeader;
  uint32_t type = 0;
  uint16_t index = 0;
};

// What the manager asks of the quest windows.
class IQuestWindowServices {
 public:
  virtual ~IQuestWindowServices() = default;
  // The quest book takes the current-quest list after every change.
  virtual void SetMyQuestList(const std::vector<uint32_t>& /*keys*/) {}
  // The progress window (68, or 69 for other triggers) shows the step.
  virtual void ShowQuestProgress(uint32_t /*key*/, int /*window*/) {}
  virtual void CloseQuestProgressWindows() {}
};
void SetQuestWindowServices(IQuestWindowServices* hooks);

class CQuestMng {
 public:
  static CQuestMng& Instance();

  // Reads the three files; a missing one ends the client with its message
  // and exit code 1. Returns whether all three were read.
  bool LoadQuestData(const std::string& wordsPath);
  bool LoadNPCDialogue();
  bool LoadQuestProgress();
  bool LoadQuestWords(const std::string& path);

  // ---- NPC dialogue ----
  void SetNpc(int npcNumber);
  int GetNpcIndex() const { return npc_; }
  const std::string& GetNpcName() const { return npcName_; }
  const char* GetNpcText(int dialogue) const;
  const char* GetNpcAnswerText(int dialogue, int answer) const;
  int GetNpcAnswerResult(int dialogue, int answer) const;

  // ---- Words and progress records ----
  const char* GetWord(uint32_t id) const;
  const char* GetProgressText(uint32_t key) const;
  const char* GetQuestionText(uint32_t key) const;
  const char* GetAnswerText(uint32_t key, int answer) const;
  const char* GetQuestName(uint32_t key) const;
  const char* GetQuestSummary(uint32_t key) const;
  bool IsProgressByEtc(uint32_t key) const;
  bool HasNoAnswers(uint32_t key) const;

  // ---- Details ----
  void SetQuestDetail(const QuestDetailInput& input);
  const SQuestDetail* GetQuestDetail(uint32_t key) const;
  // The step's lines (an empty detail is made for a key without one): the
  // requirement header and lines, then the fixed and the random rewards with
  // their headers. False with no lines when they need more than capacity;
  // otherwise whether every requirement is met.
  bool GetQuestDetailLines(std::vector<SQuestLine>& lines, int capacity, uint32_t key);

  // ---- Current quests and flags ----
  bool HasQuestEntry(uint32_t key) const;
  void SetQuestState(uint32_t key);
  void SetCurrentQuestList(const std::vector<uint32_t>& keys);
  void RemoveCurrentQuest(uint32_t key);
  const std::vector<uint32_t>& CurrentQuests() const { return current_; }
  uint8_t GetQuestFlag(uint32_t key) const;
  void SetQuestFlag(uint32_t key, uint8_t flag);

  // ---- Quests offered without an NPC ----
  void SetPendingQuestList(const std::vector<uint32_t>& keys);
  void RemovePendingQuest(uint32_t key);
  bool HasNoPendingQuest() const { return pending_.empty(); }
  // Asks the server for the first offered quest (its key, answer 0).
  void SelectFirstPendingQuest() const;
  const std::vector<uint32_t>& PendingQuests() const { return pending_; }

  // Raised by every change of the quest texts, details and current quests,
  // so a reader can tell an unchanged manager at a glance.
  uint32_t GetVersion() const { return version_; }

  // Forgets everything (tests); the version still moves on.
  void Reset();

 private:
  const SNPCDialogue* Dialogue(int dialogue) const;
  const SQuestProgress* Progress(uint32_t key) const;

  std::map<uint32_t, SNPCDialogue> dialogues_;
  std::map<uint32_t, SQuestProgress> progress_;
  std::map<uint32_t, std::string> words_;
  std::map<uint32_t, SQuestDetail> details_;
  std::map<uint16_t, uint8_t> flags_;
  int npc_ = 0;
  std::string npcName_;
  std::vector<uint32_t> pending_;
  std::vector<uint32_t> current_;
  uint32_t version_ = 0;
};

}  // namespace qx::ui

/*
 * Owns the single quest state and decodes the server's quest packets into it. A list packet
 * replaces or extends the quests, may choose a selection, and then asks for that quest's detail;
 * the detail packet fills the pane's data and raises detailDirty so the lines get laid out again.
 * Progress packets patch the list and the held detail together, while target rules are swapped in
 * as a whole set. The HUD and the quest texts work from what is stored here.
 */
#include "ui/quest/QuestSystemState.h"

#include <algorithm>
#include <cstring>

#include "net/requests/QuestSystemRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUISystem.h"

namespace qx::ui::quest {

namespace {

QuestSystemState g_questState;
// Both hooks stay null until registered, so each is tested before it is called.
QuestNpcDialogOpener g_npcDialogOpener = nullptr;
QuestNpcDialogCloser g_npcDialogCloser = nullptr;

uint16_t QuestU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The bytes are widened to unsigned first, so a top byte of 0x80 or more is not shifted into the
// sign bit of an int.
int32_t QuestI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
// The frame size has its high byte first, unlike the payload's numbers: 01 2C is 300 here, while
// QuestU16 would read 11265.
int QuestBigEndianSize(const uint8_t* p) { return p[1] << 8 | p[2]; }

template <size_t N>
void CopyTerminated(std::array<char, N>& out, const uint8_t* from) {
  std::memcpy(out.data(), from, N);
  // The last byte is given up for the terminator, so a 48-byte name keeps at most 47 characters.
  out[N - 1] = 0;
}

// A text of at most count bytes, ending at its first zero byte.
std::string QuestText(const uint8_t* from, size_t count) {
  const void* zero = std::memchr(from, 0, count);
  return std::string(reinterpret_cast<const char*>(from), zero != nullptr ? static_cast<const uint8_t*>(zero) - from : count);
}

// Reads one fixed record of kQuestEntryBytes; the caller must have checked that all of it is
// there. Five current counters start at 11, five required ones at 31, the name at 51 and the five
// 32-byte texts at 99, which ends at 99 + 160 = 259. All five slots are read whatever the
// objective count says.
QuestEntry ReadQuestEntry(const uint8_t* p) {
  QuestEntry entry;
  entry.questId = QuestI32(p);
  entry.category = p[4];
  entry.state = p[5];
  entry.pinned = p[6];
  entry.repeatKind = p[7];
  entry.world = QuestU16(p + 8);
  entry.objectiveCount = std::min<uint8_t>(p[10], kMaxQuestObjectives);
  for (int i = 0; i < kMaxQuestObjectives; ++i) {
    entry.current[static_cast<size_t>(i)] = QuestI32(p + 11 + 4 * i);
    entry.required[static_cast<size_t>(i)] = QuestI32(p + 31 + 4 * i);
    CopyTerminated(entry.objectiveText[static_cast<size_t>(i)], p + 99 + 32 * i);
  }
  CopyTerminated(entry.name, p + 51);
  return entry;
}

bool IsCollapsed(const QuestSystemState& state, uint16_t world) {
  return std::find(state.collapsedWorlds.begin(), state.collapsedWorlds.end(), world) != state.collapsedWorlds.end();
}

}  // namespace

QuestSystemState& GetQuestSystemState() { return g_questState; }

void SetQuestNpcDialogOpener(QuestNpcDialogOpener opener) { g_npcDialogOpener = opener; }
void SetQuestNpcDialogCloser(QuestNpcDialogCloser closer) { g_npcDialogCloser = closer; }

bool QuestPassesFilter(const QuestEntry& quest) {
  // Categories past the filter's end have no switch and are always shown; testing that first also
  // keeps the index inside the array.
  return quest.category >= kQuestCategories || g_questState.categoryFilter[quest.category] == 1;
}

// Rows hold indexes into the quest list, so they must be rebuilt whenever the list, the filter or
// the collapsed worlds change. Quests of worlds 2, 0, 2 give the header of world 2 with both its
// quests, then world 0.
void BuildQuestListRows(std::vector<QuestListRow>& rows) {
  rows.clear();
  const QuestSystemState& state = g_questState;
  std::vector<uint16_t> worlds;
  for (const QuestEntry& quest : state.quests)
    if (QuestPassesFilter(quest) && std::find(worlds.begin(), worlds.end(), quest.world) == worlds.end())
      worlds.push_back(quest.world);
  for (const uint16_t world : worlds) {
    rows.push_back({-1, world});
    if (IsCollapsed(state, world)) continue;
    // One pass per state puts ready quests first and keeps the list order within each state; other
    // states get no row.
    for (const uint8_t shown : {kQuestReady, kQuestActive, kQuestNew}) {
      for (size_t i = 0; i < state.quests.size(); ++i) {
        const QuestEntry& quest = state.quests[i];
        if (quest.world == world && quest.state == shown && QuestPassesFilter(quest))
          rows.push_back({static_cast<int32_t>(i), world});
      }
    }
  }
}

void ReceiveQuestList(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kQuestListHeadBytes) return;
  QuestSystemState& state = g_questState;
  const uint8_t flags = packet[5];
  state.npcMode = packet[6] != 0 ? 1 : 0;
  state.npcType = QuestU16(packet + 7);
  state.maxQuests = packet[9];
  state.activeQuests = packet[10];
  // Bit 0x02 appends to the quests already held; without it the packet replaces them.
  if ((flags & 0x02) == 0) state.quests.clear();
  const int count = QuestU16(packet + 11);
  // An entry is read only when it lies wholly inside the packet: 272 bytes hold the head and one
  // entry, so a count of 2 still yields one.
  for (int i = 0; i < count && kQuestListHeadBytes + kQuestEntryBytes * (i + 1) <= size; ++i) {
    if (state.quests.size() >= kMaxQuestListEntries) break;
    QuestEntry entry = ReadQuestEntry(packet + kQuestListHeadBytes + kQuestEntryBytes * i);
    // The top bit of the repeat kind marks a points quest. It is moved into pointsQuests before
    // being masked off, so 0x81 is stored as kind 1 plus a mark, and a later entry without the bit
    // removes the mark.
    if ((entry.repeatKind & 0x80) != 0)
      state.pointsQuests.insert(entry.questId);
    else
      state.pointsQuests.erase(entry.questId);
    entry.repeatKind &= 0x7F;
    state.quests.push_back(entry);
  }
  // Without bit 0x01, or with 0x04, the packet only updates the data; selection, scroll and window
  // stay as they are.
  if ((flags & 0x04) != 0 || (flags & 0x01) == 0) return;

  state.listScroll = 0;
  // Id 0 stands for no selection, so it never counts as kept.
  const bool kept = state.selectedQuest != 0 &&
                    std::any_of(state.quests.begin(), state.quests.end(),
                                [&](const QuestEntry& quest) { return quest.questId == state.selectedQuest; });
  if (!kept) {
    std::vector<QuestListRow> rows;
    BuildQuestListRows(rows);
    state.selectedQuest = 0;
    for (const QuestListRow& row : rows) {
      // Headers are skipped, so the first visible quest is chosen, a ready one before the others
      // of its world. If every world is collapsed there is none and the selection stays 0.
      if (row.questIndex < 0) continue;
      state.selectedQuest = state.quests[static_cast<size_t>(row.questIndex)].questId;
      break;
    }
    // The held detail belongs to a quest no longer selected, so it is invalid until the new one
    // arrives.
    state.detailValid = 0;
    state.detailLines.clear();
  }
  CNewUISystem* system = CNewUISystem::GetInstance();
  const bool windowOpen = system != nullptr && system->IsVisible(kQuestSystemWindowId);
  // When the NPC dialog takes the list over, neither the detail request nor the quest window
  // follows.
  if (state.npcMode != 0 && !windowOpen && g_npcDialogOpener != nullptr && g_npcDialogOpener()) return;
  // A kept selection is asked for again too, which refreshes its detail after each such list.
  if (state.selectedQuest != 0) SendQuestAction(kQuestActionSelect, state.selectedQuest);
  if (!windowOpen && system != nullptr) {
    system->Show(kQuestSystemWindowId);
    if (system->IsVisible(kQuestSystemWindowId))
      ClientLogWrite("[QUEST] quest window %u opened on quest %d\r\n", kQuestSystemWindowId, state.selectedQuest);
  }
}

void ReceiveQuestDetail(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kQuestDetailHeadBytes) return;
  const int objectiveCount = packet[128];
  const int rewardCount = packet[129];
  // The counts are bounded before they enter the size sum and the loops below.
  if (objectiveCount > kMaxQuestObjectives || rewardCount > kMaxQuestRewards) return;
  const int descriptionLength = QuestU16(packet + 130);
  const int noteLength = QuestU16(packet + 132);
  const int alertLength = QuestU16(packet + 134);
  // Two objectives, one reward and 100 bytes of text need 136 + 98 + 85 + 100 = 419 bytes. A
  // shorter packet is dropped before the state is touched, so the previous detail stays whole.
  const int needed = kQuestDetailHeadBytes + kQuestObjectiveBytes * objectiveCount + kQuestRewardBytes * rewardCount +
                     descriptionLength + noteLength + alertLength;
  if (size < needed) return;

  QuestSystemState& state = g_questState;
  QuestDetail detail;
  detail.questId = QuestI32(packet + 5);
  detail.state = packet[9];
  detail.atQuestNpc = packet[10];
  detail.canAccept = packet[11];
  detail.category = packet[12];
  detail.world = QuestU16(packet + 13);
  detail.turnInAtNpc = packet[15];
  CopyTerminated(detail.name, packet + 16);
  CopyTerminated(detail.requirementText, packet + 64);
  detail.objectiveCount = static_cast<uint8_t>(objectiveCount);
  detail.rewardCount = static_cast<uint8_t>(rewardCount);
  detail.descriptionLength = static_cast<uint16_t>(descriptionLength);
  detail.noteLength = static_cast<uint16_t>(noteLength);
  detail.alertLength = static_cast<uint16_t>(alertLength);
  // A refresh of the same quest keeps the reader's place; another quest starts at the top.
  if (detail.questId != state.selectedQuest) state.detailScroll = 0;
  state.detail = detail;
  state.selectedQuest = detail.questId;

  // The variable part follows the head without gaps: objectives, rewards, description, note,
  // alert. The pointer must move on by the full record size each time, even where not every byte
  // is used.
  const uint8_t* at = packet + kQuestDetailHeadBytes;
  state.objectives.clear();
  for (int i = 0; i < objectiveCount; ++i, at += kQuestObjectiveBytes)
    state.objectives.push_back({QuestText(at, 40), QuestI32(at + 40), QuestI32(at + 44)});
  state.rewards.clear();
  for (int i = 0; i < rewardCount; ++i, at += kQuestRewardBytes) {
    QuestReward reward;
    reward.type = at[0];
    reward.value1 = QuestI32(at + 1);
    reward.value2 = QuestI32(at + 5);
    reward.level = QuestI32(at + 9);
    reward.excellent = QuestI32(at + 25);
    reward.count = QuestI32(at + 29);
    reward.days = QuestI32(at + 33);
    // An empty custom text is what makes FormatQuestReward build the line from the type; the 48
    // bytes end the record at 85.
    if (at[37] != 0) reward.customText = QuestText(at + 37, 48);
    state.rewards.push_back(std::move(reward));
  }
  // The three texts are cut by the lengths from the head, not by a terminator.
  state.description.assign(reinterpret_cast<const char*>(at), static_cast<size_t>(descriptionLength));
  at += descriptionLength;
  state.note.assign(reinterpret_cast<const char*>(at), static_cast<size_t>(noteLength));
  at += noteLength;
  state.alert.assign(reinterpret_cast<const char*>(at), static_cast<size_t>(alertLength));
  state.detailValid = 1;
  state.detailDirty = 1;
  ClientLogWrite("[QUEST] detail of quest %d: %d objectives, %d rewards\r\n", detail.questId, objectiveCount, rewardCount);
}

void ReceiveQuestProgress(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kQuestProgressBytes) return;
  const int32_t questId = QuestI32(packet + 4);
  const uint8_t newState = packet[8];
  const int index = packet[9];
  // The list entries use fixed arrays of five, so a larger index is refused before any write.
  if (index >= kMaxQuestObjectives) return;
  const int32_t current = QuestI32(packet + 10);
  const int32_t required = QuestI32(packet + 14);
  QuestSystemState& state = g_questState;
  // The loop does not stop at the first match, so an id that appears twice after appended lists is
  // updated in both places.
  for (QuestEntry& quest : state.quests) {
    if (quest.questId != questId) continue;
    quest.state = newState;
    quest.current[static_cast<size_t>(index)] = current;
    quest.required[static_cast<size_t>(index)] = required;
  }
  if (state.detailValid != 0 && state.detail.questId == questId) {
    state.detail.state = newState;
    // The detail may hold fewer objectives than the list's five slots, so the index is checked
    // again against the vector.
    if (index < static_cast<int>(state.objectives.size())) {
      state.objectives[static_cast<size_t>(index)].current = current;
      state.objectives[static_cast<size_t>(index)].required = required;
    }
  }
}

void ReceiveQuestTargets(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 7 || packet[0] != 0xC2 || packet[3] != 0xF3 || packet[4] != 0xD2) return;
  if (QuestBigEndianSize(packet) != size) return;
  const int count = QuestU16(packet + 5);
  // The size must match exactly: three rules need 7 + 24 = 31 bytes.
  if (count > kMaxQuestTargetRules || size != 7 + kQuestTargetRuleBytes * count) return;
  // Rules are gathered aside and swapped in at the end, so one bad rule rejects the packet and the
  // earlier set stays in force.
  std::vector<QuestTargetRule> rules;
  rules.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const uint8_t* p = packet + 7 + kQuestTargetRuleBytes * i;
    QuestTargetRule rule{QuestU16(p), QuestU16(p + 2), QuestU16(p + 4), p[6]};
    if (p[7] != 0) return;
    // Kind 1 needs a real monster type and no level; kind 2 matches by level and must carry 0xFFFF
    // as its type.
    if (rule.kind == 1) {
      if (rule.monsterType == 0xFFFF || rule.minLevel != 0) return;
    } else if (rule.kind == 2) {
      if (rule.monsterType != 0xFFFF) return;
    } else {
      return;
    }
    rules.push_back(rule);
  }
  g_questState.targetRules = std::move(rules);
}

void ResetQuestSystem() {
  // The dialog is closed before the state is cleared, so it never stays open over emptied data.
  if (g_npcDialogCloser != nullptr) g_npcDialogCloser();
  // The points marks are moved out and put back, since assigning a fresh state would erase them.
  std::set<int32_t> points = std::move(g_questState.pointsQuests);
  g_questState = QuestSystemState{};
  g_questState.pointsQuests = std::move(points);
}

void SendQuestAction(uint8_t action, int32_t value) { network::SendQuestActionRequest(action, value); }

}  // namespace qx::ui::quest

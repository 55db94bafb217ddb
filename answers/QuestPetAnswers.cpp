/*
 * Decodes the frames of the classic quests, the quest system and the pets, and turns them into
 * local state and service calls. The dispatcher reaches the handlers through the route table at
 * the end; each returns 1, even for a frame it drops. Classic quest answers update one shared
 * state and mirror it into CSQuest, while pet information goes to the hero's record, the window's
 * copy and the viewed status. Quest system answers keep nothing here: they are parsed and handed
 * to the registered services, or to a do-nothing object when none is registered.
 */
#include "answers/QuestPetAnswers.h"

#include <algorithm>

#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/QuestPetRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/PetStatus.h"
#include "world/session/ClassicQuests.h"

namespace qx::network {

namespace {

IQuestPetServices g_nullQuestPetServices;
IQuestPetServices* g_questPetServices = nullptr;

// ReceiveQuestStates rebuilds the table and both quest numbers; the single-group answers then
// change one byte at a time, and ReceiveQuestCounters touches just the counters.
ClassicQuestState g_classicQuest;
PetInformation g_petWindow;

constexpr int kRewardSound = 102;

// Callers clear bit 15 of the received key before the lookup and must handle a null result.
world::CHARACTER* QuestCharacterOfKey(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }

// Quest 3 sits in the top two bits of byte 0, so a byte of 0x80 gives 2 and sets the flag. It has
// to run after each change of the table, or the flag goes stale.
void EvaluateQuest3Flag() { g_classicQuest.heroQuest3Done = ((g_classicQuest.table[0] >> 6) & 3) == 2; }

// The state is a whole table byte, so it replaces four quests at once: index 6 writes table[1],
// which holds quests 4 to 7. An index of 200 or more still moves current and highest. Highest can
// only rise here; ReceiveQuestStates is what sets it back.
void SetQuestGroupState(int index, uint8_t state) {
  g_classicQuest.current = index;
  g_classicQuest.highest = std::max(g_classicQuest.highest, index);
  // A group whose byte lies past the table writes no state.
  const int group = index / 4;
  if (group < kQuestStateTableSize) g_classicQuest.table[static_cast<size_t>(group)] = state;
  EvaluateQuest3Flag();
}

void OpenNpcQuestWindow() {
  // Hiding comes first, because in the other order it would take in the quest window too.
  WorldPopulationServices().HideAllWindows();
  WorldPopulationServices().ShowWindow(kNpcQuestWindow, true);
}

// Without a chat window the message is dropped.
void ErrorLine(int number) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
    chat->AddText("", text::GetGlobalText(number), ui::TYPE_ERROR_MESSAGE, 0, nullptr);
}

std::vector<uint32_t> ReadEntries(const AnswerReader& reader, int declared, int offset) {
  // The loop follows the count the reader grants for 4-byte records, not the declared one.
  const CountedList list = reader.List(declared, offset, 4);
  std::vector<uint32_t> entries;
  for (int i = 0; i < list.count; ++i) entries.push_back(reader.U32LE(list.RecordOffset(i)));
  return entries;
}

// A requirement: type, index, needed, current, then the item; a reward has no current.
QuestDetailEntry ReadDetailEntry(const AnswerReader& reader, int offset, bool requirement) {
  QuestDetailEntry entry;
  entry.kind = reader.U32LE(offset);
  entry.index = reader.U16LE(offset + 4);
  entry.value = reader.U32LE(offset + 6);
  if (requirement) entry.current = reader.U16LE(offset + 10);
  // The 12 item bytes end each record: 12 + 12 gives the 24 bytes of a requirement, 10 + 12 the 22
  // of a reward.
  const int item = offset + (requirement ? 12 : 10);
  // 0x24 is kind 4 with the random mark 0x20 still on it. ReadQuestDetail strips the mark only
  // after this call, so both forms must be accepted for rewards.
  const bool itemEntry = entry.kind == 4 || (!requirement && entry.kind == 0x24);
  if (itemEntry) reader.Bytes(item, entry.itemBytes.data(), entry.itemBytes.size());
  return entry;
}

// ---- Classic quest ------------------------------------------------------------

int ReceiveQuestStates(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestStates");
  const int n = reader.U8(3);
  // n / 4 + 1 bytes, never more than the table or the frame holds.
  const int wanted = std::min(n / 4 + 1, kQuestStateTableSize);
  // With n = 10 the table wants 10 / 4 + 1 = 3 bytes; a 6-byte frame has only 2 after its 4-byte
  // start, so 2 are copied. The table is cleared first, so quests without a received byte read as
  // state 0.
  const int copied = std::max(0, std::min(wanted, size - 4));
  g_classicQuest.table.fill(0);
  reader.Bytes(4, g_classicQuest.table.data(), static_cast<size_t>(copied));
  const int heroClass = world::Hero != nullptr ? world::Hero->Class : 0;
  const int base = world::CCharacterManager::GetBaseClass(heroClass);
  int first = 0;
  bool skipQuest3 = false;
  // Base classes 3, 4 and 6 start their search at quest 4. Base class 1 searches from 0 with quest
  // 3 included, and the others search from 0 but pass over quest 3.
  if (base == 3 || base == 4 || base == 6) first = 4;
  else if (base != 1) skipQuest3 = true;
  // With every quest of the range done, the current quest is the one after
  // the range (never before the first quest searched).
  int current = std::max(n, first);
  // The current quest is the first one whose state is not 2. For base class 1 with n = 6 and bytes
  // 0xAA 0x02, quests 0 to 4 have state 2 and quest 5 has 0, so current becomes 5.
  for (int quest = first; quest < n; ++quest) {
    if (skipQuest3 && quest == 3) continue;
    if (g_classicQuest.StateOf(quest) != 2) {
      current = quest;
      break;
    }
  }
  g_classicQuest.current = current;
  g_classicQuest.highest = current;
  EvaluateQuest3Flag();
  // CSQuest gets all bytes after the fourth, not the clamped table, and a class of -1 instead of 0
  // when there is no hero.
  world::CSQuest::Instance().SetQuestStates(packet + 4, static_cast<size_t>(std::max(0, size - 4)), n,
                                            world::Hero != nullptr ? world::Hero->Class : -1);
  return 1;
}

int ReceiveQuestGroupState(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestGroupState");
  if (!reader.Has(3, 2)) return 1;
  // Byte 3 is the quest index and byte 4 the new group byte. Both stores are updated before the
  // window opens, so that it does not come up over the old state.
  SetQuestGroupState(reader.U8(3), reader.U8(4));
  world::CSQuest::Instance().SetQuestState(reader.U8(3), reader.U8(4));
  OpenNpcQuestWindow();
  return 1;
}

int ReceiveQuestStateResult(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestStateResult");
  // Byte 4 is the result: anything but 0 leaves the state and the windows alone. The group byte
  // therefore comes one place later than in ReceiveQuestGroupState.
  if (!reader.Has(3, 3) || reader.U8(4) != 0) return 1;
  SetQuestGroupState(reader.U8(3), reader.U8(5));
  world::CSQuest::Instance().SetQuestState(reader.U8(3), reader.U8(5));
  OpenNpcQuestWindow();
  return 1;
}

// Where a reward also changes the class, ChangeClass runs before this, so the body parts are reset
// on a character that already has its new class.
void RewardFinish(world::CHARACTER& character, int action) {
  world::ResetDefaultBodyParts(character);
  world::SetObjectAction(character.Object, action, 1);
  WorldPopulationServices().PlaySound(kRewardSound);
}

void SpawnOn(world::CHARACTER& character, int type, int subType, bool joint = false, float scale = 1.0f) {
  world::OBJECT& o = character.Object;
  const EffectSpawn spawn{type, subType, o.Position, o.Angle, o.Light, scale, &o};
  if (joint) WorldPopulationServices().SpawnJoint(spawn);
  else WorldPopulationServices().SpawnEffect(spawn);
}

// An evolution stage outside the given range changes nothing, and the callers then skip their
// effects too. For the hero the class is held twice, in the character and in CharacterAttr, and
// both must be written together.
bool ChangeClass(world::CHARACTER& character, int classByte, int lowestStage, int highestStage) {
  const int code = world::CCharacterManager::UnpackClassCode(classByte);
  const int stage = world::CCharacterManager::GetEvolutionStage(code);
  if (stage < lowestStage || stage > highestStage) return false;
  character.Class = static_cast<uint8_t>(code);
  if (&character == world::Hero && assets::CharacterAttr != nullptr)
    assets::CharacterAttr->class_code = static_cast<uint8_t>(code);
  return true;
}

// Points for any other character are ignored, though the effects of the reward still play on that
// character.
void AddStatPoints(const world::CHARACTER& character, int points) {
  if (&character == world::Hero && assets::CharacterAttr != nullptr) assets::CharacterAttr->level_up_point += points;
}

int ReceiveQuestRewardRoute(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestReward");
  if (!reader.Has(3, 4)) return 1;
  // The key is big-endian with bit 15 masked off, so bytes 0x81 0x23 give 0x0123. Byte 5 selects
  // the reward and byte 6 is its points or its packed class.
  world::CHARACTER* found = QuestCharacterOfKey(reader.U16BE(3) & 0x7FFF);
  if (found == nullptr) return 1;
  world::CHARACTER& character = *found;
  const int value = reader.U8(6);
  switch (reader.U8(5)) {
    case 200:
      AddStatPoints(character, value);
      for (int i = 0; i < 15; ++i) SpawnOn(character, assets::BITMAP_FLARE, 2, true, 40.0f);
      SpawnOn(character, assets::BITMAP_MAGIC + 1, 0);
      // The sound is played directly because this reward skips RewardFinish, with its body part
      // reset and its action.
      WorldPopulationServices().PlaySound(kRewardSound);
      break;
    case 201:
      if (!ChangeClass(character, value, 2, 2)) break;
      SpawnOn(character, assets::BITMAP_MAGIC + 1, 0);
      RewardFinish(character, 218);
      break;
    case 202:
      AddStatPoints(character, value);
      SpawnOn(character, assets::BITMAP_MAGIC + 1, 0);
      RewardFinish(character, 218);
      break;
    case 203:
      SpawnOn(character, assets::BITMAP_MAGIC + 1, 0);
      RewardFinish(character, 218);
      break;
    case 204:
    case 205:
      // 204 accepts stages 3 and 4, 205 only stage 4. The tree is refreshed last, once the new
      // class is in place.
      if (!ChangeClass(character, value, reader.U8(5) == 204 ? 3 : 4, 4)) break;
      for (int type : {541, 542, 543}) SpawnOn(character, type, 0);
      SpawnOn(character, 516, 1);
      RewardFinish(character, 245);
      QuestPetServices().RefreshMasterSkillTree();
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveQuestCounters(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestCounters");
  // Five pairs of 4-byte values fill the 40 bytes from offset 8. Pair 2, for example, is read at
  // 24 and 28 and lands in kills[4] and kills[5], so kQuestKillSlots must be at least 5.
  if (!reader.Has(8, 40)) return 1;
  std::array<int32_t, 2 * world::kQuestKillSlots> kills{};
  for (int i = 0; i < 5; ++i) {
    g_classicQuest.countersA[static_cast<size_t>(i)] = reader.U32LE(8 + 8 * i);
    g_classicQuest.countersB[static_cast<size_t>(i)] = reader.U32LE(12 + 8 * i);
    kills[static_cast<size_t>(2 * i)] = static_cast<int32_t>(g_classicQuest.countersA[static_cast<size_t>(i)]);
    kills[static_cast<size_t>(2 * i + 1)] = static_cast<int32_t>(g_classicQuest.countersB[static_cast<size_t>(i)]);
  }
  world::CSQuest::Instance().SetKillCounts(kills);
  return 1;
}

// Head 0x9F: one of the five extra values of the classic quests.
int ReceiveQuestExtraValue(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestExtraValue");
  if (!reader.Has(3, 2)) return 1;
  world::CSQuest::Instance().SetExtraValue(reader.U8(3), reader.U8(4));
  return 1;
}

// ---- Pets -------------------------------------------------------------------

int ReceivePetCommand(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePetCommand");
  // The command concerns the hero's own dark spirit, so it is dropped while there is none. The
  // target key is passed on with bit 15 intact.
  if (!reader.Has(4, 3) || world::Hero == nullptr || world::Hero->DarkSpirit == nullptr) return 1;
  QuestPetServices().PetCommand(*world::Hero, reader.U16BE(5), reader.U8(4));
  return 1;
}

int ReceivePetAttack(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePetAttack");
  if (!reader.Has(4, 5)) return 1;
  // Only the owner's key is masked for the lookup; the target key at byte 7 goes on as received.
  world::CHARACTER* owner = QuestCharacterOfKey(reader.U16BE(5) & 0x7FFF);
  if (owner == nullptr) return 1;
  QuestPetServices().PetAttack(*owner, reader.U16BE(7), reader.U8(4));
  return 1;
}

int ReceivePetInformation(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "UpdatePetInfo");
  if (!reader.Has(3, 10)) return 1;
  const int kind = reader.U8(4);
  const int slot = reader.U8(5);
  PetInformation record;
  record.petType = reader.U8(3);
  record.experience = reader.U32LE(8);
  record.level = reader.U8(6);
  record.life = reader.U8(12);
  IQuestPetServices& services = QuestPetServices();
  // This has to precede the copies below, since the frame carries no next-level experience and the
  // field stays 0 until the service fills it.
  services.ComputePetStats(record);
  // The pet's status by its source and position (HandlePetStatus) from here on.
  const bool ownPet = kind == 0 || kind == 254 || kind == 255;
  // The hero keeps one record per companion kind (0 and 1); the status of
  // any other kind only reaches the viewed record.
  const bool heroKind = record.petType == 0 || record.petType == 1;
  // Only an own pet in slot 1, slot 8 or a custom mount slot updates the hero. All other answers
  // go straight to the window and viewed records below.
  if (ownPet && heroKind && (slot == 8 || slot == 1 || services.IsCustomMountSlot(slot)) && world::Hero != nullptr) {
    world::PetInfoRecord& kept = world::Hero->GetPetInfo(record.petType);
    kept.PetType = record.petType;
    kept.Level = record.level;
    kept.Life = record.life;
    kept.Experience = record.experience;
    kept.NextExperience = record.nextExperience;
    if (record.petType == 1) {
      // Kind 254 sets mount state 1 and 255 sets 2; kind 0 updates the record and leaves the mount
      // state as it is.
      if (kind == 254) services.SetHeroMountState(1);
      if (kind == 255) services.SetHeroMountState(2);
      services.SetDarkHorseInformation(slot, record);
    } else if (record.petType == 0) {
      // At this point the kept record is already updated, but the return leaves the window and
      // viewed records, and the hero's derived values, as they were.
      if (world::Hero->DarkSpirit == nullptr) return 1;
      services.SetDarkSpiritInformation(record, kind);
    }
    // Recalculation follows the record updates so that it can work from the new pet values.
    services.RecalculateHero();
  }
  g_petWindow = record;
  world::PetStatus& viewed = world::ViewedPetStatus();
  viewed.PetKind = record.petType;
  viewed.Exp = record.experience;
  viewed.NextExp = record.nextExperience;
  viewed.Level = record.level;
  viewed.Life = record.life;
  return 1;
}

// ---- Quest system -------------------------------------------------------------

void ReceiveQuestResult(uint32_t entry, int result) {
  IQuestPetServices& services = QuestPetServices();
  // Result 1 closes the progress windows and forgets the entry. Results 2 and 3 keep both, enable
  // the button again and print their messages, so the player can retry.
  switch (result) {
    case 1:
      for (int window : {kQuestProgressWindowA, kQuestProgressWindowB}) {
        if (services.IsWindowVisible(window)) WorldPopulationServices().ShowWindow(window, false);
      }
      services.SetQuestFlag(entry, 0);
      services.RemoveQuestEntry(entry);
      break;
    case 2:
      services.EnableQuestProgressButton();
      ErrorLine(2816);
      break;
    case 3:
      services.EnableQuestProgressButton();
      ErrorLine(375);
      ErrorLine(374);
      break;
    default:
      break;
  }
}

int ReceiveQuestSystem(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveQuestSystem");
  IQuestPetServices& services = QuestPetServices();
  switch (reader.U8(3)) {
    case 0x03:
      // The lists of 0x03 and 0x0A have a 2-byte count at 6 and entries from 8, while 0x1A has a
      // 1-byte count at 4 and entries from 5.
      if (reader.Has(6, 2)) services.SetNpcQuestList(ReadEntries(reader, reader.U16LE(6), 8));
      break;
    case 0x0A:
      // Answers belong to an open dialogue, so they are dropped when its window is not visible.
      if (reader.Has(6, 2) && services.IsWindowVisible(kNpcDialogueWindow))
        services.SetAnswerList(ReadEntries(reader, reader.U16LE(6), 8));
      break;
    case 0x0B:
      if (reader.Has(4, 4)) services.SetQuestState(reader.U32LE(4));
      break;
    case 0x0C:
      if (reader.Has(4, 4)) {
        const QuestDetail detail = ReadQuestDetail(packet, size);
        // The detail is stored before the state and flag that refer to its entry. Sub-code 0x1B
        // carries the same record but only stores it and refreshes the info window.
        services.StoreQuestDetail(detail);
        services.SetQuestState(detail.entry);
        services.SetQuestFlag(detail.entry, 1);
      }
      break;
    case 0x0D:
      if (reader.Has(4, 5)) ReceiveQuestResult(reader.U32LE(4), reader.U8(8));
      break;
    case 0x0F:
      if (reader.Has(4, 4)) services.RemoveQuestEntry(reader.U32LE(4));
      break;
    case 0x1A:
      if (reader.Has(4, 1)) services.SetCurrentQuestList(ReadEntries(reader, reader.U8(4), 5));
      break;
    case 0x1B:
      if (reader.Has(4, 4)) {
        services.StoreQuestDetail(ReadQuestDetail(packet, size));
        services.RefreshQuestInfoWindow();
      }
      break;
    case 0x20:
      // The old list is emptied before both lists are requested again, so no stale entries remain
      // while the answers are on their way.
      services.SetNpcQuestList({});
      SendRequestQuestList();
      SendRequestQuestStateList();
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveNpcDialogueOpen(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveNpcDialogueOpen");
  if (!reader.Has(3, 3) || reader.U8(3) != 1) return 1;
  IQuestPetServices& services = QuestPetServices();
  // An open dialogue keeps its NPC: a further answer is dropped before it can replace it.
  if (services.IsWindowVisible(kNpcDialogueWindow)) return 1;
  const int npcType = reader.U16LE(4);
  services.SetDialogueNpc(npcType);
  if (npcType == 543 || npcType == 544) services.SetDialogueNpcValue(reader.U32LE(8));
  WorldPopulationServices().ShowWindow(kNpcDialogueWindow, true);
  return 1;
}

// Any code is accepted because byte 3 is often data, such as the quest index of 0xA1. For 0xF6 it
// is the sub-code, which ReceiveQuestSystem switches on itself.
constexpr AnswerRoute kQuestPetRoutes[] = {
    {0x9F, kAnyCode, 5, ReceiveQuestExtraValue},
    {0xA0, kAnyCode, 4, ReceiveQuestStates},
    {0xA1, kAnyCode, 3, ReceiveQuestGroupState},
    {0xA2, kAnyCode, 3, ReceiveQuestStateResult},
    {0xA3, kAnyCode, 3, ReceiveQuestRewardRoute},
    {0xA4, kAnyCode, 3, ReceiveQuestCounters},
    {0xA7, kAnyCode, 3, ReceivePetCommand},
    {0xA8, kAnyCode, 3, ReceivePetAttack},
    {0xA9, kAnyCode, 3, ReceivePetInformation},
    {0xF6, kAnyCode, 4, ReceiveQuestSystem},
    {0xF9, kAnyCode, 3, ReceiveNpcDialogueOpen},
};

}  // namespace

// Quest 6 is read from byte 1, shifted right by 4. A quest outside the table gives 0, which the
// search in ReceiveQuestStates takes as not done.
int ClassicQuestState::StateOf(int quest) const {
  if (quest < 0 || quest / 4 >= kQuestStateTableSize) return 0;
  return (table[static_cast<size_t>(quest / 4)] >> ((quest % 4) * 2)) & 3;
}

// This is the live state: a caller that writes the table must also keep heroQuest3Done in step.
ClassicQuestState& GetClassicQuestState() { return g_classicQuest; }

PetInformation& PetWindowInformation() { return g_petWindow; }

IQuestPetServices& QuestPetServices() {
  return g_questPetServices != nullptr ? *g_questPetServices : g_nullQuestPetServices;
}

// The pointer is kept but not owned, so the object must outlive its registration; passing null
// brings back the do-nothing services.
void SetQuestPetServices(IQuestPetServices* services) { g_questPetServices = services; }

bool QuestPetServicesRegistered() { return g_questPetServices != nullptr; }

QuestDetail ReadQuestDetail(const uint8_t* packet, int size) {
  const AnswerReader reader(packet, size, "ReadQuestDetail");
  QuestDetail detail;
  detail.entry = reader.U32LE(4);
  // Both counts are capped at 5, the number of slots each block has in the record.
  const int requirements = std::min<int>(reader.U8(8), kQuestDetailMaxEntries);
  const int rewards = std::min<int>(reader.U8(9), kQuestDetailMaxEntries);
  const CountedList required = reader.List(requirements, 11, kQuestDetailEntrySize);
  for (int i = 0; i < required.count; ++i)
    detail.requirements.push_back(ReadDetailEntry(reader, required.RecordOffset(i), true));
  detail.randomPick = reader.U8(10);
  // Rewards start at the fixed offset 11 + 5 * 24 = 131, however many requirements are in use.
  const CountedList rewarded = reader.List(rewards, 11 + kQuestDetailMaxEntries * kQuestDetailEntrySize,
                                           kQuestRewardEntrySize);
  std::vector<QuestDetailEntry> randomOnes;
  for (int i = 0; i < rewarded.count; ++i) {
    QuestDetailEntry entry = ReadDetailEntry(reader, rewarded.RecordOffset(i), false);
    // Kind 0x24 matches the mark and becomes kind 4 with random set, while a plain 4 stays a fixed
    // reward.
    if ((entry.kind & 0xFFE0u) == 0x20u) {
      entry.kind &= 0x1Fu;
      entry.random = true;
      randomOnes.push_back(entry);
    } else {
      detail.rewards.push_back(entry);
    }
  }
  detail.randomRewardCount = static_cast<int>(randomOnes.size());
  // Appending the random ones last, in their received order, makes the final randomRewardCount
  // entries of rewards the random ones.
  detail.rewards.insert(detail.rewards.end(), randomOnes.begin(), randomOnes.end());
  return detail;
}

std::span<const AnswerRoute> QuestPetAnswerRoutes() { return kQuestPetRoutes; }

}  // namespace qx::network

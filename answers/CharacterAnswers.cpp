/*
 * Handles the server's answers from the character list to entering the world: list, creation,
 * deletion, class unlocks and the join. Handlers decode the packet into plain value structs and
 * pass them to the login flow services, which build the characters and switch the world. Progress
 * is recorded in g_iWaitingCode: 51 after the list, 53 after a creation, 61 after the join. Some
 * handlers return 0 for a frame that is too short, others return 1.
 */
#include "answers/CharacterAnswers.h"

#include <array>
#include <string>

#include "app/SceneId.h"
#include "net/MessageWindowPopups.h"
#include "answers/AnswerReader.h"
#include "net/LoginFlowState.h"
#include "answers/LoginFlowServices.h"
#include "answers/SelectSceneSlots.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "world/ImeJoinSwitch.h"
#include "world/items/CustomOptionConfig.h"
#include "world/character/FleeWalk.h"
#include "ui/ChatLogWindow.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/quest/QuestSystemState.h"
#include "ui/soul/NewUISoulPoints.h"

namespace qx::network {

namespace {

constexpr int kCountOffset = 7;
constexpr int kJoinMapEntryText = 484;
constexpr uint32_t kMoneyShownLimit = 0x7FFFFFFF;

// Entering one of these worlds prints no entry line.
bool IsEventWorld(int world) { return world >= 65 && world <= 68; }

}  // namespace

int ReceiveCharacterList(const uint8_t* packet, int size, bool) {
  ILoginFlowServices& services = GetLoginFlowServices();
  // The resets run before the packet is checked, so even a rejected list clears the state of the
  // previous account or character.
  services.ClearPerAccountState();
  world::StopFleeWalk();
  ui::quest::ResetQuestSystem();
  ui::guild::ResetGuildManagerState();
  ui::daily::ResetDailyRewardState();
  if (ui::soul::CNewUISoulPoints* soul = ui::soul::GetSoulPointsWindow()) soul->OnCharacterList();
  const AnswerReader fields(packet, size, "ReceiveCharacterList");
  // Byte 8 is read at the end, so at least 9 bytes are needed.
  if (size <= 8) return 1;
  const unsigned count = fields.U8(kCountOffset);
  const int fit = fields.RecordsThatFit(kCharacterRecordOffset, kCharacterRecordSize);
  // The declared count must pass both the fixed limit and the number of records that fit in the
  // frame. A list that fails is dropped whole: no character is created and the waiting code stays.
  if (count > kMaxListedCharacters || static_cast<int>(count) > fit) {
    ClientLogWrite("[CHARLIST] Pacote invalido: %u bytes, %u registros declarados.\r\n",
                        static_cast<unsigned>(size), count);
    return 1;
  }
  services.RefreshGuildRelationMarks();
  services.SetCreationUnlock(fields.U8(5));
  const int layout = services.SelectSceneLayout();
  // The world follows the layout, and is set only when the list arrives during the login scene.
  if (client::CurrentSceneId == client::kSceneLogin) services.SetCharacterSceneWorld(CharacterSceneWorld(layout));

  for (unsigned i = 0; i < count; ++i) {
    const int at = kCharacterRecordOffset + kCharacterRecordSize * static_cast<int>(i);
    SelectCharacter character;
    character.slot = fields.U8(at);
    SlotPlace place;
    if (!SelectSlotPlace(layout, character.slot, i == 0, place)) {
      // Depending on the layout, an unknown slot is either skipped or ends the handler at once. In
      // the second case the waiting code, the vault flag and the reconnect step below are not
      // reached.
      if (UnknownSlotEndsList(layout)) return 1;
      continue;
    }
    character.name = fields.Text(at + 1, 10);
    character.level = fields.U16LE(at + 12);
    character.statusFlags = fields.U8(at + 14);
    character.packedClass = fields.U8(at + 15);
    for (size_t k = 0; k < character.appearance.size(); ++k) {
      character.appearance[k] = fields.U8(at + 16 + static_cast<int>(k));
    }
    character.hasAppearance = true;
    character.guildStatus = fields.U8(at + 68);
    character.resetCount = fields.U32LE(at + 72);
    character.masterResetCount = fields.U32LE(at + 76);
    character.x = place.x;
    character.y = place.y;
    character.angle = place.angle;
    // Layout 4 starts with the first listed character selected.
    if (layout == 4 && i == 0) services.SetSelectedSlot(character.slot);
    services.CreateSelectCharacter(character);
  }

  ClientLogWrite("[CHARLIST] %u registros recebidos.\r\n", count);
  g_iWaitingCode = 51;
  services.SetVaultExpansionActive(fields.U8(8) != 0);
  services.ReconnectOnCharacterList();
  return 1;
}

int ReceiveVaultExpansionState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveVaultExpansionState");
  // A frame without the byte leaves the current setting unchanged.
  if (fields.Has(4, 1)) GetLoginFlowServices().SetVaultExpansionActive(fields.U8(4) != 0);
  return 1;
}

int ReceiveCreateCharacter(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveCreateCharacter");
  if (!fields.Has(0, kCreateResultSize)) return 0;
  ILoginFlowServices& services = GetLoginFlowServices();
  switch (fields.U8(4)) {
    case 1: {
      const int layout = services.SelectSceneLayout();
      SelectCharacter character;
      character.slot = fields.U8(15);
      SlotPlace place;
      // A slot outside 0..4 places nothing; the creation window still learns the result.
      if (SelectSlotPlace(layout, character.slot, true, place)) {
        if (layout == 4) {
          // Layout 4 moves the other characters aside and selects the new slot before the
          // character is created.
          services.StepOtherSelectCharactersAside(character.slot);
          services.SetSelectedSlot(character.slot);
        }
        character.name = fields.Text(5, 10);
        character.level = fields.U16LE(16);
        character.packedClass = fields.U8(18);
        character.x = place.x;
        character.y = place.y;
        character.angle = place.angle;
        services.CreateNewCharacter(character);
      }
      g_iWaitingCode = 53;
      services.OnCharacterCreated();
      break;
    }
    case 0:
      PopUpMsgWin(54);
      break;
    case 2:
      PopUpMsgWin(55);
      break;
    default:
      break;
  }
  return 1;
}

int ReceiveDeleteCharacter(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveDeleteCharacter");
  if (!fields.Has(4, 1)) return 0;
  ILoginFlowServices& services = GetLoginFlowServices();
  switch (fields.U8(4)) {
    case 0:
      PopUpMsgWin(146);
      break;
    case 1:
      // A success while the selected slot is empty shows no message and deletes nothing.
      if (services.SelectedSlotHasCharacter()) {
        PopUpMsgWin(96);
        services.DeleteSelectedCharacter();
      }
      break;
    case 3:
      PopUpMsgWin(98);
      break;
    default:
      PopUpMsgWin(137);
      break;
  }
  return 1;
}

int ReceiveClassUnlock(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveClassUnlock");
  if (!fields.Has(4, 1)) return 0;
  // Each flag tests one bit, and the bits are not in rising order: 0x05 holds 0x04 and 0x01, which
  // gives the flags 1, 0, 1, 0.
  const uint8_t bits = fields.U8(4);
  // Classes 3, 4, 5 and 6 in the order of the creation window's flags.
  constexpr uint8_t kClassBits[4] = {0x04, 0x02, 0x01, 0x08};
  std::array<uint8_t, 4> flags{};
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = (bits & kClassBits[i]) != 0 ? 1 : 0;
  GetLoginFlowServices().SetClassUnlockFlags(flags);
  return 1;
}

int ReceiveJoinMapServer(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveJoinMapServer");
  if (!fields.Has(0, kJoinMapAnswerSize)) return 0;
  // The custom option record of the last map goes; the server sends the new one.
  world::ResetCustomOptionConfig();
  HeroJoinValues hero;
  hero.gridX = fields.U8(4);
  hero.gridY = fields.U8(5);
  hero.world = fields.U8(6);
  // The direction byte counts from 1 in steps of 45 degrees: 1 gives 0 and 3 gives 90.
  hero.angle = (static_cast<int>(fields.U8(7)) - 1) * 45.0f;
  // The three experience values are big-endian, unlike the other multi-byte fields of this packet.
  hero.experience = fields.U64BE(8);
  hero.levelStartExperience = fields.U64BE(16);
  hero.nextLevelExperience = fields.U64BE(24);
  hero.levelUpPoints = fields.U32LE(32);
  for (size_t k = 0; k < hero.stats.size(); ++k) hero.stats[k] = fields.U32LE(36 + 4 * static_cast<int>(k));
  hero.life = fields.U32LE(56);
  hero.maxLife = fields.U32LE(60);
  hero.mana = fields.U32LE(64);
  hero.maxMana = fields.U32LE(68);
  hero.shield = fields.U32LE(72);
  hero.maxShield = fields.U32LE(76);
  hero.ag = fields.U32LE(80);
  hero.maxAg = fields.U32LE(84);
  const uint32_t moneyLow = fields.U32LE(88);
  const uint32_t moneyHigh = fields.U32LE(92);
  // The low half comes first in the packet. The cast before the shift matters: shifting a 32-bit
  // value by 32 is undefined.
  hero.money = static_cast<uint64_t>(moneyHigh) << 32 | moneyLow;
  // The shown amount is capped at the largest signed 32-bit value. With high 1 and low 0 the money
  // is 4294967296, while 2147483647 is shown.
  hero.shownMoney = moneyHigh != 0 || moneyLow > kMoneyShownLimit ? kMoneyShownLimit : moneyLow;
  hero.pkLevel = fields.U8(96);
  hero.statusFlags = fields.U8(97);
  for (size_t k = 0; k < hero.valuesAfterAg.size(); ++k) {
    hero.valuesAfterAg[k] = fields.U16LE(98 + 2 * static_cast<int>(k));
  }
  hero.inventoryExpansions = fields.U8(106);
  hero.secondAttributeByte = fields.U8(107);
  hero.valueAfterLevel = fields.U32LE(108);
  hero.masterThreshold = fields.U32LE(112);
  hero.expansionValue = fields.U32LE(116);
  const uint32_t counter = fields.U32LE(120);
  // All bits set counts as 0 instead of a huge counter.
  hero.heroCounter = counter == 0xFFFFFFFFu ? 0 : counter;

  ILoginFlowServices& services = GetLoginFlowServices();
  // Typed text starts in direct mode in the new world.
  world::SwitchImeOffOnJoin(true, 0);
  services.EnterWorld(hero);
  g_iWaitingCode = 61;
  if (!IsEventWorld(hero.world)) {
    std::string line = text::GetGlobalText(kJoinMapEntryText);
    // Adds the separating space only when the text does not already end in one; the empty check
    // keeps back() off an empty string.
    if (line.empty() || line.back() != ' ') line += ' ';
    line += services.WorldName(hero.world);
    ClientLogWrite("[WORLD] entry line: %s\r\n", line.c_str());
    // The log line above is written even when no chat window exists.
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
      chat->AddText("", line, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
    }
  }
  // Runs for event worlds too, after EnterWorld and any entry line.
  services.FinishWorldEntry(hero.world);
  return 1;
}

}  // namespace qx::network

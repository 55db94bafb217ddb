/*
 * Handles the world event state, notices of items obtained by other characters, server-triggered
 * effects and the monk skills. Each handler reads its fields through an AnswerReader, turns
 * character keys into pool indices and then changes the world state or calls a service. A monk
 * skill answer sets up the caster's target, action and timer, while a separate answer supplies the
 * chain targets for skills 263 and 559. A small store of recent raw packets is kept for the debug
 * view.
 */
#include "net/answers/WorldEventMonkAnswers.h"

#include <algorithm>
#include <cstring>

#include "app/SceneId.h"
#include "net/DecryptErrorReport.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/DamageAnswers.h"
#include "net/answers/MoveCombatAnswers.h"
#include "net/answers/MoveCombatServices.h"
#include "net/answers/WorldPopulationServices.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterClasses.h"
#include "world/character/HeadingHelpers.h"
#include "world/items/MonkSystem.h"
#include "world/creatures/BoidPool.h"

namespace qx::network {

// A reference, not a copy: writing it changes the world's own event state directly.
int& g_iWorldEventState = world::BoidEventState;

namespace {

IWorldEventServices g_nullWorldEventServices;
IWorldEventServices* g_worldEventServices = nullptr;

DebugPacketView g_debugPackets;

constexpr size_t kNoticePartLimit = 100;
constexpr uint16_t kNoMonkTarget = 10000;

// Applied after each step that builds the notice, so the text is back to at most 100 bytes before
// the next piece is added. With a long item name the later pieces may be cut off.
std::string CutNoticePart(std::string text) {
  if (text.size() > kNoticePartLimit) text.resize(kNoticePartLimit);
  return text;
}

int ReceiveWorldEventState(const uint8_t* packet, int size, bool) {
  StoreDebugPacket(packet, size);
  const AnswerReader reader(packet, size, "ReceiveWorldEventState");
  // Outside the main game scene the state is forced to 0 and the packet's fields are not read.
  if (client::CurrentSceneId != client::kSceneMainGame) {
    g_iWorldEventState = 0;
  } else if (reader.Has(3, 2)) {
    const bool on = reader.U8(3) != 0;
    const int kind = reader.U8(4);
    // Other kinds leave the state untouched. Kind 3 with a nonzero switch sets 3; kind 1 or 3 with
    // a zero switch sets 0, whichever of the two was active.
    if (kind == 1 || kind == 3) g_iWorldEventState = on ? kind : 0;
  }
  // Reached on each path, even when the answer carried no usable fields.
  WorldEventServices().ClearFlockLive();
  return 1;
}

int ReceiveItemObtainedNotice(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveItemObtainedNotice");
  if (!reader.Has(3, 10)) return 1;
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(3)));
  // The hero's own items are not announced here, nor those of a character that is not in the pool.
  if (character == nullptr || character == world::Hero) return 1;
  // The low 13 bits are the item type and higher bits pick extra texts. For 0x12005 the type is 5,
  // text 620 goes in front of the name and text 176 after it.
  const uint32_t flags = reader.U32LE(8);
  std::string text;
  if ((flags & 0x10000u) != 0) text = CutNoticePart(text::FormatTextArgs("%s ", {text::GetGlobalText(620)}));
  else if ((flags & 0x20000u) != 0) text = CutNoticePart(text::FormatTextArgs("%s ", {text::GetGlobalText(1089)}));
  text = CutNoticePart(text + WorldEventServices().ItemDisplayName(static_cast<int>(flags & 0x1FFFu), reader.U8(12)));
  // The order of this list is the order in the notice: bit 0x8000 adds its text before bit 0x4000.
  for (const auto& [bit, number] : {std::pair{0x2000u, 176}, std::pair{0x8000u, 177}, std::pair{0x4000u, 178}}) {
    if ((flags & bit) != 0) text = CutNoticePart(text + text::GetGlobalText(number));
  }
  // The built text goes in as an argument, so a percent sign inside an item name is not taken for
  // a placeholder.
  text = CutNoticePart(text::FormatTextArgs("%s %s", {text, text::GetGlobalText(918)}));
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
    chat->AddText(character->Name, text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  return 1;
}

int ReceiveServerEffect(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveServerEffect");
  if (!reader.Has(3, 3)) return 1;
  world::CHARACTER* character = world::GetCharacter(world::FindCharacterIndex(reader.U16BE(3)));
  if (character == nullptr || character->Object.Kind != 1) return 1;
  world::OBJECT& o = character->Object;
  IWorldPopulationServices& s = WorldPopulationServices();
  // Both helpers start from the character's current position, angle and light, and pass its object
  // as the owner.
  auto effect = [&](int type, int sub, float scale = 1.0f) {
    s.SpawnEffect({type, sub, o.Position, o.Angle, o.Light, scale, &o});
  };
  auto joint = [&](int sub, float scale) { s.SpawnJoint({32131, sub, o.Position, o.Angle, o.Light, scale, &o}); };
  switch (reader.U8(5)) {
    case 3: effect(32141, 5); break;
    case 16:
      // A second evolution class gets 20 joints, one of sub type 45 and 19 of 46. Others get 15
      // smaller ones and an extra effect. The sound is common to both.
      if (world::CCharacterManager::HasSecondEvolution(character->Class)) {
        joint(45, 80.0f);
        for (int i = 0; i < 19; ++i) joint(46, 80.0f);
      } else {
        for (int i = 0; i < 15; ++i) joint(0, 40.0f);
        effect(32141, 0);
      }
      s.PlaySound(152);
      break;
    case 17:
      if (!world::GetMapManager().IsChaosCastleWorld()) {
        effect(511, 0);
        s.PlaySound(734);
      }
      break;
    default: break;
  }
  return 1;
}

bool IsMonkSkillOf(int skill, std::initializer_list<int> skills) {
  return std::find(skills.begin(), skills.end(), skill) != skills.end();
}

int ReceiveMonkSkill(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveMonkSkill");
  if (!reader.Has(3, 6)) return 1;
  const int skill = reader.U16BE(3);
  const int casterIndex = world::FindCharacterIndex(reader.U16BE(5));
  // Byte 7 is shared: its top bit is the success flag and its low 7 bits are the high part of the
  // target key. Bytes 0x81 0x02 give flag 1 and key 0x0102, which is 258.
  const int flag = reader.U8(7) >> 7;
  const int targetIndex = world::FindCharacterIndex(((reader.U8(7) & 0x7F) << 8) | reader.U8(8));
  world::CHARACTER* caster = world::GetCharacter(casterIndex);
  world::CHARACTER* target = world::GetCharacter(targetIndex);
  // Only skills other than 263 and 559 report a missing target; those two end quietly at the next
  // check. Past that check both pointers are valid.
  if (target == nullptr && skill != 263 && skill != 559) {
    SendDecryptErrorReport(0, 74);
    return 1;
  }
  if (caster == nullptr || target == nullptr) return 1;
  g_iLastAttackerIndex = casterIndex;
  const bool hero = caster == world::Hero;
  world::OBJECT& o = caster->Object;
  // Only other characters are turned toward a visible target; the hero's heading is not changed by
  // the answer.
  if (!hero && target->Object.Visible) o.Angle[2] = world::CalcHeadingAngle(o.Position, target->Object.Position);
  caster->TargetIndex = static_cast<int16_t>(targetIndex);
  caster->SkillSuccess = static_cast<uint8_t>(flag);
  caster->Skill = static_cast<uint16_t>(skill);
  caster->MonkTargetIndex = static_cast<int16_t>(targetIndex);
  // For these skills the hero gets neither action nor effect here, only the attack timer. Another
  // caster gets both.
  const bool markSkill = IsMonkSkillOf(skill, {261, 552, 555});
  if (world::CMonkSystem::IsTargetedSkill(skill)) {
    if (hero) {
      if (!markSkill) world::CMonkSystem::SetSkillAction(skill, o);
    } else {
      world::CMonkSystem::SetSkillAction(skill, o);
      if (markSkill) MoveCombatServices().CreateMonkSkillEffect(o, skill);
    }
    StartAttackTimer(*caster);
  }
  // Needs a target as well, because a null one has already returned above. The effect is skipped
  // for the hero, but the action and timer are set for each caster.
  if (skill == 263 || skill == 559) {
    if (!hero) MoveCombatServices().CreateMonkSkillEffect(o, skill);
    world::CMonkSystem::SetSkillAction(skill, o);
    StartAttackTimer(*caster);
  }
  return 1;
}

int ReceiveMonkSkillTargets(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveMonkSkillTargets");
  // Twelve bytes from offset 4 cover the skill and five 16-bit keys, the last one at offset 6 + 2
  // * 4 = 14. These fields are little-endian, unlike the skill and caster key in ReceiveMonkSkill.
  if (!reader.Has(4, 12)) return 1;
  const int skill = reader.U16LE(4);
  if (skill != 263 && skill != 559) return 1;
  uint16_t keys[5];
  for (int i = 0; i < 5; ++i) keys[i] = reader.U16LE(6 + 2 * i);
  world::CMonkSystem& monk = world::GetMonkSystem();
  // Old chain targets are cleared first, then all five keys are handed over as received.
  monk.ResetChainTargets();
  monk.SetChainTargets(keys);
  return 1;
}

constexpr AnswerRoute kWorldEventMonkRoutes[] = {
    {0x0B, kAnyCode, 3, ReceiveWorldEventState},
    {0x47, kAnyCode, 3, ReceiveItemObtainedNotice},
    {0x48, kAnyCode, 3, ReceiveServerEffect},
    {0x4A, kAnyCode, 3, ReceiveMonkSkill},
    {0x4B, kAnyCode, 3, ReceiveMonkSkillTargets},
};

}  // namespace

DebugPacketView& GetDebugPacketView() { return g_debugPackets; }

void StoreDebugPacket(const uint8_t* packet, int size) {
  DebugPacketView& view = g_debugPackets;
  // A full store drops its oldest packet: the entries move down one slot, in rising order so that
  // none is overwritten before it is copied, and the last slot becomes free.
  if (view.count > kDebugPacketSlots - 1) {
    for (int i = 1; i < kDebugPacketSlots; ++i) {
      view.packets[static_cast<size_t>(i - 1)] = view.packets[static_cast<size_t>(i)];
      view.sizes[static_cast<size_t>(i - 1)] = view.sizes[static_cast<size_t>(i)];
    }
    view.count = kDebugPacketSlots - 1;
  }
  // Guards the copy into a fixed-size slot. A size of 0 passes and takes a slot of its own.
  if (packet == nullptr || size < 0 || size > kDebugPacketMaxSize) return;
  std::memcpy(view.packets[static_cast<size_t>(view.count)].data(), packet, static_cast<size_t>(size));
  view.sizes[static_cast<size_t>(view.count)] = size;
  ++view.count;
}

IWorldEventServices& WorldEventServices() {
  return g_worldEventServices != nullptr ? *g_worldEventServices : g_nullWorldEventServices;
}

void SetWorldEventServices(IWorldEventServices* services) { g_worldEventServices = services; }

bool WorldEventServicesRegistered() { return g_worldEventServices != nullptr; }

std::span<const AnswerRoute> WorldEventMonkAnswerRoutes() { return kWorldEventMonkRoutes; }

}  // namespace qx::network

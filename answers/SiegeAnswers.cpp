/*
 * Applies the server's word on castle gates and on the siege battle to the world, and passes the
 * window and hero side of it to a replaceable service. Each handler checks the length, reads its
 * fields and answers 1 even when it ignores the packet. Both gate handlers that move a gate end in
 * SetGateOpen, so its look, buff, cells and sound change together. The gate-switch handler only
 * records a selection and opens the window.
 */
#include "answers/SiegeAnswers.h"

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/CastleAnswers.h"
#include "answers/WorldPopulationServices.h"
#include "ui/MessageBoxManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::network {

namespace {

ISiegeAnswerServices g_idleSiegeAnswers;
// Never null: it starts at the idle service, and SetSiegeAnswerServices turns null back into it.
// The pointer is not owned.
ISiegeAnswerServices* g_siegeAnswers = &g_idleSiegeAnswers;

// The range test covers a key that no character has. The index is written only when the test
// passes, so the caller's starting value survives a miss.
world::CHARACTER* FindByKey(int key, int* index = nullptr) {
  const int found = world::FindCharacterIndex(key);
  if (found < 0 || found >= world::kMaxCharacters) return nullptr;
  if (index != nullptr) *index = found;
  return world::GetCharacter(found);
}

// OpenCastleGate and CloseCastleGate in one: the gate's action, its open buff,
// the walkable or blocked cells and the gate sound.
void SetGateOpen(world::CHARACTER& gate, bool open) {
  world::OBJECT& object = gate.Object;
  // The frame goes back to zero with the new action, so the movement plays from its beginning.
  object.CurrentAction = open ? 1 : 0;
  object.AnimationFrame = 0.0f;
  if (open) {
    object.Buffs.RegisterBuff(kGateOpenBuffId);
  } else {
    // Closing removes every buff of the gate, not just the open one.
    object.Buffs.ClearBuffs();
  }
  WorldPopulationServices().SetCastleGateBlock(gate.PositionX, gate.PositionY, !open);
  audio::PlaySoundEffect(kGateSound);
}

int ReceiveGateSwitchInfo(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGateSwitchInfo");
  if (!fields.Covers(7) || fields.U8(4) != 1) return 1;
  const int key = fields.U16BE(5);
  // A gate that is not found counts as closed, and the window opens all the same.
  const world::CHARACTER* gate = FindByKey(key);
  // SetGateSwitchTarget: the gate's key and whether it is open now.
  GetGateSwitchSelection() = {key, gate != nullptr && gate->Object.Buffs.HasBuff(kGateOpenBuffId)};
  SiegeAnswerServices().ShowGateSwitchWindow();
  return 1;
}

int ReceiveGateOperateResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGateOperateResult");
  if (!fields.Covers(8) || fields.U8(4) != 1) return 1;
  world::CHARACTER* gate = FindByKey(fields.U16BE(6));
  // ApplyGateOperateResult: a success for a castle gate opens or closes it.
  if (gate == nullptr || gate->MonsterIndex != kCastleGateKind) return 1;
  SetGateOpen(*gate, fields.U8(5) != 0);
  return 1;
}

int ReceiveGateState(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGateState");
  if (!fields.Covers(7)) return 1;
  int index = -1;
  world::CHARACTER* gate = FindByKey(fields.U16BE(5), &index);
  if (gate == nullptr) return 1;
  const bool open = fields.U8(4) != 0;
  // An opening gate is no longer a target, so an attack on it stops before the gate changes. Index
  // is valid here, so it cannot match the -1 of a hero who attacks nothing.
  if (open && SiegeAnswerServices().HeroAttackTarget() == index) SiegeAnswerServices().StopHeroAttack();
  SetGateOpen(*gate, open);
  return 1;
}

int ReceiveSiegeStartEnd(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveSiegeStartEnd");
  if (!fields.Covers(5)) return 1;
  const bool on = fields.U8(4) != 0;
  world::SetSiegeBattleState(on);
  SiegeAnswerServices().SetSiegeBattleView(on);
  return 1;
}

constexpr AnswerRoute kSiegeRoutes[] = {
    {kCastleHead, 0x11, 4, ReceiveGateSwitchInfo},
    {kCastleHead, 0x12, 4, ReceiveGateOperateResult},
    {kCastleHead, 0x13, 4, ReceiveGateState},
    {kCastleHead, 0x17, 4, ReceiveSiegeStartEnd},
};

}  // namespace

GateSwitchSelection& GetGateSwitchSelection() {
  static GateSwitchSelection selection;
  return selection;
}

// This and NowMs do real work in the base class, so they function even with the idle service.
void ISiegeAnswerServices::CloseAllMessageBoxes() { ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes(); }
uint32_t ISiegeAnswerServices::NowMs() { return client::GetClientTickCount(); }

ISiegeAnswerServices& SiegeAnswerServices() { return *g_siegeAnswers; }
void SetSiegeAnswerServices(ISiegeAnswerServices* services) {
  g_siegeAnswers = services != nullptr ? services : &g_idleSiegeAnswers;
}
bool SiegeAnswerServicesRegistered() { return g_siegeAnswers != &g_idleSiegeAnswers; }

std::span<const AnswerRoute> SiegeAnswerRoutes() { return kSiegeRoutes; }

}  // namespace qx::network

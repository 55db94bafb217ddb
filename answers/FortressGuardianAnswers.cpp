/*
 * Applies the server's answers for the Riruraz altar contract and battle clock, the Zidoze
 * Dovadudi event and gem bundling. Each route names a head and a code, so a handler starts with
 * its fields at byte 4, checks the frame's length and then updates state, raises a box or writes a
 * chat line. Two process-wide records, the fortress clock and the guardian timer, hold what later
 * frames build on: the stage result prints numbers stored by the entry answer. Windows, boxes and
 * the time source are reached through a replaceable service object.
 */
#include "answers/FortressGuardianAnswers.h"

#include <cmath>

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "answers/CastleAnswers.h"
#include "answers/ObjectBuffPath.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MixRecipeMgr.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/EmpireGuardian1Map.h"

namespace qx::network {

namespace {

IFortressGuardianServices g_idleFortressGuardian;
// Points at the idle object from the start and is never set to null, which lets
// FortressGuardianServices() dereference it without a test.
IFortressGuardianServices* g_fortressGuardian = &g_idleFortressGuardian;

constexpr int kContractLevel = 260;
constexpr int kBattleState = 4;
constexpr int kNewPhaseMs = 60000;
constexpr int kSecondAnnounceMs = 40000;
constexpr int kThirdAnnounceMs = 20000;
// Indexed by the kind passed to GemFailLine: 0 for combining, 1 for splitting.
constexpr int kGemFailFormatText[2] = {1801, 1800};

std::string FortressText(int number) { return text::GetGlobalText(number); }

void FortressChatLine(const std::string& line) {
  // The chat window may not exist yet, and then the line is dropped.
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    chat->AddText("", line, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  }
}

// ---- Riruraz ---------------------------------------------------------------

// The hero's facing as one of eight directions of the action request.
int HeroFacingDirection() {
  const float angle = world::Hero->Object.Angle[2];
  // Adding 22.5 degrees, half of a 45-degree sector, centres each direction on its angle. An angle
  // of 0 gives floor(1.5) = 1, 90 gives floor(3.5) = 3, and 315 gives floor(8.5) = 8, which wraps
  // to 0. The caller must have checked that the hero exists.
  return static_cast<int>(std::floor((angle + 22.5f) / 360.0f * 8.0f + 1.0f)) % 8;
}

int ReceiveRirUrazContractResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveRirUrazContractResult");
  // Both results work on the hero's object, so the frame is ignored while there is no hero.
  if (!fields.Covers(8) || world::Hero == nullptr) return 1;
  IFortressGuardianServices& services = FortressGuardianServices();
  world::OBJECT& hero = world::Hero->Object;
  switch (fields.U8(4)) {
    case 0: {
      UnregisterObjectBuff(kContractBuffId, &hero);
      // The level decides which refusal the player reads: at 259 the box names the level, at 260
      // the general one appears. Without loaded attributes the general box is used as well.
      const bool below = assets::CharacterAttr != nullptr && assets::CharacterAttr->level < kContractLevel;
      services.RaiseBox(below ? EventMapBox::kContractRefusedBelow260 : EventMapBox::kContractRefused, {});
      break;
    }
    case 1: {
      services.RaiseBox(EventMapBox::kContractSet, {});
      const int altarType = fields.U16BE(6);
      if (altarType >= kFirstAltarType && altarType <= kLastAltarType) {
        // Altar types 317 to 321 become altar numbers 1 to 5, for example 319 - 316 = 3.
        world::SetRirUrazAltarState(altarType - (kFirstAltarType - 1), fields.U8(5));
      } else {
        // An unknown altar type skips the altar's state alone. The box, the buff, the action and
        // the request still follow.
        ClientLogWrite("[RIRURAZ] contract for altar type %d outside %d..%d: no altar changes\r\n", altarType,
                       kFirstAltarType, kLastAltarType);
      }
      RegisterObjectBuff(kContractBuffId, &hero, 0);
      // The hero plays the action locally at once, and the request below reports it with the
      // facing. The two use different numbers, 238 here and 130 in the request.
      world::SetObjectAction(hero, kContractHeroAction, 0);
      SendRequestAction(kContractKneelAction, HeroFacingDirection());
      break;
    }
    default:
      break;
  }
  return 1;
}

int ReceiveRirUrazTime(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveRirUrazTime");
  if (!fields.Covers(6)) return 1;
  // The clock belongs to the battle, so a frame that arrives in another state or world leaves it
  // untouched.
  if (world::GetRirUrazState() != kBattleState || !world::IsRirUrazWorld()) return 1;
  FortressClock& clock = GetFortressClock();
  const uint8_t phase = fields.U8(5);
  // The known flag matters for the first frame: the clock starts with phase 0, so a first phase of
  // 0 would otherwise pass for a repeat and get no announcement.
  const bool samePhase = clock.known && clock.phase == phase;
  clock.value = fields.U8(4);
  clock.phase = phase;
  clock.arrivedMs = FortressGuardianServices().NowMs();
  clock.known = true;
  // Frames of one phase step the announcement down: the first sets 60000 with counter 1, the
  // second 40000 with counter 2, the third 20000 with counter 0. Further repeats match no branch
  // and change neither field until the phase changes.
  if (!samePhase) {
    clock.announceMs = kNewPhaseMs;
    clock.announceCounter = 1;
  } else if (clock.announceCounter == 1) {
    clock.announceMs = kSecondAnnounceMs;
    clock.announceCounter = 2;
  } else if (clock.announceCounter == 2) {
    clock.announceMs = kThirdAnnounceMs;
    clock.announceCounter = 0;
  }
  FortressGuardianServices().SetRirUrazTime(fields.U8(4), fields.U8(5));
  return 1;
}

// The same frame carries the mix bonus percent the server grants after a
// mix window opens (the window set it back to 0 when it opened), so the
// byte goes to both.
int ReceiveRirUrazResultByte(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveRirUrazResultByte");
  if (!fields.Covers(5)) return 1;
  GetFortressClock().resultByte = fields.U8(4);
  world::GetMixRecipeMgr().SetMixBonus(fields.U8(4));
  return 1;
}

// ---- Zidoze Dovadudi ----------------------------------------------------------

int ReceiveEmpireGuardianEnterResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveEmpireGuardianEnterResult");
  if (!fields.Covers(12)) return 1;
  IFortressGuardianServices& services = FortressGuardianServices();
  const uint32_t remainingMs = fields.U32LE(8);
  switch (const int result = fields.U8(4)) {
    case 0: {
      // Kept for later frames: the stage result builds its lines from firstShown and secondShown.
      // Stage and extra belong to the timer answer and stay as they are.
      EmpireGuardianTimer& timer = GetEmpireGuardianTimer();
      timer.firstShown = fields.U8(5);
      timer.secondShown = fields.U8(6);
      timer.remainingMs = remainingMs;
      timer.mapObjectByte = fields.U8(7);
      services.SetEmpireGuardianDay(timer.firstShown, timer.secondShown, timer.remainingMs);
      break;
    }
    case 1:
      services.RaiseBox(EventMapBox::kEmpireGuardian,
                        {FortressText(2798), " ",
                         text::FormatTextArgs(FortressText(2799), {static_cast<int64_t>(remainingMs / 60000)})});
      break;
    case 2:
    case 3:
    case 4:
    case 5: {
      // Indexed by result - 2, so result 2 takes 2839 and result 5 takes 2843. A further case
      // label needs its text added here.
      static constexpr int kTexts[] = {2839, 2841, 2842, 2843};
      services.RaiseBox(EventMapBox::kEmpireGuardian, {FortressText(kTexts[result - 2])});
      break;
    }
    default:
      break;
  }
  return 1;
}

int ReceiveEmpireGuardianTimer(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveEmpireGuardianTimer");
  if (!fields.Covers(13)) return 1;
  IFortressGuardianServices& services = FortressGuardianServices();
  // The window is opened before the phase is set, so it is there to take the values, and an open
  // one is not shown again.
  if (!services.IsWindowOpen(kEmpireGuardianTimerWindow)) services.ShowWindow(kEmpireGuardianTimerWindow);
  EmpireGuardianTimer& timer = GetEmpireGuardianTimer();
  timer.stage = fields.U8(4);
  // Overwrites the time left by the entry answer, as both frames share this field.
  timer.remainingMs = fields.U32LE(8);
  timer.extra = fields.U8(12);
  services.SetEmpireGuardianPhase(timer.stage, timer.remainingMs, timer.extra);
  // The same byte is the fort's weather code.
  world::SetEmpireGuardianWeather(timer.extra);
  return 1;
}

int ReceiveEmpireGuardianStageResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveEmpireGuardianStageResult");
  if (!fields.Covers(12)) return 1;
  const EmpireGuardianTimer& timer = GetEmpireGuardianTimer();
  // The number comes from the last successful entry answer, not from this frame. It is 0 if no
  // such answer has arrived.
  const std::string stage = text::FormatTextArgs(FortressText(2801), {static_cast<int>(timer.firstShown)});
  IFortressGuardianServices& services = FortressGuardianServices();
  switch (fields.U8(4)) {
    case 0:
      services.RaiseBox(EventMapBox::kEmpireGuardian, {FortressText(2803), FortressText(2804)});
      break;
    case 1:
      services.RaiseBox(EventMapBox::kEmpireGuardian,
                        {stage, text::FormatTextArgs("%d%s", {static_cast<int>(timer.secondShown), FortressText(2840)})});
      break;
    case 2:
      // The value is widened to 64 bits before formatting, so one above 2147483647 does not print
      // as negative.
      services.RaiseBox(EventMapBox::kEmpireGuardian,
                        {stage, FortressText(2802),
                         text::FormatTextArgs(FortressText(861), {static_cast<int64_t>(fields.U32LE(8))})});
      break;
    default:
      break;
  }
  return 1;
}

// ---- Gem bundling --------------------------------------------------------------

void GemLine(const std::string& line) {
  FortressChatLine(line);
  FortressGuardianServices().ResetGemMix();
}

std::string GemFailLine(int kind) {
  return text::FormatTextArgs("%s%s %s",
                              {FortressText(kGemFailFormatText[kind]), FortressText(1816), FortressText(868)});
}

// Code 1 is success; 0, 2 and 3 share the general failure line. A code not listed changes nothing,
// so the gem window keeps its state.
int ReceiveGemCombineResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGemCombineResult");
  if (!fields.Covers(5)) return 1;
  switch (fields.U8(4)) {
    case 1: FortressGuardianServices().RaiseBox(EventMapBox::kGemCombineResult, {}); break;
    case 4: GemLine(FortressText(1817)); break;
    case 5: GemLine(FortressText(1811)); break;
    case 0:
    case 2:
    case 3: GemLine(GemFailLine(0)); break;
    default: break;
  }
  return 1;
}

// The codes do not mean the same as in the combine answer: 5 is the general failure here but text
// 1811 there, and 8 gives 1811 here. The two switches cannot be merged.
int ReceiveGemSplitResult(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveGemSplitResult");
  if (!fields.Covers(5)) return 1;
  switch (fields.U8(4)) {
    case 1: FortressGuardianServices().RaiseBox(EventMapBox::kGemSplitResult, {}); break;
    case 0:
    case 5: GemLine(GemFailLine(1)); break;
    case 7: GemLine(FortressText(1815)); break;
    case 8: GemLine(FortressText(1811)); break;
    case 2:
    case 3:
    case 4:
    case 6: GemLine(FortressText(1812)); break;
    default: break;
  }
  return 1;
}

constexpr AnswerRoute kFortressGuardianRoutes[] = {
    {kRirUrazAnswerHead, 0x03, 4, ReceiveRirUrazContractResult},
    {kRirUrazAnswerHead, 0x04, 4, ReceiveRirUrazTime},
    {kRirUrazAnswerHead, 0x09, 4, ReceiveRirUrazResultByte},
    {kEmpireGuardianHead, 0x02, 4, ReceiveEmpireGuardianEnterResult},
    {kEmpireGuardianHead, 0x04, 4, ReceiveEmpireGuardianTimer},
    {kEmpireGuardianHead, 0x06, 4, ReceiveEmpireGuardianStageResult},
    {kGemBundleHead, 0x00, 4, ReceiveGemCombineResult},
    {kGemBundleHead, 0x01, 4, ReceiveGemSplitResult},
};

}  // namespace

// One clock for the whole process, created on first use and handed out by reference, so a caller's
// change is seen by the others.
FortressClock& GetFortressClock() {
  static FortressClock clock;
  return clock;
}

EmpireGuardianTimer& GetEmpireGuardianTimer() {
  static EmpireGuardianTimer timer;
  return timer;
}

bool IFortressGuardianServices::IsWindowOpen(int id) {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  // Without a UI system the window counts as closed, and ShowWindow below does nothing.
  return system != nullptr && system->IsVisible(static_cast<unsigned>(id));
}
void IFortressGuardianServices::ShowWindow(int id) {
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Show(static_cast<unsigned>(id));
}
uint32_t IFortressGuardianServices::NowMs() { return client::GetClientTickCount(); }

IFortressGuardianServices& FortressGuardianServices() { return *g_fortressGuardian; }
void SetFortressGuardianServices(IFortressGuardianServices* services) {
  // Null is replaced by the idle object, which keeps the pointer usable and makes the registered
  // test below a plain address comparison. The service is not owned and must live as long as it is
  // set.
  g_fortressGuardian = services != nullptr ? services : &g_idleFortressGuardian;
}
bool FortressGuardianServicesRegistered() { return g_fortressGuardian != &g_idleFortressGuardian; }

std::span<const AnswerRoute> FortressGuardianAnswerRoutes() { return kFortressGuardianRoutes; }

}  // namespace qx::network

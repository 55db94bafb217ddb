// The fortress, guardian and gem bundling answers beside the Riruraz state
// the world keeps: the altar contract (its boxes, the hero's contract buff,
// action and the kneel request), the battle clock with the event window's
// announcement counter and the result byte (head 0xBD); the Zidoze Dovadudi
// entry, stage timer and stage results (0xF7); and the gem bundling NPC's
// combine and split results (0xBC).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kEmpireGuardianHead = 0xF7;
inline constexpr uint8_t kGemBundleHead = 0xBC;
inline constexpr int kContractBuffId = 26;
inline constexpr int kContractHeroAction = 238;
inline constexpr int kContractKneelAction = 130;
inline constexpr int kFirstAltarType = 317;
inline constexpr int kLastAltarType = 321;
inline constexpr int kEmpireGuardianTimerWindow = 71;

// The boxes these answers raise.
enum class EventMapBox {
  kContractRefusedBelow260,
  kContractRefused,
  kContractSet,
  kEmpireGuardian,
  kGemCombineResult,
  kGemSplitResult,
};

// The Riruraz battle clock and the event window's announcement.
struct FortressClock {
  uint8_t value = 0;
  uint8_t phase = 0;
  uint32_t arrivedMs = 0;
  bool known = false;
  int announceCounter = 0;
  int announceMs = 0;
  uint8_t resultByte = 0;
};
FortressClock& GetFortressClock();

// What window 71 and the Zidoze Dovadudi map object keep.
struct EmpireGuardianTimer {
  uint8_t stage = 0;
  uint32_t remainingMs = 0;
  uint8_t firstShown = 0;
  uint8_t secondShown = 0;
  uint8_t extra = 0;
  uint8_t mapObjectByte = 0;
};
EmpireGuardianTimer& GetEmpireGuardianTimer();

// What these answers ask of the boxes, windows and the gem window.
class IFortressGuardianServices {
 public:
  virtual ~IFortressGuardianServices() = default;
  virtual void RaiseBox(EventMapBox /*box*/, const std::vector<std::string>& /*lines*/) {}
  virtual bool IsWindowOpen(int id);
  virtual void ShowWindow(int id);
  // Window 71's heading (day and zone) with the time, and its phase, time
  // and monster count.
  virtual void SetEmpireGuardianDay(int /*day*/, int /*zone*/, uint32_t /*remainingMs*/) {}
  virtual void SetEmpireGuardianPhase(int /*phase*/, uint32_t /*remainingMs*/, int /*monsters*/) {}
  // The Riruraz window's clock: the minute announcement's two bytes.
  virtual void SetRirUrazTime(int /*firstByte*/, int /*minutes*/) {}
  // The gem window's state cleared, with the close request when a mix ran.
  virtual void ResetGemMix() {}
  virtual uint32_t NowMs();
};
IFortressGuardianServices& FortressGuardianServices();
void SetFortressGuardianServices(IFortressGuardianServices* services);
bool FortressGuardianServicesRegistered();

std::span<const AnswerRoute> FortressGuardianAnswerRoutes();

}  // namespace qx::network

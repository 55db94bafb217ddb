// The timed events' answers (heads 0x90 to 0x9E and 0xAF/0x01): the entry
// results of the devil square, blood castle and chaos castle with their
// boxes, the remaining-time announcements, the running state and result of
// the world's event match, and the gold archer and serial NPCs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kDevilSquareEnterHead = 0x90;
inline constexpr uint8_t kEventRemainTimeHead = 0x91;
inline constexpr uint8_t kMatchStateHead = 0x92;
inline constexpr uint8_t kMatchResultHead = 0x93;
inline constexpr uint8_t kGoldBowmanResultHead = 0x94;
inline constexpr uint8_t kGoldBowmanCountHead = 0x95;
inline constexpr uint8_t kGoldBowmanItemHead = 0x96;
inline constexpr uint8_t kBloodCastleEnterHead = 0x9A;
inline constexpr uint8_t kMatchStateFrameHead = 0x9B;
inline constexpr uint8_t kSerialRegisterHead = 0x9D;
inline constexpr uint8_t kEventSoundHead = 0x9E;
inline constexpr uint8_t kChaosCastleEnterHead = 0xAF;
inline constexpr uint8_t kBloodCastleRankingHead = 0xF3;
inline constexpr uint8_t kBloodCastleRankingSub = 0xB4;
inline constexpr int kDevilSquareEnterWindow = 19;
inline constexpr int kGoldBowmanWindow = 58;
inline constexpr int kGoldBowmanLenaWindow = 59;
inline constexpr int kChaosCastleTimeLine = 1154;
inline constexpr int kChaosCastleTimeSecondLine = 1155;

// The gold archer's exchange: State 0 none, else the last result + 1.
struct GoldBowmanState {
  int32_t State = 0;
  int32_t Count = 0;
};
GoldBowmanState& GetGoldBowmanState();

// What the event NPCs keep between their answers and windows.
struct EventNpcState {
  // Window 58's registration message (first byte 0: nothing shown).
  std::array<uint8_t, 64> serialMessage{};
  // The item the gold archer exchanges, kept for the classic windows.
  bool hasExchangeItem = false;
  uint32_t exchangeItemType = 0;
  uint16_t exchangeItemLevel = 0;
};
EventNpcState& GetEventNpcState();

// What the event answers ask of the windows, boxes and worlds. The defaults
// reach the real window system, message boxes, map manager, clock and sound.
class IEventEntryAnswerServices {
 public:
  virtual ~IEventEntryAnswerServices() = default;
  virtual void HideWindow(int id);
  virtual void HideAllWindows();
  virtual void ShowWindow(int id);
  // A box with one line and an OK button.
  virtual void ShowBox(const std::string& line);
  // The chaos castle's time box with its lines (one or two).
  virtual void ShowChaosCastleTimeBox(const std::vector<std::string>& /*lines*/) {}
  virtual int CurrentWorld();
  virtual bool InCursedTempleWorld();
  // The temple's reset step before its match takes a new state.
  virtual void ResetCursedTemple();
  virtual uint32_t NowMs();
  virtual void PlaySound(int id);
};
IEventEntryAnswerServices& EventEntryAnswerServices();
void SetEventEntryAnswerServices(IEventEntryAnswerServices* services);
bool EventEntryAnswerServicesRegistered();

std::span<const AnswerRoute> EventEntryAnswerRoutes();

}  // namespace qx::network

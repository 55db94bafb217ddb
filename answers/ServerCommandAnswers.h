// Four answers of head 0xF3 by which the server drives the presentation:
// numbered server commands (0x40), the sale notice of an item (0x15), the
// notice box with a title and coloured lines (0xB0) and the checked state of
// the battle-royale event (0x93).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::network {

inline constexpr int kNoticeBoxSize = 1031;
inline constexpr int kNoticeBoxMaxLines = 12;
inline constexpr uint32_t kNoticeTitleColor = 0xFF19BDFFu;
inline constexpr uint32_t kNoticeHighlightColor = 0xFF79FFFFu;
inline constexpr uint32_t kNoticeLineColor = 0xFF3C3CFCu;
inline constexpr int kBattleRoyaleStateSize = 50;
inline constexpr uint32_t kBattleRoyaleStateLifeMs = 8000;
inline constexpr int kSaleNoticeMinSize = 58;

// The event boxes that server commands open (layouts of the message boxes).
enum class ServerEventBox {
  WhiteAngelEvent,
  HarvestEvent,
  SantaTownSanta,  // with one line of text added
  SantaTownLeave,
  RingSkinChange,
};

// The accepted battle-royale state: the 48 bytes from the header to the
// bots count, the second short list as one 16-bit value, and when it came.
struct BattleRoyaleState {
  uint8_t bytes[48] = {};
  uint16_t secondList = 0;
  uint32_t arrivalTick = 0;
  int32_t Sequence() const;
  uint8_t Stage() const { return bytes[5]; }
  uint16_t PlayersRemaining() const { return static_cast<uint16_t>(bytes[41] | bytes[42] << 8); }
};

// The state while it is less than 8000 ms old at now; null otherwise or
// when none was accepted.
const BattleRoyaleState* CurrentBattleRoyaleState(uint32_t nowTick);
// Forgets the accepted state (a new session, tests).
void ResetBattleRoyaleState();

// What the commands and notices ask of the message-box layouts, the portal
// manager, the tooltip builder and the overhead chat.
class IServerCommandServices {
 public:
  virtual ~IServerCommandServices() = default;
  // A dialog box with the 1024-byte dialogue text record number.
  virtual void ShowDialogueBox(int /*number*/) {}
  virtual void ShowEventBox(ServerEventBox /*box*/, const std::string& /*line*/) {}
  // The portal manager's first (1) or second (2) reset.
  virtual void ResetPortals(int /*which*/) {}
  // The item's name as the tooltip builder writes it.
  virtual std::string ItemTooltipName(const assets::ITEM& /*item*/) { return {}; }
  // A chat bubble over the character of that name, when it is in view.
  virtual void ShowHeadChatByName(const std::string& /*name*/, const std::string& /*text*/) {}
};
IServerCommandServices& ServerCommandServices();
void SetServerCommandServices(IServerCommandServices* services);
// True while a service other than the null one is registered.
bool ServerCommandServicesRegistered();

void ReceiveServerCommand(const uint8_t* packet, int size);
void ReceiveSaleNotice(const uint8_t* packet, int size);
void ReceiveNoticeBox(const uint8_t* packet, int size);
// False when a check fails (the previous state stays).
bool ReceiveBattleRoyaleState(const uint8_t* packet, int size);

// The dispatcher's rows of sub-codes 0x40, 0x15, 0xB0 and 0x93 of head 0xF3.
std::span<const AnswerRoute> ServerCommandAnswerRoutes();

}  // namespace qx::network

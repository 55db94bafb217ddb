// Five smaller answers: the scenery-changing world event (head 0x0B), the
// notice that another character obtained an item (0x47), an effect the
// server plays on a player (0x48) and the two Monk skill answers (0x4A, a
// skill aimed at a target; 0x4B, the targets of the chain skill). Also the
// debug packet view the viewport answers fill too.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

// 0 none, 1 or 3 the event that is on: the flying creatures' event state,
// read by the ambient effects and the terrain.
extern int& g_iWorldEventState;

inline constexpr int kDebugPacketSlots = 10;
inline constexpr int kDebugPacketMaxSize = 256;

// The last packets stored for the debug overlay.
struct DebugPacketView {
  std::array<std::array<uint8_t, kDebugPacketMaxSize>, kDebugPacketSlots> packets{};
  std::array<int, kDebugPacketSlots> sizes{};
  int count = 0;
};
DebugPacketView& GetDebugPacketView();
void StoreDebugPacket(const uint8_t* packet, int size);

// What the answers ask of the ambient effects and the item texts.
class IWorldEventServices {
 public:
  virtual ~IWorldEventServices() = default;
  // The 40 follower objects of the ambient flock lose their live flag.
  virtual void ClearFlockLive() {}
  // The item's display name of type and level.
  virtual std::string ItemDisplayName(int /*type*/, int /*level*/) { return {}; }
};
IWorldEventServices& WorldEventServices();
void SetWorldEventServices(IWorldEventServices* services);
// True while a service other than the null one is registered.
bool WorldEventServicesRegistered();

std::span<const AnswerRoute> WorldEventMonkAnswerRoutes();

}  // namespace qx::network

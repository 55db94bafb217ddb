// The spot markers the game server sends for the map: monster areas and NPC
// places of the current world, each a small rectangle of the grid. A list
// comes in chunks of at most 200 records and becomes the live list only when
// every chunk of one transfer arrived in order; a rejected chunk discards the
// transfer in progress and never the live list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::game {

struct SpotMarkerRecord {
  uint16_t id = 0, type = 0, extra = 0;
  uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t kind = 0;  // 1 an NPC, else a monster spot
  float centreX = 0, centreY = 0;
};

class SpotMarkerList {
 public:
  // One chunk (the whole C2 frame) against the current world: true when it
  // completed a transfer; false otherwise, with the reason of a rejection
  // (empty while a transfer goes on).
  bool ParsePacket(const uint8_t* packet, size_t size, int currentWorld, std::string& reason);
  void Reset();

  const std::vector<SpotMarkerRecord>& Live() const { return live_; }
  int LiveWorld() const { return liveWorld_; }

  // The request gate: a request for the world goes out unless one for the
  // same world went out less than 2000 ms before; true when it may.
  bool MayRequest(int world, uint32_t nowMs);

 private:
  void ResetTransfer();

  std::vector<SpotMarkerRecord> live_, pending_;
  int liveWorld_ = -1;
  bool receiving_ = false;
  int transferWorld_ = -1;
  uint32_t version_ = 0;
  int received_ = 0, total_ = 0;
  int requestWorld_ = -1;
  uint32_t requestMs_ = 0;
  bool requested_ = false;
};

SpotMarkerList& GetSpotMarkerList();

// Forgets the markers received so far and any reception under way.
void ResetSpotMarkers();

// Asks the game server for the current world's spot markers unless that
// world was asked for less than 2000 ms before; true when the request went out.
bool RequestSpotMarkers();

// The handler of the 0xF3/0xD6 answer: the chunk against the current world;
// a rejection is logged with its reason.
void ReceiveSpotMarkers(const uint8_t* packet, int size);

// The mini map reads the live list and resets it through these.
void RegisterSpotMarkerNeighbours();

}  // namespace qx::game

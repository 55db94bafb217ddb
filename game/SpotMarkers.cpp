/*
 * Collects the world's spot markers from server frames and hands them to the mini map. A request
 * passes a 2000 ms gate, the answer's chunks gather in pending_, and the chunk flagged as last
 * swaps them into live_ in one step, so a reader sees the old list until the new one is complete.
 * One shared SpotMarkerList serves the requests, the packet handler and the mini map.
 */
#include "game/SpotMarkers.h"

#include "app/ClientClock.h"
#include "net/requests/FeatureRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/ClientOptionTables.h"
#include "ui/map/MiniMapNeighbours.h"
#include "world/maps/MapManager.h"

namespace qx::game {

namespace {

constexpr size_t kHeaderSize = 18;
// A chunk of 3 records must declare 18 + 11 * 3 = 51 bytes.
constexpr size_t kRecordSize = 11;
constexpr int kChunkRecords = 200;
constexpr int kMaxRecords = 4096;
constexpr int kMaxTotalTimesChunk = 4296;
constexpr uint32_t kRequestGapMs = 2000;

// The mini map's view of the list and its request.
class SpotMarkerNeighbours final : public ui::map::IMiniMapNeighbours {
 public:
  // The game:: prefix matters: without it the name would find this member function, which would
  // call itself without end.
  bool RequestSpotMarkers() override { return game::RequestSpotMarkers(); }
  int SpotMarkerWorld() override { return GetSpotMarkerList().LiveWorld(); }
  std::vector<ui::map::SpotMarker> SpotMarkers() override {
    std::vector<ui::map::SpotMarker> out;
    for (const SpotMarkerRecord& r : GetSpotMarkerList().Live())
      out.push_back({r.kind, r.type, r.centreX, r.centreY});
    return out;
  }
  void ResetSpotMarkers() override { game::ResetSpotMarkers(); }
  // "Helper no destino" of the options window.
  bool MapHelperOption() override { return ui::GetClientOptionFlag(ui::kMoveFlagMapHelper); }
};

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  // Little endian, with each byte widened before its shift: p[3] << 24 as a plain int could reach
  // the sign bit.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

void SpotMarkerList::ResetTransfer() {
  pending_.clear();
  receiving_ = false;
  transferWorld_ = -1;
  version_ = 0;
  received_ = total_ = 0;
}

void SpotMarkerList::Reset() {
  ResetTransfer();
  live_.clear();
  liveWorld_ = -1;
  requested_ = false;
  requestWorld_ = -1;
  requestMs_ = 0;
}

bool SpotMarkerList::ParsePacket(const uint8_t* packet, size_t size, int currentWorld, std::string& reason) {
  reason.clear();
  if (packet == nullptr || size < 3 || packet[0] != 0xC2) {
    reason = "header nao e C2";
    return false;
  }
  // The frame size is high byte first, unlike the little-endian fields after it. The two header
  // tests around this line return without reject(), so a transfer under way stays as it was.
  const size_t declared = static_cast<size_t>(packet[1]) << 8 | packet[2];
  if (declared < kHeaderSize || size < kHeaderSize) {
    reason = "tamanho menor que o cabecalho";
    return false;
  }
  const int world = U16(packet + 5);
  const uint32_t version = U32(packet + 7);
  const int sequence = U16(packet + 11), total = U16(packet + 13);
  const uint8_t flags = packet[15];
  const int count = U16(packet + 16);
  const auto reject = [&](const char* why) {
    ResetTransfer();
    reason = why;
    return false;
  };
  if (count > kChunkRecords) return reject("count fora do limite");
  // The frame's own size must hold the records too.
  if (declared != kHeaderSize + kRecordSize * static_cast<size_t>(count) || size < declared)
    return reject("tamanho nao bate com count");
  // With 200 records per chunk, total may be at most 21 (4200); 22 would give 4400.
  if (total == 0 || sequence >= total || total * kChunkRecords > kMaxTotalTimesChunk)
    return reject("seq/total invalidos");
  if (world != currentWorld) return reject("mapa diferente do atual");
  // A first chunk restarts the reception even in the middle of another transfer.
  if ((flags & 1) != 0) {
    ResetTransfer();
    if (sequence != 0) return reject("FIRST com seq != 0");
    receiving_ = true;
    transferWorld_ = world;
    version_ = version;
    total_ = total;
    received_ = 0;
  }
  if (!receiving_ || world != transferWorld_ || version != version_ || total != total_ || sequence != received_)
    return reject("lote fora de ordem, de outra versao ou sem inicio");
  // Needed beside the chunk limit: 21 full chunks would hold 4200 records, above the 4096 allowed.
  if (pending_.size() + static_cast<size_t>(count) > static_cast<size_t>(kMaxRecords))
    return reject("mais registros que o limite");
  for (int i = 0; i < count; ++i) {
    const uint8_t* r = packet + kHeaderSize + kRecordSize * static_cast<size_t>(i);
    SpotMarkerRecord m;
    m.id = U16(r);
    m.type = U16(r + 2);
    m.extra = U16(r + 4);
    m.x1 = r[6];
    m.y1 = r[7];
    m.x2 = r[8];
    m.y2 = r[9];
    m.kind = r[10];
    // The float division keeps the half: edges 10 and 13 give 11.5.
    m.centreX = (static_cast<float>(m.x1) + static_cast<float>(m.x2)) / 2;
    m.centreY = (static_cast<float>(m.y1) + static_cast<float>(m.y2)) / 2;
    pending_.push_back(m);
  }
  ++received_;
  if ((flags & 2) == 0) return false;
  if (sequence != total_ - 1) return reject("LAST antes do ultimo lote");
  // The swap leaves the former live records in pending_, which ResetTransfer then clears.
  // liveWorld_ has to be copied before that call sets transferWorld_ to -1.
  live_.swap(pending_);
  liveWorld_ = transferWorld_;
  ResetTransfer();
  return true;
}

bool SpotMarkerList::MayRequest(int world, uint32_t nowMs) {
  // Unsigned subtraction stays right when the tick counter wraps: 0x100 - 0xFFFFFF00 is 512, still
  // under the gap.
  if (requested_ && world == requestWorld_ && nowMs - requestMs_ < kRequestGapMs) return false;
  requested_ = true;
  requestWorld_ = world;
  requestMs_ = nowMs;
  return true;
}

SpotMarkerList& GetSpotMarkerList() {
  static SpotMarkerList list;
  return list;
}

void ResetSpotMarkers() { GetSpotMarkerList().Reset(); }

bool RequestSpotMarkers() {
  if (!GetSpotMarkerList().MayRequest(world::GetMapManager().WorldActive, client::GetClientTickCount())) return false;
  network::SendRequestSpotMarkers();
  return true;
}

void RegisterSpotMarkerNeighbours() {
  static SpotMarkerNeighbours neighbours;
  ui::map::SetMiniMapNeighbours(&neighbours);
}

void ReceiveSpotMarkers(const uint8_t* packet, int size) {
  // A negative size would turn into a huge size_t and pass the length tests.
  if (size < 0) return;
  std::string reason;
  GetSpotMarkerList().ParsePacket(packet, static_cast<size_t>(size), world::GetMapManager().WorldActive, reason);
  if (!reason.empty()) ClientLogWrite("[SpotMarker] pacote descartado: %s\r\n", reason.c_str());
}

}  // namespace qx::game

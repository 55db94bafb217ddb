/*
 * Parses the soul point answer into one shared record, whose node list is rebuilt from scratch by
 * each accepted packet.
 */
#include "answers/SoulPointsInfo.h"

#include <utility>

#include "answers/AnswerReader.h"

namespace qx::network {

namespace {

constexpr int kSoulPointsMinSize = 23;
constexpr int kSoulPointNodeSize = 60;

}  // namespace

SoulPointsInfo& SoulPointsInfo::Instance() {
  static SoulPointsInfo info;
  return info;
}

void SoulPointsInfo::ApplyPacket(const uint8_t* packet, int size) {
  if (packet == nullptr || size < kSoulPointsMinSize) return;
  const AnswerReader reader(packet, size, "SoulPointsInfo");
  totalPoints = reader.U32LE(5);
  usedPoints = reader.U32LE(9);
  freePoints = reader.U32LE(13);
  resetCost = reader.U32LE(17);
  flag = reader.U8(21) != 0;
  nodes.clear();
  const int count = reader.U8(22);
  for (int i = 0; i < count; ++i) {
    // Nodes follow the 23-byte header back to back: node 2 starts at 23 + 2 * 60 = 143.
    const int at = kSoulPointsMinSize + i * kSoulPointNodeSize;
    // A count larger than the frame holds keeps the whole nodes read so far.
    if (!reader.Has(at, kSoulPointNodeSize)) break;
    SoulPointNode node;
    node.index = reader.U8(at);
    node.tree = reader.U8(at + 1);
    node.effectKind = reader.U8(at + 2);
    node.level = reader.U8(at + 3);
    for (int k = 0; k < 3; ++k) {
      node.effectValues[k] = reader.U32LE(at + 4 + 4 * k);
      node.costs[k] = reader.U32LE(at + 16 + 4 * k);
    }
    node.name = reader.Text(at + 28, 32);
    nodes.push_back(std::move(node));
  }
  // Raised after the nodes are in place, also when the list is empty or cut short.
  ++updateCounter;
  changed = true;
}

}  // namespace qx::network

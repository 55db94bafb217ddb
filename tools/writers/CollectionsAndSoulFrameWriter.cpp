/*
 * Lays out two C2 frames with fixed-width records. Both start with a zero size that SetSize fills
 * in once the whole frame is built. The list's count and size can be overridden, so a test can
 * make a frame whose header disagrees with its contents.
 */
#include "tools/writers/CollectionsAndSoulFrameWriter.h"

#include <algorithm>

#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

// Cuts or zero-pads to exactly width bytes; a text of the full width or longer gets no terminator.
void FixedText(ByteWriter& w, const std::string& text, size_t width) {
  const std::string cut = text.substr(0, width);
  w.Bytes(cut).Fill(0, width - cut.size());
}

// The size goes high byte first into bytes 1 and 2. Any negative size means the real length: two
// sets make 7 + 2 * 225 = 457 bytes, written as 1 and 201.
void SetSize(Bytes& frame, int size) {
  const int value = size >= 0 ? size : static_cast<int>(frame.size());
  frame[1] = static_cast<uint8_t>(value >> 8);
  frame[2] = static_cast<uint8_t>(value);
}

}  // namespace

CollectionPieceFields CollectionPiece(int kind, int index, bool registered) {
  CollectionPieceFields piece;
  // Kind 0 with index 3 gives 7 * 512 + 3 = 3587.
  piece.itemType = static_cast<uint16_t>((7 + kind) * 512 + index);
  piece.registered = registered ? 1 : 0;
  return piece;
}

Bytes MakeCollectionListFrame(const std::vector<CollectionSetFields>& sets, bool open, int count, int size) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xC5).U8(open ? 1 : 0);
  w.U8(static_cast<uint8_t>(count >= 0 ? count : static_cast<int>(sets.size())));
  for (const CollectionSetFields& set : sets) {
    w.U32(static_cast<uint32_t>(set.id));
    FixedText(w, set.name, 32);
    w.U8(set.bonusActive);
    FixedText(w, set.bonusText, 128);
    w.Fill(0, 10);
    const size_t pieces = std::min<size_t>(set.pieces.size(), 5);
    for (size_t i = 0; i < pieces; ++i) {
      const CollectionPieceFields& p = set.pieces[i];
      w.U8(p.present).U8(p.registered).U16(p.itemType).U8(p.level).U8(p.skill).U8(p.luck).U8(p.option);
      w.U8(p.excellent).U8(p.ancient);
    }
    // Absent pieces are ten zero bytes each, so every set keeps the same length; pieces after the
    // fifth are dropped.
    w.Fill(0, (5 - pieces) * 10);
  }
  Bytes frame = w.Take();
  SetSize(frame, size);
  return frame;
}

Bytes MakeSoulPointsFrame(const SoulStateFields& state) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xCD).U32(state.total).U32(state.used).U32(state.free).U32(state.resetCost);
  w.U8(state.enabled).U8(static_cast<uint8_t>(state.nodes.size()));
  for (const SoulNodeFields& node : state.nodes) {
    w.U8(node.id).U8(node.tab).U8(node.bonusType).U8(node.level);
    for (uint32_t v : node.values) w.U32(v);
    for (uint32_t c : node.costs) w.U32(c);
    FixedText(w, node.name, 32);
  }
  Bytes frame = w.Take();
  SetSize(frame, -1);
  return frame;
}

}  // namespace qx::test

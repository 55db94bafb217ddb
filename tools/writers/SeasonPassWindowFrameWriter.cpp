/*
 * Builds the season pass window's three answers byte by byte and recognises its two requests. Each
 * builder opens a C2 frame with a zero size, writes a fixed part, a record count and the records,
 * and ends in FinishSeasonC2, which fills in the size once the length is known. Texts take fixed
 * widths, so no offset depends on how long a text is.
 */
#include "tools/writers/SeasonPassWindowFrameWriter.h"

#include "net/requests/RequestSubCodes.h"
#include "tools/writers/ByteWriter.h"

namespace qx::test {

namespace {

// Exactly width bytes go out: longer text is cut by bytes, shorter text is zero-padded, and text
// that fills the width has no terminator.
void WriteSeasonText(ByteWriter& w, const std::string& text, size_t width) {
  const std::string kept = text.substr(0, width);
  w.Bytes(kept).Fill(0, width - kept.size());
}

void WriteSeasonI64(ByteWriter& w, int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  w.U32(static_cast<uint32_t>(bits)).U32(static_cast<uint32_t>(bits >> 32));
}

// The size counts the whole frame, high byte first: a header with two rewards is 203 + 2 * 57 =
// 317 bytes, stored as 0x01, 0x3D. Only 16 bits are kept, so a frame must stay below 65536 bytes.
Bytes FinishSeasonC2(ByteWriter& w) {
  Bytes frame = w.Take();
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
  return frame;
}

}  // namespace

Bytes MakeSeasonHeaderFrame(const SeasonHeaderFields& h, const std::vector<SeasonRewardFields>& rewards,
                            int recordCount) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xA4).U8(0).U8(0).U8(0);
  // A recordCount of 0 or more changes only the stated count; the loop below still writes every
  // reward, so the two can differ.
  w.U16(static_cast<uint16_t>(recordCount >= 0 ? recordCount : static_cast<int>(rewards.size())));
  w.Fill(0, 4);
  WriteSeasonText(w, h.name, 32);
  WriteSeasonI64(w, h.startSeconds);
  WriteSeasonI64(w, h.endSeconds);
  WriteSeasonI64(w, h.serverSeconds);
  w.U32(static_cast<uint32_t>(h.premiumPrice)).U8(h.maxLevel);
  for (size_t i = 0; i < 32; ++i) w.U32(i < h.thresholds.size() ? h.thresholds[i] : 0);
  for (const SeasonRewardFields& r : rewards) {
    w.U8(r.level).U8(r.track).U8(r.kind).U8(r.itemGroup).U16(r.itemIndex).U8(r.itemLevel).U16(0);
    WriteSeasonText(w, r.name, 48);
  }
  return FinishSeasonC2(w);
}

Bytes MakeSeasonMissionsFrame(bool append, const std::vector<SeasonMissionFields>& missions, int recordCount) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xA4).U8(1).U8(append ? 1 : 0).U8(0);
  w.U16(static_cast<uint16_t>(recordCount >= 0 ? recordCount : static_cast<int>(missions.size())));
  for (const SeasonMissionFields& m : missions) {
    w.U16(m.id).U8(m.category).U8(m.repeatKind).U16(m.xpReward).U32(m.target).U16(m.dailyLimit).U8(m.daily);
    WriteSeasonText(w, m.iconKey, 24);
    WriteSeasonText(w, m.title, 48);
    WriteSeasonText(w, m.description, 96);
  }
  return FinishSeasonC2(w);
}

Bytes MakeSeasonProgressFrame(const SeasonHeroFields& hero, int recordCount) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(0xF3).U8(0xA5).Fill(0, 4);
  w.U32(static_cast<uint32_t>(hero.totalXp)).U8(hero.level).U8(hero.premiumActive ? 1 : 0);
  w.U32(hero.freeClaimed).U32(hero.premiumClaimed);
  w.U16(static_cast<uint16_t>(recordCount >= 0 ? recordCount : static_cast<int>(hero.progress.size())));
  for (const SeasonProgressFields& p : hero.progress) w.U16(p.id).U32(p.total).U16(p.today).U8(p.state);
  return FinishSeasonC2(w);
}

// Test this before SeasonClaimLevel or SeasonClaimTrack, which check the length but not the head
// or sub-code.
bool IsSeasonRewardClaim(const Bytes& body) {
  return body.size() == 4 && body[0] == network::kCharacterHead && body[1] == network::kSubSeasonRewardClaim;
}

bool IsSeasonPremiumRequest(const Bytes& body) {
  return body.size() == 2 && body[0] == network::kCharacterHead && body[1] == network::kSubSeasonPremium;
}

}  // namespace qx::test

/*
 * Turns mix recipes into a header of counts and fixed-size records, with each block scrambled on
 * its own. WriteMixRecipeFile grows the file by a zeroed record, PutMixRecord fills it at fixed
 * offsets, and only then is it scrambled. The sample functions send one recipe down the same path.
 */
#include "tools/writers/MixRecipeWriter.h"

#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

void PutMix32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

void PutMix16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Needs 656 zeroed bytes at the given position: offsets 57 to 59 and 331 are not written here and
// stay as the caller left them.
void PutMixRecord(std::vector<uint8_t>& out, size_t at, const MixRecipeRow& r) {
  auto i32 = [&](size_t offset, int32_t v) { PutMix32(out, at + offset, static_cast<uint32_t>(v)); };
  i32(0, r.index);
  i32(4, r.mixNumber);
  i32(8, r.nameText);
  i32(12, r.nameText2);
  i32(16, r.nameText3);
  for (size_t k = 0; k < 3; ++k) {
    i32(20 + 4 * k, r.descriptionText[k]);
    i32(32 + 4 * k, r.adviceText[k]);
  }
  i32(44, r.resultWidth);
  i32(48, r.resultHeight);
  i32(52, r.requiredLevel);
  out[at + 56] = r.costType;
  i32(60, r.cost);
  // Any number but -1 is stored as given, even when it disagrees with the list.
  i32(64, r.tokenCount != -1 ? r.tokenCount : static_cast<int32_t>(r.tokens.size()));
  // Token k takes eight bytes from 68 + 8k. Token 31 ends at 324, where maxRate begins, so a 33rd
  // would run into it.
  for (size_t k = 0; k < r.tokens.size() && k < 32; ++k) {
    i32(68 + 8 * k, r.tokens[k].kind);
    uint32_t bits = 0;
    std::memcpy(&bits, &r.tokens[k].value, sizeof(bits));
    PutMix32(out, at + 72 + 8 * k, bits);
  }
  i32(324, r.maxRate);
  out[at + 328] = r.rule;
  out[at + 329] = r.bonusItems;
  out[at + 330] = r.extraItem;
  for (size_t k = 0; k < r.conditions.size() && k < 8; ++k) {
    const MixConditionRow& c = r.conditions[k];
    // A condition takes 40 bytes: the eighth starts at 612 and ends at 652, where the condition
    // count goes.
    const size_t base = 332 + 40 * k;
    PutMix16(out, at + base, static_cast<uint16_t>(c.minType));
    PutMix16(out, at + base + 2, static_cast<uint16_t>(c.maxType));
    const int32_t fields[8] = {c.minLevel,      c.maxLevel,      c.minOption, c.maxOption,
                               c.minDurability, c.maxDurability, c.minCount,  c.maxCount};
    for (size_t f = 0; f < 8; ++f) i32(base + 4 + 4 * f, fields[f]);
    PutMix32(out, at + base + 36, c.requiredFlags);
  }
  i32(652, r.conditionCount != -1 ? r.conditionCount : static_cast<int32_t>(r.conditions.size()));
}

}  // namespace

std::vector<uint8_t> WriteMixRecipeFile(const std::array<std::vector<MixRecipeRow>, 14>& sets,
                                        const std::array<uint8_t, 3>& mask,
                                        const std::array<int32_t, 14>* headerCounts) {
  constexpr size_t kHeader = 56, kRecord = 656;
  std::vector<uint8_t> out(kHeader, 0);
  // Overridden counts change the header only; the records below are written from the sets either
  // way.
  for (size_t t = 0; t < 14; ++t)
    PutMix32(out, 4 * t,
             static_cast<uint32_t>(headerCounts != nullptr ? (*headerCounts)[t] : static_cast<int32_t>(sets[t].size())));
  ScrambleXor3(out, 0, kHeader, mask);
  for (const auto& set : sets) {
    for (const MixRecipeRow& recipe : set) {
      // The new record begins at the old end, so this is read before the resize. An offset also
      // survives a reallocation, which a pointer would not.
      const size_t at = out.size();
      out.resize(at + kRecord, 0);
      PutMixRecord(out, at, recipe);
      ScrambleXor3(out, at, kRecord, mask);
    }
  }
  return out;
}

std::array<std::vector<MixRecipeRow>, 14> SampleMixRecipes() {
  MixRecipeRow shield;
  shield.mixNumber = 1;
  shield.nameText = 3420;  // the sample text table's recipe name
  shield.costType = 'A';
  shield.cost = 100000;
  shield.maxRate = 80;
  shield.tokens = {{0, 40.0f}, {1, 0.0f}, {64, 0.0f}};
  MixConditionRow item;
  // Equal bounds admit a single type, here 3076.
  item.minType = item.maxType = 6 * 512 + 4;
  MixConditionRow jewels;
  jewels.minType = jewels.maxType = 14 * 512 + 13;
  jewels.maxCount = 255;
  shield.conditions = {item, jewels};
  std::array<std::vector<MixRecipeRow>, 14> sets;
  // The other thirteen sets stay empty, so the file comes to 56 + 656 = 712 bytes.
  sets[0].push_back(shield);
  return sets;
}

void WriteSampleMixRecipes(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Local/Mix.bmd", WriteMixRecipeFile(SampleMixRecipes(), TestXorMask3()));
}

}  // namespace qx::test

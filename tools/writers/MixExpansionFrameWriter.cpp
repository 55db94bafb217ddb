/*
 * Builds the payloads of three mix expansion answers and hands them to MakeC2Frame with a shared
 * head byte. Each payload begins with its sub-code and a one-byte entry count, and the entries
 * follow. The count can be declared apart from the entries, which allows frames whose count and
 * contents disagree.
 */
#include "tools/writers/MixExpansionFrameWriter.h"

#include <cstring>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kMixExpansionAnswerHead = 0x4F;

void PutLe16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutLe32(Bytes& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

// The result is cut to one byte: 300 entries with no declared count give 44.
uint8_t Declared(int declaredCount, size_t written) {
  return static_cast<uint8_t>(declaredCount < 0 ? written : static_cast<size_t>(declaredCount));
}

}  // namespace

Bytes MakeMixRecipeListFrame(const std::vector<MixRecipeEntry>& recipes, int declaredCount) {
  Bytes data = {0x02, Declared(declaredCount, recipes.size())};
  for (const MixRecipeEntry& recipe : recipes) {
    PutLe16(data, recipe.id);
    uint8_t name[30] = {};
    // Copying at most 29 bytes into 30 zeroed ones keeps a terminator, and each entry takes 34
    // bytes however long its name is.
    std::memcpy(name, recipe.name.data(), recipe.name.size() < 29 ? recipe.name.size() : 29);
    data.insert(data.end(), name, name + 30);
    PutLe16(data, 0);
  }
  return MakeC2Frame(kMixExpansionAnswerHead, data);
}

Bytes MakeMixRecipeDetailsFrame(const MixDetailsFields& details, int declaredCount) {
  Bytes data = {0x04, Declared(declaredCount, details.rules.size()), details.baseRate, details.currency};
  PutLe16(data, details.specialItemA);
  PutLe16(data, details.specialItemB);
  PutLe16(data, details.bonusPerSpecialA);
  PutLe16(data, 0);
  PutLe32(data, details.cost);
  for (const MixRuleFields& r : details.rules) {
    PutLe32(data, r.kind);
    PutLe32(data, r.typeMin);
    PutLe32(data, r.typeMax);
    // Three 32-bit values and these twelve bytes make up the 24 of a rule, so their order here is
    // the file layout.
    const uint8_t tail[12] = {r.levelMin, r.levelMax, r.durabilityMin, r.durabilityMax, r.needSkill, r.needLuck,
                              r.optionMin, r.optionMax, r.needExcellent, r.needAncient, r.countMin, r.countMax};
    data.insert(data.end(), tail, tail + 12);
  }
  return MakeC2Frame(kMixExpansionAnswerHead, data);
}

Bytes MakeMixBoxContentsFrame(const std::vector<MixBoxEntry>& entries, int declaredCount) {
  Bytes data = {0x05, Declared(declaredCount, entries.size())};
  for (const MixBoxEntry& entry : entries) {
    // The slot goes high byte first, unlike the little-endian numbers in the other two answers.
    data.push_back(static_cast<uint8_t>(entry.slot >> 8));
    data.push_back(static_cast<uint8_t>(entry.slot & 0xFF));
    data.insert(data.end(), entry.item.begin(), entry.item.end());
  }
  return MakeC2Frame(kMixExpansionAnswerHead, data);
}

}  // namespace qx::test

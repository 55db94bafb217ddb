// Packed part values of the look packets and monster names of the data
// files: any thirteen values dress a player with levels, options and models
// in their ranges, and any name takes its number bounded and terminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fuzz/FuzzTarget.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"

namespace {

bool PlausibleType(int type) {
  return type == -1 || (type >= 1304 && type <= 1304 + 8190) || (type >= 9684 && type <= 9983);
}

void CheckPart(const qx::world::_PART_t& part) {
  if (part.Level > 15 || part.ExcellentOption > 63 || part.AncientOption > 3) std::abort();
  if (!PlausibleType(part.Type)) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzCharacterParts)(const uint8_t* data, size_t size) {
  using namespace qx::world;
  static CHARACTER player;
  uint32_t packed[kAppearanceSlots] = {};
  for (int i = 0; i < kAppearanceSlots && static_cast<size_t>(i) * 4 + 4 <= size; ++i)
    packed[i] = static_cast<uint32_t>(data[i * 4]) | static_cast<uint32_t>(data[i * 4 + 1]) << 8 |
                static_cast<uint32_t>(data[i * 4 + 2]) << 16 | static_cast<uint32_t>(data[i * 4 + 3]) << 24;
  SetupCharacter(player, MODEL_PLAYER, 0, 0, 0.0f);
  player.Class = size > 0 ? data[0] : 0;
  ChangeCharacterParts(0, packed, &player, nullptr);
  for (const _PART_t* part : {&player.Weapon[0], &player.Weapon[1], &player.Wing, &player.Helper,
                              &player.ExtraPart[0], &player.ExtraPart[1], &player.ExtraPart11, &player.ExtraPart12})
    CheckPart(*part);
  for (int i = 1; i < 6; ++i) CheckPart(player.BodyPart[i]);

  const std::string name(reinterpret_cast<const char*>(data), size);
  char out[33];
  std::memset(out, 'x', sizeof out);
  FormatSummonName(name.c_str(), size > 1 ? static_cast<int>(data[1]) - 128 : 0, out, sizeof out);
  if (std::memchr(out, '\0', sizeof out) == nullptr) std::abort();
  return 0;
}

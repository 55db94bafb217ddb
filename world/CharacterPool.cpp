#include "world/CharacterPool.h"

#include <array>
#include <cstddef>

namespace qx::world {

namespace {
std::array<CHARACTER, kMaxCharacters>& Pool() {
  static std::array<CHARACTER, kMaxCharacters> pool;
  return pool;
}
}  // namespace

CHARACTER* Hero = nullptr;

CGMCharacter& CGMCharacter::GetInstance() {
  static CGMCharacter owner;
  Pool();
  return owner;
}

void CGMCharacter::DestroyAll() { Pool().fill(CHARACTER{}); }

CHARACTER* GetCharacter(int slot) {
  if (slot < 0 || slot >= kMaxCharacters) return nullptr;
  return &Pool()[static_cast<std::size_t>(slot)];
}

CHARACTER* CreateCharacter(int key, int model, int x, int y, float angle) {
  for (CHARACTER& slot : Pool()) {
    if (slot.Object.Live) continue;
    slot = CHARACTER{};
    slot.Key = key;
    slot.Model = model;
    slot.PositionX = x;
    slot.PositionY = y;
    slot.Object.Angle[2] = angle;
    return &slot;
  }
  return nullptr;
}

int CharacterSlot(const CHARACTER* character) {
  const CHARACTER* first = Pool().data();
  if (character < first || character >= first + kMaxCharacters) return -1;
  return static_cast<int>(character - first);
}

void ReleaseCharacterRenderData() {}

}  // namespace qx::world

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

void ReleaseCharacterRenderData() {}

}  // namespace qx::world

/*
 * Owns the character records and answers searches over them by slot, key or monster number. The
 * pool is built by the first call that needs a record and stays until Release, after which the
 * next such call builds a new one. Searches go through GetCharacter, so they build the pool too,
 * while GetCharacterIndex only inspects an existing one.
 */
#include "world/CharacterPool.h"

#include "assets/PartCarrier.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRelease.h"
#include "world/effects/EffectPool.h"

namespace qx::world {

namespace {
CGMCharacter* g_pool = nullptr;
}  // namespace

CHARACTER* Hero = nullptr;

// One record more than the slots: index 400 is the spare, beyond the range GetCharacter accepts.
CGMCharacter::CGMCharacter() : records_(new CHARACTER[kMaxCharacters + 1]) {}

CGMCharacter::~CGMCharacter() = default;

CGMCharacter& CGMCharacter::GetInstance() {
  if (g_pool == nullptr) {
    AssertCharacterThread();
    g_pool = new CGMCharacter();
  }
  return *g_pool;
}

void CGMCharacter::Release() {
  // No effect keeps pointing into the records that go.
  if (g_pool != nullptr) effects::DetachEffectsOwnedIn(g_pool->Records(), g_pool->Records() + kMaxCharacters);
  delete g_pool;
  // Cleared so that GetInstance can build again and a second Release does nothing.
  g_pool = nullptr;
}

CHARACTER* GetCharacter(int index) {
  // The unsigned cast turns a negative index into a huge one, so a single comparison rejects both
  // ends.
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(kMaxCharacters)) return nullptr;
  return &CGMCharacter::GetInstance().Records()[index];
}

int GetCharacterIndex(const CHARACTER* record) {
  if (g_pool == nullptr || record == nullptr) return kNoCharacter;
  const CHARACTER* first = g_pool->Records();
  // The spare record sits exactly at first + 400 and therefore also answers 400.
  if (record < first || record >= first + kMaxCharacters) return kNoCharacter;
  return static_cast<int>(record - first);
}

int FindCharacterIndex(int key) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    const CHARACTER* c = GetCharacter(i);
    // Live is tested along with the key, so a dead slot that still holds the key is passed over.
    if (c != nullptr && c->Object.Live && c->Key == key) return i;
  }
  return kNoCharacter;
}

int FindCharacterIndexByMonsterIndex(int monsterIndex) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    const CHARACTER* c = GetCharacter(i);
    if (c != nullptr && c->Object.Live && c->MonsterIndex == monsterIndex) return i;
  }
  return kNoCharacter;
}

int FindCharacterIndexClearingFlag(int key) {
  int found = kNoCharacter;
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr) break;
    // Every record is cleared, dead ones included, so the loop cannot stop at a match; that is why
    // the last match wins here, unlike in FindCharacterIndex.
    c->OverheadParts().PartKind = 0;
    if (c->Object.Live && c->Key == key) found = i;
  }
  return found;
}

void SetAllPlayersAction(int action) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || !c->Object.Live || c->Object.Type != MODEL_PLAYER) continue;
    c->Object.Angle[0] = 0.0f;
    c->Object.Angle[1] = 0.0f;
    c->Object.Angle[2] = 180.0f;
    SetObjectAction(c->Object, action, 1);
  }
}

void ReleaseCharacterRenderData() {
  // Dead slots are released as well, as their buffers may outlast the character.
  for (int i = 0; i < kMaxCharacters; ++i)
    if (CHARACTER* c = GetCharacter(i)) ReleaseRenderData(*c);
}

}  // namespace qx::world

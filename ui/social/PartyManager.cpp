/*
 * Ties the server's roster to characters by whole name. Each reader takes its row count from
 * PartyRosterCount, which clamps the received number, so a bad count cannot drive a loop past the
 * roster array. SamePartyName is the one test behind membership, leadership and slot binding.
 * Binding acts on entries marked kMemberUnresolved, so a roster update must set that mark again
 * for a member to be looked up in the pool anew.
 */
#include "ui/social/PartyManager.h"

#include <algorithm>
#include <cstring>

#include "assets/ModelIdsBases.h"
#include "net/SocialState.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {

namespace {

constexpr int kPlayerKind = 1;
constexpr size_t kRosterNameBytes = sizeof network::PartyMemberEntry{}.name;

bool QualifiesAsVisiblePlayer(const world::CHARACTER& c) {
  const world::OBJECT& o = c.Object;
  return o.Type == assets::MODEL_PLAYER && o.Kind == kPlayerKind && o.Live != 0 && o.Visible != 0 && o.Alpha > 0.0f &&
         c.AttackTimer.Passes(0);
}

}  // namespace

CPartyManager& GetPartyManager() {
  static CPartyManager manager;
  return manager;
}

int PartyRosterCount() { return std::clamp(network::g_nPartyCount, 0, network::kMaxPartyMembers); }

bool SamePartyName(const char* rosterName, const char* characterName) {
  if (rosterName == nullptr || characterName == nullptr) return false;
  // The roster's copy holds at most 10 bytes and its terminator; a longer
  // character name can never be a member.
  const size_t rosterLength = strnlen(rosterName, kRosterNameBytes);
  // No terminator within the field means strcmp would read on past it, so such a name matches
  // nobody.
  if (rosterLength == kRosterNameBytes) return false;
  return std::strcmp(rosterName, characterName) == 0;
}

int HeroPartySlot() {
  if (world::Hero == nullptr) return -1;
  const int count = PartyRosterCount();
  for (int i = 0; i < count; ++i)
    if (SamePartyName(network::g_PartyMembers[static_cast<size_t>(i)].name, world::Hero->Name)) return i;
  return -1;
}

bool IsHeroPartyLeader() {
  return PartyRosterCount() > 0 && world::Hero != nullptr &&
         SamePartyName(network::g_PartyMembers[0].name, world::Hero->Name);
}

bool CPartyManager::IsMember(int characterIndex) const { return IsMember(world::GetCharacter(characterIndex)); }

bool CPartyManager::IsMember(const world::CHARACTER* character) const {
  if (character == nullptr) return false;
  // Whole names only: a stranger whose name merely begins a member's name
  // (Bo against Bob) must not pass as a member for skill targets and marks.
  const int count = PartyRosterCount();
  for (int i = 0; i < count; ++i)
    if (SamePartyName(network::g_PartyMembers[static_cast<size_t>(i)].name, character->Name)) return true;
  return false;
}

// Walks the pool upwards so the lowest slot wins: with visible players named Bob in slots 12 and
// 40, the entry takes 12 and is no longer unresolved when 40 comes. The break lets one character
// fill one entry at most.
void CPartyManager::ResolveMemberCharacters() {
  const int count = PartyRosterCount();
  for (int s = 0; s < world::kMaxCharacters; ++s) {
    const world::CHARACTER* c = world::GetCharacter(s);
    if (c == nullptr || !QualifiesAsVisiblePlayer(*c)) continue;
    for (int i = 0; i < count; ++i) {
      network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(i)];
      if (member.viewportIndex == kMemberUnresolved && SamePartyName(member.name, c->Name)) {
        member.viewportIndex = s;
        break;
      }
    }
  }
  const char* heroName = world::Hero != nullptr ? world::Hero->Name : nullptr;
  for (int i = 0; i < count; ++i) {
    network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(i)];
    // Bound entries stay as they are. The hero gets -3 only when the pool pass did not bind him,
    // and a null hero name matches nobody, which leaves -1.
    if (member.viewportIndex >= 0) continue;
    member.viewportIndex = SamePartyName(member.name, heroName) ? kMemberIsHero : kMemberFar;
  }
}

}  // namespace qx::ui::social

// The party manager over the roster the server keeps sending: tells by name
// whether a character belongs to the hero's party, and once a frame binds
// every member to the character-pool slot of the visible player that carries
// the member's name.
#pragma once

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::social {

// CharacterIndex values besides a pool slot.
inline constexpr int kMemberFar = -1;
inline constexpr int kMemberUnresolved = -2;
inline constexpr int kMemberIsHero = -3;

class CPartyManager {
 public:
  virtual ~CPartyManager() = default;
  bool Create() { return true; }
  bool Update() { return true; }
  // The character of the pool slot is listed in the roster; false for no character.
  bool IsMember(int characterIndex) const;
  // False for a null character.
  bool IsMember(const world::CHARACTER* character) const;
  // Every roster slot still unresolved this frame takes the lowest pool slot
  // of a visible player with its name; what stays unresolved becomes the
  // hero's own record (-3) or out of view (-1).
  void ResolveMemberCharacters();
};

CPartyManager& GetPartyManager();

// The roster count clamped to 0..10.
int PartyRosterCount();
// The two names are equal as byte strings (the roster's names are at most 10 bytes).
bool SamePartyName(const char* rosterName, const char* characterName);
// The roster slot of the hero's name, -1 when the hero is not listed.
int HeroPartySlot();
// The roster is not empty and its leader (slot 0) carries the hero's name.
bool IsHeroPartyLeader();

}  // namespace qx::ui::social

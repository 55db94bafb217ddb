// The matches that colour a character's cape by side: a running guild war
// (the hero's side flag and the opposing guild), a battle soccer match (its
// two guilds) and duels, with the guild names of the guild mark list. Until
// the guild, event and duel systems register, no match runs.
#pragma once

namespace qx::world {

class CHARACTER;

class ISideMatchStates {
 public:
  virtual ~ISideMatchStates() = default;
  // The guild name of a guild mark list entry; null when the index has none.
  virtual const char* GuildName(int /*markIndex*/) { return nullptr; }
  // ---- Guild war
  virtual bool IsGuildWarRunning() { return false; }
  // The hero's side flag of the war.
  virtual bool HeroWarSideFlag() { return false; }
  // The opposing guild's name; null when none.
  virtual const char* EnemyGuildName() { return nullptr; }
  // ---- Battle soccer
  virtual bool IsBattleSoccerRunning() { return false; }
  // The name of the first (0) or second (1) guild of the match; null when none.
  virtual const char* SoccerGuildName(int /*which*/) { return nullptr; }
  // ---- Duels
  virtual bool IsDueling() { return false; }
  // The character is the duel player of that side (0 or 1).
  virtual bool IsDuelPlayer(const CHARACTER& /*character*/, int /*side*/) { return false; }
};

// The registered states; never null.
ISideMatchStates& SideMatchStates();
// Registers the states (not owned); null puts the idle ones back.
void SetSideMatchStates(ISideMatchStates* states);

}  // namespace qx::world

// What the effects by model, the player effects and the companion steps of a
// character's frame ask of the subsystems above them: the party list, the
// dark-spirit companion, the summoner's book, the custom bone effects of the
// monster types, the set-glow settings of the client custom data and the
// "#renderset" option. Each answer has a plain form until its owner
// registers; tests register recording fakes.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterTypeEffectServices {
 public:
  virtual ~ICharacterTypeEffectServices() = default;

  // ---- Party list (the membership test is CharacterNeighbours().IsPartyMember)
  // Members in the hero's party; 0 when there is none.
  virtual int PartyMemberCount() { return 0; }
  // The character pool index of member i (400 when the member is not in view).
  virtual int PartyMemberIndex(int /*member*/) { return 400; }

  // ---- Companions, books and custom monster effects
  // Draws the character's dark-spirit companion in the mode (10 while the
  // character is hidden, else 0, for which the companion first takes its
  // value from the hero's equipment).
  // The character's dark spirit (the mode follows from the owner's buffs).
  virtual void RenderDarkSpirit(CHARACTER& character, int mode);
  // The summoner's book effects of the left-hand item, by default those of
  // the summon system: a book's glow and aura, and a hand that holds no book
  // (item kind 14) loses the book's joints 440/14 and effects 550..553.
  virtual void RenderBookEffects(CHARACTER& character, int leftHandType, int level, int excellentOption);
  // The configured bone effects of the character's monster type.
  virtual void RenderCustomMonsterEffects(assets::BMD& /*model*/, CHARACTER& /*character*/, OBJECT& /*object*/) {}

  // ---- Client custom data and options
  // The highest armour-set level whose glow particles show (custom data byte).
  virtual int HighestSetGlowLevel() { return 15; }
  // The level-15 set glow is switched on (custom data byte).
  virtual bool Level15SetGlowOn() { return false; }
  // The custom set colour (r, g, b bytes) of the boots' item index; null when none.
  virtual const uint8_t* FindSetColour(int /*itemIndex*/) { return nullptr; }
  // The option "#renderset"; by default the model effects option's renderSetOn.
  virtual bool IsRenderSetOn();
};

// The registered services; never null.
ICharacterTypeEffectServices& CharacterTypeEffectServices();
// Registers the services (not owned); null puts the plain ones back.
void SetCharacterTypeEffectServices(ICharacterTypeEffectServices* services);
// True when something other than the default is registered.
bool CharacterTypeEffectServicesRegistered();

}  // namespace qx::world

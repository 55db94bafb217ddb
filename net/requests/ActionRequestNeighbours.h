// The character code's neighbours as the game runs them so far: the action
// request leaves through the movement and combat requests; everything else
// keeps the characters' own defaults until its system registers more.
// The main scene's frame count comes from the scenes above.
#pragma once

#include <cstdint>

#include "world/character/CharacterNeighbours.h"

namespace qx::network {

class ActionRequestNeighbours : public world::ICharacterNeighbours {
 public:
  // The hero's action (emotes, the seated pose of buff 26) to the server.
  void SendRequestAction(int action, int direction) override;
  // The scene the terrain follows (the scene machine registers it).
  int SceneId() override;
  // The main scene's frame count, from the reader the scenes register (0 without one).
  uint32_t MainSceneFrameCounter() override;
  // The sea monsters' weapon bones (the Ruzoru module).
  bool MapModuleBoneHook(world::CHARACTER& character, int type) override;
  // The party's membership test, from the tester the windows register (none: no member).
  bool IsPartyMember(const world::CHARACTER& character) override;
};

using PartyMembershipTester = bool (*)(const world::CHARACTER& character);
void SetPartyMembershipTester(PartyMembershipTester tester);

// Where the neighbours read the main scene's frame count; null forgets the reader.
using FrameCounterReader = uint32_t (*)();
void SetMainSceneFrameCounterReader(FrameCounterReader reader);

// Registers one process-wide instance with the character code.
void RegisterActionRequestNeighbours();

}  // namespace qx::network

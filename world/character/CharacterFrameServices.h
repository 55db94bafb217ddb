// What the per-frame character pass, update and effects ask of subsystems
// above or beside them: the path finder, the view test and the camera, the
// class attack time, the siege and world-label hooks of the maps, the hero's
// countdowns and target, head chat, health bars, the dark spirit, the fade of
// objects and the dust and spark spawns. Each has a plain answer until its owner
// registers the real one; tests register recording fakes.
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::world {

class ICharacterFrameServices {
 public:
  virtual ~ICharacterFrameServices() = default;

  // ---- Paths, view and camera
  // A path of 2 or more cells from (x1, y1) to (x2, y2) into path (at most 15
  // cells, step and sub-step 0); false when none was found.
  virtual bool FindPath(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, CharacterPath& /*path*/, float /*weight*/,
                        int /*mask*/) {
    return false;
  }
  // One frame along the path; true at its end with the character placed on its last cell.
  virtual bool StepAlongPath(CHARACTER& /*character*/, bool /*turn*/) { return true; }
  // The point (in cells) lies inside the camera's ground trapezoid by margin.
  virtual bool TestViewTrapezoid(float x, float y, float margin);
  // The camera's world position.
  virtual void CameraPosition(float out[3]);
  // Camera distance over the default distance.
  virtual float CameraZoomRatio();
  // The client custom data's attack time rule of a base class: 2 or 15 when
  // its class value is 65535 or more, else attackTime unchanged.
  virtual void GetClassAttackTime(int baseClass, int& attackTime);

  // ---- Effects and maps
  // Per-monster behaviour of the siege world: a castle gate (277) is noted
  // as seen this frame, a life stone (278) made with the new-key bit as the
  // frame's flagged stone.
  virtual void UpdateSiegeCharacter(CHARACTER& character, OBJECT& object);
  // A life stone (model 863) still being built queues its build gauge for
  // the notice pass.
  virtual void CollectModel863Marker(CHARACTER& character);
  // A label drawn by the map module at the position.
  virtual void QueueWorldLabel(const char* /*text*/, const float* /*position*/) {}
  // Dust at the object moved by the offset.
  virtual void SpawnDustPuff(int /*kind*/, OBJECT& /*object*/, float /*x*/, float /*y*/, float /*z*/) {}
  // Twelve sparks above the point.
  virtual void SpawnSparkBurst(const float* /*point*/, int /*kind*/, int /*flag*/) {}

  // ---- Hero, requests and overhead HUD
  // The standing cell of the Razoz Udezov rule.
  virtual void SendStandingCell(int /*x*/, int /*y*/) {}
  // The hero's three countdowns and the recalculations they drive, once per frame.
  virtual void StepHeroCountdowns() {}
  // The pool index hero control keeps for the selected character (-1 none).
  virtual int SelectedCharacterIndex() { return -1; }
  // The key of the hero's target when the character is the hero and may attack it; else 0xFFFF.
  virtual uint16_t GetAttackTargetKey(CHARACTER& /*character*/, int /*selected*/, int /*flag*/) { return 0xFFFF; }
  // Shows or refreshes the chat bubble of a character.
  virtual void AddHeadChat(const char* /*name*/, const char* /*text*/, CHARACTER& /*character*/) {}
  // The configured action of the custom NPC 247; true when it took over.
  virtual bool ApplyNpc247Action(CHARACTER& /*character*/, OBJECT& /*object*/) { return false; }
  // Removes the health-bar entry of a character whose dead body disappeared.
  virtual void RemoveHealthBar(int /*key*/) {}

  // ---- Game systems
  // Moves Alpha toward its target.
  virtual void UpdateObjectFade(OBJECT& /*object*/) {}
  // The update of the character's dark spirit companion.
  virtual void UpdateDarkSpirit(CHARACTER& /*character*/) {}
};

// The registered services; never null.
ICharacterFrameServices& CharacterFrameServices();
// Registers the services (not owned); null puts the plain ones back.
void SetCharacterFrameServices(ICharacterFrameServices* services);
// True when something other than the default is registered.
bool CharacterFrameServicesRegistered();

}  // namespace qx::world

// What the character drawing asks of the subsystems above it: hero control's
// selection, the admin tool's free camera, the client options and the
// "#renderset" switch, the focus glow's frame set-up and composition, the
// hero's state flags, the attached part objects, the class-6 part renderer,
// the linked-item props, the ground ring and the cloth lanes. Each answer has
// a plain form until its owner registers; tests register recording fakes.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;
class _PART_t;

class ICharacterDrawServices {
 public:
  virtual ~ICharacterDrawServices() = default;

  // ---- Scene
  // The current scene id (4 character selection, 5 main); by default the
  // scene the boot publishes to the world.
  virtual int SceneId();

  // ---- Hero control and the admin tool
  // The pool index of the character hero control targets (-1 none); the
  // selected one comes from CharacterFrameServices.
  virtual int TargetCharacterIndex() { return -1; }
  // The admin tool's free camera is on (distance culling is off then).
  virtual bool AdminFreeCameraOn() { return false; }

  // ---- Options
  // Client option 0..9 ([HIDE] Players, Set, Weapon, Wing, Glow, ...).
  virtual bool ClientOptionFlag(int /*option*/) { return false; }
  // The option "#renderset"; by default the model effects option's switch.
  virtual bool IsRenderSetOn();

  // ---- Focus glow of marked monsters
  // Resets the focus glow for the frame; wanted asks for its targets.
  virtual void PrepareFocusGlow(bool /*wanted*/) {}
  // Blurs the mask and lays the glow over the scene.
  virtual void ComposeFocusGlow() {}

  // ---- Hero attributes
  // The hero attribute record's state bits (0x1, 0x2, 0x4, 0x8 tint the hero).
  virtual unsigned HeroStateFlags() { return 0; }

  // ---- Part objects, the class-6 renderer and linked props
  // Draws the character's attached part objects (by default DrawAttachedParts).
  virtual void RenderAttachedParts(CHARACTER& character);
  // The class-6 armour model a part model stands for (identity by default).
  virtual int MonkMapArmourModel(int model);
  // The class-6 renderer of one body-part slot in the chain skill (the Monk
  // system's chain dash).
  virtual void MonkRenderPart(CHARACTER& character, _PART_t& part, bool translate, int glowMode);
  // A prop hung on a bone through the linked-item drawing (monsters 42, 132..134).
  virtual void RenderLinkedProp(CHARACTER& /*character*/, _PART_t& /*part*/, const float /*offset*/[3],
                                bool /*translate*/) {}
  // The pulsing pair of ground discs.
  virtual void RenderGroundRing(int /*texture*/, int /*mode*/, float /*x*/, float /*y*/, float /*sizeX*/,
                                float /*sizeY*/, const float /*colour*/[3]) {}
};

// The registered services; never null.
ICharacterDrawServices& CharacterDrawServices();
// Registers the services (not owned); null puts the plain ones back.
void SetCharacterDrawServices(ICharacterDrawServices* services);
// True when something other than the default is registered.
bool CharacterDrawServicesRegistered();

}  // namespace qx::world

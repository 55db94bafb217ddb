// What the part and object drawing asks of the subsystems above it: the focus
// glow and quality level of post-processing, the custom item tints, textures
// and wing effects, the monk system's model substitution and skill weapons,
// the admin tool's selection marker, and the other share of the world-object
// layer (map after hooks, per-map visuals, flame emitters, always-drawn and
// after-pass rules). Each answer has a null form until its owner registers.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

class IPartDrawServices {
 public:
  virtual ~IPartDrawServices() = default;

  // ---- Post-processing: focus glow, quality level, sparkles
  // The focus-glow pass is on, has its targets and no mask is open this frame.
  virtual bool IsFocusGlowReady() { return false; }
  // Binds the mask target with the colour; false when the pass cannot take a mask.
  virtual bool BeginFocusGlowMask(float /*r*/, float /*g*/, float /*b*/) { return false; }
  virtual void EndFocusGlowMask() {}
  // The configured quality level; 0 while the quality feature is off.
  virtual int GraphicsQualityLevel() { return 0; }
  // Bit 0 sparkles on, bit 1 the full count, bit 2 none when bit 1 is clear.
  virtual uint32_t SparkleSettings() { return 0; }
  // One unit of the frame's sparkle budget; false when it is spent or the
  // quality feature is off.
  virtual bool TakeSparkleBudget() { return false; }

  // ---- Custom item features and the admin tool
  // The colour of the custom item tint table times factor; false when the model has none.
  virtual bool GetCustomItemTint(int /*model*/, float /*factor*/, float* /*rgb*/) { return false; }
  // Per-mesh tints; by default the built-in ones of models 7900 and 7908.
  virtual bool HasCustomItemMeshTint(int model);
  virtual bool CustomItemMeshTint(int model, int mesh, float brightness, float* rgb);
  // Draws models 7903, 7904, 7911 and 7912 with their custom textures; true when it drew.
  virtual bool RenderCustomItemTexture(assets::BMD& /*model*/, OBJECT& /*object*/, int /*type*/, float /*alpha*/) {
    return false;
  }
  // The custom wing effects of a wing drawn through the linked-item records.
  virtual void ApplyCustomWingEffects(OBJECT& /*object*/, assets::BMD& /*model*/, int /*itemIndex*/, int /*level*/) {}
  // The admin tool's selection marker is on, and draws its mark on its selected object.
  virtual bool AdminSelectionMarkerOn() { return false; }
  virtual void MarkAdminSelectedObject(OBJECT& /*object*/) {}

  // ---- Game systems
  // The model a monk skin model stands for (identity without an entry).
  virtual int MonkMapId(int model);
  // Draws a monk skill weapon itself for the object's skill actions; true when it drew.
  virtual bool MonkRenderSkillWeapon(OBJECT& object, int type);
  // The hero's level and whether the hero's class has three class steps
  // (by default from the hero's attribute record and pool record).
  virtual int HeroLevel();
  virtual bool HeroIsThreeStageClass();
  // The options window's render level (0..4).
  virtual int RenderLevel();

  // ---- The other share of the world objects and the map modules
  // Drops stale flame emitter states (world 132); by default the flame registry's own update.
  virtual void UpdateFlameEmitterRegistry(int baseWorld, double worldTimeMs);
  // The per-map visuals that follow an object's body; by default the object visuals.
  virtual void RenderObjectVisual(OBJECT& object);
  // (world, type) pairs drawn whatever the view test says (the map kind's
  // forced-visibility rules, which may fade the object), and pairs taking
  // the after pass.
  virtual bool IsAlwaysDrawnObject(OBJECT& object);
  virtual bool IsAfterPassObject(const OBJECT& object);
  // The map modules' after hooks and MapProcess's, in their order.
  virtual void RunObjectAfterHooks(OBJECT& object, assets::BMD& model);
  // The Ruzoru floor height under a point.
  virtual float RuzoruFloorHeight(float /*x*/, float /*y*/) { return 0.0f; }
};

// The registered services; never null.
IPartDrawServices& PartDrawServices();
// Registers the services (not owned); null puts the null answers back.
void SetPartDrawServices(IPartDrawServices* services);
// True when something other than the default is registered.
bool PartDrawServicesRegistered();

}  // namespace qx::world

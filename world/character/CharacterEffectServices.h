// What the attack timeline, weapon trails, monster visuals and monster attack
// effects ask of the subsystems above them (skills, the hero's equipment, map
// modules, the terrain light map, the admin tool). Each answer has a null form
// until its owner registers. The hero's target and selection and the class
// attack time come from CharacterFrameServices, which the pass shares.
#pragma once

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

class ICharacterEffectServices {
 public:
  virtual ~ICharacterEffectServices() = default;

  // ---- Hero skills and equipment
  // The hero skill slot that holds the skill; 0 when none.
  virtual int FindHeroSkillIndex(int /*skill*/) { return 0; }
  // The reach of a skill in cells.
  virtual float SkillDistance(int /*skill*/) { return 0.0f; }
  // The kind column of the skill table.
  virtual int SkillTableKind(int /*skill*/) { return 0; }
  // The left Ctrl key is held (forced attack on players).
  virtual bool IsLeftControlHeld() { return false; }
  // The hero may attack the player (duel, war, PK rules).
  virtual bool HeroMayAttack(const CHARACTER& /*player*/) { return false; }
  // The weapon has a paired-item trail of its own.
  virtual bool IsPairedItem(int /*weaponType*/) { return false; }
  // The skill the arrows or the area-skill request used last.
  virtual int LastSkillNumber() { return 0; }

  // ---- Worlds and map modules
  // The Rarav Overar world is the current one.
  virtual bool IsRaravOverarWorld();
  // The Ruzoru module's ground hook at a cell.
  virtual void RuzoruGroundHook(int /*x*/, int /*y*/, int /*kind*/, int /*depth*/) {}
  // The Ruzoru module's attack effects of a monster on its target; true when handled.
  virtual bool RuzoruAttackEffect(CHARACTER& /*character*/, CHARACTER& /*target*/, OBJECT& /*object*/,
                                  OBJECT& /*targetObject*/, assets::BMD& /*model*/) {
    return false;
  }
  // The siege world's hit effects on the target.
  virtual void OnSiegeTargetHit(OBJECT& target);
  // The module of worlds 51, 73, 74, 77, 78 and the one of world 56 play a
  // monster sound; by default those modules' own.
  virtual void PlayWorldModuleMonsterSound(OBJECT& object);

  // ---- Bone anchors, ground light and the admin tool
  // Stores world positions of bones into the object's bone anchors (b3..b6
  // may be -1); by default the character code's own UpdateObjectBonePositions.
  virtual void UpdateObjectBonePositions(OBJECT& object, assets::BMD& model, int b1, int b2, int b3, int b4, int b5,
                                         int b6);
  // Adds a light to the main terrain light map (default: the frame light of the grid).
  virtual void AddTerrainLight(float x, float y, const float colour[3], int radius);
  // The mesh inspector is on.
  virtual bool AdminInspectorOn() { return false; }
  // Remembers the inspect target and takes the object when none is set; the
  // answer is handed back to SetAdminInspectTarget.
  virtual const void* PushAdminInspectTarget(OBJECT* /*object*/, int /*mesh*/) { return nullptr; }
  virtual void SetAdminInspectTarget(const void* /*remembered*/) {}
  // The effect tester's mesh preview is on, and draws the meshes it chose
  // over the object just drawn when that object is the tool's target.
  virtual bool AdminMeshPreviewOn() { return false; }
  virtual void RenderAdminMeshPreview(OBJECT& /*object*/) {}
};

// The registered services; never null.
ICharacterEffectServices& CharacterEffectServices();
// Registers the services (not owned); null puts the null answers back.
void SetCharacterEffectServices(ICharacterEffectServices* services);
// True when something other than the default is registered.
bool CharacterEffectServicesRegistered();

// While the mesh inspector is on, makes the object (and mesh) its target for
// the scope's life and puts the remembered target back on every exit.
class AdminInspectScope {
 public:
  AdminInspectScope(OBJECT& object, int mesh) {
    ICharacterEffectServices& services = CharacterEffectServices();
    if (!services.AdminInspectorOn()) return;
    active_ = true;
    remembered_ = services.PushAdminInspectTarget(&object, mesh);
  }
  ~AdminInspectScope() {
    if (active_) CharacterEffectServices().SetAdminInspectTarget(remembered_);
  }
  AdminInspectScope(const AdminInspectScope&) = delete;
  AdminInspectScope& operator=(const AdminInspectScope&) = delete;

 private:
  bool active_ = false;
  const void* remembered_ = nullptr;
};

}  // namespace qx::world

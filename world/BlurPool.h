// The weapon-trail blur pools of the effects system: point pairs fed per
// owner and trail id, aged once per frame, drawn once per frame. The boot
// registers the effects system's pools; until then a null pool drops every
// pair.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

class IBlurPool {
 public:
  virtual ~IBlurPool() = default;
  // Appends a point pair to the owner's trail of that id or starts a new one;
  // local marks pairs of the re-posed (sampled) trail, which start a short one.
  virtual void AddBlurPoint(CHARACTER* owner, const float point1[3], const float point2[3], const float light[3],
                            int kind, bool local, int id) = 0;
  // The same for the long trails of effect objects; life below 0 is the default.
  virtual void AddObjectBlurPoint(OBJECT* owner, const float point1[3], const float point2[3], const float light[3],
                                  int kind, bool local, int id, int life) = 0;
  // Ages every trail once per frame.
  virtual void UpdateBlurs() = 0;
  // Draws both pools once per frame.
  virtual void DrawBlurs() = 0;
  // Frees every object trail (the main scene's start).
  virtual void ClearObjectBlurs() = 0;
  // Frees every object trail of the owner.
  virtual void RemoveObjectBlurs(const OBJECT* owner) = 0;
};

// Registers the pool (not owned); null restores the null pool.
void SetBlurPool(IBlurPool* pool);
// The registered pool; never null.
IBlurPool& GetBlurPool();

}  // namespace qx::world

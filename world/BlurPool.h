// The weapon-trail blur pool of the effects system: point pairs fed per
// owner and trail id, aged once per frame. Until that system exists a null
// pool drops every pair.
#pragma once

namespace qx::world {

class CHARACTER;

class IBlurPool {
 public:
  virtual ~IBlurPool() = default;
  // Appends a point pair to the owner's trail of that id or starts a new one;
  // local marks pairs of the re-posed (sampled) trail.
  virtual void AddBlurPoint(CHARACTER* owner, const float point1[3], const float point2[3], const float light[3],
                            int kind, bool local, int id) = 0;
  // Ages every trail once per frame.
  virtual void UpdateBlurs() = 0;
};

// Registers the pool (not owned); null restores the null pool.
void SetBlurPool(IBlurPool* pool);
// The registered pool; never null.
IBlurPool& GetBlurPool();

}  // namespace qx::world

// Checks that the particles a source makes carry the owner they should: the
// object they follow, or none for particles left where they were made.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/RecordingEffectSpawner.h"

namespace qx::test {

// A source (an object type, a model or an action), the particle type and
// sub-type (-1 any) it makes, and whether the source owns them.
struct ParticleOwnerCase {
  int source = 0;
  int particle = 0;
  int subType = -1;
  bool owned = false;
};

// Clears the records, calls frame until the particle comes (at most tries
// times, for the random gates) and expects each one owned by owner when the
// case says so, by nothing otherwise.
template <class Frame>
void ExpectParticleOwner(RecordingEffectSpawner& spawner, const ParticleOwnerCase& c, world::OBJECT* owner,
                         int tries, Frame frame) {
  SCOPED_TRACE(::testing::Message() << "source " << c.source << " particle " << c.particle << " sub-type "
                                    << c.subType);
  spawner.records.clear();
  const std::vector<world::OBJECT*> owners =
      spawner.OwnersOnceSpawned(SpawnRecord::kParticle, c.particle, c.subType, tries, frame);
  ASSERT_FALSE(owners.empty()) << "the particle never came";
  for (world::OBJECT* o : owners) EXPECT_EQ(o, c.owned ? owner : nullptr);
}

}  // namespace qx::test

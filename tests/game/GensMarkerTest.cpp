// The gens answers' marker through the game's own faction services: the
// character in a gens battle zone stands in a ground ring of its own gens or
// of the other one, owned by its object so that the ring follows it.
#include <gtest/gtest.h>

#include "assets/BitmapIdsEffects.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "answers/FactionAnswers.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"

namespace qx::game {
namespace {

class GensMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::effects::ClearEffects();
    RegisterCastleDuelAnswerServices();
    character_ = world::GetCharacter(12);
    character_->Initialize();
    character_->Object.Live = 1;
    character_->Object.Position[0] = 4200.0f;
    character_->Object.Position[1] = 3100.0f;
  }
  void TearDown() override {
    world::effects::ClearEffects();
    character_->Initialize();
    network::SetFactionAnswerServices(nullptr);
  }
  world::CHARACTER* character_ = nullptr;
};

TEST_F(GensMarkerTest, EachGensRingIsOwnedByTheCharacterAndStartsWhereItStands) {
  for (const int ring : {assets::BITMAP_OUR_INFLUENCE_GROUND, assets::BITMAP_ENEMY_INFLUENCE_GROUND}) {
    SCOPED_TRACE(ring);
    network::FactionAnswerServices().CreateGensMarker(*character_, ring);
    ASSERT_TRUE(world::effects::HasEffect(ring, &character_->Object, -1));
    const world::OBJECT* made = world::effects::LastSpawnedEffect();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->Position[0], 4200.0f);
    EXPECT_FLOAT_EQ(made->Position[1], 3100.0f);
  }
}

}  // namespace
}  // namespace qx::game

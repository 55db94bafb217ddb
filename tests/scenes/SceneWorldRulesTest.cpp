// The rules of the scenes' 3D settings that need no context: class names by
// class step, look 3's smoke layers and the logo fade, the login stage's
// table, and look 4's front spot.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ClientCustomData.h"
#include "scenes/CharacterScene.h"
#include "scenes/CharacterSceneWorld.h"
#include "scenes/LoginSceneWorld.h"
#include "scenes/character/CharacterClassNames.h"
#include "scenes/character/CharacterRoster.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes {
namespace scene_world_rules_test {

TEST(CharacterClassNamesTest, EachClassCodeNamesTheTextOfItsClassStep) {
  struct Case {
    const char* why;
    int classCode;
    int step;
    int text;
  };
  // The low four bits of a code give the class, the bits 0x10, 0x20 and 0x40 its evolutions. 0x71
  // is class 1 with all three set: the third wins and gives 41 + 1 = 42, just as 0x47 gives 41 + 7
  // = 48. First evolutions have no such fixed offset, since a class like 3 has none and 0x13 stays
  // on its base step.
  const Case cases[] = {
      {"a base class", 0x00, 0, 20},
      {"the fifth base class", 0x05, 5, 1687},
      {"first evolution of class 0", 0x10, 15, 25},
      {"first evolution of class 5", 0x15, 18, 1688},
      {"first evolution of class 13", 0x1D, 24, 3210},
      {"second evolution of class 1 (its text comes before class 0's)", 0x21, 27, 1668},
      {"second evolution of class 0", 0x20, 26, 1669},
      {"third evolution wins over the others", 0x71, 42, 3187},
      {"third evolution of class 7", 0x47, 48, 3177},
      {"a three-stage class has no first step", 0x13, 3, 23},
      {"class 14 has no name of its own", 0x0E, 14, 2305},
      {"base class 15 is step 0", 0x4F, 0, 20},
  };
  for (const Case& c : cases) {
    // Step and text are checked apart because text numbers do not follow step order: steps 26 and
    // 27 hold 1669 and 1668.
    EXPECT_EQ(ClassStepOf(c.classCode), c.step) << c.why;
    EXPECT_EQ(ClassNameTextOf(c.classCode), c.text) << c.why;
  }
}

TEST(LoginSmokeLayersTest, TheLayersBreatheWithTheWorldClock) {
  struct Case {
    double t;
  };
  // At 3141.59 the slow sine peaks at 1, so l is 0.00022 and backU 0.176, while the faster sine is
  // at -1 and the front layer reaches its full opacity of 1.
  const Case cases[] = {{0.0}, {1000.0}, {3141.59}, {123456.0}};
  for (const Case& c : cases) {
    const LoginSmokeLayers s = ComputeLoginSmokeLayers(c.t);
    const double l = (std::sin(c.t * 0.0005) + 1.0) * 0.00011;
    EXPECT_NEAR(s.backU, l * 800.0, 1e-6) << c.t;
    EXPECT_NEAR(s.backV, l * 600.0, 1e-6) << c.t;
    // The window into the picture shrinks by its offset on both sides.
    EXPECT_NEAR(s.backWidth + 2.0f * s.backU, 0.78125f, 1e-6) << c.t;
    // Both offsets come from the same l in the ratio 800 to 600, so the shrinking window stays
    // 4:3.
    EXPECT_NEAR(s.backHeight + 2.0f * s.backV, 0.5859375f, 1e-6) << c.t;
    EXPECT_NEAR(s.frontSize + 2.0f * s.frontUv, 1.0f, 1e-6) << c.t;
    const double o = 1.0 - (std::sin(c.t * 0.0015) + 1.0) * 0.25;
    EXPECT_NEAR(s.frontColour[3], o, 1e-6) << c.t;
    EXPECT_NEAR(s.frontColour[2], 0.7 * o, 1e-6) << c.t;
    // The angle grows without wrapping, to about 22.2 at the last clock value, where neighbouring
    // floats lie about 2e-6 apart; hence the wider tolerance.
    EXPECT_NEAR(s.frontAngle, c.t * 0.00018, 1e-4) << c.t;
  }
  // At t = 0 the offsets sit half way: sin 0 + 1 = 1.
  EXPECT_NEAR(ComputeLoginSmokeLayers(0.0).frontColour[3], 0.75f, 1e-6);
}

// The fade is kept between calls, so the test resets it first and leaves it at zero for whichever
// test runs next.
TEST(LoginLogoFadeTest, TheFadeRisesByTheFrameTimeAndStopsAtTen) {
  ResetLoginLogoFade();
  EXPECT_FLOAT_EQ(LoginLogoFade(), 0.0f);
  EXPECT_NEAR(RaiseLoginLogoFade(1.0), 0.02f, 1e-6);
  // Each unit of frame time adds 0.02: 0.02 + 2.5 * 0.02 = 0.07.
  EXPECT_NEAR(RaiseLoginLogoFade(2.5), 0.07f, 1e-6) << "a slow frame raises it further";
  // Uncapped, these steps would add 20, well past the limit of 10.
  for (int i = 0; i < 1000; ++i) RaiseLoginLogoFade(1.0);
  EXPECT_FLOAT_EQ(LoginLogoFade(), 10.0f);
  ResetLoginLogoFade();
  EXPECT_FLOAT_EQ(LoginLogoFade(), 0.0f);
}

TEST(LoginStageTest, PropsOfModels60And271ShareTheirPlacesAndTheCharactersStandAboveTheFloor) {
  int pairs = 0;
  // A pair must be neighbours in the table, model 60 first. Counting the pairs keeps the test from
  // passing when none is found.
  for (int i = 0; i + 1 < kLoginStagePropCount; ++i)
    if (kLoginStageProps[i].model == 60 && kLoginStageProps[i + 1].model == 271) {
      EXPECT_EQ(kLoginStageProps[i].position[0], kLoginStageProps[i + 1].position[0]);
      EXPECT_EQ(kLoginStageProps[i].position[1], kLoginStageProps[i + 1].position[1]);
      EXPECT_EQ(kLoginStageProps[i].angle[2], 180.0f);
      ++pairs;
    }
  EXPECT_EQ(pairs, 3);
  for (const LoginStageCharacter& c : kLoginStageCharacters) EXPECT_EQ(c.position[2], 250.0f) << c.slot;
}

class FrontSpotTest : public ::testing::Test {
 protected:
  // Characters and roster outlive a test, so they are cleared on both sides of it.
  FrontSpotTest() { Reset(); }
  ~FrontSpotTest() override { Reset(); }
  static void Reset() {
    world::ClearCharacters(-1);
    ResetRoster();
  }
};

TEST_F(FrontSpotTest, PlacingPutsTheChosenSlotInFrontAndOnlyItTurnsWhileSelectedAndHighlighted) {
  for (int slot = 0; slot < 3; ++slot) world::CreateSelectCharacter(slot, slot, 0, 100.0f, 100.0f, 0.0f);
  PlaceRosterOnFrontSpot(1);
  for (int slot = 0; slot < 3; ++slot) {
    const world::OBJECT& o = world::GetCharacter(slot)->Object;
    const float* spot = slot == 1 ? kFrontSpot : kAsideSpot;
    EXPECT_EQ(o.Position[0], spot[0]) << slot;
    EXPECT_EQ(o.Position[1], spot[1]) << slot;
    EXPECT_EQ(o.Angle[2], 90.0f) << slot;
  }
  EXPECT_FALSE(world::GetCharacter(3)->IsLive()) << "an empty slot is not placed";

  struct Case {
    const char* why;
    int selected, highlighted;
    float angle;
  };
  // The rows build on each other: the first turns slot 1 from 90 to 96 (3 per tick times 2 ticks),
  // and the second shows that angle falling back to 90.
  const Case cases[] = {
      {"selected and highlighted: turns by 3 per tick", 1, 1, 96.0f},
      {"highlighted only: back to 90", 0, 1, 90.0f},
      {"selected only: back to 90", 1, -1, 90.0f},
  };
  for (const Case& c : cases) {
    TurnFrontSpotCharacters(c.selected, c.highlighted, 2.0);
    EXPECT_FLOAT_EQ(world::GetCharacter(1)->Object.Angle[2], c.angle) << c.why;
    EXPECT_FLOAT_EQ(world::GetCharacter(0)->Object.Angle[2], 90.0f) << "aside characters never turn";
  }
}

// The client's placement on a selection change moves the roster only in
// look 4's world, the one with the front spot; the other looks keep the
// places the character list gave.
TEST_F(FrontSpotTest, OnlyLookFourMovesTheSelectionToTheFrontSpot) {
  constexpr size_t kCharacterLookByte = 270;
  client::ClientCustomData& data = client::GetClientCustomData();
  // A copy, so it still holds the original bytes after the block is replaced in the loop.
  const auto saved = data.FeatureBlock();
  SetCharacterSceneServices(nullptr);
  struct Case {
    int look;
    float x;
  };
  const Case cases[] = {{4, kFrontSpot[0]}, {1, 300.0f}, {0, 300.0f}, {2, 300.0f}};
  for (const Case& c : cases) {
    // Created anew each round, because look 4 has moved the character away from x = 300.
    world::CreateSelectCharacter(0, 0, 0, 300.0f, 400.0f, 0.0f);
    auto features = saved;
    features[kCharacterLookByte] = static_cast<uint8_t>(c.look);
    data.SetFeatureBlock(features);
    // The look is not an argument; it is taken from the feature block set just above.
    PlaceRosterCharacters(0);
    EXPECT_EQ(world::GetCharacter(0)->Object.Position[0], c.x) << "look " << c.look;
  }
  // A failed EXPECT does not end the test, so the block is restored even then.
  data.SetFeatureBlock(saved);
}

}  // namespace scene_world_rules_test
}  // namespace qx::scenes

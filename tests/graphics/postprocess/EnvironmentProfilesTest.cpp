// The per-world looks: which group, sun and cinematic grade a world takes,
// the levels of the environment quality, and the sky tone and grade tint
// that come out with a luminance of 1.
#include "graphics/postprocess/EnvironmentProfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qx::client::graphics {
namespace environment_profiles_test {

// Profiles are looked up along two keys: a world number gives its group, sun and cinematic grade,
// while the environment profile itself is read by group number. The tests pin table entries, the
// fallback for unknown numbers and the limits on quality, then check the colour arithmetic that
// builds on the profiles. No state is prepared or shared between them.
TEST(EnvironmentProfiles, WorldsTakeTheirGroupSunAndGrade) {
  struct Case {
    const char* name;
    int world;
    const char* group;
    int skyTone;
    float temperature;
  };
  // Sun and grade belong to the world and not to its group: worlds 10 and 132 are both ceu, but
  // their temperatures are 0 and 0.04.
  const std::vector<Case> cases = {
      {"an unlisted world is padrao with the defaults", 0, "padrao", 0, 0.0f},
      {"world 10 is ceu with the default sun", 10, "ceu", 0, 0.0f},
      {"world 132 shares the group but is warmer", 132, "ceu", 0, 0.04f},
      {"moon worlds have their own sun, the default grade", 27, "lua", 1, 0.0f},
      {"world 82 keeps the default sun", 82, "ostrel", 0, 0.0f},
      {"the end of a dungeon range", 127, "masmorra", 2, -0.025f},
      {"a sea world", 129, "submerso", 3, -0.09f},
      {"a snow world", 66, "neve", 0, -0.12f},
      {"a desert world", 81, "deserto", 0, 0.09f},
      {"a forest world", 134, "floresta", 0, -0.025f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(GetEnvironmentGroupName(GetEnvironmentGroup(c.world))), c.group) << c.name;
    EXPECT_EQ(GetSunProfile(c.world).skyToneKind, c.skyTone) << c.name;
    EXPECT_FLOAT_EQ(GetCinematicGradeProfile(c.world).temperature, c.temperature) << c.name;
    const Rgb d = GetSunProfile(c.world).direction;
    // The squared length is tested, which is 1 exactly when the length is 1.
    EXPECT_NEAR(d[0] * d[0] + d[1] * d[1] + d[2] * d[2], 1.0f, 1e-5f) << c.name << ": a normalised sun";
  }
  // World 82 has temperature 0 like the default, so its own grade shows in the exposure.
  EXPECT_EQ(GetCinematicGradeProfile(82).exposure, 1.05f);
  // A number outside the group table gives a readable mark instead of a null pointer, which lets
  // the name go straight into text.
  EXPECT_STREQ(GetEnvironmentGroupName(9), "?");
  // The argument is a group, not a world; the out-of-range 12 falls back to group 0.
  EXPECT_EQ(GetEnvironmentProfile(12).fogDensity, GetEnvironmentProfile(0).fogDensity);
}

TEST(EnvironmentProfiles, OnlyTheSubmergedGroupHasCausticsAndNoReflection) {
  for (int group = 0; group < kEnvironmentGroupCount; ++group) {
    const EnvironmentProfile& p = GetEnvironmentProfile(group);
    // Comparing two truth values checks both directions: group 3 must have caustics, and no other
    // group may.
    EXPECT_EQ(p.caustics > 0.0f, group == 3) << GetEnvironmentGroupName(group);
    EXPECT_EQ(p.waterReflection == 0.0f, group == 3) << GetEnvironmentGroupName(group);
  }
  EXPECT_EQ(GetEnvironmentProfile(kEnvironmentGroupSnow).contactShadowFloor, 0.55f);
}

TEST(EnvironmentProfiles, QualityLevelsAreClampedAndCinematicNeedsLevelThree) {
  struct Case {
    int quality;
    bool cinematic;
    int level;
    bool isCinematic;
    float fogAmount;
  };
  // -1 is raised to 0 and 9 lowered to 3. Fog runs 0, 0.6, 0.85, 1 over levels 0 to 3, but
  // cinematic mode brings level 3 back to 0.6. At level 2 the cinematic request is dropped.
  const Case cases[] = {{-1, false, 0, false, 0.0f}, {9, false, 3, false, 1.0f}, {2, true, 2, false, 0.85f},
                        {3, true, 3, true, 0.6f},    {1, false, 1, false, 0.6f}};
  for (const Case& c : cases) {
    const EnvironmentSettings s = GetEnvironmentSettings(c.quality, c.cinematic);
    EXPECT_EQ(s.level, c.level) << c.quality;
    EXPECT_EQ(s.cinematic, c.isCinematic) << c.quality;
    EXPECT_EQ(s.refractionOn, c.isCinematic) << c.quality;
    EXPECT_FLOAT_EQ(s.fogAmount, c.fogAmount) << c.quality;
  }
}

TEST(EnvironmentProfiles, SkyToneAndGradeTintKeepALuminanceOfOne) {
  const Rgb tint = {0.2f, 0.9f, 0.4f};
  for (int kind = 0; kind < 5; ++kind) {
    // A null colour is a valid input and must be normalised just like a given one.
    for (const Rgb* color : {static_cast<const Rgb*>(nullptr), &tint}) {
      const SkyTone tone = ComputeSkyTone(kind, color);
      // The luminance of the mean of sky and ground, with Rec. 709 weights. The weights add up to
      // 1, so white for both gives (2 * 1) * 0.5 = 1. One half may be brighter than the other as
      // long as the mean holds.
      const float l = ((tone.sky[0] + tone.ground[0]) * 0.2126f + (tone.sky[1] + tone.ground[1]) * 0.7152f +
                       (tone.sky[2] + tone.ground[2]) * 0.0722f) * 0.5f;
      EXPECT_NEAR(l, 1.0f, 1e-5f) << "kind " << kind;
    }
  }
  const Rgb none = ComputeGradeTint(GetEnvironmentProfile(2), 0.0f);
  // Compared exactly: an amount of 0 has to yield plain ones, not merely values close to them.
  EXPECT_EQ(none, (Rgb{1.0f, 1.0f, 1.0f})) << "amount 0 leaves no tint";
  const Rgb snow = ComputeGradeTint(GetEnvironmentProfile(2), 1.0f);
  EXPECT_GT(snow[2], snow[0]) << "snow is graded towards blue";
}

}  // namespace environment_profiles_test
}  // namespace qx::client::graphics

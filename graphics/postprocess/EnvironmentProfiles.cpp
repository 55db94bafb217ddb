/*
 * Answers look-ups by world number, group or quality level from constant tables, and keeps no
 * state that changes. World numbers are matched against inclusive ranges; the first matching row
 * wins and a world in no row gets the default. Group, sun and cinematic grade each have their own
 * range table, so a new world has to be entered in each one that should treat it specially.
 * ComputeSkyTone and ComputeGradeTint then take brightness out of colours, so that a tint shifts
 * hue without lighting or darkening the picture.
 */
#include "graphics/postprocess/EnvironmentProfiles.h"

#include <cmath>
#include <iterator>

namespace qx::client::graphics {

namespace {

// A run of world numbers, both ends included.
struct WorldRange {
  int first;
  int last;
};

// Unused slots are {0, 0} and would match world 0, so count must equal the number of ranges
// written, at most eight.
struct GroupWorlds {
  int group;
  WorldRange worlds[8];
  int count;
};

// World 120 lies in {116, 127} and gives group 4; 115 lies in no range and gives group 0.
constexpr GroupWorlds kEnvironmentGroupWorlds[] = {
    {1, {{82, 82}}, 1},
    {2, {{2, 2}, {57, 58}, {62, 62}, {66, 66}}, 4},
    {3, {{7, 7}, {128, 130}}, 2},
    {4, {{1, 1}, {4, 4}, {39, 39}, {114, 114}, {116, 127}, {137, 137}}, 6},
    {5, {{8, 8}, {80, 81}, {131, 131}}, 3},
    {6, {{10, 10}, {132, 132}}, 2},
    {7, {{3, 3}, {33, 33}, {56, 56}, {134, 134}}, 4},
    {8, {{24, 29}, {36, 36}}, 2},
};

// Indexed by group number, in the same order as kEnvironmentProfiles.
constexpr const char* kEnvironmentGroupNames[kEnvironmentGroupCount] = {
    "padrao", "ostrel", "neve", "submerso", "masmorra", "deserto", "ceu", "floresta", "lua"};

// Values are positional and must follow the field order of EnvironmentProfile. Only neve has snow
// and a contact shadow floor, and only submerso has caustics.
constexpr EnvironmentProfile kEnvironmentProfiles[kEnvironmentGroupCount] = {
    // padrao
    {{0.46f, 0.52f, 0.6f}, 0.0001f, 0.00006f, 260.0f, 0.1f, {1.02f, 1.0f, 0.97f}, 2, 60, 3.0f,
     {1.0f, 0.92f, 0.75f}, 0.35f, {14.0f, 6.0f, 4.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.55f, 0.6f},
    // ostrel
    {{0.34f, 0.42f, 0.54f}, 0.00006f, 0.00005f, 300.0f, 0.08f, {1.0f, 1.0f, 1.0f}, 2, 50, 3.0f,
     {1.0f, 0.88f, 0.6f}, 0.35f, {12.0f, 5.0f, 4.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.6f},
    // neve
    {{0.66f, 0.74f, 0.86f}, 0.00014f, 0.00012f, 240.0f, 0.16f, {0.96f, 1.0f, 1.07f}, 1, 220, 6.0f,
     {0.95f, 0.97f, 1.0f}, 0.6f, {25.0f, 12.0f, -85.0f}, 0.22f, 0.55f, 0.0f, 0.55f, 0.6f, 0.5f},
    // submerso
    {{0.1f, 0.34f, 0.42f}, 0.00018f, 0.0001f, 300.0f, 0.2f, {0.93f, 1.02f, 1.06f}, 5, 110, 3.5f,
     {0.75f, 0.95f, 1.0f}, 0.35f, {6.0f, 4.0f, 22.0f}, 0.0f, 0.0f, 0.14f, 0.0f, 0.5f, 0.0f},
    // masmorra
    {{0.1f, 0.1f, 0.12f}, 0.00009f, 0.00004f, 200.0f, 0.04f, {1.03f, 1.0f, 0.97f}, 4, 45, 3.5f,
     {1.0f, 0.55f, 0.22f}, 0.55f, {4.0f, 3.0f, 30.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.45f, 0.4f},
    // deserto
    {{0.66f, 0.56f, 0.42f}, 0.00013f, 0.00003f, 300.0f, 0.14f, {1.05f, 1.0f, 0.92f}, 2, 130, 3.0f,
     {0.95f, 0.82f, 0.62f}, 0.3f, {70.0f, 20.0f, 3.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.6f},
    // ceu
    {{0.52f, 0.48f, 0.6f}, 0.00007f, 0.00008f, 400.0f, 0.12f, {1.01f, 0.99f, 1.02f}, 5, 40, 3.0f,
     {1.0f, 0.95f, 1.0f}, 0.25f, {20.0f, 8.0f, 6.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.45f, 0.5f},
    // floresta
    {{0.32f, 0.42f, 0.36f}, 0.00012f, 0.00013f, 220.0f, 0.12f, {0.98f, 1.02f, 0.97f}, 3, 55, 7.0f,
     {0.55f, 0.62f, 0.3f}, 0.55f, {18.0f, 8.0f, -28.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f, 0.6f},
    // lua
    {{0.16f, 0.18f, 0.3f}, 0.00011f, 0.00008f, 260.0f, 0.12f, {0.96f, 0.98f, 1.07f}, 5, 60, 3.5f,
     {0.7f, 0.78f, 1.0f}, 0.35f, {5.0f, 4.0f, 10.0f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.55f, 0.6f},
};

struct WorldSun {
  WorldRange worlds[8];
  int count;
  SunProfile sun;
};

// The lighting library's sSunL falls back to this same direction when its uniform is unset, so
// change both together.
constexpr SunProfile kDefaultSun = {{0.68f, -0.42f, 0.6f}, {1.0f, 1.0f, 1.0f}, 1.0f, 0};

constexpr WorldSun kWorldSuns[] = {
    {{{24, 29}, {36, 36}}, 2, {{-0.45f, 0.35f, 0.8f}, {0.55f, 0.62f, 0.85f}, 0.7f, 1}},
    {{{8, 8}, {80, 81}, {131, 131}}, 3, {{0.3f, -0.2f, 0.93f}, {1.08f, 1.0f, 0.86f}, 1.0f, 0}},
    {{{1, 1}, {4, 4}, {39, 39}, {114, 114}, {116, 127}, {137, 137}},
     6,
     {{0.12f, 0.08f, 1.0f}, {0.58f, 0.56f, 0.6f}, 0.55f, 2}},
    {{{7, 7}, {128, 130}}, 2, {{0.15f, -0.1f, 1.0f}, {0.62f, 0.86f, 1.0f}, 0.65f, 3}},
    {{{2, 2}, {57, 58}, {62, 62}, {66, 66}}, 4, {{0.62f, -0.48f, 0.42f}, {0.86f, 0.95f, 1.12f}, 1.0f, 0}},
};

struct WorldGrade {
  WorldRange worlds[8];
  int count;
  CinematicGradeProfile grade;
};

constexpr CinematicGradeProfile kDefaultCinematicGrade = {1.04f, 0.0f, 0.48f, 0.000075f, {0.32f, 0.39f, 0.48f}};

// Worlds 10 and 132 share group 6 but differ in temperature, hence two rows. Group 8 has no row
// and takes the default grade.
constexpr WorldGrade kWorldGrades[] = {
    {{{82, 82}}, 1, {1.05f, 0.0f, 0.6f, 0.000075f, {0.12f, 0.2f, 0.31f}}},
    {{{1, 1}, {4, 4}, {39, 39}, {114, 114}, {116, 127}, {137, 137}},
     6,
     {1.08f, -0.025f, 0.3f, 0.000055f, {0.22f, 0.25f, 0.3f}}},
    {{{2, 2}, {57, 58}, {62, 62}, {66, 66}}, 4, {1.04f, -0.12f, 0.44f, 0.0001f, {0.29f, 0.4f, 0.55f}}},
    {{{3, 3}, {33, 33}, {56, 56}, {134, 134}}, 4, {1.04f, -0.025f, 0.44f, 0.00009f, {0.24f, 0.37f, 0.3f}}},
    {{{7, 7}, {128, 130}}, 2, {1.06f, -0.09f, 0.3f, 0.00013f, {0.08f, 0.32f, 0.4f}}},
    {{{8, 8}, {80, 81}, {131, 131}}, 3, {1.02f, 0.09f, 0.52f, 0.000085f, {0.46f, 0.32f, 0.18f}}},
    {{{10, 10}}, 1, {1.02f, 0.0f, 0.38f, 0.000045f, {0.3f, 0.22f, 0.28f}}},
    {{{132, 132}}, 1, {1.02f, 0.04f, 0.38f, 0.000045f, {0.3f, 0.22f, 0.28f}}},
};

// Level 0 to 3, then the cinematic look.
constexpr EnvironmentSettings kEnvironmentLevels[5] = {
    {0, false, false, false, false, false, false, false, false, 0.0f, 0.0f, 0.0f, 0.0f, 0},
    {1, false, true, false, false, false, false, false, false, 0.6f, 0.3f, 0.5f, 0.5f, 0},
    {2, false, true, false, true, false, false, false, false, 0.85f, 0.38f, 1.0f, 0.5f, 0},
    {3, false, true, true, true, true, true, true, false, 1.0f, 0.45f, 1.0f, 0.5f, 256},
    {3, true, true, true, true, true, true, true, true, 0.6f, 0.45f, 1.0f, 1.0f, 256},
};

bool WorldInRanges(int world, const WorldRange* ranges, int count) {
  for (int i = 0; i < count; ++i) {
    if (world >= ranges[i].first && world <= ranges[i].last) return true;
  }
  return false;
}

// Rec. 709 luma weights, as in the shaders' sLuma; they add up to 1, which the tint functions rely
// on.
constexpr Rgb kLuma = {0.2126f, 0.7152f, 0.0722f};

}  // namespace

int GetEnvironmentGroup(int world) {
  for (const GroupWorlds& entry : kEnvironmentGroupWorlds) {
    if (WorldInRanges(world, entry.worlds, entry.count)) return entry.group;
  }
  return 0;
}

const char* GetEnvironmentGroupName(int index) {
  if (index < 0 || index >= kEnvironmentGroupCount) return "?";
  return kEnvironmentGroupNames[index];
}

EnvironmentSettings GetEnvironmentSettings(int environmentQuality, bool cinematicSetting) {
  const int level = environmentQuality < 0 ? 0 : (environmentQuality > 3 ? 3 : environmentQuality);
  if (level == 3 && cinematicSetting) return kEnvironmentLevels[4];
  return kEnvironmentLevels[level];
}

// The reference points into a constant table, so it stays valid for the whole run.
const EnvironmentProfile& GetEnvironmentProfile(int group) {
  if (group < 1 || group >= kEnvironmentGroupCount) return kEnvironmentProfiles[0];
  return kEnvironmentProfiles[group];
}

SunProfile GetSunProfile(int world) {
  SunProfile sun = kDefaultSun;
  for (const WorldSun& entry : kWorldSuns) {
    if (WorldInRanges(world, entry.worlds, entry.count)) {
      sun = entry.sun;
      break;
    }
  }
  const float length =
      std::sqrt(sun.direction[0] * sun.direction[0] + sun.direction[1] * sun.direction[1] +
                sun.direction[2] * sun.direction[2]);
  // Table directions are not unit length: {0.12, 0.08, 1.0} has length 1.010, so its z becomes
  // 0.990. The test keeps a zero direction from being divided.
  if (length > 1e-6f) {
    for (float& c : sun.direction) c /= length;
  }
  return sun;
}

CinematicGradeProfile GetCinematicGradeProfile(int world) {
  for (const WorldGrade& entry : kWorldGrades) {
    if (WorldInRanges(world, entry.worlds, entry.count)) return entry.grade;
  }
  return kDefaultCinematicGrade;
}

// The kinds are the skyToneKind values of the sun table; 0 and unknown kinds take the default
// pair.
SkyTone ComputeSkyTone(int skyToneKind, const Rgb* color) {
  SkyTone tone;
  switch (skyToneKind) {
    case 1: tone = {{0.78f, 0.88f, 1.18f}, {0.82f, 0.84f, 0.95f}}; break;
    case 2: tone = {{0.98f, 0.96f, 0.95f}, {1.04f, 0.96f, 0.86f}}; break;
    case 3: tone = {{0.74f, 1.02f, 1.12f}, {0.82f, 0.98f, 0.96f}}; break;
    default: tone = {{0.92f, 1.0f, 1.12f}, {1.06f, 0.96f, 0.82f}}; break;
  }
  if (color != nullptr) {
    for (int c = 0; c < 3; ++c) {
      // Maps 0..1 to 0.5..1, so a dark colour channel can at most halve the tone.
      const float scale = (*color)[c] * 0.5f + 0.5f;
      tone.sky[c] *= scale;
      tone.ground[c] *= scale;
    }
  }
  float luminance = 0.0f;
  for (int c = 0; c < 3; ++c) luminance += (tone.sky[c] + tone.ground[c]) * kLuma[c];
  // This is the mean of both colours, so sky and ground average 1 and keep their contrast: kind 1
  // without a tint has lumas 0.880 and 0.844, mean 0.862, which become 1.021 and 0.979.
  luminance *= 0.5f;
  // A black tint has no luminance to take out; the colours stay as they are.
  if (luminance > 1e-6f) {
    for (int c = 0; c < 3; ++c) {
      tone.sky[c] /= luminance;
      tone.ground[c] /= luminance;
    }
  }
  return tone;
}

Rgb ComputeGradeTint(const EnvironmentProfile& profile, float amount) {
  const float luminance = profile.gradeColor[0] * kLuma[0] + profile.gradeColor[1] * kLuma[1] +
                          profile.gradeColor[2] * kLuma[2];
  if (luminance <= 1e-6f) return {1.0f, 1.0f, 1.0f};
  Rgb tint;
  // Amount 0 gives white and 1 the full colour, with luma 1 throughout: red 1.03 at luma 1.0042
  // and amount 0.5 gives about 1.013.
  for (int c = 0; c < 3; ++c) tint[c] = 1.0f + (profile.gradeColor[c] / luminance - 1.0f) * amount;
  return tint;
}

}  // namespace qx::client::graphics

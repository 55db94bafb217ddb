#include "tools/sample/SampleWorldContent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/GuildSheetPictureWriter.h"
#include "tools/writers/JewelBankPictureWriter.h"
#include "tools/writers/PartyIconWriter.h"
#include "tools/writers/PartyWindowLayoutWriter.h"
#include "tools/writers/DamageFontWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/OptionPanelPictureWriter.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/PostProcessIniWriter.h"
#include "tools/writers/SampleArmourSets.h"
#include "tools/writers/StartupAssetFixtures.h"
#include "tools/sample/SampleFigures.h"
#include "tools/sample/SampleHealthBars.h"
#include "tools/sample/SampleScriptWindows.h"
#include "tools/sample/SampleCollectionsAndSoul.h"
#include "tools/sample/SampleHtmlUi.h"
#include "tools/sample/SampleGuildEmblem.h"
#include "tools/sample/SampleLoadingLogo.h"
#include "tools/sample/SampleCreatures.h"
#include "tools/sample/SampleEffectModels.h"
#include "tools/sample/SampleEarring.h"
#include "tools/sample/SampleWingEffects.h"
#include "tools/sample/SampleParticlePictures.h"
#include "tools/sample/SamplePlaceWorlds.h"
#include "tools/sample/SampleRingPictures.h"
#include "tools/sample/SampleSiegeMarks.h"
#include "tools/sample/SampleTrailPictures.h"
#include "tools/sample/SampleWeatherPictures.h"
#include "world/MonsterModelTables.h"
#include "world/NpcModelTables.h"
#include "world/PlayerModelLoads.h"

namespace qx::sample {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kKeys = 8;
// Where the client looks for the files written here.
constexpr const char* kPlayerFolder = "Data/Player/";
// World 1's files carry file number 2.
constexpr const char* kWorldOneObjectFolder = "Data/Object2/";
constexpr const char* kWorldOneObjectFile = "Data/World2/EncTerrain2.obj";
constexpr uint8_t kWorldOneMap = 1;
// The character scene's world 93 (file number 94): the scene stands its
// characters at height 0, so its ground is flat at 0.
constexpr const char* kCharacterSceneHeights = "Data/World94/TerrainHeight.OZB";

float Ease(float t) { return t * t * (3.0f - 2.0f * t); }
// The key's share of a one-off action (0 on the first key, 1 on the last).
float Progress(int k) { return static_cast<float>(k) / static_cast<float>(kKeys - 1); }
// A value of a one-off action's curve, given at its eight keys.
float Curve(const std::array<float, kKeys>& values, int k) { return values[static_cast<size_t>(k)]; }

// ---- The humanoid figure ----------------------------------------------------------------

// 11 bones that move it and the two hands; the hips stand 92 units up, the
// head's top reaches about 182.
const Skeleton& HumanSkeleton() {
  static const Skeleton skeleton = [] {
    Skeleton bones = {
      {"Hips", -1, {0.0f, 0.0f, 92.0f}},
      {"Spine", kHips, {0.0f, 0.0f, 8.0f}},
      {"Head", kSpine, {0.0f, 0.0f, 52.0f}},
      {"ArmLeft", kSpine, {21.0f, 0.0f, 47.0f}},
      {"ForearmLeft", kArmLeft, {0.0f, 0.0f, -30.0f}},
      {"ArmRight", kSpine, {-21.0f, 0.0f, 47.0f}},
      {"ForearmRight", kArmRight, {0.0f, 0.0f, -30.0f}},
      {"ThighLeft", kHips, {9.0f, 0.0f, -2.0f}},
      {"ShinLeft", kThighLeft, {0.0f, 0.0f, -44.0f}},
      {"ThighRight", kHips, {-9.0f, 0.0f, -2.0f}},
      {"ShinRight", kThighRight, {0.0f, 0.0f, -44.0f}},
    };
    while (bones.size() < kHumanBoneCount) bones.push_back({"Spare" + std::to_string(bones.size()), kHips, {}});
    // The grips, in the middle of the hands at the forearms' ends.
    bones[kHandRight] = {"HandRight", kForearmRight, {0.0f, 0.0f, -27.0f}};
    bones[kHandLeft] = {"HandLeft", kForearmLeft, {0.0f, 0.0f, -27.0f}};
    bones[kBack] = {"Back", kSpine, {0.0f, 9.0f, 20.0f}};
    bones[kHeadSign] = {"HeadSign", kHead, {0.0f, 0.0f, 0.0f}, {0.0f, -kPi / 2.0f, 0.0f}};
    return bones;
  }();
  return skeleton;
}

Pose HumanIdle(int, float p) {
  Pose pose = RestPose(HumanSkeleton());
  pose[kSpine].rotation = {0.05f * std::sin(p), 0.0f, 0.06f * std::sin(p)};
  pose[kSpine].shift = {0.0f, 0.0f, 1.0f * std::sin(p)};
  pose[kHead].rotation = {0.06f * std::cos(p), 0.0f, 0.4f * std::sin(p)};
  const float out = 0.14f + 0.08f * std::sin(p);
  pose[kArmLeft].rotation = {0.1f * std::sin(p), -out, 0.0f};
  pose[kArmRight].rotation = {-0.1f * std::sin(p), out, 0.0f};
  pose[kForearmLeft].rotation = {-0.3f, 0.0f, 0.0f};
  pose[kForearmRight].rotation = {-0.3f, 0.0f, 0.0f};
  pose[kHips].shift = {0.0f, 0.0f, -1.0f + std::cos(p)};
  return pose;
}

Pose HumanWalk(int, float p, float stride) {
  Pose pose = RestPose(HumanSkeleton());
  const float s = std::sin(p);
  // A negative turn about x swings a limb forward (towards -y).
  pose[kThighLeft].rotation = {-stride * s, 0.0f, 0.0f};
  pose[kThighRight].rotation = {stride * s, 0.0f, 0.0f};
  pose[kShinLeft].rotation = {0.7f * stride * std::max(0.0f, std::cos(p)), 0.0f, 0.0f};
  pose[kShinRight].rotation = {0.7f * stride * std::max(0.0f, -std::cos(p)), 0.0f, 0.0f};
  pose[kArmLeft].rotation = {0.8f * stride * s, -0.1f, 0.0f};
  pose[kArmRight].rotation = {-0.8f * stride * s, 0.1f, 0.0f};
  pose[kForearmLeft].rotation = {-0.4f, 0.0f, 0.0f};
  pose[kForearmRight].rotation = {-0.4f, 0.0f, 0.0f};
  pose[kHips].rotation = {0.0f, 0.0f, 0.1f * s};
  pose[kHips].shift = {0.0f, 0.0f, -2.0f + 2.0f * std::cos(2.0f * p)};
  pose[kSpine].rotation = {-0.06f * stride, 0.0f, -0.16f * s};
  return pose;
}

// A wide sideways cut of the right arm with a step of the left foot: the
// arm lifts forward, winds out to the right and sweeps across the body, so
// a held blade (forward along the hand) turns through a flat arc that the
// camera above sees whole.
Pose HumanAttack(int k, float) {
  Pose pose = RestPose(HumanSkeleton());
  pose[kArmRight].rotation = {Curve({0.0f, -0.3f, -0.4f, -0.4f, -0.35f, -0.3f, -0.2f, -0.1f}, k), 0.15f,
                              Curve({0.0f, -0.8f, -1.3f, -1.2f, 0.1f, 1.1f, 0.8f, 0.2f}, k)};
  pose[kForearmRight].rotation = {Curve({0.0f, -0.3f, -0.4f, -0.3f, -0.2f, -0.1f, -0.1f, 0.0f}, k), 0.0f, 0.0f};
  pose[kArmLeft].rotation = {Curve({0.0f, 0.2f, 0.3f, 0.3f, -0.4f, -0.5f, -0.3f, -0.1f}, k), -0.2f, 0.0f};
  pose[kForearmLeft].rotation = {-0.5f, 0.0f, 0.0f};
  pose[kSpine].rotation = {Curve({0.0f, 0.05f, 0.1f, 0.1f, -0.25f, -0.3f, -0.15f, 0.0f}, k), 0.0f,
                           Curve({0.0f, 0.25f, 0.4f, 0.4f, -0.35f, -0.4f, -0.2f, 0.0f}, k)};
  const float lunge = Curve({0.0f, 0.1f, 0.2f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f}, k);
  pose[kThighLeft].rotation = {-0.5f * lunge, 0.0f, 0.0f};
  pose[kShinLeft].rotation = {0.4f * lunge, 0.0f, 0.0f};
  pose[kThighRight].rotation = {0.3f * lunge, 0.0f, 0.0f};
  pose[kShinRight].rotation = {0.2f * lunge, 0.0f, 0.0f};
  pose[kHips].shift = {0.0f, -6.0f * lunge, -5.0f * lunge};
  return pose;
}

// A fall on the back; the last key is the body lying on the ground.
Pose HumanDeath(int k, float) {
  Pose pose = RestPose(HumanSkeleton());
  const float t = Ease(Progress(k));
  const float buckle = std::sin(kPi * Progress(k));
  pose[kHips].rotation = {-1.5f * t, 0.0f, 0.2f * t};
  pose[kHips].shift = {0.0f, 0.0f, -80.0f * t};
  pose[kThighLeft].rotation = {-0.7f * buckle - 0.1f * t, 0.0f, 0.0f};
  pose[kThighRight].rotation = {-0.5f * buckle + 0.1f * t, 0.0f, 0.0f};
  pose[kShinLeft].rotation = {1.0f * buckle, 0.0f, 0.0f};
  pose[kShinRight].rotation = {0.8f * buckle, 0.0f, 0.0f};
  pose[kArmLeft].rotation = {0.3f * buckle, -1.3f * t, 0.0f};
  pose[kArmRight].rotation = {0.3f * buckle, 1.1f * t, 0.0f};
  pose[kHead].rotation = {0.3f * t, 0.0f, 0.5f * t};
  return pose;
}

FigureAction HumanAction(PlayerMotion motion) {
  switch (motion) {
    case PlayerMotion::kWalk: return MakeAction(kKeys, [](int k, float p) { return HumanWalk(k, p, 0.6f); });
    case PlayerMotion::kAttack: return MakeAction(kKeys, HumanAttack);
    case PlayerMotion::kDeath: return MakeAction(kKeys, HumanDeath);
    case PlayerMotion::kIdle: break;
  }
  return MakeAction(kKeys, HumanIdle);
}

// One action at rest: the parts and the shadow take the body's bones, not their own.
std::vector<FigureAction> RestActions(const Skeleton& skeleton) { return {FigureAction{{RestPose(skeleton)}}}; }

// ---- The classes' looks -----------------------------------------------------------------

// Bands: 0 the class colour, 1 its darker cloth, 2 skin, 3 leather and eyes.
struct ClassLook {
  Palette palette;
  float shoulders;  // half width of the shoulders
  enum Hat { kPointedHat, kHelmet, kLongHair, kHood, kCrown, kCirclet, kBareHead } hat;
  bool robe;  // a skirt over the thighs
};

constexpr std::array<uint8_t, 3> kSkin = {224, 178, 142};
constexpr std::array<uint8_t, 3> kLeather = {58, 38, 26};

const ClassLook& LookOf(int baseClass) {
  static const ClassLook looks[kSampleBodyClasses] = {
      {{{{40, 70, 200}, {22, 30, 110}, kSkin, kLeather}}, 18.0f, ClassLook::kPointedHat, true},
      {{{{190, 190, 200}, {150, 30, 30}, kSkin, kLeather}}, 23.0f, ClassLook::kHelmet, false},
      {{{{60, 190, 70}, {120, 80, 40}, kSkin, kLeather}}, 17.0f, ClassLook::kLongHair, false},
      {{{{130, 40, 170}, {30, 20, 40}, kSkin, kLeather}}, 21.0f, ClassLook::kHood, false},
      {{{{210, 170, 40}, {120, 20, 30}, kSkin, kLeather}}, 22.0f, ClassLook::kCrown, false},
      {{{{40, 190, 190}, {200, 80, 150}, kSkin, kLeather}}, 17.0f, ClassLook::kCirclet, true},
      {{{{230, 120, 30}, {90, 50, 20}, kSkin, kLeather}}, 20.0f, ClassLook::kBareHead, false},
      // The classes the demo account does not play, so that another player
      // of theirs stands in a body of his own.
      {{{{170, 30, 50}, {60, 15, 25}, kSkin, kLeather}}, 19.0f, ClassLook::kHood, true},
      {{{{90, 120, 60}, {50, 60, 30}, kSkin, kLeather}}, 22.0f, ClassLook::kHelmet, false},
      {{{{240, 220, 200}, {160, 120, 60}, kSkin, kLeather}}, 17.0f, ClassLook::kCirclet, true},
      {{{{70, 70, 80}, {180, 40, 40}, kSkin, kLeather}}, 23.0f, ClassLook::kHelmet, false},
      {{{{200, 90, 160}, {80, 30, 70}, kSkin, kLeather}}, 17.0f, ClassLook::kLongHair, false},
      {{{{30, 130, 130}, {20, 60, 60}, kSkin, kLeather}}, 20.0f, ClassLook::kPointedHat, true},
      {{{{150, 110, 60}, {70, 50, 25}, kSkin, kLeather}}, 21.0f, ClassLook::kBareHead, false},
      {{{{110, 60, 200}, {200, 190, 60}, kSkin, kLeather}}, 18.0f, ClassLook::kCrown, true},
  };
  return looks[std::clamp(baseClass, 0, kSampleBodyClasses - 1)];
}

std::string ClassTexture(int baseClass) {
  char name[32];
  std::snprintf(name, sizeof(name), "BodyClass%02d.jpg", baseClass + 1);
  return name;
}

void Mirrored(std::vector<FigureBox>& boxes, int16_t left, int16_t right, const Float3& min, const Float3& max,
              int band) {
  boxes.push_back({left, min, max, band});
  boxes.push_back({right, {-max[0], min[1], min[2]}, {-min[0], max[1], max[2]}, band});
}

std::vector<FigureBox> HelmBoxes(const ClassLook& look) {
  std::vector<FigureBox> boxes = {
      {kHead, {-4.5f, -4.5f, -2.0f}, {4.5f, 4.5f, 6.0f}, 2},       // neck
      {kHead, {-10.0f, -11.0f, 5.0f}, {10.0f, 10.0f, 29.0f}, 2},   // head
      {kHead, {-3.0f, -14.0f, 13.0f}, {3.0f, -11.0f, 18.0f}, 2},   // nose
      {kHead, {-8.0f, -11.6f, 18.0f}, {-3.0f, -10.5f, 22.0f}, 3},  // eyes
      {kHead, {3.0f, -11.6f, 18.0f}, {8.0f, -10.5f, 22.0f}, 3},
  };
  switch (look.hat) {
    case ClassLook::kPointedHat:
      boxes.push_back({kHead, {-16.0f, -16.0f, 27.0f}, {16.0f, 16.0f, 30.0f}, 0});
      boxes.push_back({kHead, {-9.0f, -9.0f, 30.0f}, {9.0f, 9.0f, 38.0f}, 0});
      boxes.push_back({kHead, {-6.0f, -5.0f, 38.0f}, {6.0f, 7.0f, 46.0f}, 0});
      boxes.push_back({kHead, {-3.0f, -1.0f, 46.0f}, {3.0f, 5.0f, 54.0f}, 1});
      break;
    case ClassLook::kHelmet:
      boxes.push_back({kHead, {-11.5f, -12.0f, 20.0f}, {11.5f, 11.5f, 31.0f}, 0});
      boxes.push_back({kHead, {-11.5f, -5.0f, 6.0f}, {11.5f, 11.5f, 20.0f}, 0});
      boxes.push_back({kHead, {-2.0f, -10.0f, 31.0f}, {2.0f, 12.0f, 38.0f}, 1});  // crest
      break;
    case ClassLook::kLongHair:
      boxes.push_back({kHead, {-11.0f, -11.5f, 24.0f}, {11.0f, 11.0f, 31.0f}, 1});
      boxes.push_back({kHead, {-11.0f, 2.0f, -6.0f}, {11.0f, 12.0f, 28.0f}, 1});
      boxes.push_back({kHead, {-13.0f, -4.0f, 16.0f}, {-10.0f, 0.0f, 24.0f}, 2});  // ears
      boxes.push_back({kHead, {10.0f, -4.0f, 16.0f}, {13.0f, 0.0f, 24.0f}, 2});
      break;
    case ClassLook::kHood:
      boxes.push_back({kHead, {-12.0f, -9.0f, 4.0f}, {12.0f, 12.0f, 32.0f}, 1});
      boxes.push_back({kHead, {-12.0f, -12.5f, 26.0f}, {12.0f, -9.0f, 32.0f}, 1});
      break;
    case ClassLook::kCrown:
      boxes.push_back({kHead, {-11.0f, -11.5f, 26.0f}, {11.0f, 11.0f, 30.0f}, 0});
      for (float x : {-9.0f, -1.5f, 6.0f}) boxes.push_back({kHead, {x, -11.5f, 30.0f}, {x + 3.0f, -8.5f, 36.0f}, 0});
      break;
    case ClassLook::kCirclet:
      boxes.push_back({kHead, {-10.5f, -11.5f, 22.0f}, {10.5f, 10.5f, 25.0f}, 1});
      boxes.push_back({kHead, {-10.5f, -10.0f, 25.0f}, {10.5f, 10.5f, 31.0f}, 0});
      break;
    case ClassLook::kBareHead: boxes.push_back({kHead, {-10.5f, -8.0f, 25.0f}, {10.5f, 10.5f, 30.0f}, 3}); break;
  }
  return boxes;
}

std::vector<FigureBox> ArmorBoxes(const ClassLook& look) {
  const float w = look.shoulders - 4.0f;
  std::vector<FigureBox> boxes = {
      {kSpine, {-15.0f, -9.5f, 0.0f}, {15.0f, 9.5f, 26.0f}, 0},    // belly
      {kSpine, {-w, -11.0f, 24.0f}, {w, 11.0f, 50.0f}, 0},         // chest
      {kSpine, {-15.5f, -10.0f, -2.0f}, {15.5f, 10.0f, 4.0f}, 3},  // belt
      {kSpine, {-4.0f, -11.8f, 30.0f}, {4.0f, -11.0f, 46.0f}, 1},  // front seam
  };
  Mirrored(boxes, kArmLeft, kArmRight, {-5.5f, -5.5f, -30.0f}, {5.5f, 5.5f, 4.0f}, 0);
  if (look.shoulders > 21.0f) Mirrored(boxes, kArmLeft, kArmRight, {-7.5f, -8.0f, -6.0f}, {9.0f, 8.0f, 6.0f}, 1);
  return boxes;
}

std::vector<FigureBox> PantBoxes(const ClassLook& look) {
  std::vector<FigureBox> boxes = {{kHips, {-15.0f, -9.0f, -10.0f}, {15.0f, 9.0f, 9.0f}, 1}};
  Mirrored(boxes, kThighLeft, kThighRight, {-6.5f, -7.0f, -45.0f}, {6.5f, 7.0f, 2.0f}, 1);
  Mirrored(boxes, kShinLeft, kShinRight, {-5.5f, -6.0f, -30.0f}, {5.5f, 6.0f, 1.0f}, 1);
  if (look.robe) boxes.push_back({kHips, {-17.0f, -11.0f, -48.0f}, {17.0f, 11.0f, -8.0f}, 0});
  return boxes;
}

std::vector<FigureBox> GloveBoxes() {
  std::vector<FigureBox> boxes;
  Mirrored(boxes, kForearmLeft, kForearmRight, {-4.8f, -4.8f, -22.0f}, {4.8f, 4.8f, 1.0f}, 1);
  Mirrored(boxes, kForearmLeft, kForearmRight, {-3.5f, -5.0f, -31.0f}, {3.5f, 4.0f, -22.0f}, 3);  // hands
  return boxes;
}

std::vector<FigureBox> BootBoxes() {
  std::vector<FigureBox> boxes;
  Mirrored(boxes, kShinLeft, kShinRight, {-6.0f, -7.0f, -46.0f}, {6.0f, 6.5f, -29.0f}, 3);
  Mirrored(boxes, kShinLeft, kShinRight, {-5.5f, -17.0f, -46.0f}, {5.5f, -7.0f, -39.0f}, 3);  // toes
  return boxes;
}

// ---- The monster: a horned beast on four legs ------------------------------------------

enum BeastBone : int16_t {
  kBody,
  kNeck,
  kBeastHead,
  kLegFrontLeft,
  kShinFrontLeft,
  kLegFrontRight,
  kShinFrontRight,
  kLegBackLeft,
  kShinBackLeft,
  kLegBackRight,
  kShinBackRight,
  kTail,
  // The bones between the tail and the brow hold nothing.
  kBrow = kBeastBrowBone
};

// Shoulders 160 up, horn tips at 192 (scaled by 0.8 in the world).
const Skeleton& BeastSkeleton() {
  static const Skeleton skeleton = {
      {"Body", -1, {0.0f, 0.0f, 130.0f}},
      {"Neck", kBody, {0.0f, -52.0f, 18.0f}},
      {"Head", kNeck, {0.0f, -26.0f, 10.0f}},
      {"LegFrontLeft", kBody, {19.0f, -38.0f, -24.0f}},
      {"ShinFrontLeft", kLegFrontLeft, {0.0f, 0.0f, -52.0f}},
      {"LegFrontRight", kBody, {-19.0f, -38.0f, -24.0f}},
      {"ShinFrontRight", kLegFrontRight, {0.0f, 0.0f, -52.0f}},
      {"LegBackLeft", kBody, {19.0f, 40.0f, -24.0f}},
      {"ShinBackLeft", kLegBackLeft, {0.0f, 0.0f, -52.0f}},
      {"LegBackRight", kBody, {-19.0f, 40.0f, -24.0f}},
      {"ShinBackRight", kLegBackRight, {0.0f, 0.0f, -52.0f}},
      {"Tail", kBody, {0.0f, 58.0f, 16.0f}},
  };
  static const Skeleton withBrow = [] {
    Skeleton bones = skeleton;
    while (bones.size() < kBrow) bones.push_back({"Spare" + std::to_string(bones.size()), kBody, {}});
    bones.push_back({"Brow", kBeastHead, {0.0f, -30.0f, 14.0f}});
    return bones;
  }();
  return withBrow;
}

std::vector<FigureBox> BeastBoxes() {
  std::vector<FigureBox> boxes = {
      {kBody, {-30.0f, -58.0f, -28.0f}, {30.0f, 58.0f, 30.0f}, 0},
      {kBody, {-26.0f, -50.0f, -32.0f}, {26.0f, 50.0f, -26.0f}, 1},  // belly
      {kBody, {-32.0f, -62.0f, 0.0f}, {32.0f, -30.0f, 34.0f}, 0},    // hump
      {kNeck, {-16.0f, -30.0f, -16.0f}, {16.0f, 4.0f, 18.0f}, 0},
      {kBeastHead, {-17.0f, -38.0f, -18.0f}, {17.0f, 2.0f, 16.0f}, 0},
      {kBeastHead, {-12.0f, -48.0f, -18.0f}, {12.0f, -36.0f, 0.0f}, 2},  // snout
      {kTail, {-3.0f, 0.0f, -50.0f}, {3.0f, 6.0f, 0.0f}, 1},
      {kTail, {-5.0f, -1.0f, -60.0f}, {5.0f, 7.0f, -50.0f}, 1},
  };
  Mirrored(boxes, kBeastHead, kBeastHead, {14.0f, -18.0f, 8.0f}, {40.0f, -10.0f, 16.0f}, 3);  // horns
  Mirrored(boxes, kBeastHead, kBeastHead, {34.0f, -18.0f, 16.0f}, {42.0f, -10.0f, 36.0f}, 3);
  Mirrored(boxes, kBeastHead, kBeastHead, {8.0f, -39.0f, 2.0f}, {14.0f, -37.5f, 8.0f}, 1);  // eyes
  for (const auto& [leg, shin] : {std::pair{kLegFrontLeft, kShinFrontLeft}, std::pair{kLegBackLeft, kShinBackLeft}}) {
    const auto otherLeg = static_cast<int16_t>(leg + 2);
    const auto otherShin = static_cast<int16_t>(shin + 2);
    Mirrored(boxes, leg, otherLeg, {-9.0f, -10.0f, -52.0f}, {9.0f, 10.0f, 6.0f}, 0);
    Mirrored(boxes, shin, otherShin, {-6.5f, -7.0f, -44.0f}, {6.5f, 7.0f, 0.0f}, 1);
    Mirrored(boxes, shin, otherShin, {-8.0f, -9.0f, -54.0f}, {8.0f, 8.0f, -44.0f}, 2);  // hooves
  }
  return boxes;
}

Pose BeastStand(int, float p) {
  Pose pose = RestPose(BeastSkeleton());
  pose[kBody].shift = {0.0f, 0.0f, 1.5f * std::sin(p)};
  pose[kNeck].rotation = {0.08f * std::cos(p), 0.0f, 0.3f * std::sin(p)};
  pose[kBeastHead].rotation = {0.1f * std::sin(p), 0.0f, 0.15f * std::sin(p)};
  pose[kTail].rotation = {0.2f, 0.5f * std::sin(2.0f * p), 0.0f};
  return pose;
}

Pose BeastHeadShake(int k, float p) {
  Pose pose = BeastStand(k, p);
  pose[kNeck].rotation = {0.2f, 0.0f, 0.5f * std::sin(2.0f * p)};
  pose[kLegFrontLeft].rotation = {-0.6f * std::max(0.0f, std::sin(p)), 0.0f, 0.0f};
  pose[kShinFrontLeft].rotation = {0.5f * std::max(0.0f, std::sin(p)), 0.0f, 0.0f};
  return pose;
}

Pose BeastWalk(int, float p, float stride) {
  Pose pose = RestPose(BeastSkeleton());
  const float s = std::sin(p);
  const float lift = 0.6f * stride;
  pose[kLegFrontLeft].rotation = {-stride * s, 0.0f, 0.0f};
  pose[kLegBackRight].rotation = {-stride * s, 0.0f, 0.0f};
  pose[kLegFrontRight].rotation = {stride * s, 0.0f, 0.0f};
  pose[kLegBackLeft].rotation = {stride * s, 0.0f, 0.0f};
  pose[kShinFrontLeft].rotation = {lift * std::max(0.0f, std::cos(p)), 0.0f, 0.0f};
  pose[kShinBackRight].rotation = {lift * std::max(0.0f, std::cos(p)), 0.0f, 0.0f};
  pose[kShinFrontRight].rotation = {lift * std::max(0.0f, -std::cos(p)), 0.0f, 0.0f};
  pose[kShinBackLeft].rotation = {lift * std::max(0.0f, -std::cos(p)), 0.0f, 0.0f};
  pose[kBody].shift = {0.0f, 0.0f, -2.0f + 2.5f * std::cos(2.0f * p)};
  pose[kNeck].rotation = {0.12f * std::sin(2.0f * p), 0.0f, 0.0f};
  pose[kTail].rotation = {0.3f, 0.4f * s, 0.0f};
  return pose;
}

// A charge with the horns: the head down and the body thrown forward.
Pose BeastButt(int k, float) {
  Pose pose = RestPose(BeastSkeleton());
  pose[kNeck].rotation = {Curve({0.0f, -0.3f, -0.45f, 0.6f, 0.75f, 0.45f, 0.15f, 0.0f}, k), 0.0f, 0.0f};
  pose[kBody].shift = {0.0f, Curve({0.0f, 8.0f, 12.0f, -25.0f, -32.0f, -20.0f, -8.0f, 0.0f}, k), 0.0f};
  pose[kBody].rotation = {Curve({0.0f, -0.1f, -0.15f, 0.1f, 0.12f, 0.06f, 0.0f, 0.0f}, k), 0.0f, 0.0f};
  const float reach = Curve({0.0f, 0.2f, 0.3f, -0.5f, -0.6f, -0.3f, -0.1f, 0.0f}, k);
  pose[kLegFrontLeft].rotation = {reach, 0.0f, 0.0f};
  pose[kLegFrontRight].rotation = {reach, 0.0f, 0.0f};
  pose[kLegBackLeft].rotation = {-0.6f * reach, 0.0f, 0.0f};
  pose[kLegBackRight].rotation = {-0.6f * reach, 0.0f, 0.0f};
  return pose;
}

// Rearing up and stamping down.
Pose BeastRear(int k, float) {
  Pose pose = RestPose(BeastSkeleton());
  const float rear = Curve({0.0f, 0.35f, 0.7f, 0.8f, 0.5f, -0.05f, -0.05f, 0.0f}, k);
  pose[kBody].rotation = {-0.6f * rear, 0.0f, 0.0f};
  pose[kBody].shift = {0.0f, 0.0f, 18.0f * rear};
  pose[kLegFrontLeft].rotation = {-0.9f * rear, 0.0f, 0.0f};
  pose[kLegFrontRight].rotation = {-0.7f * rear, 0.0f, 0.0f};
  pose[kShinFrontLeft].rotation = {1.0f * rear, 0.0f, 0.0f};
  pose[kShinFrontRight].rotation = {1.1f * rear, 0.0f, 0.0f};
  pose[kLegBackLeft].rotation = {0.5f * rear, 0.0f, 0.0f};
  pose[kLegBackRight].rotation = {0.5f * rear, 0.0f, 0.0f};
  pose[kNeck].rotation = {-0.3f * rear, 0.0f, 0.0f};
  return pose;
}

Pose BeastHit(int k, float) {
  Pose pose = RestPose(BeastSkeleton());
  const float recoil = Curve({0.0f, 0.7f, 1.0f, 0.8f, 0.5f, 0.3f, 0.1f, 0.0f}, k);
  pose[kBody].shift = {0.0f, 12.0f * recoil, 0.0f};
  pose[kBody].rotation = {0.0f, 0.12f * recoil, 0.0f};
  pose[kNeck].rotation = {-0.5f * recoil, 0.0f, 0.2f * recoil};
  return pose;
}

// Rolls onto its side; the last key is the beast lying on the ground.
Pose BeastDeath(int k, float) {
  Pose pose = RestPose(BeastSkeleton());
  const float t = Ease(Progress(k));
  const float buckle = std::sin(kPi * Progress(k));
  pose[kBody].rotation = {0.0f, 1.45f * t, 0.0f};
  pose[kBody].shift = {0.0f, 0.0f, -96.0f * t};
  for (int16_t leg : {kLegFrontLeft, kLegFrontRight, kLegBackLeft, kLegBackRight})
    pose[static_cast<size_t>(leg)].rotation = {0.3f * buckle, 0.0f, 0.0f};
  for (int16_t shin : {kShinFrontLeft, kShinFrontRight, kShinBackLeft, kShinBackRight})
    pose[static_cast<size_t>(shin)].rotation = {0.8f * buckle, 0.0f, 0.0f};
  pose[kNeck].rotation = {0.5f * t, 0.0f, 0.3f * t};
  pose[kTail].rotation = {0.9f * t, 0.0f, 0.0f};
  return pose;
}

// ---- The NPC: a stout smith in an apron with a hammer ---------------------------------

constexpr Palette kSmithPalette = {{{120, 72, 36}, {70, 70, 78}, kSkin, {30, 22, 18}}};

// The other NPCs wear the smith's cut in their own colours, each its own
// model file and picture: a blue-coated vault keeper, a violet alchemist,
// a green trader, a teal jeweller, a red gem cutter, a rose-clad quest giver, a brown craftsman, a white-robed elder, a golden quest master, a gold-and-red coin keeper, a dark-violet gate keeper, a green-and-white town crier and a red-and-silver duel keeper. Only the smith holds a hammer.
// The duel keeper's model draws its mesh 0 as a bright, scrolling glow and
// his body from the meshes after it (world/ObjectRecipeTable's row of his
// model), so his mesh 0 is only the crest on his breast and his body mesh 1.
struct NpcLook {
  const test::SampleNpc* npc;
  const char* texture;
  Palette palette;
  bool hammer;
  bool glowingCrest = false;
};
const NpcLook kNpcLooks[] = {
    {&test::kSampleSmith, "SampleSmith.jpg", kSmithPalette, true},
    {&test::kSampleVaultKeeper, "SampleVaultKeeper.jpg", {{{36, 58, 120}, {150, 150, 160}, kSkin, {200, 170, 60}}}, false},
    {&test::kSampleMixer, "SampleMixer.jpg", {{{104, 44, 132}, {60, 30, 80}, kSkin, {230, 230, 240}}}, false},
    {&test::kSampleLuckyTrader, "SampleLuckyTrader.jpg", {{{40, 118, 60}, {210, 170, 50}, kSkin, {60, 40, 20}}}, false},
    {&test::kSampleJewelMixer, "SampleJewelMixer.jpg", {{{30, 110, 130}, {230, 200, 90}, kSkin, {240, 240, 250}}}, false},
    {&test::kSampleRerollNpc, "SampleRerollNpc.jpg", {{{140, 40, 40}, {90, 90, 100}, kSkin, {220, 220, 60}}}, false},
    {&test::kSampleQuestGiver, "SampleQuestGiver.jpg", {{{200, 120, 160}, {240, 230, 200}, kSkin, {250, 210, 90}}}, false},
    {&test::kSampleCraftsman, "SampleCraftsman.jpg", {{{190, 110, 40}, {90, 60, 30}, kSkin, {60, 60, 70}}}, false},
    {&test::kSampleQuestElder, "SampleQuestElder.jpg", {{{230, 230, 235}, {120, 120, 130}, kSkin, {90, 70, 150}}}, false},
    {&test::kSampleQuestMaster, "SampleQuestMaster.jpg", {{{200, 160, 60}, {40, 60, 110}, kSkin, {250, 230, 140}}}, false},
    {&test::kSampleLuckyCoinNpc, "SampleLuckyCoinNpc.jpg", {{{230, 190, 40}, {120, 30, 30}, kSkin, {250, 240, 200}}}, false},
    {&test::kSampleReravorKeeper, "SampleReravorKeeper.jpg", {{{60, 40, 110}, {20, 20, 30}, kSkin, {180, 180, 230}}}, false},
    {&test::kSampleTownCrier, "SampleTownCrier.jpg", {{{20, 120, 90}, {230, 230, 230}, kSkin, {200, 40, 60}}}, false},
    {&test::kSampleDuelKeeper, "SampleDuelKeeper.jpg", {{{150, 20, 20}, {200, 200, 210}, kSkin, {30, 30, 30}}}, false, true},
};

std::vector<FigureBox> NpcBoxes(const Palette& palette, bool hammer) {
  std::vector<FigureBox> boxes = HelmBoxes({palette, 22.0f, ClassLook::kBareHead, false});
  // A beard instead of a cap's shade.
  boxes.push_back({kHead, {-9.0f, -12.5f, 2.0f}, {9.0f, -9.0f, 14.0f}, 3});
  const std::vector<FigureBox> armor = ArmorBoxes({palette, 24.0f, ClassLook::kBareHead, false});
  boxes.insert(boxes.end(), armor.begin(), armor.end());
  boxes.push_back({kSpine, {-17.0f, -13.0f, -4.0f}, {17.0f, -11.0f, 40.0f}, 0});  // apron
  boxes.push_back({kHips, {-16.0f, -13.0f, -46.0f}, {16.0f, -11.0f, 0.0f}, 0});
  for (const auto& more : {PantBoxes({palette, 22.0f, ClassLook::kBareHead, false}), GloveBoxes(), BootBoxes()})
    boxes.insert(boxes.end(), more.begin(), more.end());
  if (!hammer) return boxes;
  // The hammer in the right hand: a handle forward and a head at its end.
  boxes.push_back({kForearmRight, {-2.0f, -30.0f, -30.0f}, {2.0f, -4.0f, -26.0f}, 3});
  boxes.push_back({kForearmRight, {-5.0f, -40.0f, -36.0f}, {5.0f, -28.0f, -20.0f}, 1});
  return boxes;
}

Pose SmithHammer(int k, float) {
  Pose pose = RestPose(HumanSkeleton());
  const float raise = Curve({0.0f, 0.5f, 1.0f, 1.0f, 0.2f, -0.1f, 0.0f, 0.0f}, k);
  pose[kArmRight].rotation = {-0.4f - 1.6f * raise, 0.1f, 0.0f};
  pose[kForearmRight].rotation = {-0.6f * raise, 0.0f, 0.0f};
  pose[kSpine].rotation = {0.1f - 0.3f * (1.0f - raise), 0.0f, 0.15f * raise};
  pose[kHead].rotation = {-0.2f, 0.0f, 0.0f};
  pose[kArmLeft].rotation = {-0.4f, -0.2f, 0.0f};
  return pose;
}

FigureAction Action(Pose (*key)(int, float)) { return MakeAction(kKeys, key); }

std::vector<FigureAction> CreatureActions(FigureAction stand, FigureAction second, FigureAction walk,
                                          FigureAction attack, FigureAction attack2, FigureAction hit,
                                          FigureAction death, FigureAction run) {
  return {std::move(stand),   std::move(second), std::move(walk),  std::move(attack),
          std::move(attack2), std::move(hit),    std::move(death), std::move(run)};
}

// ---- World objects ----------------------------------------------------------------------------

struct ObjectLook {
  const char* texture;
  Palette palette;
  std::vector<FigureBox> boxes;
};

const std::array<ObjectLook, kSampleObjectTypes>& ObjectLooks() {
  static const std::array<ObjectLook, kSampleObjectTypes> looks = {{
      // A tree: trunk and three layers of leaves.
      {"SampleTree.jpg",
       {{{90, 60, 35}, {40, 120, 40}, {60, 150, 50}, {30, 90, 30}}},
       {{0, {-12.0f, -12.0f, 0.0f}, {12.0f, 12.0f, 150.0f}, 0},
        {0, {-70.0f, -70.0f, 120.0f}, {70.0f, 70.0f, 190.0f}, 3},
        {0, {-55.0f, -55.0f, 190.0f}, {55.0f, 55.0f, 250.0f}, 1},
        {0, {-35.0f, -35.0f, 250.0f}, {35.0f, 35.0f, 300.0f}, 2}}},
      // A boulder.
      {"SampleRock.jpg",
       {{{130, 130, 135}, {100, 100, 108}, {160, 158, 150}, {80, 80, 86}}},
       {{0, {-60.0f, -45.0f, -10.0f}, {60.0f, 45.0f, 50.0f}, 0},
        {0, {-40.0f, -35.0f, 50.0f}, {45.0f, 30.0f, 80.0f}, 1},
        {0, {20.0f, -60.0f, -10.0f}, {70.0f, -20.0f, 25.0f}, 2}}},
      // Two crates.
      {"SampleCrate.jpg",
       {{{170, 120, 60}, {120, 80, 40}, {190, 150, 90}, {70, 45, 25}}},
       {{0, {-35.0f, -35.0f, 0.0f}, {35.0f, 35.0f, 70.0f}, 0},
        {0, {-36.0f, -20.0f, 20.0f}, {36.0f, 20.0f, 50.0f}, 3},
        {0, {-20.0f, -25.0f, 70.0f}, {30.0f, 25.0f, 115.0f}, 2}}},
      // A lamp post.
      {"SampleLamp.jpg",
       {{{50, 50, 56}, {30, 30, 34}, {255, 230, 140}, {90, 90, 96}}},
       {{0, {-18.0f, -18.0f, 0.0f}, {18.0f, 18.0f, 15.0f}, 1},
        {0, {-6.0f, -6.0f, 15.0f}, {6.0f, 6.0f, 210.0f}, 0},
        {0, {-16.0f, -16.0f, 210.0f}, {16.0f, 16.0f, 240.0f}, 2},
        {0, {-20.0f, -20.0f, 240.0f}, {20.0f, 20.0f, 248.0f}, 3}}},
      // A stretch of fence.
      {"SampleFence.jpg",
       {{{150, 110, 70}, {110, 75, 45}, {180, 140, 95}, {80, 55, 35}}},
       {{0, {-150.0f, -5.0f, 0.0f}, {-140.0f, 5.0f, 90.0f}, 1},
        {0, {-5.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 90.0f}, 1},
        {0, {140.0f, -5.0f, 0.0f}, {150.0f, 5.0f, 90.0f}, 1},
        {0, {-155.0f, -3.0f, 65.0f}, {155.0f, 3.0f, 78.0f}, 0},
        {0, {-155.0f, -3.0f, 30.0f}, {155.0f, 3.0f, 43.0f}, 2}}},
  }};
  return looks;
}

// Object type, cell offset from the join cell and turn (degrees).
struct ObjectPlacement {
  uint16_t type;
  float dx, dy;
  float turn;
};
constexpr ObjectPlacement kPlacements[] = {
    {0, -3.0f, 2.5f, 0.0f},   {0, 4.0f, 4.5f, 30.0f}, {0, -5.0f, -3.0f, 60.0f}, {1, 2.0f, -1.5f, 20.0f},
    {2, -2.5f, -2.5f, 15.0f}, {3, -1.5f, 1.0f, 0.0f}, {3, 1.0f, 2.5f, 0.0f},    {4, 3.0f, 0.0f, 45.0f},
    {kSampleBrazierType, 2.0f, 3.5f, 0.0f},
};

}  // namespace

PlayerMotion PlayerMotionOf(int action) {
  if (action >= 229 && action <= 232) return PlayerMotion::kDeath;
  if ((action >= 15 && action <= 37) || action == 77 || action == 79 || action == 143 || action == 144 ||
      action == 259 || action == 260)
    return PlayerMotion::kWalk;
  if (action <= 14 || action >= 283 || action == 76 || action == 78 || (action >= 122 && action <= 125) ||
      action == 238)
    return PlayerMotion::kIdle;
  return PlayerMotion::kAttack;
}

test::ModelSpec SamplePlayerBodySpec() {
  const FigureAction motions[4] = {HumanAction(PlayerMotion::kIdle), HumanAction(PlayerMotion::kWalk),
                                   HumanAction(PlayerMotion::kAttack), HumanAction(PlayerMotion::kDeath)};
  std::vector<FigureAction> actions;
  for (int a = 0; a < test::kPlayerBodyActions; ++a) actions.push_back(motions[static_cast<int>(PlayerMotionOf(a))]);
  return FigureModel("Player", HumanSkeleton(), {}, actions);
}

std::string SamplePlayerPartFile(int kind, int baseClass, int step) {
  static const char* const kNames[5] = {"HelmClass", "ArmorClass", "PantClass", "GloveClass", "BootClass"};
  const std::string stepDigit = step > 1 ? std::to_string(std::clamp(step, 2, 4)) : std::string();
  char name[48];
  std::snprintf(name, sizeof(name), "%s%s%s%02d.bmd", kPlayerFolder, kNames[std::clamp(kind, 0, 4)],
                stepDigit.c_str(), baseClass + 1);
  return name;
}

test::ModelSpec SamplePlayerPartSpec(int kind, int baseClass) {
  const ClassLook& look = LookOf(baseClass);
  std::vector<FigureBox> boxes;
  switch (kind) {
    case 0: boxes = HelmBoxes(look); break;
    case 1: boxes = ArmorBoxes(look); break;
    case 2: boxes = PantBoxes(look); break;
    case 3: boxes = GloveBoxes(); break;
    default: boxes = BootBoxes(); break;
  }
  const std::string file = SamplePlayerPartFile(kind, baseClass);
  return FigureModel(file.substr(file.rfind('/') + 1), HumanSkeleton(), {BoxMesh(boxes, ClassTexture(baseClass), 0)},
                     RestActions(HumanSkeleton()));
}

test::ModelSpec SampleShadowSpec() {
  std::vector<FigureBox> boxes = {
      {kHead, {-10.0f, -10.0f, 0.0f}, {10.0f, 10.0f, 29.0f}, 3},
      {kSpine, {-17.0f, -10.0f, 0.0f}, {17.0f, 10.0f, 50.0f}, 3},
      {kHips, {-15.0f, -9.0f, -10.0f}, {15.0f, 9.0f, 9.0f}, 3},
  };
  Mirrored(boxes, kArmLeft, kArmRight, {-5.0f, -5.0f, -30.0f}, {5.0f, 5.0f, 3.0f}, 3);
  Mirrored(boxes, kForearmLeft, kForearmRight, {-4.5f, -4.5f, -31.0f}, {4.5f, 4.5f, 0.0f}, 3);
  Mirrored(boxes, kThighLeft, kThighRight, {-6.5f, -7.0f, -45.0f}, {6.5f, 7.0f, 2.0f}, 3);
  Mirrored(boxes, kShinLeft, kShinRight, {-6.0f, -14.0f, -46.0f}, {6.0f, 7.0f, 1.0f}, 3);
  return FigureModel("Shadow01", HumanSkeleton(), {BoxMesh(boxes, "BodyShadow.jpg", 0)}, RestActions(HumanSkeleton()));
}

test::ModelSpec SampleMonsterSpec() {
  std::vector<FigureAction> actions = CreatureActions(
      Action(BeastStand), Action(BeastHeadShake),
      MakeAction(kKeys, [](int k, float p) { return BeastWalk(k, p, 0.45f); }), Action(BeastButt), Action(BeastRear),
      Action(BeastHit), Action(BeastDeath), MakeAction(kKeys, [](int k, float p) { return BeastWalk(k, p, 0.75f); }));
  // The type's own look hides mesh 0 (where its model carries a held prop),
  // so the body is mesh 1 and mesh 0 a small box inside the head.
  const std::vector<FigureBox> prop = {{kBeastHead, {-2.0f, -20.0f, -2.0f}, {2.0f, -16.0f, 2.0f}, 0}};
  return FigureModel("Monster01", BeastSkeleton(),
                     {BoxMesh(prop, "SampleBeast.jpg", 0), BoxMesh(BeastBoxes(), "SampleBeast.jpg", 1)}, actions);
}

test::ModelSpec SampleNpcSpec() { return SampleNpcModelSpec(test::kSampleSmith); }

test::ModelSpec SampleNpcModelSpec(const test::SampleNpc& npc) {
  const NpcLook* look = &kNpcLooks[0];
  for (const NpcLook& each : kNpcLooks)
    if (each.npc->type == npc.type) look = &each;
  const std::string file = std::filesystem::path(npc.modelFile).stem().string();
  std::vector<FigureAction> actions =
      CreatureActions(MakeAction(kKeys, HumanIdle), Action(SmithHammer),
                      MakeAction(kKeys, [](int k, float p) { return HumanWalk(k, p, 0.45f); }), Action(SmithHammer),
                      MakeAction(kKeys, HumanAttack), Action(SmithHammer), MakeAction(kKeys, HumanDeath),
                      MakeAction(kKeys, [](int k, float p) { return HumanWalk(k, p, 0.7f); }));
  if (!look->glowingCrest)
    return FigureModel(file, HumanSkeleton(), {BoxMesh(NpcBoxes(look->palette, look->hammer), look->texture, 0)}, actions);
  const std::vector<FigureBox> crest = {{kSpine, {-5.0f, -14.5f, 26.0f}, {5.0f, -13.0f, 36.0f}, 0}};
  return FigureModel(file, HumanSkeleton(),
                     {BoxMesh(crest, look->texture, 0), BoxMesh(NpcBoxes(look->palette, look->hammer), look->texture, 1)},
                     actions);
}

std::vector<test::WorldObjectSpec> SampleWorldObjects() {
  std::vector<test::WorldObjectSpec> objects;
  for (const ObjectPlacement& p : kPlacements) {
    test::WorldObjectSpec object;
    object.type = p.type;
    const float x = (static_cast<float>(kJoinCellX) + 0.5f + p.dx) * 100.0f;
    const float y = (static_cast<float>(kJoinCellY) + 0.5f + p.dy) * 100.0f;
    object.position = {x, y, test::SampleWorldGroundHeight(static_cast<int>(x / 100.0f), static_cast<int>(y / 100.0f))};
    object.angle = {0.0f, 0.0f, p.turn};
    objects.push_back(object);
  }
  return objects;
}

// A brazier on a post: the world's fire object, whose flames burn in the
// bowl at (0, -30, 240) of its own frame.
const ObjectLook& BrazierLook() {
  static const ObjectLook look = {
      "SampleBrazier.jpg",
      {{{70, 60, 55}, {40, 34, 30}, {150, 90, 40}, {110, 100, 95}}},
      {{0, {-22.0f, -52.0f, 0.0f}, {22.0f, -8.0f, 14.0f}, 3},
       {0, {-7.0f, -37.0f, 14.0f}, {7.0f, -23.0f, 215.0f}, 0},
       {0, {-24.0f, -54.0f, 215.0f}, {24.0f, -6.0f, 232.0f}, 1},
       {0, {-14.0f, -44.0f, 232.0f}, {14.0f, -16.0f, 236.0f}, 2}}};
  return look;
}

test::ModelSpec SampleWorldObjectSpec(int type) {
  if (type == kSampleBrazierType) {
    const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
    return FigureModel("Object42", skeleton, {BoxMesh(BrazierLook().boxes, BrazierLook().texture, 0)},
                       RestActions(skeleton));
  }
  const ObjectLook& look = ObjectLooks()[static_cast<size_t>(std::clamp(type, 0, kSampleObjectTypes - 1))];
  char name[32];
  std::snprintf(name, sizeof(name), "Object%02d", type + 1);
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  return FigureModel(name, skeleton, {BoxMesh(look.boxes, look.texture, 0)}, RestActions(skeleton));
}

// A short tone for every sound the monster's and the smith's loads name, so
// their steps, blows and deaths are heard (a missing file is only logged).
void WriteCreatureSounds(const std::filesystem::path& root) {
  std::vector<std::string> files;
  if (const world::MonsterSoundRow* row = world::FindMonsterSoundRow(test::kSampleMonsterType))
    for (const world::SoundFile& sound : row->files) files.push_back(sound.file);
  for (const world::NpcModelRow& row : world::NpcModelRows())
    // The row that opens Data/Npc/Smith01.bmd.
    if (std::string(row.baseName) == "Smith" && row.number == 1 && row.soundFile != nullptr)
      files.emplace_back(row.soundFile);
  double frequency = 180.0;
  for (std::string file : files) {
    std::replace(file.begin(), file.end(), '\\', '/');
    test::WavSpec spec;
    spec.sampleRate = 22050;
    spec.samples = test::SineSamples(3300, 1, frequency, 22050, 5000);
    test::WriteFileUnder(root, "Data/Sound/" + file, test::WriteWav(spec));
    frequency += 45.0;
  }
}

// ---- The scene worlds' dressed objects --------------------------------------------------------

struct SceneObjectPlacement {
  uint16_t type;
  float x, y;
  float lift = 0.0f;  // above the ground: the falling water starts up high
};
// The login world 94 (file 95), round the point its camera looks at: a lamp
// of type 5 whose two arms glow, water spray (type 54) and a cloud (type 38).
constexpr SceneObjectPlacement kLoginSceneObjects[] = {
    {5, 12800.0f, 13100.0f}, {54, 12550.0f, 13000.0f, 300.0f}, {54, 13050.0f, 13000.0f, 300.0f},
    {38, 12800.0f, 13500.0f, 100.0f}};
// The character world 93 (file 94), round the front spot (14138, 12504):
// waterfalls (54, 55, 56), the twin-tail water (69) and a smoking vent (80).
constexpr SceneObjectPlacement kCharacterSceneObjects[] = {
    {54, 13838.0f, 12904.0f, 600.0f}, {55, 14438.0f, 12904.0f, 600.0f}, {56, 14138.0f, 13004.0f, 600.0f},
    {69, 13738.0f, 12404.0f}, {80, 14538.0f, 12404.0f}};

// The lamp of the login world: a post on bone 0 with two arms, and the
// bones 37 and 98 at the arms' ends where the map sets its glows.
test::ModelSpec LoginLampSpec() {
  Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  for (int bone = 1; bone < 99; ++bone) {
    Float3 rest{0.0f, 0.0f, 0.0f};
    if (bone == 37) rest = {-90.0f, 0.0f, 230.0f};
    if (bone == 98) rest = {90.0f, 0.0f, 230.0f};
    skeleton.push_back({"Bone" + std::to_string(bone), 0, rest});
  }
  const std::vector<FigureBox> boxes = {{0, {-10.0f, -10.0f, 0.0f}, {10.0f, 10.0f, 230.0f}, 0},
                                        {0, {-95.0f, -6.0f, 222.0f}, {95.0f, 6.0f, 234.0f}, 1},
                                        {0, {-22.0f, -22.0f, 0.0f}, {22.0f, 22.0f, 14.0f}, 2}};
  return FigureModel("Object06", skeleton, {BoxMesh(boxes, "SampleSceneLamp.jpg", 0)}, RestActions(skeleton));
}

// A small stone for the objects whose mesh the scene maps hide.
test::ModelSpec SceneMarkerSpec(int type) {
  char name[32];
  std::snprintf(name, sizeof(name), "Object%02d", type + 1);
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  const std::vector<FigureBox> boxes = {{0, {-20.0f, -20.0f, 0.0f}, {20.0f, 20.0f, 20.0f}, 0}};
  return FigureModel(name, skeleton, {BoxMesh(boxes, "SampleSceneLamp.jpg", 0)}, RestActions(skeleton));
}

// Rewrites a scene world's object file with the world's first three sample
// objects and the placements, and writes the placements' models.
void WriteSceneWorldObjects(const std::filesystem::path& root, int world, int fileNumber,
                            const std::vector<SceneObjectPlacement>& placements, bool flatGround) {
  std::vector<test::WorldObjectSpec> objects(3);
  for (size_t i = 0; i < objects.size(); ++i) {
    objects[i].type = static_cast<uint16_t>(i);
    objects[i].position = {12000.0f + 400.0f * static_cast<float>(i), 12800.0f, 300.0f};
    objects[i].angle = {0.0f, 0.0f, 45.0f * static_cast<float>(i)};
  }
  const std::string objectFolder = "Data/Object" + std::to_string(fileNumber) + "/";
  for (const SceneObjectPlacement& p : placements) {
    test::WorldObjectSpec object;
    object.type = p.type;
    const int cellX = static_cast<int>(p.x / 100.0f), cellY = static_cast<int>(p.y / 100.0f);
    object.position = {p.x, p.y, (flatGround ? 0.0f : test::SampleWorldGroundHeight(cellX, cellY)) + p.lift};
    objects.push_back(object);
    char model[32];
    std::snprintf(model, sizeof(model), "Object%02d.bmd", p.type + 1);
    WriteModel(root, objectFolder + model, p.type == 5 ? LoginLampSpec() : SceneMarkerSpec(p.type));
  }
  WritePalette(root, objectFolder, "SampleSceneLamp.jpg", {{{60, 55, 50}, {150, 120, 60}, {40, 36, 32}, {90, 80, 70}}});
  const std::string file = "Data/World" + std::to_string(fileNumber) + "/EncTerrain" + std::to_string(fileNumber) + ".obj";
  test::WriteFileUnder(root, file, test::WorldObjectFile(0, static_cast<uint8_t>(world), objects));
}

namespace {

// The valley's objects file and the models and pictures of its objects.
void WriteValleyObjects(const std::filesystem::path& root, const std::string& file, const std::string& folder,
                        uint8_t map) {
  test::WriteFileUnder(root, file, test::WorldObjectFile(0, map, SampleWorldObjects()));
  for (int type = 0; type < kSampleObjectTypes; ++type) {
    char model[32];
    std::snprintf(model, sizeof(model), "Object%02d.bmd", type + 1);
    WriteModel(root, folder + model, SampleWorldObjectSpec(type));
    const ObjectLook& look = ObjectLooks()[static_cast<size_t>(type)];
    WritePalette(root, folder, look.texture, look.palette);
  }
  WriteModel(root, folder + "Object42.bmd", SampleWorldObjectSpec(kSampleBrazierType));
  WritePalette(root, folder, BrazierLook().texture, BrazierLook().palette);
}

}  // namespace

void WriteSampleWorldContent(const std::filesystem::path& root) {
  WriteModel(root, std::string(kPlayerFolder) + "Player.bmd", SamplePlayerBodySpec());
  // Each class wears its look at every step whose parts the client reads,
  // so an evolved hero (the demo's master) stands in a body too.
  for (int c = 0; c < kSampleBodyClasses; ++c) {
    for (int kind = 0; kind < 5; ++kind) {
      const test::ModelSpec part = SamplePlayerPartSpec(kind, c);
      for (int step = 1; step <= 4; ++step)
        if (step != 2 || world::ClassHasSecondStepParts(c + 1)) WriteModel(root, SamplePlayerPartFile(kind, c, step), part);
    }
    WritePalette(root, kPlayerFolder, ClassTexture(c), LookOf(c).palette);
  }
  // The pieces of the demo's armour sets, the hero's leather armour (item
  // 8/2, model ArmorMale03) and boots among them: each is its set's class's
  // own part on the body's bones, so a slot or cell shows it posed on the body.
  for (const test::SampleArmourSet& set : test::SampleArmourSets()) {
    for (const test::SampleArmourPiece& piece : set.pieces)
      WriteModel(root, std::string(kPlayerFolder) + test::SampleArmourModelFile(piece.kind, set.index),
                 SamplePlayerPartSpec(piece.kind, set.lookClass));
  }
  WriteModel(root, std::string(kPlayerFolder) + "Shadow01.bmd", SampleShadowSpec());
  // The hero's wing and the glows its effect file sets on it.
  WriteSampleWingEffects(root);
  // The earring in the hero's bag.
  WriteSampleEarring(root);
  WritePalette(root, kPlayerFolder, "BodyShadow.jpg", {{{20, 20, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20}}});

  WriteModel(root, test::MonsterModelPath(test::kSampleMonsterType), SampleMonsterSpec());
  WritePalette(root, "Data/Monster/", "SampleBeast.jpg",
               {{{150, 40, 30}, {60, 20, 15}, {200, 170, 120}, {235, 225, 200}}});
  for (const NpcLook& look : kNpcLooks) {
    WriteModel(root, look.npc->modelFile, SampleNpcModelSpec(*look.npc));
    WritePalette(root, std::filesystem::path(look.npc->modelFile).parent_path().string() + "/", look.texture, look.palette);
  }
  WriteCreatureSounds(root);

  test::WriteFileUnder(root, kCharacterSceneHeights, test::TerrainHeightBitmap(std::vector<uint8_t>(test::kCells, 0)));

  WriteValleyObjects(root, kWorldOneObjectFile, kWorldOneObjectFolder, kWorldOneMap);
  // The bats and rats of world 1.
  WriteSampleCreatures(root);
  // World 0 is the same valley in autumn: its leaves drift round the hero.
  test::WriteSampleWorld(root, 0, 1);
  WriteValleyObjects(root, "Data/World1/EncTerrain1.obj", "Data/Object1/", 0);
  WriteSampleWeatherPictures(root);
  // The login and character worlds' objects that their maps dress with glows, spray and smoke.
  WriteSceneWorldObjects(root, 94, 95, {std::begin(kLoginSceneObjects), std::end(kLoginSceneObjects)}, false);
  WriteSceneWorldObjects(root, 93, 94, {std::begin(kCharacterSceneObjects), std::end(kCharacterSceneObjects)}, true);
  // The fort and the other worlds the warp list reaches.
  WriteSamplePlaceWorlds(root);
}

SampleMediaWritten WriteSampleGameFolder(const std::filesystem::path& root) {
  test::WriteMinimalGameFolder(root);
  WriteSampleWorldContent(root);
  // Readable digits for the floating damage numbers.
  test::WriteDamageFont(root);
  // Glows for the sparks, flames and smoke of the particle pool.
  WriteSampleParticlePictures(root);
  // Rings for the target markers, magic circles, ground rings and shock waves.
  WriteSampleRingPictures(root);
  // The signs of the siege sides over their fighters' heads.
  WriteSampleSiegeMarks(root);
  // Bands for the weapon trails.
  WriteSampleTrailPictures(root);
  WriteSampleHealthBars(root);
  // The walk marker and the spells' stones, ice, fire and poison.
  WriteSampleEffectModels(root);
  WriteSampleLoadingLogo(root);
  // A picture for the guild emblem upload.
  WriteSampleGuildEmblem(root);
  WriteSampleHtmlUi(root);
  WriteSampleScriptWindows(root);
  // The jewel bank window's atlas; a folder without it shows the plain boxes.
  test::WriteJewelBankPicture(root);
  // The party list's X, call and buff toggle icons.
  test::WritePartyIcons(root);
  // The party window's layout file with its frame picture.
  test::WritePartyWindowLayout(root);
  // The guild window's sheet, which it draws from in the sample's HUD look 6.
  test::WriteGuildSheetPicture(root);
  // The collections' and soul points' atlases and the soul window's switch.
  WriteSampleCollectionsAndSoul(root);
  // The options window's "Configurações" panel.
  test::WriteOptionPanelPictures(root);
  // The item tooltip rules: the hero's sword shows its configured lines.
  test::WriteSampleItemTooltipJson(root);
  test::WriteSampleNpc247Json(root);
  // The world graded and anti-aliased; PostProcessEnable=0 in the file gives the classic picture.
  test::WritePostProcessIni(root, test::SamplePostProcessKeys());
  SampleMediaWritten media;
  media.music = test::WriteSampleSounds(root.string());
  media.video = test::WriteSampleLoginVideo(root.string());
  return media;
}

}  // namespace qx::sample

/*
 * Builds two small animated figures out of boxes and writes each as a model file with its palette
 * picture. A figure comes from a skeleton, boxes tied to its bones and a pose function that gives
 * the bones' place for a phase of the cycle; MakeAction turns that function into keys, and
 * FigureModel joins the parts. The bone numbers tie all of these together.
 */
#include "tools/sample/SampleCreatures.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/sample/SampleFigures.h"

namespace qx::sample {

namespace {

constexpr const char* kFolder = "Data/Object2/";
constexpr int kKeys = 8;

// The values are indices into the skeleton below and into a Pose, so both must keep the same
// order. A parent is named by its index too, with -1 for the root.
enum BatBone : int16_t { kBatBody, kBatWingLeft, kBatWingRight };
enum RatBone : int16_t { kRatBody, kRatTail };

// The bat hangs round its middle, wings along x.
const Skeleton& BatSkeleton() {
  static const Skeleton skeleton = {
      {"Body", -1, {0.0f, 0.0f, 0.0f}},
      {"WingLeft", kBatBody, {9.0f, 0.0f, 2.0f}},
      {"WingRight", kBatBody, {-9.0f, 0.0f, 2.0f}},
  };
  return skeleton;
}

// The rat stands on the ground, nose toward -y, its tail behind.
const Skeleton& RatSkeleton() {
  static const Skeleton skeleton = {
      {"Body", -1, {0.0f, 0.0f, 0.0f}},
      {"Tail", kRatBody, {0.0f, 22.0f, 6.0f}},
  };
  return skeleton;
}

// Band 0 the body, 1 the wings or ears, 2 the eyes or the tail.
const Palette& BatPalette() {
  // A box's last number picks its band here. The first band is the header's constant, so the body
  // colour is changed there.
  static const Palette palette = {{kSampleBatColour, {20, 150, 140}, {255, 220, 80}, {10, 60, 60}}};
  return palette;
}
const Palette& RatPalette() {
  static const Palette palette = {{kSampleRatColour, {120, 100, 90}, {230, 160, 160}, {30, 20, 20}}};
  return palette;
}

// The wing boxes start at x = 0, their hinge, and the bone sets that hinge at 9, the body's side;
// at rest the left wing's tip is at 9 + 58 = 67.
std::vector<FigureBox> BatBoxes() {
  return {
      {kBatBody, {-9.0f, -14.0f, -7.0f}, {9.0f, 14.0f, 7.0f}, 0},
      {kBatBody, {-6.0f, -22.0f, -4.0f}, {6.0f, -14.0f, 6.0f}, 0},
      {kBatBody, {-4.0f, -23.0f, 2.0f}, {-1.0f, -22.0f, 4.0f}, 2},
      {kBatBody, {1.0f, -23.0f, 2.0f}, {4.0f, -22.0f, 4.0f}, 2},
      {kBatWingLeft, {0.0f, -12.0f, -1.0f}, {58.0f, 10.0f, 1.0f}, 1},
      {kBatWingRight, {-58.0f, -12.0f, -1.0f}, {0.0f, 10.0f, 1.0f}, 1},
  };
}

std::vector<FigureBox> RatBoxes() {
  return {
      {kRatBody, {-9.0f, -20.0f, 0.0f}, {9.0f, 22.0f, 15.0f}, 0},
      {kRatBody, {-6.0f, -33.0f, 2.0f}, {6.0f, -20.0f, 12.0f}, 0},
      {kRatBody, {-7.0f, -24.0f, 12.0f}, {-3.0f, -21.0f, 17.0f}, 1},
      {kRatBody, {3.0f, -24.0f, 12.0f}, {7.0f, -21.0f, 17.0f}, 1},
      {kRatTail, {-1.5f, 0.0f, -1.5f}, {1.5f, 30.0f, 1.5f}, 2},
  };
}

// The wings beat a full stroke per cycle.
Pose BatFlap(int, float phase) {
  Pose pose = RestPose(BatSkeleton());
  const float beat = 0.8f * std::sin(phase);
  // Opposite signs make the wings mirror each other, so both rise and fall together.
  pose[kBatWingLeft].rotation = {0.0f, -beat, 0.0f};
  pose[kBatWingRight].rotation = {0.0f, beat, 0.0f};
  // The cosine runs a quarter cycle off the beat: the body is 3 up at phase 0, with the wings
  // level. The wings hang on it and move along.
  pose[kBatBody].shift = {0.0f, 0.0f, 3.0f * std::cos(phase)};
  return pose;
}

// The tail wags and the body bobs as it scurries.
Pose RatScurry(int, float phase) {
  Pose pose = RestPose(RatSkeleton());
  pose[kRatTail].rotation = {0.0f, 0.0f, 0.5f * std::sin(phase)};
  // The absolute value keeps the shift between 0 and 1.5, so the body, whose box starts at z = 0,
  // does not sink into the ground. It also gives two bobs for each wag.
  pose[kRatBody].shift = {0.0f, 0.0f, 1.5f * std::fabs(std::sin(phase))};
  return pose;
}

// The texture name must match the one given to BoxMesh, or the model asks for a picture that was
// not written.
void Write(const std::filesystem::path& root, const std::string& file, const std::string& texture,
           const test::ModelSpec& spec, const Palette& palette) {
  test::WriteFileUnder(root, kFolder + file, test::WritePlainModelFile(spec));
  test::WriteFileUnder(root, test::WrappedTexturePath(kFolder + texture), PalettePicture(palette));
}

}  // namespace

test::ModelSpec SampleBatSpec() {
  // Every action beats the wings, so the bat flies whichever it is given.
  const FigureAction flap = MakeAction(kKeys, BatFlap);
  return FigureModel("Bat01", BatSkeleton(), {BoxMesh(BatBoxes(), "SampleBat.jpg", 0)}, {flap, flap});
}

test::ModelSpec SampleRatSpec() {
  // Both action slots hold the same movement, as with the bat.
  const FigureAction scurry = MakeAction(kKeys, RatScurry);
  return FigureModel("Rat01", RatSkeleton(), {BoxMesh(RatBoxes(), "SampleRat.jpg", 0)}, {scurry, scurry});
}

void WriteSampleCreatures(const std::filesystem::path& root) {
  Write(root, "Bat01.bmd", "SampleBat.jpg", SampleBatSpec(), BatPalette());
  Write(root, "Rat01.bmd", "SampleRat.jpg", SampleRatSpec(), RatPalette());
}

}  // namespace qx::sample

#include "tools/sample/SampleWingEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/sample/SampleFigures.h"
#include "tools/writers/CustomItemFileWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

constexpr int kWingKeys = 8;

// The wing hangs behind the back bone (+y is behind a figure facing -y):
// two panels on their own bones, with bones at the tips and the lower edges
// where the glows sit.
const Skeleton& WingSkeleton() {
  static const Skeleton skeleton = {
      {"Root", -1, {0.0f, 0.0f, 0.0f}},
      {"WingLeft", kWingRoot, {5.0f, 8.0f, 0.0f}},
      {"WingRight", kWingRoot, {-5.0f, 8.0f, 0.0f}},
      {"TipLeft", kWingLeft, {44.0f, 4.0f, 30.0f}},
      {"TipRight", kWingRight, {-44.0f, 4.0f, 30.0f}},
      {"LowLeft", kWingLeft, {26.0f, 3.0f, -26.0f}},
      {"LowRight", kWingRight, {-26.0f, 3.0f, -26.0f}},
  };
  return skeleton;
}

std::vector<FigureBox> WingBoxes() {
  return {
      {kWingLeft, {0.0f, -1.5f, -6.0f}, {46.0f, 1.5f, 32.0f}, 0},
      {kWingLeft, {0.0f, -1.0f, -28.0f}, {28.0f, 1.0f, -6.0f}, 1},
      {kWingRight, {-46.0f, -1.5f, -6.0f}, {0.0f, 1.5f, 32.0f}, 0},
      {kWingRight, {-28.0f, -1.0f, -28.0f}, {0.0f, 1.0f, -6.0f}, 1},
      {kWingRoot, {-6.0f, 4.0f, -10.0f}, {6.0f, 10.0f, 12.0f}, 2},
  };
}

// The panels sway back and forth a little.
Pose WingSway(int, float phase) {
  Pose pose = RestPose(WingSkeleton());
  const float sway = 0.25f * std::sin(phase);
  pose[kWingLeft].rotation = {0.0f, 0.0f, sway};
  pose[kWingRight].rotation = {0.0f, 0.0f, -sway};
  return pose;
}

// A round glow of side × side pixels in the colour, brightest in the middle.
std::vector<uint8_t> WingGlowPicture(int side, const std::array<float, 3>& colour, float softness) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(side * side * 3));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) - 0.5f;
      const float d = std::min(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy));
      const float v = std::pow(1.0f - d, softness);
      for (float c : colour) pixels.push_back(static_cast<uint8_t>(255.0f * c * v));
    }
  }
  return pixels;
}

struct WingGlow {
  const char* file;  // under Data/Custom/Talven21Wing, as the effect file names it
  std::array<float, 3> colour;
  float softness;
  int side = 64;  // a sprite's size is its scale times the picture's
};
constexpr WingGlow kWingGlows[] = {
    {"sample_wing_glow", {0.55f, 0.8f, 1.0f}, 1.6f},
    {"sample_wing_spark", {1.0f, 0.95f, 0.8f}, 3.0f},
    // The built-in sparks of the spark wing ask for this one by name; their
    // scale is small, so the picture is large.
    {"Flare_yellow", {1.0f, 0.95f, 0.7f}, 1.4f, 256},
};

// The spark wing: a root, two panels, then 24 edge bones on the left panel
// (3..26) and 25 on the right (27..51), fanned along the panel edges from the
// shoulder down to the lower tip. Bones 8, 11, 40 and 43 carry the beams;
// 11..19 and 43..51 the orbiting sparks. Wings of its item type hang by the
// anchor table's back placement, which lowers them 27 units, so this model
// stands raised on its root.
constexpr int kSparkFirstLeft = 3;
constexpr int kSparkFirstRight = 27;
// The edge bones stand a little outside the panels, so their sparks show
// beside them rather than behind them.
constexpr float kSparkReach = 50.0f;

Float3 SparkEdgePoint(int i, int first, int count, float side) {
  const float u = static_cast<float>(i - first) / static_cast<float>(count - 1);
  // Up and out along the upper edge, then down round the tip.
  const float angle = 1.2f - 2.6f * u;
  return {side * (14.0f + kSparkReach * std::cos(angle) * (0.6f + 0.4f * u)), 0.0f, kSparkReach * std::sin(angle)};
}

const Skeleton& SparkWingSkeleton() {
  static const Skeleton skeleton = [] {
    Skeleton bones = {
        {"Root", -1, {0.0f, 0.0f, 36.0f}},
        {"PanelLeft", 0, {5.0f, 8.0f, 0.0f}},
        {"PanelRight", 0, {-5.0f, 8.0f, 0.0f}},
    };
    for (int i = kSparkFirstLeft; i < kSparkFirstRight; ++i)
      bones.push_back({"EdgeLeft" + std::to_string(i), 1,
                       SparkEdgePoint(i, kSparkFirstLeft, kSparkFirstRight - kSparkFirstLeft, 1.0f)});
    for (int i = kSparkFirstRight; i < kSampleSparkWingBoneCount; ++i)
      bones.push_back({"EdgeRight" + std::to_string(i), 2,
                       SparkEdgePoint(i, kSparkFirstRight, kSampleSparkWingBoneCount - kSparkFirstRight, -1.0f)});
    return bones;
  }();
  return skeleton;
}

// The panels open backwards in a V, so one of them faces the camera from
// any side, and beat slowly.
Pose SparkWingBeat(int, float phase) {
  Pose pose = RestPose(SparkWingSkeleton());
  const float open = 0.25f + 0.1f * std::sin(phase);
  pose[1].rotation = {0.0f, 0.0f, open};
  pose[2].rotation = {0.0f, 0.0f, -open};
  return pose;
}

}  // namespace

test::ModelSpec SampleWingSpec() {
  const FigureAction sway = MakeAction(kWingKeys, WingSway);
  return FigureModel("Wing01", WingSkeleton(), {BoxMesh(WingBoxes(), "SampleWing.jpg", 0)}, {sway, sway});
}

test::ModelSpec SampleSparkWingSpec() {
  const FigureAction beat = MakeAction(kWingKeys, SparkWingBeat);
  const std::vector<FigureBox> boxes = {
      {1, {0.0f, -1.5f, -34.0f}, {46.0f, 1.5f, 36.0f}, 0},
      {2, {-46.0f, -1.5f, -34.0f}, {0.0f, 1.5f, 36.0f}, 0},
      {0, {-6.0f, 4.0f, -10.0f}, {6.0f, 10.0f, 12.0f}, 2},
  };
  return FigureModel("SparkWing", SparkWingSkeleton(), {BoxMesh(boxes, "SparkWing.jpg", 0)}, {beat, beat});
}

void AddSampleSparkWing(test::CustomDataPackWriter& pack) {
  // Kind 9: a plain item model, neither pet nor follower.
  pack.Item(kSampleSparkWingItemType, -1, 9, 0, 1.0f, kSampleSparkWingModel, "");
}

void WriteSampleWingEffects(const std::filesystem::path& root) {
  WriteModel(root, "Data/Item/Wing01.bmd", SampleWingSpec());
  WriteModel(root, std::string("Data/Item/") + kSampleSparkWingModel, SampleSparkWingSpec());
  WritePalette(root, "Data/Item/", "SparkWing.jpg", {{{150, 120, 60}, {180, 150, 80}, {90, 70, 40}, {210, 180, 110}}});
  WritePalette(root, "Data/Item/", "SampleWing.jpg", {{{170, 150, 230}, {130, 110, 200}, {90, 80, 140}, {220, 210, 250}}});
  for (const WingGlow& glow : kWingGlows) {
    const std::vector<uint8_t> pixels = WingGlowPicture(glow.side, glow.colour, glow.softness);
    test::WriteFileUnder(root, std::string("Data/Custom/Talven21Wing/") + glow.file + ".OZJ",
                         test::WrapImage(test::EncodeJpeg(glow.side, glow.side, 3, pixels), test::kOzjPrefix));
  }
  // Blue glows breathe at the tips; white sparks flicker at the lower edges,
  // both edges alike; a gold glow at the root shows only on wings of level 9
  // and above (the hero's are +0). Every value follows the world time, so a
  // frame drawn twice looks the same.
  test::CustomItemTextWriter file;
  file.Comment(" group index bone lowest highest texture size red green blue")
      .WingFx({12, 0, kWingTipLeft, 0, 15, "sample_wing_glow.jpg", "0.5+Pulse160598B(-3)*0.4",
               "0.4+Pulse160598B(-3)*0.6", "0.7", "1"})
      .WingFx({12, 0, kWingTipRight, 0, 15, "sample_wing_glow.jpg", "0.5+Pulse160598B(-3,180)*0.4",
               "0.4+Pulse160598B(-3,180)*0.6", "0.7", "1"})
      .WingFx({12, 0, kWingLowLeft, 0, 15, "sample_wing_spark.jpg", "0.25+Abs15F9412(Sin968C15(WorldTime/23))*0.2",
               "0.8+Sin968C15(WorldTime/41)*0.2", "0.8+Sin968C15(WorldTime/41)*0.2", "1"})
      .WingFx({12, 0, kWingLowRight, 0, 15, "sample_wing_spark.jpg", "0.25+Abs15F9412(Sin968C15(WorldTime/23))*0.2",
               "0.8+Sin968C15(WorldTime/41)*0.2", "0.8+Sin968C15(WorldTime/41)*0.2", "1"})
      .WingFx({12, 0, kWingRoot, 9, 15, "sample_wing_spark.jpg", "0.6", "1", "0.8", "0.3"});
  test::WriteFileUnder(root, "Data/Custom/Talven21WingFx.txt", std::vector<uint8_t>(file.Text().begin(), file.Text().end()));
}

}  // namespace qx::sample

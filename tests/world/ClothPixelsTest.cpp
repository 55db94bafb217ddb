// A drawn cloth on screen: the quads of a flat and of a tapered sheet land on
// the pixels their layout names, in the colour asked for. Set
// QX_CLOTH_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/ImageFileWriters.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/ClothTestSupport.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

constexpr int kShotSize = 64;
constexpr int kClothWhite = 30500;

class ClothPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    const std::vector<uint8_t> png = test::EncodePng(2, 2, 4, test::SolidPixels(2, 2, {255, 255, 255, 255}));
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(kClothWhite, png.data(), png.size(),
                                                                          "cloth_white.png", GL_NEAREST,
                                                                          GL_CLAMP_TO_EDGE));
    GetClothFrame() = ClothFrame{};
  }
  void TearDown() override { assets::CGlobalBitmap::GetInstance().UnloadImage(kClothWhite, true); }

  // Seen from the front (world z up the screen, y towards the viewer): x
  // across left..left + 64, z from top down to top - 64.
  static void BeginShot(float left, float top) {
    test::UseWindowPixelProjection(kShotSize, kShotSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, left + 64, top - 64, top, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  static std::vector<uint8_t> ReadShot() {
    glFinish();
    std::vector<uint8_t> rgba(static_cast<size_t>(kShotSize) * kShotSize * 4);
    glReadPixels(0, 0, kShotSize, kShotSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
  // A sheet laid out where it stands: x across -32..32, z down 0..-64.
  std::vector<uint8_t> Draw(uint32_t flags, const float colour[3]) {
    BeginShot(-32, 0);
    ClothPose pose;
    pose.HasOwner = true;
    pose.Placed = true;
    for (int r = 0; r < 3; ++r) pose.Placement[r][r] = 1.0f;
    CPhysicsCloth cloth;
    cloth.CreateWithPose(&owner_, pose, 0, 0, 0, 0, 5, 5, 40.0f, 48.0f, kClothWhite, kClothWhite, flags);
    cloth.Render(colour);
    return ReadShot();
  }
  // The pixel at window column x, row y counted from the top.
  static const uint8_t* At(const std::vector<uint8_t>& rgba, int x, int y) {
    return &rgba[static_cast<size_t>(((kShotSize - 1 - y) * kShotSize + x) * 4)];
  }
  static void Save(const std::vector<uint8_t>& rgba, const char* name) {
    const char* dir = std::getenv("QX_CLOTH_SHOT_DIR");
    if (dir == nullptr) return;
    // Four times larger, for a person to look at (rows bottom-up, as read back).
    constexpr int kScale = 4, kOut = kShotSize * kScale;
    std::vector<uint8_t> big(static_cast<size_t>(kOut) * kOut * 4);
    for (int y = 0; y < kOut; ++y)
      for (int x = 0; x < kOut; ++x)
        for (int c = 0; c < 4; ++c)
          big[static_cast<size_t>((y * kOut + x) * 4 + c)] =
              rgba[static_cast<size_t>(((y / kScale) * kShotSize + x / kScale) * 4 + c)];
    gfx::SavePng(std::string(dir) + "/" + name, kOut, kOut, big.data(), kOut * 4);
  }

  test::GLTestContext ctx_{kShotSize, kShotSize};
  OBJECT owner_;
};

TEST_F(ClothPixelsTest, AFlatSheetCoversItsRectangleInItsColour) {
  static constexpr float kRed[3] = {1.0f, 0.0f, 0.0f};
  const std::vector<uint8_t> shot = Draw(kClothFlat, kRed);
  Save(shot, "cloth_flat.png");
  // The sheet spans x -20..20 (window columns 12..52) and z 0..-48 (rows 0..48).
  struct Probe {
    int x, y;
    bool covered;
  };
  for (const Probe& p : {Probe{32, 24, true}, Probe{14, 2, true}, Probe{50, 46, true}, Probe{8, 24, false},
                         Probe{56, 24, false}, Probe{32, 56, false}}) {
    const uint8_t* px = At(shot, p.x, p.y);
    if (p.covered) {
      EXPECT_GT(px[0], 240) << p.x << "," << p.y;
      EXPECT_LT(px[1], 16) << p.x << "," << p.y;
    } else {
      EXPECT_LT(px[0], 16) << p.x << "," << p.y << " stays clear";
    }
  }
}

TEST_F(ClothPixelsTest, ATaperedSheetIsNarrowAtTheTop) {
  static constexpr float kGreen[3] = {0.0f, 1.0f, 0.0f};
  const std::vector<uint8_t> shot = Draw(kClothFlat | kClothTapered, kGreen);
  Save(shot, "cloth_tapered.png");
  // The top row is 0.6 of the width (x -12..12, columns 20..44), the bottom whole.
  EXPECT_LT(At(shot, 15, 2)[1], 16) << "outside the top row";
  EXPECT_GT(At(shot, 22, 2)[1], 240) << "inside the top row";
  EXPECT_GT(At(shot, 14, 46)[1], 240) << "the bottom row is full width";
  EXPECT_LT(At(shot, 32, 56)[1], 16) << "below the sheet";
}

TEST_F(ClothPixelsTest, ASimulatedChestCapeHangsFromItsBone) {
  // The chest cape on bone 17 (at z 117 of the wearer), stepped until it hangs.
  cloth_test::WearerModel model;
  cloth_test::PrepareWearer(owner_);
  CPhysicsCloth cloth;
  cloth.Create(&owner_, 17, 0.0f, 12.5f, 2.0f, 5, 5, 65.0f, 70.0f, kClothWhite, kClothWhite, kClothFlat | kClothTapered);
  GlobalClothWind = 0.0f;
  for (int frame = 0; frame < 300; ++frame) ASSERT_TRUE(cloth.Simulate(0.005f, 5));
  BeginShot(-32, 124);
  static constexpr float kYellow[3] = {1.0f, 1.0f, 0.0f};
  cloth.Render(kYellow);
  const std::vector<uint8_t> shot = ReadShot();
  Save(shot, "cloth_hanging.png");
  // The pinned row at z 119 (row 5) spans x -19.5..19.5 (columns 12..51).
  EXPECT_GT(At(shot, 32, 7)[0], 240) << "below the pinned row";
  EXPECT_LT(At(shot, 32, 2)[0], 16) << "nothing above it";
  EXPECT_LT(At(shot, 8, 7)[0], 16) << "the top row is narrow";
  int lowest = 0;
  for (int y = 0; y < kShotSize; ++y)
    if (At(shot, 32, y)[0] > 240) lowest = y;
  EXPECT_GT(lowest, 40) << "the sheet hangs about its height below the bone";
}

}  // namespace
}  // namespace qx::world

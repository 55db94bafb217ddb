/*
 * Turns a table of box figures into model files and palette pictures. Each entry of the table
 * carries its own boxes, colours and target names, and the writer at the end runs them all through
 * the same one-bone skeleton and one-key rest action. A new effect therefore needs only a new
 * entry, plus a shape helper if the present ones do not fit.
 */
#include "tools/sample/SampleEffectModels.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/sample/SampleFigures.h"

namespace qx::sample {

namespace {

struct EffectFigure {
  const char* folder;   // the model's folder; its textures lie beside it
  const char* file;     // as the skill model table names it
  const char* texture;
  Palette palette;
  std::vector<FigureBox> boxes;
};

// A ring of eight flat blocks of the radius around the origin.
std::vector<FigureBox> Ring(float radius, float height, int band) {
  std::vector<FigureBox> boxes;
  for (int i = 0; i < 8; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
    const float x = radius * std::cos(a), y = radius * std::sin(a);
    // Blocks are 28 wide at any radius, so the radius sets the gaps: at 40 neighbours nearly touch
    // (0.3 apart in y between the first two), at 48 they stand about 6 apart.
    boxes.push_back({0, {x - 14.0f, y - 14.0f, 0.0f}, {x + 14.0f, y + 14.0f, height}, band});
  }
  return boxes;
}

// Two stacked boxes: half = 45 gives a base 90 wide and 63 high, topped by one 54 wide up to 85.5.
// The top takes band + 1, so band should be at most 2 for the two to differ.
std::vector<FigureBox> Lump(float half, int band) {
  return {{0, {-half, -half, 0.0f}, {half, half, 1.4f * half}, band},
          {0, {-0.6f * half, -0.6f * half, 1.4f * half}, {0.6f * half, 0.6f * half, 1.9f * half}, band + 1}};
}

// A shaft along -y (the way it flies) with a wider head.
std::vector<FigureBox> Javelin() {
  return {{0, {-2.5f, -70.0f, -2.5f}, {2.5f, 70.0f, 2.5f}, 0}, {0, {-5.0f, -90.0f, -5.0f}, {5.0f, -70.0f, 5.0f}, 3}};
}

std::vector<FigureBox> Marker() {
  std::vector<FigureBox> boxes = Ring(48.0f, 5.0f, 0);
  // The pin starts at z = 30, well above the ring's top at 5, so it floats.
  boxes.push_back({0, {-5.0f, -5.0f, 30.0f}, {5.0f, 5.0f, 90.0f}, 1});
  return boxes;
}

// The game masters' sign over the head: a plaque on a short post.
std::vector<FigureBox> Sign() {
  return {{0, {-3.0f, -3.0f, 0.0f}, {3.0f, 3.0f, 26.0f}, 0}, {0, {-16.0f, -2.0f, 26.0f}, {16.0f, 2.0f, 50.0f}, 1}};
}

// Entries that share a texture name, such as Stone01 and Stone02, must share a palette too,
// because the picture is written once per entry to the same path.
std::vector<EffectFigure> Figures() {
  const Palette warm = {{{255, 200, 60}, {255, 230, 120}, {255, 170, 40}, {255, 240, 180}}};
  const Palette stone = {{{120, 110, 100}, {90, 84, 78}, {140, 130, 118}, {70, 66, 60}}};
  const Palette ice = {{{170, 210, 255}, {210, 235, 255}, {130, 180, 240}, {240, 250, 255}}};
  const Palette fire = {{{255, 120, 30}, {255, 190, 60}, {230, 70, 20}, {255, 230, 120}}};
  const Palette poison = {{{60, 200, 80}, {120, 240, 120}, {40, 150, 60}, {170, 255, 170}}};
  const Palette violet = {{{150, 60, 240}, {120, 40, 210}, {175, 90, 255}, {200, 130, 255}}};
  return {
      {"Data/Effect/", "MoveTargetPosEffect.bmd", "SampleMarker.jpg", warm, Marker()},
      {"Data/Skill/", "Stone01.bmd", "SampleStone.jpg", stone, Lump(9.0f, 0)},
      {"Data/Skill/", "Stone02.bmd", "SampleStone.jpg", stone, Lump(6.0f, 1)},
      {"Data/Skill/", "Ice01.bmd", "SampleIce.jpg", ice, Lump(45.0f, 0)},
      {"Data/Skill/", "Ice02.bmd", "SampleIce.jpg", ice, Lump(7.0f, 1)},
      {"Data/Skill/", "Fire01.bmd", "SampleFire.jpg", fire, Lump(22.0f, 0)},
      {"Data/Skill/", "Poison01.bmd", "SamplePoison.jpg", poison, Ring(40.0f, 30.0f, 0)},
      {"Data/Skill/", "Javelin.bmd", "SampleJavelin.jpg", violet, Javelin()},
      {"Data/Skill/", "QxSign.bmd", "SampleSign.jpg", warm, Sign()},
  };
}

}  // namespace

void WriteSampleEffectModels(const std::filesystem::path& root) {
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  const std::vector<FigureAction> rest = {FigureAction{{RestPose(skeleton)}}};
  for (const EffectFigure& f : Figures()) {
    // Drops the last four characters, "Stone01.bmd" becoming "Stone01", so each file name in the
    // table needs a three-letter extension.
    const std::string name = std::string(f.file).substr(0, std::string(f.file).size() - 4);
    const test::ModelSpec spec = FigureModel(name, skeleton, {BoxMesh(f.boxes, f.texture, 0)}, rest);
    test::WriteFileUnder(root, std::string(f.folder) + f.file, test::WritePlainModelFile(spec));
    // The mesh keeps the plain .jpg name while the file goes to the wrapped path derived from it.
    test::WriteFileUnder(root, test::WrappedTexturePath(std::string(f.folder) + f.texture), PalettePicture(f.palette));
  }
}

}  // namespace qx::sample

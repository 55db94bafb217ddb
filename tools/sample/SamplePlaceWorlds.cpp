#include "tools/sample/SamplePlaceWorlds.h"

#include <string>
#include <vector>

#include "tests/support/GameFolderWriter.h"
#include "tests/support/MediaFixtureWriter.h"
#include "tests/support/MonsterModelFixtures.h"
#include "tests/support/MoveCommandFileWriter.h"
#include "tests/support/SamplePlaces.h"
#include "tests/support/TerrainFileWriter.h"
#include "tools/sample/SampleFigures.h"
#include "tools/sample/SampleWorldContent.h"
#include "world/MonsterModelTables.h"
#include "world/maps/event/EmpireGuardianKit.h"

namespace qx::sample {

namespace {

constexpr int kCreatureActionCount = 8;
constexpr const char* kFortGateTexture = "SampleFortGate.jpg";
constexpr const char* kFortGuardTexture = "SampleFortGuard.jpg";

void WriteModel(const std::filesystem::path& root, const std::string& path, const test::ModelSpec& spec) {
  test::WriteFileUnder(root, path, test::WritePlainModelFile(spec));
}

void WritePalette(const std::filesystem::path& root, const std::string& folder, const std::string& texture,
                  const Palette& palette) {
  test::WriteFileUnder(root, test::WrappedTexturePath(folder + texture), PalettePicture(palette));
}

// The guards are the valley's beast in the fort's colours.
test::ModelSpec FortGuardSpec() {
  test::ModelSpec spec = SampleMonsterSpec();
  for (test::ModelSpecMesh& mesh : spec.meshes) mesh.textureName = kFortGuardTexture;
  return spec;
}

void WriteFort(const std::filesystem::path& root) {
  WriteModel(root, SampleFortMonsterFile(test::kSampleFortGateType), SampleFortGateSpec());
  WritePalette(root, "Data/Monster/", kFortGateTexture,
               {{{120, 110, 100}, {80, 72, 66}, {160, 150, 135}, {170, 30, 35}}});
  WriteModel(root, SampleFortMonsterFile(test::kSampleFortGuardType), FortGuardSpec());
  WritePalette(root, "Data/Monster/", kFortGuardTexture,
               {{{60, 70, 140}, {30, 35, 80}, {210, 190, 90}, {230, 230, 240}}});
  // The fort's track, when ffmpeg can make it.
  if (!test::FfmpegProgram().empty())
    test::WriteToneMp3((root / "Data" / "Music" / "ImperialGuardianFort.mp3").string(), 3.0, 196.0);
}

}  // namespace

test::ModelSpec SampleFortGateSpec() {
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  // The towers either side, their tops, the wall over the doorway and its
  // lintel, and the closed doors (the fort shows it at 1.25 times this).
  const std::vector<FigureBox> boxes = {
      {0, {-160.0f, -40.0f, 0.0f}, {-95.0f, 40.0f, 260.0f}, 0},
      {0, {95.0f, -40.0f, 0.0f}, {160.0f, 40.0f, 260.0f}, 0},
      {0, {-170.0f, -50.0f, 260.0f}, {-85.0f, 50.0f, 280.0f}, 2},
      {0, {85.0f, -50.0f, 260.0f}, {170.0f, 50.0f, 280.0f}, 2},
      {0, {-95.0f, -25.0f, 160.0f}, {95.0f, 25.0f, 235.0f}, 1},
      {0, {-95.0f, -30.0f, 145.0f}, {95.0f, 30.0f, 160.0f}, 3},
      {0, {-90.0f, -12.0f, 0.0f}, {-2.0f, 12.0f, 145.0f}, 3},
      {0, {2.0f, -12.0f, 0.0f}, {90.0f, 12.0f, 145.0f}, 3},
  };
  return FigureModel("FortGate", skeleton, {BoxMesh(boxes, kFortGateTexture, 0)},
                     std::vector<FigureAction>(kCreatureActionCount, FigureAction{{RestPose(skeleton)}}));
}

std::string SampleFortMonsterFile(int type) {
  const world::fort::MonsterRow* row = world::fort::FindMonsterRow(type);
  return test::MonsterModelPath(row != nullptr ? row->model - world::kMonsterModelBase : 0);
}

void WriteSamplePlaceWorlds(const std::filesystem::path& root) {
  std::vector<test::MoveCommandRow> rows = test::SampleMoveCommands();
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    test::WriteSampleWorld(root, place.world, place.fileNumber);
    rows.push_back({place.destination, place.name, place.requiredLevel, 0, place.destination});
  }
  test::WriteFileUnder(root, "Data/Local/Por/movereq.bmd", test::WriteMoveCommandFile(rows, test::TestXorMask3()));
  WriteFort(root);
}

}  // namespace qx::sample

// Mesh cloths over damaged model meshes: a generated grid mesh with bytes of
// the input laid over it, read as a model, then a cloth made on its mesh and
// a grid written into it with sizes from the input, and a few steps. Neither
// create may write outside the mesh's arrays or the transformed tables, an
// accepted cloth's springs name its own vertices, and a step stays finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/ModelFileWriter.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterRecords.h"

namespace {

constexpr int kFuzzClothModel = 5930;

using qx::fuzz::ByteAt;
using qx::fuzz::Fail;

void CheckCloth(const qx::world::CPhysicsCloth& cloth) {
  for (int s = 0; s < cloth.SpringCount(); ++s) {
    const qx::world::ClothSpring& sp = cloth.Springs()[s];
    if (sp.A < 0 || sp.A >= cloth.VertexCount() || sp.B < 0 || sp.B >= cloth.VertexCount())
      Fail("a spring names a vertex outside the cloth");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzMeshCloth)(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  static const std::vector<uint8_t> grid =
      qx::test::WriteModelBody(qx::test::GridMeshModelSpec(4, 3, 1, 2, 4));
  std::vector<uint8_t> body = grid;
  for (size_t i = 4; i + 2 < size; i += 3) {
    const size_t position = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % body.size();
    body[position] = data[i + 2];
  }
  qx::assets::BMD* model = qx::assets::CGMModelManager::GetInstance().TableRecord(kFuzzClothModel);
  model->Release();
  if (!model->ReadBody(body.data(), 0, body.size())) return 0;
  model->Loaded = true;

  static qx::world::OBJECT owner;
  owner.Type = kFuzzClothModel;
  if (owner.BoneBufferCount() == 0) owner.AllocateBoneTransform(4);
  const int mesh = static_cast<int8_t>(ByteAt(data, size, 0)) % 3;
  qx::world::GetClothFrame() = qx::world::ClothFrame{};

  qx::world::CPhysicsClothMesh onMesh;
  if (onMesh.CreateOnMesh(&owner, mesh, ByteAt(data, size, 1) % 4, 0, kFuzzClothModel) == 1) {
    if (onMesh.VertexCount() != model->Meshs[static_cast<size_t>(mesh)].NumVertices) Fail("vertex count differs");
    CheckCloth(onMesh);
    (void)onMesh.Simulate(0.005f, 2);
    onMesh.Render(nullptr);
  }
  qx::world::CPhysicsClothMesh onGrid;
  const int columns = ByteAt(data, size, 2) % 8;
  const int rows = ByteAt(data, size, 3) % 8;
  if (onGrid.CreateGridOnMesh(&owner, mesh, 1, 0, 0, 0, columns, rows, 30, 30, 1, 1, 0, kFuzzClothModel) == 1) {
    CheckCloth(onGrid);
    (void)onGrid.Simulate(0.005f, 2);
    for (int i = 0; i < onGrid.VertexCount(); ++i)
      for (float v : onGrid.Vertices()[i].Position)
        if (!std::isfinite(v)) Fail("a grid step left a vertex not finite");
  }
  model->Release();
  return 0;
}

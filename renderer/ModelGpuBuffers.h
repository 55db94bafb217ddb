// The GPU buffers of resident skinned models: the registry of uploaded models,
// the upload and release of a model's vertex arrays, the buffer generation
// counter and the runtime's 1x1 white texture.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/GLTypes.h"

namespace qx::assets {
struct BMD;
}

namespace qx::client::graphics {

struct ModelGpuPart {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  int vertexCount = 0;
  int indexCount = 0;
};

struct ModelGpuMeshEntry {
  int meshIndex = 0;
  int16_t texture = -1;
  uint8_t chromeOff = 0;
  std::vector<ModelGpuPart> parts;
};

struct ModelGpuRecord {
  assets::BMD* model = nullptr;
  int state = 0;  // 2 uploading, 3 ready
  std::vector<ModelGpuMeshEntry> meshes;
};

class ModelGpuRegistry {
 public:
  // The model's record or null.
  ModelGpuRecord* Find(const assets::BMD* model);
  // Position of the model's record, or the record count when absent.
  size_t IndexOf(const assets::BMD* model);
  // The model's record, appended when absent.
  ModelGpuRecord& FindOrAdd(assets::BMD* model);
  // Removes every record of the model.
  void Erase(const assets::BMD* model);
  size_t Size() const { return records_.size(); }

 private:
  std::vector<ModelGpuRecord> records_;
  std::unordered_map<const assets::BMD*, size_t> index_;
  bool indexValid_ = false;
};

ModelGpuRegistry& GetModelGpuRegistry();

// Incremented once for every part whose buffers are deleted.
uint32_t GpuBufferGeneration();

// Builds the model's GPU mesh records when needed, uploads them and marks the
// model resident (GpuState 4); when the upload fails the model gets GpuState 1
// and no record, so mesh drawing keeps the immediate path. False on failure.
bool UploadModelGpu(assets::BMD& model);
// Creates the GL objects of every mesh; null when a mesh cannot be uploaded
// (an index naming no vertex, GL giving no object name, or a buffer store
// the driver could not allocate).
ModelGpuRecord* UploadModelBuffers(assets::BMD& model);
// Deletes the model's GL objects and removes its record.
void ReleaseModelGpu(assets::BMD* model);
// ReleaseModelGpu plus dropping the CPU vertex and index lists; the mesh count.
int ReleaseModelBuffers(assets::BMD* model);
// The first part of a mesh of a ready model, or null.
const ModelGpuPart* GetModelMeshParts(const assets::BMD* model, int meshIndex);
// Allocates the store of the bound buffer (glBufferData's arguments).
using ModelBufferAllocator = void (*)(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
// Replaces the driver allocation of model buffers; null restores it.
void SetModelBufferAllocatorForTests(ModelBufferAllocator allocator);
// The 1x1 white texture, created on first use.
GLuint GetWhiteTexture();
// Forgets the white texture (a new context in tests).
void ForgetWhiteTextureForTests();
// The ResIndex switch.
bool IsResIndexOn();
// Makes the model table build the registry and the ResIndex switch before
// itself, so both outlive its records' release of their buffers.
void RegisterModelGpuStatics();

}  // namespace qx::client::graphics

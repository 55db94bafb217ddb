/*
 * Moves the meshes of models into GL vertex arrays and buffers and keeps one registry record per
 * model, through which drawing finds them. An upload first releases the model's old objects,
 * checks the indices, fills a new record and frees the CPU arrays; if any step fails the record is
 * removed and the model is marked for immediate drawing. Uploads and releases make GL calls, so
 * they need a current context. The registry, the buffer generation and the white texture are
 * shared by the whole program and have no lock.
 */
#include "renderer/ModelGpuBuffers.h"

#include <chrono>
#include <cstddef>

#include "app/ConfigCache.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "renderer/LegacyModelMetrics.h"
#include "platform/ClientLogWrite.h"
#include "graphics/GL.h"

namespace qx::client::graphics {

namespace {

// Rises by one for each part released, so code that remembers buffer or vertex array names can
// tell that they may be stale.
uint32_t g_bufferGeneration = 0;
GLuint g_whiteTexture = 0;

double MsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void AllocateWithDriver(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  gl::BufferData(target, size, data, usage);
}

ModelBufferAllocator g_allocate = AllocateWithDriver;

// Allocates the bound buffer's store; false when the driver could not (a
// failed allocation leaves the buffer without a store of that size).
bool AllocateBuffer(GLenum target, size_t bytes, const void* data, GLenum usage) {
  g_allocate(target, static_cast<GLsizeiptr>(bytes), data, usage);
  // The -1 stays if the query writes nothing, and then counts as failure. A request for 0 bytes
  // succeeds with a size of 0.
  GLint size = -1;  // a mesh's buffers stay far below 2 GB
  glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
  return size >= 0 && static_cast<size_t>(size) == bytes;
}

// Every index of the mesh names one of its vertices.
bool IndicesInRange(const assets::ModelGpuMesh& mesh) {
  // With 4 vertices, index 3 passes and index 4 is refused, as it would make the GPU read past the
  // vertex buffer. A mesh without indices passes.
  for (uint32_t index : mesh.Indices) {
    if (index >= mesh.Vertices.size()) return false;
  }
  return true;
}

}  // namespace

bool IsResIndexOn() {
  // Read once, on the first call; later changes of the setting have no effect in this run. The
  // default is on.
  static const bool on = qx::clientconfig::ReadConfigIntCached("FPS", "ResIndex", 1) != 0;
  return on;
}

uint32_t GpuBufferGeneration() { return g_bufferGeneration; }

ModelGpuRegistry& GetModelGpuRegistry() {
  static ModelGpuRegistry registry;
  return registry;
}

void RegisterModelGpuStatics() {
  // Running the callback creates the registry and reads the setting at that moment, instead of
  // during the first lookup.
  assets::SetModelBufferStaticsBuilder([] {
    GetModelGpuRegistry();
    IsResIndexOn();
  });
}

// Gives the position of the model's record, or records_.size() if there is none. The map is
// rebuilt only when a lookup finds it invalid, so several erasures in a row cost one rebuild.
size_t ModelGpuRegistry::IndexOf(const assets::BMD* model) {
  if (!indexValid_) {
    index_.clear();
    for (size_t i = 0; i < records_.size(); ++i) index_.emplace(records_[i].model, i);
    indexValid_ = true;
  }
  const auto found = index_.find(model);
  // The record itself must confirm the hit, so an entry with an old position counts as not found.
  if (found != index_.end() && found->second < records_.size() && records_[found->second].model == model) {
    return found->second;
  }
  return records_.size();
}

ModelGpuRecord* ModelGpuRegistry::Find(const assets::BMD* model) {
  // The map and the linear search give the same answer; the setting only chooses how it is found.
  if (IsResIndexOn()) {
    const size_t at = IndexOf(model);
    return at < records_.size() ? &records_[at] : nullptr;
  }
  for (ModelGpuRecord& record : records_) {
    if (record.model == model) return &record;
  }
  return nullptr;
}

ModelGpuRecord& ModelGpuRegistry::FindOrAdd(assets::BMD* model) {
  if (ModelGpuRecord* record = Find(model)) return *record;
  records_.push_back(ModelGpuRecord{model, 0, {}});
  // A valid map is extended in place. An invalid one is left alone, since its next rebuild
  // includes the new record.
  if (indexValid_) index_.emplace(model, records_.size() - 1);
  return records_.back();
}

void ModelGpuRegistry::Erase(const assets::BMD* model) {
  // Erasing shifts the later records: without record 2 of 0 to 4, records 3 and 4 become 2 and 3.
  // The stored positions are then wrong, so the map is dropped.
  indexValid_ = false;
  std::erase_if(records_, [model](const ModelGpuRecord& record) { return record.model == model; });
}

// Deletes the GL objects before the record that holds their names is erased. A model without a
// record, or null, changes nothing but the validity of the map.
void ReleaseModelGpu(assets::BMD* model) {
  ModelGpuRegistry& registry = GetModelGpuRegistry();
  if (ModelGpuRecord* record = registry.Find(model)) {
    for (ModelGpuMeshEntry& entry : record->meshes) {
      for (ModelGpuPart& part : entry.parts) {
        ++g_bufferGeneration;
        // A name of 0 was never created, which happens for empty meshes and for uploads that
        // failed.
        if (part.vertexArray != 0) glDeleteVertexArrays(1, &part.vertexArray);
        if (part.vertexBuffer != 0) glDeleteBuffers(1, &part.vertexBuffer);
        if (part.indexBuffer != 0) glDeleteBuffers(1, &part.indexBuffer);
        part = ModelGpuPart{};
      }
    }
  }
  registry.Erase(model);
}

// Also frees the CPU mesh data. Returns the number of mesh entries, which themselves stay in the
// model, or 0 for null.
int ReleaseModelBuffers(assets::BMD* model) {
  ReleaseModelGpu(model);
  if (model == nullptr) return 0;
  for (assets::ModelGpuMesh& mesh : model->GpuMeshes) {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<assets::GpuVertex>().swap(mesh.Vertices);
    std::vector<uint32_t>().swap(mesh.Indices);
  }
  return static_cast<int>(model->GpuMeshes.size());
}

// Returns the finished record, or null with no record or GL object left for the model. The old
// objects go first, so a refused model loses those as well.
ModelGpuRecord* UploadModelBuffers(assets::BMD& model) {
  ReleaseModelGpu(&model);
  // A broken mesh is refused before any GL object is made, so nothing leaks
  // and the model can be drawn by the immediate path.
  for (const assets::ModelGpuMesh& mesh : model.GpuMeshes) {
    if (!IndicesInRange(mesh)) return nullptr;
  }
  ModelGpuRecord* record = &GetModelGpuRegistry().FindOrAdd(&model);
  // State 2 marks an upload in progress. GetModelMeshParts hands out parts only at state 3, which
  // is set at the very end.
  record->state = 2;
  record->meshes.clear();
  bool failed = false;
  for (size_t i = 0; i < model.GpuMeshes.size(); ++i) {
    assets::ModelGpuMesh& mesh = model.GpuMeshes[i];
    ModelGpuMeshEntry entry;
    entry.meshIndex = static_cast<int>(i);
    entry.texture = mesh.Texture;
    entry.chromeOff = mesh.ChromeOff;
    entry.parts.emplace_back();
    ModelGpuPart& part = entry.parts.back();
    glGenVertexArrays(1, &part.vertexArray);
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute layout set below.
    gl::BindVertexArray(part.vertexArray);
    const size_t vertexBytes = mesh.Vertices.size() * sizeof(assets::GpuVertex);
    if (vertexBytes != 0) {
      glGenBuffers(1, &part.vertexBuffer);
      gl::BindBuffer(GL_ARRAY_BUFFER, part.vertexBuffer);
      // Space is reserved first and filled only if the store has the full size.
      if (AllocateBuffer(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_DYNAMIC_DRAW)) {
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), mesh.Vertices.data());
      } else {
        failed = true;
      }
    }
    glGenBuffers(1, &part.indexBuffer);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.indexBuffer);
    const size_t indexBytes = mesh.Indices.size() * sizeof(uint32_t);
    if (!AllocateBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexBytes != 0 ? mesh.Indices.data() : nullptr,
                        GL_STATIC_DRAW)) {
      failed = true;
    }
    // The offsets follow from 4-byte values: three floats end at 12, three more at 24, two more at
    // 32, where the integer starts. A change to GpuVertex must be repeated here.
    constexpr GLsizei kStride = sizeof(assets::GpuVertex);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(12));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(24));
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, kStride, reinterpret_cast<const void*>(32));
    // The counts must be taken before the arrays are emptied below.
    part.vertexCount = static_cast<int>(mesh.Vertices.size());
    part.indexCount = static_cast<int>(mesh.Indices.size());
    if (part.vertexArray == 0 || part.indexBuffer == 0 || (vertexBytes != 0 && part.vertexBuffer == 0)) failed = true;
    // Freed even after a failure, so another attempt has to build the meshes again.
    std::vector<assets::GpuVertex>().swap(mesh.Vertices);
    std::vector<uint32_t>().swap(mesh.Indices);
    gl::BindVertexArray(0);
    record->meshes.push_back(std::move(entry));
  }
  // The loop runs on after a failure and stores each entry, so this one release finds and deletes
  // all objects made so far.
  if (failed) {
    ReleaseModelGpu(&model);
    return nullptr;
  }
  record->state = 3;
  return record;
}

bool UploadModelGpu(assets::BMD& model) {
  const auto start = std::chrono::steady_clock::now();
  // In these states an earlier attempt may have emptied the CPU arrays, so they are built again;
  // otherwise the present meshes are used.
  if (model.GpuState == 1 || model.GpuState == 3) model.BuildGpuMeshes();
  // Counted before the upload, which empties the arrays.
  uint64_t vertices = 0;
  uint64_t indices = 0;
  for (const assets::ModelGpuMesh& mesh : model.GpuMeshes) {
    vertices += mesh.Vertices.size();
    indices += mesh.Indices.size();
  }
  const auto prepared = std::chrono::steady_clock::now();
  model.GpuState = 3;
  if (UploadModelBuffers(model) == nullptr) {
    // Not resident: mesh drawing keeps the immediate path for this model.
    model.GpuState = 1;
    ClientLogWrite("[UploadModel] upload failed, model %d stays on the immediate path\r\n", model.ModelIndex);
    return false;
  }
  model.GpuState = 4;
  const auto uploaded = std::chrono::steady_clock::now();
  GetLegacyModelMetrics().RecordModelUpload(static_cast<uint32_t>(model.GpuMeshes.size()), vertices, indices,
                                            MsBetween(start, prepared), MsBetween(prepared, uploaded),
                                            MsBetween(start, uploaded));
  return true;
}

void SetModelBufferAllocatorForTests(ModelBufferAllocator allocator) {
  // Null puts the driver's own allocation back.
  g_allocate = allocator != nullptr ? allocator : AllocateWithDriver;
}

const ModelGpuPart* GetModelMeshParts(const assets::BMD* model, int meshIndex) {
  if (meshIndex < 0) return nullptr;
  const ModelGpuRecord* record = GetModelGpuRegistry().Find(model);
  if (record == nullptr || record->state != 3) return nullptr;
  const ModelGpuMeshEntry* entry = nullptr;
  // The upload stores mesh i at position i, so the first look normally hits; the search covers any
  // other order.
  if (static_cast<size_t>(meshIndex) < record->meshes.size() &&
      record->meshes[static_cast<size_t>(meshIndex)].meshIndex == meshIndex) {
    entry = &record->meshes[static_cast<size_t>(meshIndex)];
  } else {
    for (const ModelGpuMeshEntry& candidate : record->meshes) {
      if (candidate.meshIndex == meshIndex) {
        entry = &candidate;
        break;
      }
    }
  }
  if (entry == nullptr || entry->parts.empty()) return nullptr;
  // The upload makes one part per mesh. The pointer is good only until the model is released or
  // uploaded again.
  return &entry->parts.front();
}

GLuint GetWhiteTexture() {
  // Creating the texture leaves it bound, but later calls bind nothing, so the caller must bind
  // the result itself.
  if (g_whiteTexture != 0) return g_whiteTexture;
  glGenTextures(1, &g_whiteTexture);
  gl::BindTexture(GL_TEXTURE_2D, g_whiteTexture);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; with only level 0 present the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return g_whiteTexture;
}

// Drops the name without deleting the texture, so the next request creates a new one.
void ForgetWhiteTextureForTests() { g_whiteTexture = 0; }

}  // namespace qx::client::graphics

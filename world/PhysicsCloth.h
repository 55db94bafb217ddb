// Cloth simulation: a sheet of point masses joined by springs, hung from one
// bone of the object that wears it, pushed by wind, pulled by gravity, kept
// out of a few spheres that follow the wearer's bones and drawn as a textured
// quad grid (CPhysicsCloth), or taken from and written back into a model mesh
// (CPhysicsClothMesh). CPhysicsManager holds the global wind.
//
// The stepping core (this header's Simulate*/Create* "WithPose" members)
// reads nothing of the world but the ClothPose it is handed and the frame
// values of GetClothFrame(), so it can run on worker lanes; the members
// without a pose read the owner and its model first (main thread).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/Matrix34.h"
#include "platform/Random.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// ---- Frame values and pose ---------------------------------------------------

// The values of the current frame a simulation step reads; written on the
// main thread (CaptureClothFrame) before any step of the frame runs, so
// workers only read them.
struct ClothFrame {
  int World = -1;              // the current world number
  bool LogicTick = true;       // a logic tick fell on this frame
  double TickFactor = 1.0;     // the frame's tick factor
  bool LowSpecOff = false;     // the low-spec mode switches cloth off
  int LogicTicks = 0;          // logic ticks counted so far (moves the gust)
  double WorldTimeMs = 0.0;    // the world clock
};
ClothFrame& GetClothFrame();
// Fills GetClothFrame() from the frame clock, the low-spec settings and the
// current world (main thread).
void CaptureClothFrame();

// What a step reads of the owner and its model, resolved on the main thread
// (ReadClothPose) so that a step on a worker touches neither.
struct ClothPose {
  bool HasOwner = false;
  float Facing = 0.0f;                       // the owner's Angle z
  const client::Matrix34* Bones = nullptr;   // the owner's bone matrices
  int BoneCount = 0;                         // usable: below the model's and the buffer's counts
  bool HasModel = false;
  float ModelScale = 1.0f;
  float BodyOrigin[3] = {};
  // The rotation of the owner's Angle with the translation of the cloth's
  // bone (Create's layout); Placed is false without bone matrices.
  bool Placed = false;
  client::Matrix34 Placement = {};
  // The mesh kind: the model record (its meshes and vertex bones).
  const assets::BMD* Model = nullptr;

  // The bone's matrix; null outside the usable bones.
  const client::Matrix34* Bone(int bone) const {
    return Bones != nullptr && bone >= 0 && bone < BoneCount ? &Bones[bone] : nullptr;
  }
};

// The calling thread's placement override: a point on a bone becomes the
// bone's transform of it times Scale plus Translation instead of going
// through the model's BodyScale and BodyOrigin.
struct ClothPoseOverride {
  uint8_t Active = 0;
  float Translation[3] = {};
  float Scale = 1.0f;
};
// translation null switches the override off.
void SetClothPoseOverride(const float* translation, float scale);
const ClothPoseOverride& GetClothPoseOverride();

// The wind vector of the calling thread's current iteration (z stays 0).
const float* GetClothWind();

// The drifting wind of every cloth, -0.2..1.0.
extern float GlobalClothWind;

// ---- Parts of a cloth --------------------------------------------------------

class CPhysicsVertex {
 public:
  CPhysicsVertex() = default;
  virtual ~CPhysicsVertex() = default;

  float Force[3] = {};
  float Velocity[3] = {};
  float Position[3] = {};
  uint8_t Flags = 0;  // 1: pinned, follows the bone and is not integrated
  float CorrectionCount = 0.0f;
  float Correction[3] = {};
};

inline constexpr uint8_t kClothVertexPinned = 1;

struct ClothSpring {
  int16_t A = 0;
  int16_t B = 0;
  float MinLength = 0.0f;
  float RestLength = 0.0f;
  uint8_t Flags = 0;  // 1 distance constraint, 2 stretch force, 4 length limit
};

inline constexpr uint8_t kSpringDistance = 1;
inline constexpr uint8_t kSpringStretch = 2;
inline constexpr uint8_t kSpringLimit = 4;

class CPhysicsCollision {
 public:
  CPhysicsCollision() = default;
  virtual ~CPhysicsCollision() = default;
  virtual int IsSphere() const { return 0; }
  virtual void Collide(CPhysicsVertex& vertex) const {}
  virtual float Radius() const { return 0.0f; }

  float LocalOffset[3] = {};
  int32_t Bone = 0;
  float WorldPosition[3] = {};
};

class CPhysicsColSphere final : public CPhysicsCollision {
 public:
  CPhysicsColSphere(const float offset[3], float radius, int bone);
  int IsSphere() const override { return 1; }
  // Pushes a vertex inside the sphere towards its surface (a correction).
  void Collide(CPhysicsVertex& vertex) const override;
  float Radius() const override { return radius_; }

 private:
  float radius_ = 0.0f;
};

// ---- Cloth flags ---------------------------------------------------------

inline constexpr uint32_t kClothCurved = 0x1;
inline constexpr uint32_t kClothFlat = 0x2;
inline constexpr uint32_t kClothShapeMask = 0x3;
inline constexpr uint32_t kClothTapered = 0x4;
inline constexpr uint32_t kClothArc = 0x8;
inline constexpr uint32_t kClothLayoutMask = 0xC;
inline constexpr uint32_t kClothPinShift = 0x10;
inline constexpr uint32_t kClothPinMask = 0x30;
inline constexpr uint32_t kClothStiff = 0x100;
inline constexpr uint32_t kClothRandomWind = 0x200;
inline constexpr uint32_t kClothWindMask = 0x300;
inline constexpr uint32_t kClothHeavy = 0x400;
inline constexpr uint32_t kClothHeavyMask = 0xC00;
inline constexpr uint32_t kClothAlphaTest = 0x1000;
inline constexpr uint32_t kClothAdditive = 0x2000;
inline constexpr uint32_t kClothBlendMask = 0x3000;
inline constexpr uint32_t kClothFlutter = 0x4000;
inline constexpr uint32_t kClothPushLeft = 0x8000;
inline constexpr uint32_t kClothPushRight = 0xC000;
inline constexpr uint32_t kClothPushMask = 0xE000;
inline constexpr uint32_t kClothGridOnMesh = 0x10000000;
inline constexpr uint32_t kClothScaledStretch = 0x20000000;
inline constexpr uint32_t kClothSparkle = 0x40000000;

// ---- Grid cloth ------------------------------------------------------------

class CPhysicsCloth {
 public:
  // A collision sphere as the cape presets describe it.
  struct Sphere {
    float offset[3];
    float radius;
    int bone;
  };

  CPhysicsCloth();
  virtual ~CPhysicsCloth();
  CPhysicsCloth(const CPhysicsCloth&) = delete;
  CPhysicsCloth& operator=(const CPhysicsCloth&) = delete;

  // Lays out a grid of columns x rows vertices hanging from the owner's bone,
  // builds its springs and pins the top row; flags are OR-ed into Flags().
  // Reads the owner's pose (main thread). Returns 1.
  int Create(const OBJECT* owner, int bone, float x, float y, float z, int columns, int rows, float width,
                     float height, int frontTexture, int backTexture, uint32_t flags);
  // The same with a pose already read.
  int CreateWithPose(const OBJECT* owner, const ClothPose& pose, int bone, float x, float y, float z, int columns,
                     int rows, float width, float height, int frontTexture, int backTexture, uint32_t flags);
  // Deletes the collision shapes, frees the vertices and springs and puts
  // every field back to its constructed value.
  virtual void Release();
  // Places the top row on the bone matrix (grid kind; the mesh kind pins its
  // bone's vertices).
  virtual void Pin(const ClothPose& pose, const client::Matrix34 bone);
  // Layout hook for each placed vertex (the grid-on-mesh kind fills its mesh).
  virtual void OnVertexPlaced(int index, const float local[3]) {}
  virtual void ComputeForces();
  // Draws the sheet with the colour (null: white); the integer is ignored.
  virtual void Render(const float* colour, int unused = 0);

  void AddCollisionSphere(float x, float y, float z, float radius, int bone);
  // The back side glows with the texture, its brightness pulsing between low
  // and high at the speed.
  void SetGlow(int texture, float pulseSpeed, float low, float high);

  // iterations steps; false when the cloth has no owner or tore apart.
  // Reads the owner's pose first (main thread).
  bool Simulate(float step, int iterations);
  bool SimulateOnce(float step) { return Simulate(step, 1); }
  // The step alone: reads only the pose, the frame values and the cloth.
  bool SimulateWithPose(const ClothPose& pose, float step, int iterations);

  // The model a step reads (-1: the owner's Type).
  virtual int PoseModelNumber() const { return -1; }

  // Seeds the cloth's own random numbers (random wind, world 55, arc wind).
  void SeedRandom(uint32_t seed) { random_.Seed(seed); }

  const OBJECT* Owner() const { return owner_; }
  // A number of its own for each create (0 when never created or released):
  // tells a cloth made again at the same place from the one a job saw.
  uint32_t Serial() const { return serial_; }
  int Bone() const { return bone_; }
  int FrontTexture() const { return frontTexture_; }
  int BackTexture() const { return backTexture_; }
  uint32_t Flags() const { return flags_; }
  const float* Offset() const { return offset_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int VertexCount() const { return vertexCount_; }
  int SpringCount() const { return springCount_; }
  const CPhysicsVertex* Vertices() const { return vertices_.get(); }
  CPhysicsVertex* Vertices() { return vertices_.get(); }
  const ClothSpring* Springs() const { return springs_.get(); }
  float CellWidth() const { return cellWidth_; }
  float CellHeight() const { return cellHeight_; }
  float WindStrength() const { return windStrength_; }
  float PulseSpeed() const { return pulseSpeed_; }
  float PulseMin() const { return pulseMin_; }
  float PulseMax() const { return pulseMax_; }
  const std::vector<std::unique_ptr<CPhysicsCollision>>& Collisions() const { return collisions_; }
  // The collision spheres as set up (offset, radius, bone).
  std::vector<Sphere> Spheres() const;

  void SetWindRandom(uint8_t range, uint8_t base) {
    windRandomRange_ = range;
    windRandomBase_ = base;
  }
  uint8_t WindRandomRange() const { return windRandomRange_; }
  uint8_t WindRandomBase() const { return windRandomBase_; }

 protected:
  // A local point of the layout on the bone matrix: (z, -y, x) in bone space,
  // then the thread's override or the model's scale and origin.
  static void PlaceOnBone(const ClothPose& pose, const client::Matrix34 bone, const float local[3], float out[3]);
  // The gust weight of a Manhattan cell distance.
  static float GustWeight(int distance);
  // Force of one vertex at gust weight w (wind, lift, pushes, gravity).
  void ApplyForce(CPhysicsVertex& v, float w) const;
  void Integrate(const ClothPose& pose, float step);
  bool SatisfyConstraints(const ClothPose& pose);
  void ApplyCorrections();
  void FreeArrays();
  void ResetFields();
  // The gust vertex of the current logic tick.
  int GustVertex() const;

  const OBJECT* owner_ = nullptr;
  int bone_ = 0;
  int frontTexture_ = 0;
  int backTexture_ = 0;
  uint32_t flags_ = 0;
  float offset_[3] = {};
  float width_ = 1.0f;
  float height_ = 1.0f;
  int columns_ = 0;
  int rows_ = 0;
  int vertexCount_ = 0;
  std::unique_ptr<CPhysicsVertex[]> vertices_;
  int springCount_ = 0;
  std::unique_ptr<ClothSpring[]> springs_;
  float windStrength_ = 0.0f;
  uint8_t windRandomRange_ = 1;
  uint8_t windRandomBase_ = 1;
  float pulseSpeed_ = 1.0f;
  float pulseMin_ = 1.0f;
  float pulseMax_ = 1.0f;
  float cellWidth_ = 1.0f;
  float cellHeight_ = 1.0f;
  std::vector<std::unique_ptr<CPhysicsCollision>> collisions_;
  client::RandomGenerator random_;
  uint32_t serial_ = 0;

  // The next create's serial (main thread).
  static uint32_t NextSerial();

 private:
  void DrawQuads(int side, int texture);
};

// ---- Mesh cloth --------------------------------------------------------------

class CPhysicsClothMesh : public CPhysicsCloth {
 public:
  CPhysicsClothMesh() = default;
  ~CPhysicsClothMesh() override;

  // Vertices and springs from mesh meshIndex of the model (-1: the owner's
  // Type); the vertices of pinBone are pinned. 0 when the model or the mesh
  // is missing, the mesh has no vertices or its counts do not fit the
  // transformed tables and the 16-bit spring ends.
  virtual int CreateOnMesh(const OBJECT* owner, int meshIndex, int pinBone, uint32_t flags, int modelNumber);
  // A grid laid out as Create does, written as the mesh's triangles. 0 when
  // the model is missing or the grid does not fit the mesh's tables.
  virtual int CreateGridOnMesh(const OBJECT* owner, int meshIndex, int bone, float x, float y, float z, int columns,
                               int rows, float width, float height, int frontTexture, int backTexture, uint32_t flags,
                               int modelNumber);
  void Release() override;
  void Pin(const ClothPose& pose, const client::Matrix34 bone) override;
  void OnVertexPlaced(int index, const float local[3]) override;
  void ComputeForces() override;
  // Writes the vertices into the model's transformed vertex table (and, with
  // [GRAPHICS] ClothChrome, rebuilds its normals); the model renderer draws.
  void Render(const float* colour, int unused = 0) override;

  int MeshIndex() const { return meshIndex_; }
  int PoseModelNumber() const override { return modelNumber_; }
  int ModelNumber() const { return modelNumber_; }

 private:
  int meshIndex_ = 0;
  int modelNumber_ = 0;
  // The grid-on-mesh layout's mesh while Create runs.
  assets::BMD* layoutModel_ = nullptr;
};

// ---- Manager ---------------------------------------------------------------

class CPhysicsManager {
 public:
  CPhysicsManager() = default;
  virtual ~CPhysicsManager();
  CPhysicsManager(const CPhysicsManager&) = delete;
  CPhysicsManager& operator=(const CPhysicsManager&) = delete;

  static CPhysicsManager& Instance();

  // Drifts GlobalClothWind on logic ticks and steps the registered cloths.
  void Step(float step);
  void Render();
  // Takes ownership; released and deleted with the manager.
  void Add(std::unique_ptr<CPhysicsCloth> cloth) { cloths_.push_back(std::move(cloth)); }
  size_t Count() const { return cloths_.size(); }
  void Clear();

 private:
  std::vector<std::unique_ptr<CPhysicsCloth>> cloths_;
};

// The pose a step of the cloth reads, from its owner and the owner's model
// (main thread). modelNumber -1 takes the owner's Type.
ClothPose ReadClothPose(const OBJECT* owner, int bone, int modelNumber = -1);

}  // namespace qx::world

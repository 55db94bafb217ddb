/*
 * Steps a sheet of point masses through time. Creation lays out the grid, measures the springs
 * from that layout and pins the top row. An iteration then chooses the wind, gathers forces, moves
 * the free vertices and finally corrects positions against spheres and springs. Forces and
 * corrections are collected in the vertices and applied in separate passes, so the order of the
 * passes matters. The frame values are shared by all threads and must be filled before stepping,
 * while the wind vector and the placement override belong to the calling thread.
 */
#include "world/PhysicsCloth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx::world {

float GlobalClothWind = 0.0f;

namespace {

ClothFrame g_clothFrame;
thread_local ClothPoseOverride t_clothPoseOverride;
// Rewritten in each iteration of SimulateWithPose and read by ApplyForce. It is kept per thread so
// that cloths stepped side by side do not mix their winds.
thread_local float ClothWind[3] = {0.0f, 0.0f, 0.0f};

// out = rotation · v + translation (the bone matrices' row-major 3 × 4 layout).
void ClothTransformPoint(const float v[3], const client::Matrix34 m, float out[3]) {
  for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2] + m[r][3];
}

float ClothLength(const float d[3]) { return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]); }

// c / (count - 1), 0 for a single column or row.
float ClothFraction(int c, int count) { return count > 1 ? static_cast<float>(c) / static_cast<float>(count - 1) : 0.0f; }

// The bulge is 0 in the middle and 10 at both edges: five columns give 10, 2.5, 0, 2.5 and 10.
float ClothCurve(int c, int columns) {
  const float e = 2.0f * std::fabs(ClothFraction(c, columns) - 0.5f);
  return 10.0f * e * e;
}

// The largest grid whose vertex indices fit a spring's 16-bit ends.
constexpr int kClothMaxVertices = std::numeric_limits<int16_t>::max() + 1;

}  // namespace

ClothFrame& GetClothFrame() { return g_clothFrame; }

void SetClothPoseOverride(const float* translation, float scale) {
  ClothPoseOverride& o = t_clothPoseOverride;
  o.Active = translation != nullptr ? 1 : 0;
  for (int k = 0; k < 3; ++k) o.Translation[k] = translation != nullptr ? translation[k] : 0.0f;
  o.Scale = scale;
}

const ClothPoseOverride& GetClothPoseOverride() { return t_clothPoseOverride; }
const float* GetClothWind() { return ClothWind; }

// ---- Collision shapes --------------------------------------------------------

CPhysicsColSphere::CPhysicsColSphere(const float offset[3], float radius, int bone) : radius_(radius) {
  for (int k = 0; k < 3; ++k) LocalOffset[k] = offset[k];
  Bone = bone;
}

// Only adds to the vertex's correction; ApplyCorrections does the moving. With radius 10 and a
// vertex 4 from the centre, push is 6 / 4 = 1.5, so the correction is 6 long and ends on the
// surface.
void CPhysicsColSphere::Collide(CPhysicsVertex& vertex) const {
  float d[3];
  for (int k = 0; k < 3; ++k) d[k] = vertex.Position[k] - WorldPosition[k];
  float len = ClothLength(d);
  // At the centre there is no direction to push in and the division would fail, so the vertex is
  // sent out along x.
  if (len < 0.01f) {
    len = 0.01f;
    d[0] = 0.01f;
    d[1] = 0.0f;
    d[2] = 0.0f;
  }
  if (radius_ <= len) return;
  const float push = (radius_ - len) / len;
  for (int k = 0; k < 3; ++k) vertex.Correction[k] += d[k] * push;
  vertex.CorrectionCount += 1.0f;
}

// ---- Grid cloth ------------------------------------------------------------

CPhysicsCloth::CPhysicsCloth() = default;
CPhysicsCloth::~CPhysicsCloth() = default;

// The counts go to 0 with the arrays, so loops over vertices or springs do nothing afterwards.
void CPhysicsCloth::FreeArrays() {
  vertices_.reset();
  springs_.reset();
  vertexCount_ = 0;
  springCount_ = 0;
}

uint32_t CPhysicsCloth::NextSerial() {
  static uint32_t serial = 0;
  // 0 is reserved for a cloth without a create, so the wrap-around skips it.
  if (++serial == 0) ++serial;
  return serial;
}

// flags_ matters most here: a create ORs its flags in, so bits from an earlier use would otherwise
// stay set.
void CPhysicsCloth::ResetFields() {
  owner_ = nullptr;
  serial_ = 0;
  bone_ = 0;
  frontTexture_ = 0;
  backTexture_ = 0;
  flags_ = 0;
  for (float& v : offset_) v = 0.0f;
  width_ = height_ = 1.0f;
  columns_ = rows_ = 0;
  windStrength_ = 0.0f;
  windRandomRange_ = windRandomBase_ = 1;
  pulseSpeed_ = pulseMin_ = pulseMax_ = 1.0f;
  cellWidth_ = cellHeight_ = 1.0f;
}

void CPhysicsCloth::Release() {
  collisions_.clear();
  FreeArrays();
  ResetFields();
}

// The offset uses the layout's axes, as the pinned row does, because PlaceOnBone later turns both
// into bone space.
void CPhysicsCloth::AddCollisionSphere(float x, float y, float z, float radius, int bone) {
  const float offset[3] = {x, y, z};
  collisions_.push_back(std::make_unique<CPhysicsColSphere>(offset, radius, bone));
}

// Call it after the create, which writes its own back texture over this one.
void CPhysicsCloth::SetGlow(int texture, float pulseSpeed, float low, float high) {
  backTexture_ = texture;
  pulseSpeed_ = pulseSpeed;
  pulseMin_ = low;
  pulseMax_ = high;
}

std::vector<CPhysicsCloth::Sphere> CPhysicsCloth::Spheres() const {
  std::vector<Sphere> out;
  for (const auto& c : collisions_) {
    if (c->IsSphere() == 0) continue;
    out.push_back({{c->LocalOffset[0], c->LocalOffset[1], c->LocalOffset[2]}, c->Radius(), c->Bone});
  }
  return out;
}

// An active override replaces the model's scale and origin entirely. With neither override nor
// model, the point stays as the bone matrix placed it.
void CPhysicsCloth::PlaceOnBone(const ClothPose& pose, const client::Matrix34 bone, const float local[3],
                                float out[3]) {
  const float p[3] = {local[2], -local[1], local[0]};
  ClothTransformPoint(p, bone, out);
  const ClothPoseOverride& o = t_clothPoseOverride;
  if (o.Active != 0) {
    for (int k = 0; k < 3; ++k) out[k] = out[k] * o.Scale + o.Translation[k];
  } else if (pose.HasModel) {
    for (int k = 0; k < 3; ++k) out[k] = out[k] * pose.ModelScale + pose.BodyOrigin[k];
  }
}

int CPhysicsCloth::CreateWithPose(const OBJECT* owner, const ClothPose& pose, int bone, float x, float y, float z,
                                  int columns, int rows, float width, float height, int frontTexture,
                                  int backTexture, uint32_t flags) {
  owner_ = owner;
  bone_ = bone;
  frontTexture_ = frontTexture;
  backTexture_ = backTexture;
  offset_[0] = x;
  offset_[1] = y;
  offset_[2] = z;
  width_ = width;
  height_ = height;
  columns_ = columns;
  rows_ = rows;
  flags_ |= flags;
  FreeArrays();
  serial_ = NextSerial();
  // Each create reseeds the generator, so a seed given through SeedRandom holds only if it is set
  // afterwards.
  random_.Seed(static_cast<uint32_t>(client::Rand()));
  cellWidth_ = columns > 1 ? width / static_cast<float>(columns - 1) : width;
  cellHeight_ = rows > 1 ? height / static_cast<float>(rows - 1) : height;
  // A grid without cells, or one whose indices would not fit a spring's
  // 16-bit ends, keeps no vertices: it stays still and draws nothing.
  if (columns < 1 || rows < 1 || static_cast<int64_t>(columns) * rows > kClothMaxVertices) return 1;

  vertexCount_ = columns * rows;
  vertices_ = std::make_unique<CPhysicsVertex[]>(static_cast<size_t>(vertexCount_));
  // This is an upper bound, not the count in use: 3 x 3 vertices reserve 24 springs and add 18. A
  // change to the springs added below must keep within it.
  const int springRoom = (columns * 2 - 2) * rows + (rows * 2 - 2) * columns;
  springs_ = std::make_unique<ClothSpring[]>(static_cast<size_t>(std::max(springRoom, 0)));

  const bool tapered = (flags_ & kClothLayoutMask) == kClothTapered;
  const bool arc = (flags_ & kClothLayoutMask) == kClothArc;
  const uint32_t shape = flags_ & kClothShapeMask;
  for (int r = 0; r < rows; ++r) {
    float rowWidth = width_;
    float cell = cellWidth_;
    if (tapered) {
      // The top row gets 0.6 of the width and the last row the full width. Pin uses the same 0.6,
      // so the pinned row matches row 0.
      rowWidth = width_ * (0.6f + 0.39999998f * ClothFraction(r, rows));
      cell = columns > 1 ? rowWidth / static_cast<float>(columns - 1) : rowWidth;
    }
    for (int c = 0; c < columns; ++c) {
      const int i = r * columns + c;
      float local[3];
      if (arc) {
        local[0] = static_cast<float>(c) * cell;
        local[1] = std::sin(ClothFraction(c, columns) * 3.14f) * 100.0f - 30.0f;
        local[2] = static_cast<float>(r) * cellHeight_;
      } else {
        local[0] = static_cast<float>(c) * cell - rowWidth / 2.0f;
        local[1] = 20.0f;
        local[2] = -static_cast<float>(r) * cellHeight_;
      }
      if (shape == kClothCurved) local[1] -= ClothCurve(c, columns);
      if (shape == kClothFlat) local[1] = 0.0f;
      OnVertexPlaced(i, local);
      float* p = vertices_[static_cast<size_t>(i)].Position;
      if (pose.Placed) {
        ClothTransformPoint(local, pose.Placement, p);
        if (pose.HasModel)
          for (int k = 0; k < 3; ++k) p[k] = p[k] * pose.ModelScale + pose.BodyOrigin[k];
      } else {
        for (int k = 0; k < 3; ++k) p[k] = local[k];
      }
    }
  }

  const bool stiff = (flags_ & kClothWindMask) == kClothStiff;
  int n = 0;
  auto add = [&](int a, int b, uint8_t springFlags) {
    ClothSpring& s = springs_[static_cast<size_t>(n++)];
    s.A = static_cast<int16_t>(a);
    s.B = static_cast<int16_t>(b);
    float d[3];
    for (int k = 0; k < 3; ++k) d[k] = vertices_[static_cast<size_t>(a)].Position[k] - vertices_[static_cast<size_t>(b)].Position[k];
    // Lengths are measured between placed vertices, so the model's scale is already in them when
    // the pose has a model.
    s.RestLength = ClothLength(d);
    s.MinLength = 0.8f * s.RestLength;
    s.Flags = springFlags;
  };
  // Vertical springs run from the upper vertex A to the lower vertex B, which the limit pass
  // relies on. Diagonals brace the grid against shear. In a stiff cloth the diagonals carry no
  // flag, so they are stored but no pass acts on them.
  for (int i = 0; i < vertexCount_; ++i) {
    const int r = i / columns;
    const int c = i % columns;
    if (r < rows - 1) add(i, i + columns, stiff ? kSpringStretch : kSpringStretch | kSpringLimit);
    if (c < columns - 1) {
      add(i, i + 1, kSpringDistance | kSpringStretch);
      if (r < rows - 1) add(i, i + columns + 1, stiff ? 0 : kSpringDistance);
      if (r >= 2) add(i, i - columns + 1, stiff ? 0 : kSpringDistance);
    }
  }
  springCount_ = n;
  // Pinning comes after the springs so that rest lengths describe the layout and not the moved top
  // row. Placement stands in for the bone matrix until Integrate pins again with the real one.
  Pin(pose, pose.Placement);
  return 1;
}

// Without a model nothing is placed or marked as pinned. The flag set here keeps later passes from
// moving the vertex away from its bone.
void CPhysicsCloth::Pin(const ClothPose& pose, const client::Matrix34 bone) {
  if (!pose.HasModel || vertices_ == nullptr) return;
  const bool tapered = (flags_ & kClothLayoutMask) == kClothTapered;
  const bool arc = (flags_ & kClothLayoutMask) == kClothArc;
  const float rowWidth = tapered ? width_ * 0.6f : width_;
  const float cell = tapered ? (columns_ > 1 ? rowWidth / static_cast<float>(columns_ - 1) : rowWidth) : cellWidth_;
  for (int c = 0; c < columns_ && c < vertexCount_; ++c) {
    float local[3];
    local[0] = static_cast<float>(c) * cell - rowWidth / 2.0f + offset_[0];
    local[1] = arc ? std::sin(ClothFraction(c, columns_) * 3.14f) * 130.0f - 110.0f : offset_[1];
    local[2] = offset_[2];
    if ((flags_ & kClothPinMask) == kClothPinShift) {
      local[0] += 5.0f;
      local[1] += 10.0f;
    }
    if ((flags_ & kClothShapeMask) == kClothCurved) local[1] -= ClothCurve(c, columns_);
    CPhysicsVertex& v = vertices_[static_cast<size_t>(c)];
    PlaceOnBone(pose, bone, local, v.Position);
    v.Flags |= kClothVertexPinned;
  }
}

// The weight falls to 0 at five cells from the gust; beyond that, it is 6 again.
float CPhysicsCloth::GustWeight(int distance) {
  static constexpr float kWeights[6] = {6.0f, 6.0f, 5.0f, 4.0f, 3.0f, 0.0f};
  return distance >= 0 && distance < 6 ? kWeights[distance] : 6.0f;
}

int CPhysicsCloth::GustVertex() const {
  if (vertexCount_ <= 0) return 0;
  const int64_t t = g_clothFrame.LogicTicks;
  // The gust jumps every 10 ticks: at tick 25 with 60 vertices, 2 x 101 % 60 gives vertex 22. The
  // 64-bit type keeps the product from overflowing at high tick counts.
  return static_cast<int>(((t / 10) * 101) % vertexCount_);
}

// Assigns the force instead of adding to it, so it must run before the spring forces. The small
// velocity term is drag. Gravity is not scaled by w, so a vertex at gust weight 0 still falls.
void CPhysicsCloth::ApplyForce(CPhysicsVertex& v, float w) const {
  const float ws = windStrength_;
  for (int k = 0; k < 3; ++k) v.Force[k] = w * ClothWind[k] - 0.01f * v.Velocity[k];
  const uint32_t wind = flags_ & kClothWindMask;
  if (wind == kClothStiff) v.Force[2] += (ws + 0.1f) * w;
  if (wind == kClothRandomWind) v.Force[2] += ws * w;
  // The push kinds share the bits of one mask and exclude each other, so they are compared as
  // whole values, not tested bit by bit.
  switch (flags_ & kClothPushMask) {
    case kClothFlutter:
      v.Force[0] -= 0.5f * w * ws;
      v.Force[2] += 0.5f * (ws + 0.1f) * w * static_cast<float>(std::sin(g_clothFrame.WorldTimeMs * 0.003)) * 5.0f;
      v.Force[2] -= 9.8f * 0.0025f * 50.0f;
      break;
    case kClothPushLeft: v.Force[0] -= 0.8f * w * ws; break;
    case kClothPushRight: v.Force[0] += 0.8f * w * ws; break;
    default: break;
  }
  const bool heavy = (flags_ & kClothHeavyMask) == kClothHeavy;
  v.Force[2] -= 9.8f * 0.0025f * (heavy ? 180.0f : 100.0f);
}

void CPhysicsCloth::ComputeForces() {
  if (vertexCount_ <= 0 || columns_ <= 0) return;
  const int g = GustVertex();
  const int gc = g % columns_;
  const int gr = g / columns_;
  for (int i = 0; i < vertexCount_; ++i) {
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    if ((v.Flags & kClothVertexPinned) != 0) {
      v.Force[0] = v.Force[1] = v.Force[2] = 0.0f;
      continue;
    }
    const int distance = std::abs(i % columns_ - gc) + std::abs(i / columns_ - gr);
    ApplyForce(v, GustWeight(distance));
  }
}

// Order matters: forces, then springs, then the pinned row, then motion. With cloth switched off
// or the bone missing, the vertices are not moved here; forces are built anew in the next step.
void CPhysicsCloth::Integrate(const ClothPose& pose, float step) {
  if (g_clothFrame.LowSpecOff) return;
  ComputeForces();
  const bool stiff = (flags_ & kClothWindMask) == kClothStiff;
  const bool flutter = (flags_ & kClothPushMask) == kClothFlutter;
  for (int s = 0; s < springCount_; ++s) {
    const ClothSpring& sp = springs_[static_cast<size_t>(s)];
    if ((sp.Flags & kSpringStretch) == 0) continue;
    CPhysicsVertex& a = vertices_[static_cast<size_t>(sp.A)];
    CPhysicsVertex& b = vertices_[static_cast<size_t>(sp.B)];
    float d[3];
    for (int k = 0; k < 3; ++k) d[k] = a.Position[k] - b.Position[k];
    const float len = std::max(ClothLength(d), 0.001f);
    // These springs only pull. With rest length 10 and length 12, scale is 2 / 12, so the plain
    // force equals the overstretch of 2.
    if (len <= sp.RestLength + 0.01f) continue;
    float scale = (len - sp.RestLength) / len;
    if ((flags_ & kClothScaledStretch) != 0) scale *= sp.RestLength * 0.03125f;
    if (stiff) scale *= 3.0f;
    if (flutter) scale *= 2.0f;
    for (int k = 0; k < 3; ++k) {
      const float f = scale * d[k];
      a.Force[k] -= f;
      b.Force[k] += f;
    }
  }
  const client::Matrix34* m = pose.Bone(bone_);
  if (m == nullptr) return;
  Pin(pose, *m);
  const float k = static_cast<float>(g_clothFrame.TickFactor);
  for (int i = 0; i < vertexCount_; ++i) {
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    if ((v.Flags & kClothVertexPinned) != 0) continue;
    for (int a = 0; a < 3; ++a) {
      // Velocity is updated first and the new value moves the position, which is steadier for
      // springs than using the old one. The tick factor scales both, so motion follows the frame's
      // share of a tick.
      v.Velocity[a] += v.Force[a] * 400.0f * step * k;
      v.Position[a] += step * v.Velocity[a] * k;
    }
  }
}

// Moves a vertex by the mean of its corrections: pushes of 6 and 2 along one axis move it 4. Sums
// are cleared for pinned vertices too, so nothing carries over into the next pass.
void CPhysicsCloth::ApplyCorrections() {
  for (int i = 0; i < vertexCount_; ++i) {
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    if ((v.Flags & kClothVertexPinned) == 0 && v.CorrectionCount > 0.0f)
      for (int k = 0; k < 3; ++k) v.Position[k] += v.Correction[k] / v.CorrectionCount;
    v.Correction[0] = v.Correction[1] = v.Correction[2] = 0.0f;
    v.CorrectionCount = 0.0f;
  }
}

// Spheres come first, then spring distances, then the length limits, so the limits have the last
// word on the positions. False means the sheet tore.
bool CPhysicsCloth::SatisfyConstraints(const ClothPose& pose) {
  for (const auto& shape : collisions_) {
    const client::Matrix34* m = pose.Bone(shape->Bone);
    // A sphere whose bone is not usable keeps its last world position.
    if (m != nullptr) PlaceOnBone(pose, *m, shape->LocalOffset, shape->WorldPosition);
  }
  for (const auto& shape : collisions_)
    for (int i = 0; i < vertexCount_; ++i) shape->Collide(vertices_[static_cast<size_t>(i)]);
  ApplyCorrections();

  for (int s = 0; s < springCount_; ++s) {
    const ClothSpring& sp = springs_[static_cast<size_t>(s)];
    if ((sp.Flags & kSpringDistance) == 0) continue;
    CPhysicsVertex& a = vertices_[static_cast<size_t>(sp.A)];
    CPhysicsVertex& b = vertices_[static_cast<size_t>(sp.B)];
    float d[3];
    for (int k = 0; k < 3; ++k) d[k] = a.Position[k] - b.Position[k];
    const float len = std::max(ClothLength(d), 0.001f);
    // Each end takes half the error: at rest length 10 and length 14, both are asked to move 2
    // towards each other. Springs that are too short push apart in the same way.
    const float f = (len - sp.RestLength) * 0.5f / len;
    for (int k = 0; k < 3; ++k) {
      a.Correction[k] -= f * d[k];
      b.Correction[k] += f * d[k];
    }
    a.CorrectionCount += 1.0f;
    b.CorrectionCount += 1.0f;
  }
  ApplyCorrections();

  // Unlike the passes above, this one moves vertices at once. A grid's springs are stored row by
  // row, so each lower vertex is measured from an upper one that has already been limited.
  for (int s = 0; s < springCount_; ++s) {
    const ClothSpring& sp = springs_[static_cast<size_t>(s)];
    if ((sp.Flags & kSpringLimit) == 0 || sp.B < columns_) continue;
    CPhysicsVertex& b = vertices_[static_cast<size_t>(sp.B)];
    if ((b.Flags & kClothVertexPinned) != 0) continue;
    const CPhysicsVertex& a = vertices_[static_cast<size_t>(sp.A)];
    float d[3];
    for (int k = 0; k < 3; ++k) d[k] = b.Position[k] - a.Position[k];
    const float len = std::max(ClothLength(d), 0.001f);
    // With rest length 10, a length above 200 counts as torn. The pass stops there, leaving the
    // remaining springs unlimited.
    if (len > 20.0f * sp.RestLength) return false;
    float target = 0.0f;
    if (len > sp.RestLength) {
      target = sp.RestLength;
    } else if (len < sp.MinLength) {
      target = sp.MinLength;
    } else {
      continue;
    }
    // With rest length 10 and minimum 8, a length of 15 is cut to 10, a length of 7 grows to 8 and
    // a length of 9 is left alone.
    const float move = (len - target) / len;
    for (int k = 0; k < 3; ++k) b.Position[k] -= d[k] * move;
  }
  return true;
}

// False stops the remaining iterations, and the positions reached so far stay in the cloth. With
// no iterations the result is true, even without an owner.
bool CPhysicsCloth::SimulateWithPose(const ClothPose& pose, float step, int iterations) {
  const ClothFrame& frame = g_clothFrame;
  for (int it = 0; it < iterations; ++it) {
    if ((flags_ & kClothWindMask) == kClothRandomWind) {
      // A range of 0 would divide by zero: it counts as 1.
      const int range = std::max<int>(windRandomRange_, 1);
      // Between logic ticks the last strength is kept. A remainder of 12 with base 10 gives 0.22.
      if (frame.LogicTick) windStrength_ = static_cast<float>(random_.Next() % range + windRandomBase_) / 100.0f;
    } else if (frame.World == 55) {
      windStrength_ = static_cast<float>(random_.Next() % 40 + 10) / 50.0f;
    } else {
      windStrength_ = GlobalClothWind;
    }
    // The arc layout replaces whichever strength was chosen above.
    if ((flags_ & kClothLayoutMask) == kClothArc) windStrength_ = static_cast<float>(random_.Next() % 10 + 25) / 50.0f;
    if (owner_ == nullptr || !pose.HasOwner) return false;
    // The half turn makes the wind depend on the wearer's facing: at facing 0 it blows along +y,
    // at 90 along -x.
    const float a = (pose.Facing + 180.0f) * 3.1415927f / 180.0f;
    ClothWind[0] = std::sin(a) * windStrength_;
    ClothWind[1] = -std::cos(a) * windStrength_;
    ClothWind[2] = 0.0f;
    Integrate(pose, step);
    if (!SatisfyConstraints(pose)) return false;
  }
  return true;
}

}  // namespace qx::world

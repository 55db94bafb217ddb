/*
 * Reads waypoint records and walks a focus point around them as a closed loop. Call Load first,
 * since it resets everything, then Start, then Begin, which picks the mode and in mode 1 moves the
 * camera points onto the loop; Update then advances one frame. The focus follows the straight
 * legs, while a second point and the heading follow a direction blended near the corners.
 * GetPosition hands out one of the two points by mode.
 */
#include "world/CameraTour.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "world/TerrainFiles.h"
#include "world/character/HeadingHelpers.h"

namespace qx::world {

namespace {

// The distance from a waypoint, on either side of it, within which the direction blends with the
// neighbouring leg.
constexpr float kBendDistance = 300.0f;

// The unit vector from a to b in x and y; zero when they meet.
void UnitBetween(float ax, float ay, float bx, float by, float out[2]) {
  const float dx = bx - ax, dy = by - ay;
  const float d = std::sqrt(dx * dx + dy * dy);
  out[0] = d > 0.0f ? dx / d : 0.0f;
  out[1] = d > 0.0f ? dy / d : 0.0f;
}

}  // namespace

// Returns state_ to 0, the only state Start accepts, and clears the pitch values too, so a pitch
// set before a load must be set again.
void CameraTour::Reset() {
  const std::vector<CameraTourWaypoint> none;
  *this = CameraTour{};
  waypoints_ = none;
}

bool CameraTour::Load(const std::string& path) {
  Reset();
  std::vector<uint8_t> bytes;
  if (!ReadWholeDataFile(path, bytes)) return false;
  return LoadBytes(bytes);
}

bool CameraTour::LoadBytes(const std::vector<uint8_t>& bytes) {
  Reset();
  // The header is 8 bytes: four magic bytes, the last one zero, then the int32 count. A count of
  // zero is accepted and gives an empty tour.
  if (bytes.size() < 8 || std::memcmp(bytes.data(), "CWS\0", 4) != 0) return false;
  int32_t count = 0;
  std::memcpy(&count, bytes.data() + 4, 4);
  if (count < 0) return false;
  size_t at = 8;
  for (int32_t i = 0; i < count; ++i, at += kWaypointSize) {
    // Checked for each record, so a count larger than the data ends with false before reading past
    // the end; two waypoints need 8 + 2 * 28 = 64 bytes.
    if (bytes.size() < at + kWaypointSize) return false;
    CameraTourWaypoint w;
    std::memcpy(&w.cell, bytes.data() + at, 4);
    std::memcpy(&w.x, bytes.data() + at + 4, 4);
    std::memcpy(&w.y, bytes.data() + at + 8, 4);
    std::memcpy(&w.z, bytes.data() + at + 12, 4);
    std::memcpy(&w.wait, bytes.data() + at + 16, 4);
    std::memcpy(&w.speed, bytes.data() + at + 20, 4);
    std::memcpy(&w.zoom, bytes.data() + at + 24, 4);
    waypoints_.push_back(w);
  }
  return true;
}

// Wraps any index into the loop: with 5 waypoints, -1 gives 4 and 6 gives 1. The list must not be
// empty, because the count is the divisor.
const CameraTourWaypoint& CameraTour::At(int index) const {
  const int count = static_cast<int>(waypoints_.size());
  return waypoints_[static_cast<size_t>(((index % count) + count) % count)];
}

void CameraTour::Start(const float position[3], float zoom) {
  if (state_ != 0) return;
  state_ = 1;
  for (int i = 0; i < 3; ++i) base_[i] = focus_[i] = position[i];
  startZoom_ = zoom_ = zoom;
  timer_ = 0.0f;
  index_ = 0;
}

// In modes other than 1 only the mode is stored and the position given to Start stays. In mode 1
// the walk begins at the waypoint before the chosen one; with 4 waypoints, index 4 acts like index
// 0, starting at waypoint 3 and heading for waypoint 0.
bool CameraTour::Begin(int mode, bool random, int index) {
  const int count = static_cast<int>(waypoints_.size());
  if (count < 2) return false;
  mode_ = mode;
  if (mode != 1) return true;
  const int start = random ? std::rand() % count : index;
  index_ = start;
  const CameraTourWaypoint& target = start >= count || start < 0 ? waypoints_[0] : waypoints_[static_cast<size_t>(start)];
  const CameraTourWaypoint& previous = start <= 0 || start > count ? waypoints_.back() : waypoints_[static_cast<size_t>(start - 1)];
  const float p[3] = {previous.x, previous.y, previous.z};
  for (int i = 0; i < 3; ++i) base_[i] = focus_[i] = look_[i] = p[i];
  float u[2];
  UnitBetween(previous.x, previous.y, target.x, target.y, u);
  // Heading and its target start equal, so the first frame has no turn to catch up. The y part is
  // negated here and in Update alike.
  heading_ = headingTarget_ = CalcHeadingAngle(0.0f, 0.0f, u[0], -u[1]);
  return true;
}

void CameraTour::Update(double tickFactor) {
  const int count = static_cast<int>(waypoints_.size());
  if (state_ != 1 || count == 0) {
    // State 2 is final until Reset: Start ignores it, so a tour updated before it was started does
    // not run.
    state_ = 2;
    index_ = 0;
    timer_ = 0.0f;
    return;
  }
  const float tick = static_cast<float>(tickFactor);
  // Each arrival moves to the next waypoint; after a full round of arrivals
  // in one frame the rest of the walk waits for the next frame.
  for (int arrivals = 0; arrivals <= count; ++arrivals) {
    if (index_ >= count) index_ = 0;
    const CameraTourWaypoint& target = At(index_);
    const CameraTourWaypoint& previous = At(index_ - 1);
    // The timer starts at 0 on each arrival and keeps growing during the walk, so the wait is
    // served once per leg. Waiting frames return before the turn, so the heading rests too.
    if (timer_ < static_cast<float>(target.wait)) {
      timer_ += tick;
      return;
    }
    const float ox = target.x - focus_[0], oy = target.y - focus_[1];
    const float o = std::sqrt(ox * ox + oy * oy);
    const float tx = previous.x - focus_[0], ty = previous.y - focus_[1];
    const float t = std::sqrt(tx * tx + ty * ty);
    // A leg no longer than one tick's walk (a zero-length one too) is passed.
    if (o <= target.speed || o <= 0.0f) {
      if (arrivals == count) return;
      ++index_;
      timer_ = 0.0f;
      continue;
    }
    const float u[2] = {ox / o, oy / o};
    float direction[2] = {u[0], u[1]};
    float v[2];
    // A negative weight means no blend, leaving the direction straight along the leg.
    float a = -1.0f;
    if (o <= kBendDistance) {
      const CameraTourWaypoint& next = At(index_ + 1);
      UnitBetween(target.x, target.y, next.x, next.y, v);
      // The weight of the current leg falls from 1 at 300 units to 0.5 at the corner; at 150 units
      // it is 0.75. The branch for the leg's start mirrors this, so both sides meet at an even
      // mix.
      a = o / kBendDistance * 0.5f + 0.5f;
    } else if (t <= kBendDistance) {
      const CameraTourWaypoint& before = At(index_ - 2);
      UnitBetween(before.x, before.y, previous.x, previous.y, v);
      a = t / kBendDistance * 0.5f + 0.5f;
    }
    if (a >= 0.0f)
      for (int i = 0; i < 2; ++i) direction[i] = v[i] * (1.0f - a) + u[i] * a;

    // Within 5 units of either end the last target heading is kept.
    if (o > 5.0f && t > 5.0f) headingTarget_ = CalcHeadingAngle(0.0f, 0.0f, direction[0], -direction[1]);
    float g = std::fabs(headingTarget_ - heading_);
    float sign;
    // Takes the shorter way round: from 350 to 10 the difference 340 becomes 20 and the sign turns
    // positive, so the heading climbs through 360.
    if (g > 180.0f) {
      g = 360.0f - g;
      sign = headingTarget_ > heading_ ? -1.0f : 1.0f;
    } else {
      sign = headingTarget_ > heading_ ? 1.0f : -1.0f;
    }
    // Turns at most one degree per tick and eases out below 30 degrees; 15 degrees left gives a
    // step of 0.5.
    const float step = std::fmin(1.0f, g / 30.0f);
    if (g > step) heading_ += step * sign * tick;
    else heading_ = headingTarget_;
    if (heading_ < 0.0f) heading_ += 360.0f;
    if (heading_ > 360.0f) heading_ -= 360.0f;

    focus_[0] += tick * u[0] * target.speed;
    focus_[1] += tick * u[1] * target.speed;
    look_[0] += tick * direction[0] * target.speed;
    look_[1] += tick * direction[1] * target.speed;
    look_[2] = -300.0f;
    // Each zoom is weighted by the distance to the other end: 100 units past a zoom of 10 and 300
    // before a zoom of 20 gives 12.5.
    zoom_ = t + o > 0.0f ? (t * target.zoom + o * previous.zoom) / (t + o) : target.zoom;
    timer_ += tick;
    return;
  }
}

void CameraTour::GetPosition(float* out) const {
  if (out == nullptr) return;
  const float* from = mode_ == 1 ? look_ : focus_;
  for (int i = 0; i < 3; ++i) out[i] = from[i];
}

CameraTour& GetCameraTour() {
  static CameraTour tour;
  return tour;
}

}  // namespace qx::world

// A camera walk along the waypoints of a tour file ("Data\<folder>\CWScript<n>.cws"):
// the moving background of the login scene's tour worlds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

// One waypoint, 28 bytes in the file.
struct CameraTourWaypoint {
  int32_t cell = 0;  // y * 256 + x
  float x = 0.0f, y = 0.0f, z = 0.0f;
  int32_t wait = 0;     // ticks waited before leaving towards it
  float speed = 0.0f;   // units per tick on the leg that ends here
  float zoom = 0.0f;    // zoom at the leg's end
};

class CameraTour {
 public:
  static constexpr size_t kWaypointSize = 28;

  // False for a missing file or a wrong magic (no waypoints) and for a short
  // record (the waypoints before it stay).
  bool Load(const std::string& path);
  // The waypoints from the file's bytes, as Load reads them.
  bool LoadBytes(const std::vector<uint8_t>& bytes);
  void Start(const float position[3], float zoom);
  // False with fewer than two waypoints.
  bool Begin(int mode, bool random, int index);
  // One frame at the tick factor: waits, walks and turns. A frame arrives at
  // most once per waypoint, so equal waypoints or a huge speed end the frame.
  void Update(double tickFactor);
  // The look point while the tour drives the camera, else the focus.
  void GetPosition(float* out) const;
  float GetZoom() const { return zoom_; }
  bool IsRunning() const { return state_ == 1; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  void SetPitchReference(float reference) { pitchReference_ = reference; }
  float GetPitchOffset() const { return pitch_ - pitchReference_; }
  int Mode() const { return mode_; }
  float Heading() const { return heading_; }
  int Index() const { return index_; }
  const std::vector<CameraTourWaypoint>& Waypoints() const { return waypoints_; }
  void Reset();

 private:
  const CameraTourWaypoint& At(int index) const;

  std::vector<CameraTourWaypoint> waypoints_;
  float base_[3] = {};
  float startZoom_ = 10.0f;
  float timer_ = 0.0f;
  int32_t state_ = 0;
  float focus_[3] = {};
  float zoom_ = 0.0f;
  int32_t index_ = 0;
  int32_t mode_ = 0;
  float heading_ = 0.0f;
  float headingTarget_ = 0.0f;
  float look_[3] = {};
  float pitch_ = 0.0f;
  float pitchReference_ = 0.0f;
};

CameraTour& GetCameraTour();

}  // namespace qx::world

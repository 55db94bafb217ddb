// A live 3D player character drawn inside a rectangle of a window: the photo
// of a letter. It keeps its own character record outside the character pool
// (with one follower for the pet or mount it wears), dressed from a letter's
// appearance block or copied from the hero, posed from the pose cycle,
// turned by a drag and zoomed by the wheel. The script previews draw their
// character through it too.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "ui/kit/UIControl.h"

namespace qx::world {
class CHARACTER;
class CreatureRecord;
}  // namespace qx::world

namespace qx::ui::social {

inline constexpr float kPhotoZoomMin = 0.7f;
inline constexpr float kPhotoZoomMax = 1.1f;
// The appearance block of a letter: thirteen packed part values, 32 bits each.
inline constexpr size_t kPhotoAppearanceBytes = 52;

class CUIPhotoViewer : public CUIControl {
 public:
  CUIPhotoViewer();
  ~CUIPhotoViewer() override;
  CUIPhotoViewer(const CUIPhotoViewer&) = delete;
  CUIPhotoViewer& operator=(const CUIPhotoViewer&) = delete;

  void Render() override;
  int DoMouseAction() override;

  world::CHARACTER& GetCharacter() { return *character_; }
  // Sets the character up as a player at the hero's cell; nothing when done
  // already or for a negative flag.
  void Init(int flag);
  bool Initialised() const { return initialised_; }
  // The class code, the character dressed again.
  void SetClass(int classCode);
  // Dresses the character from a letter's appearance block (peer bytes): a
  // part whose model does not exist is left off.
  void SetAppearance(std::span<const uint8_t> block);
  // Dresses the character from thirteen item types (-1: the slot is empty)
  // in the order of the appearance block: two weapons, helm to boots, wings,
  // pet, two companions, and the two extra slots; the stand pose follows.
  void SetEquipmentItems(std::span<const int> itemTypes);
  // Takes the parts of the source that differ, group by group.
  void CopyAppearanceFrom(world::CHARACTER& source);
  void CopyHeroAppearance();
  void SetAngle(float degrees);
  void SetZoom(float zoom);
  void SetOpaqueValue(int value) { opaqueValue_ = value; }
  int OpaqueValue() const { return opaqueValue_; }
  // 1: the hero's look is copied again whenever it changed.
  void SetFollowHero(int follow) { followHero_ = follow != 0; }
  // 1: the fixed picture instead of a character.
  void SetNoPhoto(int noPhoto) { noPhoto_ = noPhoto != 0; }
  void SetHelpMarker(int shown) { helpMarker_ = shown != 0; }
  // Stores the pose and plays it.
  void SetPose(int pose);
  // The pose delta steps further in the cycle, stored and locked; returns it.
  int StepPose(int delta);

  int Pose() const { return pose_; }
  float Angle() const { return angle_; }
  float Zoom() const { return zoom_; }
  bool HelpOpen() const { return helpOpen_; }
  // The character rides a mount: the cycle has three poses only.
  bool Mounted() const;
  // The model of the follower shown (0 for none).
  int FollowerModel() const { return followerModel_; }

 private:
  // Plays the pose on the character and steps its animation once.
  int ApplyPose(int pose);
  void PlaceFollower();
  void IdleStep();
  void RenderModel();

  std::unique_ptr<world::CHARACTER> character_;
  std::unique_ptr<world::CreatureRecord> follower_;
  bool initialised_ = false;
  bool helpOpen_ = false;
  bool helpMarker_ = false;
  bool followHero_ = false;
  bool poseLocked_ = false;
  float lastFrame_ = 0.0f;
  int pose_ = 122;
  int appliedPose_ = 122;
  bool noPhoto_ = false;
  float followerRatio_ = 1.0f;
  int followerModel_ = 0;
  float initialAngle_ = 0.0f;
  float angle_ = 0.0f;
  float dragX_ = 0.0f;
  bool dragging_ = false;
  float initialZoom_ = 1.0f;
  float zoom_ = 1.0f;
  int opaqueValue_ = 0;
};

}  // namespace qx::ui::social

/*
 * Keeps a character and a follower of its own, dresses them from a letter's packed block, a list
 * of item types or another character, and draws them in a model view inside the UI. Init has to
 * succeed first, since the dressing calls return at once without it. Dressing changes the parts,
 * then places the follower by the helper part, then applies the pose. Mouse handling changes only
 * angle, zoom, the help state and, when following the hero, the look; the next Render shows the
 * result.
 */
#include "ui/social/PhotoViewer.h"

#include <algorithm>
#include <cstring>

#include "app/InputState.h"
#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "graphics/RenderPasses.h"
#include "platform/Random.h"
#include "text/GlobalText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UIBaseWindow.h"
#include "ui/social/PhotoPoses.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterDrawing.h"
#include "world/character/CharacterEquipment.h"
#include "world/creatures/CreatureRecord.h"
#include "world/creatures/FollowerManager.h"

namespace qx::ui::social {

namespace {

constexpr int kPhotoNoPhotoTexture = 31231;
constexpr int kPhotoHelpTexture = 31229;
constexpr int kPhotoHelpLines[3] = {997, 998, 999};
constexpr float kPhotoHiddenPlace = -300.0f;
constexpr float kPhotoCharacterScale = 0.7f;
// Wheel notches per zoom unit.
constexpr float kPhotoWheelStep = 50.0f;

// The follower model of a pet item model; 0 for none.
int PhotoFollowerModel(int itemModel, int option) {
  switch (itemModel) {
    case 7960: return 7960;
    case 7962: return 351;
    case 7963: return 441;
    case 7964: return 344;
    case 7997:
      // The option must match exactly: 1, 2 and 4 have their own models, and everything else, such
      // as 0 or 3, gets 503.
      if (option == 1) return 502;
      if (option == 2) return 504;
      if (option == 4) return 505;
      return 503;
    default: return 0;
  }
}

// A part whose model the game folder does not hold (no record, or no mesh
// once asked for) is left off: the values come from another player's letter.
void DropMissingPartModel(world::_PART_t& part) {
  // A negative type already means an empty part and must not reach the model lookup.
  if (part.Type < 0) return;
  const assets::BMD* model = assets::GetModel(part.Type);
  if (model == nullptr || model->NumMeshs <= 0) part.Type = -1;
}

// Maps an appearance slot to the part that holds it. Slots 2 to 6 fall to the default, so slot 2
// is BodyPart[1] and slot 6 is BodyPart[5]; BodyPart[0] belongs to no slot. The default has no
// range check, so callers must keep to the known slots.
world::_PART_t& PhotoAppearancePart(world::CHARACTER& c, int slot) {
  switch (slot) {
    case 0: return c.Weapon[0];
    case 1: return c.Weapon[1];
    case 7: return c.Wing;
    case 8: return c.Helper;
    case 9: return c.ExtraPart[0];
    case 10: return c.ExtraPart[1];
    case 11: return c.ExtraPart11;
    case 12: return c.ExtraPart12;
    default: return c.BodyPart[slot - 1];
  }
}

bool SamePart(const world::_PART_t& a, const world::_PART_t& b) {
  return a.Type == b.Type && a.Level == b.Level && a.ExcellentOption == b.ExcellentOption;
}

void CopyPart(world::_PART_t& to, const world::_PART_t& from) {
  to.Type = from.Type;
  to.Level = from.Level;
  to.ExcellentOption = from.ExcellentOption;
  to.AncientOption = from.AncientOption;
}

// An armour slot (2..6) left without a part wears its class's own body part,
// as the world dresses a player whose slot is empty.
void DressEmptyBodySlot(world::CHARACTER& c, int slot) {
  world::_PART_t& part = PhotoAppearancePart(c, slot);
  if (slot < 2 || slot > 6 || part.Type >= 0) return;
  // The part is built from a packed value that carries the empty item number from bit 19 up,
  // together with the class index. An index outside 0 to 59 is replaced by 0.
  const int index = c.GetClassTableIndex();
  world::SetPartFromPacked(slot, part, static_cast<uint32_t>(world::kEmptyPackedItem) << 19,
                           index >= 0 && index < 60 ? index : 0);
}

// The world number is 0 while the preview chooses and plays its actions.
class PhotoWorldZero {
 public:
  // Saves the number on entry and puts it back when the scope ends, on early returns too. Nested
  // use works, as the inner object saves and restores 0.
  PhotoWorldZero() : saved_(world::GetMapManager().WorldActive) { world::GetMapManager().WorldActive = 0; }
  ~PhotoWorldZero() { world::GetMapManager().WorldActive = saved_; }
  // Copying is barred because each copy would restore the number again at its own end.
  PhotoWorldZero(const PhotoWorldZero&) = delete;
  PhotoWorldZero& operator=(const PhotoWorldZero&) = delete;

 private:
  int saved_;
};

}  // namespace

CUIPhotoViewer::CUIPhotoViewer()
    : character_(std::make_unique<world::CHARACTER>()), follower_(std::make_unique<world::CreatureRecord>()) {}

CUIPhotoViewer::~CUIPhotoViewer() {
  // Cloth exists only for a character that was set up, and it has to go while the character is
  // still alive; the members are destroyed after this body.
  if (initialised_) world::DeleteCloth(character_.get(), &character_->Object, nullptr);
}

void CUIPhotoViewer::Init(int flag) {
  // Runs once; a negative flag leaves the viewer uninitialised, and a later call may still set it
  // up.
  if (initialised_ || flag < 0) return;
  follower_->Initialize();
  character_->Initialize();
  const int x = world::Hero != nullptr ? world::Hero->PositionX : 0;
  const int y = world::Hero != nullptr ? world::Hero->PositionY : 0;
  world::SetupCharacter(*character_, assets::MODEL_PLAYER, x, y, 0.0f);
  // Replaces the map position given to the setup. RenderModel hands this position to the model
  // view, so the two stay together.
  for (float& axis : character_->Object.Position) axis = kPhotoHiddenPlace;
  initialised_ = true;
}

void CUIPhotoViewer::SetClass(int classCode) {
  if (!initialised_) return;
  character_->Class = static_cast<uint8_t>(classCode);
  world::ResetDefaultBodyParts(*character_);
  // Slots that are still empty after the reset get the class's body part, and a part without a
  // model is then emptied. The look is updated last, when the parts are final.
  for (int slot = 2; slot <= 6; ++slot) {
    DressEmptyBodySlot(*character_, slot);
    DropMissingPartModel(PhotoAppearancePart(*character_, slot));
  }
  world::UpdatePlayerLook(*character_);
}

void CUIPhotoViewer::SetAppearance(std::span<const uint8_t> block) {
  if (!initialised_) return;
  // The old follower, pose and cloth are cleared before the new parts arrive, so nothing of the
  // previous letter's character stays.
  follower_->Initialize();
  followerModel_ = 0;
  pose_ = kPhotoPoseStand;
  world::DeleteCloth(character_.get(), &character_->Object, nullptr);
  uint32_t packed[world::kAppearanceSlots];
  for (int slot = 0; slot < world::kAppearanceSlots; ++slot) {
    // A short block leaves the rest of the slots empty.
    uint32_t value = 0xFFFFFFFFu;
    const size_t at = static_cast<size_t>(slot) * 4;
    // Four bytes make one slot, lowest byte first: 34 12 00 00 in hex reads as 0x1234. A block of
    // 10 bytes fills two slots, and its last two bytes are ignored.
    if (at + 4 <= block.size())
      value = static_cast<uint32_t>(block[at]) | static_cast<uint32_t>(block[at + 1]) << 8 |
              static_cast<uint32_t>(block[at + 2]) << 16 | static_cast<uint32_t>(block[at + 3]) << 24;
    packed[slot] = value;
  }
  world::CHARACTER& c = *character_;
  world::ChangeCharacterParts(0, packed, &c, follower_.get());
  for (world::_PART_t& part : c.BodyPart) DropMissingPartModel(part);
  for (world::_PART_t* part : {&c.Weapon[0], &c.Weapon[1], &c.Wing, &c.Helper, &c.ExtraPart[0], &c.ExtraPart[1],
                               &c.ExtraPart11, &c.ExtraPart12})
    DropMissingPartModel(*part);
  // Comes after the missing models were dropped, so a helper without a model brings no follower.
  PlaceFollower();
  ApplyPose(pose_);
}

// Dresses the character from plain item types by slot. A negative type, or a slot beyond the end
// of the list, counts as empty; level and options are set to 0 for every slot.
void CUIPhotoViewer::SetEquipmentItems(std::span<const int> itemTypes) {
  if (!initialised_) return;
  world::CHARACTER& c = *character_;
  world::DeleteCloth(&c, &c.Object, nullptr);
  follower_->Initialize();
  followerModel_ = 0;
  world::ResetDefaultBodyParts(c);
  for (int slot = 0; slot < world::kAppearanceSlots; ++slot) {
    world::_PART_t& part = PhotoAppearancePart(c, slot);
    const int type = static_cast<size_t>(slot) < itemTypes.size() ? itemTypes[static_cast<size_t>(slot)] : -1;
    part.Level = 0;
    part.ExcellentOption = 0;
    part.AncientOption = 0;
    // An empty armour slot wears the class's own body part.
    if (type >= 0) {
      part.Type = static_cast<int16_t>(assets::MODEL_ITEM + type);
    } else if (slot < 2 || slot > 6) {
      part.Type = -1;
    } else {
      // Acts only if the reset above left the slot without a part.
      DressEmptyBodySlot(c, slot);
    }
    // Runs after either choice, so an armour item whose model is missing leaves the slot bare and
    // does not fall back to the class's part.
    DropMissingPartModel(part);
  }
  world::UpdatePlayerLook(c);
  PlaceFollower();
  pose_ = kPhotoPoseStand;
  ApplyPose(pose_);
}

// Compares first and copies only the groups that differ. DoMouseAction calls this on each pass
// while following the hero, so without the early return the look would be rebuilt and the pose
// applied again every time.
void CUIPhotoViewer::CopyAppearanceFrom(world::CHARACTER& source) {
  if (!initialised_) return;
  world::CHARACTER& c = *character_;
  bool changed = false;
  // The class goes first because the reset replaces the body parts, which the armour comparison
  // below then checks against the source.
  if (c.Class != source.Class) {
    c.Class = source.Class;
    world::ResetDefaultBodyParts(c);
    changed = true;
  }
  bool armour = false;
  for (int part = 1; part < 6; ++part) armour = armour || !SamePart(c.BodyPart[part], source.BodyPart[part]);
  const bool weapons = !SamePart(c.Weapon[0], source.Weapon[0]) || !SamePart(c.Weapon[1], source.Weapon[1]);
  const bool wings = !SamePart(c.Wing, source.Wing) || !SamePart(c.ExtraPart11, source.ExtraPart11);
  const bool extra = !SamePart(c.ExtraPart12, source.ExtraPart12);
  const bool pet = !SamePart(c.Helper, source.Helper);
  if (!changed && !armour && !weapons && !wings && !extra && !pet) return;
  if (armour) {
    // The cloth is released before the body parts it was made for are replaced.
    world::DeleteCloth(&c, &c.Object, nullptr);
    for (int part = 0; part < 6; ++part) CopyPart(c.BodyPart[part], source.BodyPart[part]);
  }
  if (weapons)
    for (int hand = 0; hand < 2; ++hand) CopyPart(c.Weapon[hand], source.Weapon[hand]);
  if (wings) {
    CopyPart(c.Wing, source.Wing);
    CopyPart(c.ExtraPart11, source.ExtraPart11);
  }
  if (extra) CopyPart(c.ExtraPart12, source.ExtraPart12);
  world::UpdatePlayerLook(c);
  // A new helper may bring or remove a mount and with it change the pose cycle, so the pose
  // returns to standing. The follower is cleared first because PlaceFollower returns early when
  // the helper has none.
  if (pet) {
    CopyPart(c.Helper, source.Helper);
    follower_->Initialize();
    followerModel_ = 0;
    pose_ = kPhotoPoseStand;
    PlaceFollower();
  }
  ApplyPose(pose_);
}

void CUIPhotoViewer::CopyHeroAppearance() {
  // The second test keeps the viewer from copying its own character onto itself.
  if (world::Hero != nullptr && world::Hero != character_.get()) CopyAppearanceFrom(*world::Hero);
}

void CUIPhotoViewer::PlaceFollower() {
  world::CHARACTER& c = *character_;
  followerModel_ = c.Helper.Type >= 0 ? PhotoFollowerModel(c.Helper.Type, c.Helper.ExcellentOption) : 0;
  if (followerModel_ == 0) return;
  world::CGoboidManager::InitFollower(followerModel_, c.Object.Position, &c.Object, follower_.get(), 0, 0);
  // A missing hero or a scale of 0 or less counts as 1, which keeps the division below valid.
  const float heroScale = world::Hero != nullptr && world::Hero->Object.Scale > 0.0f ? world::Hero->Object.Scale : 1.0f;
  // Gives the follower the same size relative to the preview character as it has beside the hero:
  // follower 0.9 and hero 0.9 give 0.7, which RenderModel multiplies by the zoom.
  followerRatio_ = follower_->Scale * kPhotoCharacterScale / heroScale;
}

// StepPose asks this to choose between the full cycle and the three mounted poses. A follower that
// is not live is no mount, whatever kind its record holds.
bool CUIPhotoViewer::Mounted() const {
  if (follower_->Live == 0) return false;
  const int kind = follower_->MountKind;
  return kind == 5 || kind == 6 || kind == 7 || kind == 11;
}

void CUIPhotoViewer::SetAngle(float degrees) {
  if (!initialised_) return;
  // Also becomes the angle that a right click returns to, as SetZoom does for the zoom.
  initialAngle_ = angle_ = degrees;
}

void CUIPhotoViewer::SetZoom(float zoom) { initialZoom_ = zoom_ = zoom; }

void CUIPhotoViewer::SetPose(int pose) {
  pose_ = pose;
  appliedPose_ = ApplyPose(pose);
}

int CUIPhotoViewer::StepPose(int delta) {
  pose_ = StepPhotoPose(pose_, delta, Mounted());
  appliedPose_ = ApplyPose(pose_);
  // Starting from 0 keeps IdleStep from taking the new action's low first frame for the end of a
  // loop. The lock then holds the chosen pose for one full run.
  lastFrame_ = 0.0f;
  poseLocked_ = true;
  return pose_;
}

// Starts the action for a pose and returns the pose. A number that has no action leaves the
// current one running.
int CUIPhotoViewer::ApplyPose(int pose) {
  if (!initialised_) return pose;
  world::CHARACTER& c = *character_;
  world::OBJECT& o = c.Object;
  const PhotoWorldZero worldZero;
  if (pose == kPhotoPoseAttack) {
    world::SetCharacterAttackAction(c);
    // Rewinds the attack so that choosing it again plays it from the start.
    o.AnimationFrame = 0.0f;
  } else if (pose == kPhotoPoseStand) {
    world::SetCharacterStandAction(c);
  } else if (pose == kPhotoPoseWalk) {
    world::SetCharacterWalkAction(c);
  } else {
    const int action = PhotoPoseAction(pose, world::CCharacterManager::IsAltAnimationClass(c.Class));
    if (action >= 0) world::SetObjectAction(o, action, 0);
  }
  world::AnimateCharacterObject(c, o);
  return pose;
}

// A frame lower than the last one means the animation wrapped, for example 11.5 followed by 0.3,
// and choices are made only then. A locked emote such as 132 has played once by that time, so the
// character stands and the lock opens. After each unlocked loop the chosen pose has one chance in
// four to play again. Poses 122 to 130 simply keep looping.
void CUIPhotoViewer::IdleStep() {
  const float frame = character_->Object.AnimationFrame;
  if (frame < lastFrame_) {
    const bool idlePose = pose_ >= kPhotoPoseStand && pose_ <= kPhotoPoseLastIdle;
    if (!poseLocked_ && (client::Rand() & 3) == 0) {
      appliedPose_ = ApplyPose(pose_);
      poseLocked_ = true;
    } else if (!idlePose) {
      appliedPose_ = ApplyPose(kPhotoPoseStand);
      poseLocked_ = false;
    }
    lastFrame_ = 0.0f;
    return;
  }
  lastFrame_ = frame;
}

void CUIPhotoViewer::RenderModel() {
  world::CHARACTER& c = *character_;
  world::OBJECT& o = c.Object;
  IdleStep();
  const PhotoWorldZero worldZero;
  world::AnimateCharacterObject(c, o);
  // The help marker takes 28 units off the bottom of the model view, so 141 becomes 113. A viewer
  // of 28 units or less keeps its full height, as the view would otherwise have none left.
  const int height = helpMarker_ && height_ > 28 ? height_ - 28 : height_;
  const float angles[3] = {-90.0f, -90.0f, -90.0f};
  client::graphics::BeginUIModelView(x_, y_, width_, height, o.Position, angles);
  o.Angle[0] = 0.0f;
  o.Angle[1] = 0.0f;
  o.Angle[2] = angle_;
  o.Scale = kPhotoCharacterScale * zoom_;
  for (float& light : o.Light) light = 0.9f;
  o.Live = 1;
  o.Visible = 1;
  if (follower_->Live != 0) {
    // Computed from the stored ratio each frame, so the zoom never builds up in the follower's
    // scale.
    follower_->Scale = followerRatio_ * zoom_;
    for (float& light : follower_->Light) light = 1.0f;
    world::MoveFollower(*follower_, true);
    const float raise = followerModel_ == 7962 ? 10.0f : followerModel_ == 7963 ? 25.0f : 0.0f;
    follower_->Position[2] += raise;
    world::RenderFollower(*follower_, true);
    follower_->Position[2] -= raise;
  }
  world::RenderCharacter(&c, &o, 0);
  client::graphics::EndUIModelView();
}

void CUIPhotoViewer::Render() {
  // The placeholder replaces model and help marker alike, so the animation stands still while it
  // shows.
  if (noPhoto_) {
    RenderFilledBox(static_cast<float>(x_), static_cast<float>(y_), 119, 141, 0, 0, 0, 255);
    KitDraw().SetColor(1, 1, 1, 1);
    KitDraw().Bitmap(kPhotoNoPhotoTexture, static_cast<float>(x_ + 20), static_cast<float>(y_ + 38), 80, 62, 0, 0, 1.0f,
                     0.76f, true, true, 0);
    return;
  }
  if (initialised_) RenderModel();
  if (!helpMarker_) return;
  // The marker's rectangle must agree with the one DoMouseAction tests for clicks.
  const float markerY = static_cast<float>(y_ + height_ - 17);
  const float shade = helpOpen_ ? 0.6f : 1.0f;
  // Back to the 2D state after the model view: with nothing of the model
  // drawn, texturing is still as the last flat fill left it.
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(shade, shade, shade, 1.0f);
  KitDraw().Bitmap(kPhotoHelpTexture, static_cast<float>(x_ + 1), markerY, 16, 16, 0, 0, 1.0f, 1.0f, true, true, 0);
  KitDraw().SetColor(1, 1, 1, 1);
  if (!helpOpen_) return;
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(0xFFFFFFFFu);
  // The lines stack upwards from the marker, at 42, 28 and 14 units above it.
  for (int line = 0; line < 3; ++line)
    text.RenderText(x_, static_cast<int>(markerY) - 14 * (3 - line), text::GetGlobalText(kPhotoHelpLines[line]).c_str(),
                    width_, 0, 3);
}

int CUIPhotoViewer::DoMouseAction() {
  const bool inside = CheckMouseInRectEx(x_, y_, width_, height_, 1) == 1;
  if (noPhoto_) {
    // A press on the placeholder claims the mouse for this control and does nothing else.
    if (inside && client::LeftButtonPressed != 0) MouseOwnerControlId = id_;
    return 1;
  }
  if (followHero_) CopyHeroAppearance();
  // Tested before the general press because the marker lies inside the viewer. Clearing the button
  // and returning keeps the same click from closing the help again and starting a drag.
  if (helpMarker_ && client::LeftButtonPressed != 0 && CheckMouseInRectEx(x_ + 1, y_ + height_ - 17, 16, 16, 1) == 1) {
    helpOpen_ = !helpOpen_;
    client::LeftButtonPressed = 0;
    return 1;
  }
  if (inside) {
    if (client::LeftButtonPressed != 0) {
      helpOpen_ = false;
      dragging_ = true;
      dragX_ = client::PointerX;
    }
    if (client::RightButtonPressed != 0) {
      helpOpen_ = false;
      angle_ = initialAngle_;
      zoom_ = initialZoom_;
    }
    if (client::WheelSteps != 0) {
      helpOpen_ = false;
      // Fifty wheel steps make one zoom unit, so 5 steps add 0.1 before the clamp. The steps are
      // then set to 0 so they are not applied twice.
      zoom_ = std::clamp(zoom_ + static_cast<float>(client::WheelSteps) / kPhotoWheelStep, kPhotoZoomMin, kPhotoZoomMax);
      client::WheelSteps = 0;
    }
  }
  // Stands outside the inside test, so a drag begun on the viewer goes on when the pointer leaves
  // it and ends with the button's release.
  if (dragging_) {
    if (client::LeftButtonDown != 0) {
      // Adds only the movement since the last pass: from 100 to 130 turns the character by 30
      // degrees, and dragX_ moves along so the distance is not counted again.
      angle_ += client::PointerX - dragX_;
      dragX_ = client::PointerX;
    } else {
      dragging_ = false;
    }
  }
  return 1;
}

}  // namespace qx::ui::social

/*
 * Implements check boxes, their toggle-button variant and the groups that make them exclusive. A
 * click reaches SetChecked through Update; SetChecked stores the value, unchecks the other group
 * members and then reports the change. The value lives in the caller's bool when one is bound,
 * otherwise in the box. Boxes and groups hold plain pointers to each other, and both destructors
 * undo the link, so either may be destroyed first.
 */
#include "framework/CheckBox.h"

#include <algorithm>

#include "assets/GlobalBitmap.h"
#include "framework/FrameworkPictures.h"
#include "framework/FrameworkText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

// What the hit test adds per byte of the label: an estimate of its extent.
constexpr int kLabelUnitsPerByte = 7;

// A null rectangle becomes all zeros, which Render reads as origin 0, 0 with the box's own size.
void CopyRect(float (&to)[4], const float* from) {
  for (int i = 0; i < 4; ++i) to[i] = from != nullptr ? from[i] : 0.0f;
}

// The picture at the opacity, or greyed at full strength when locked.
void DrawStatePicture(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh,
                      bool locked, float opacity) {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  if (locked) {
    draw.SetColor(0.3f, 0.3f, 0.3f, opacity);
    ui::RenderImageScaled(texture, x, y, w, h, su, sv, sw, sh);
  } else {
    draw.SetColor(1.0f, 1.0f, 1.0f, opacity);
    ui::RenderImageScaledAlpha(texture, x, y, w, h, su, sv, sw, sh, opacity);
  }
  // The colour is shared by whatever draws next, so the grey or the opacity must not stay set.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

SFCheckGroup::~SFCheckGroup() {
  for (SFCheckBox* member : members_) member->group_ = nullptr;
}

SFCheckBox::SFCheckBox() {
  SetPosition(0, 0);
  SetSize(12, 12);
}

SFCheckBox::~SFCheckBox() { LeaveGroup(); }

void SFCheckBox::LeaveGroup() {
  if (group_ == nullptr) return;
  std::vector<SFCheckBox*>& members = group_->members_;
  members.erase(std::remove(members.begin(), members.end(), this), members.end());
  group_ = nullptr;
}

void SFCheckBox::JoinGroup(SFCheckGroup* group) {
  // Joining the same group again stops here, which keeps a box from being listed twice. A null
  // group just leaves the current one. Joining doesn't uncheck anybody: exclusivity is applied by
  // the next SetChecked(true).
  if (group == group_) return;
  LeaveGroup();
  group_ = group;
  if (group != nullptr) group->members_.push_back(this);
}

void SFCheckBox::Setup(int x, int y, const std::string& caption, bool value, bool* storage) {
  SetPosition(x, y);
  SetLabel(caption);
  SetChecked(value);
  // Bound after SetChecked so that the initial value doesn't overwrite the new storage, whose
  // content wins: with value true and *storage false the box ends up unchecked. The storage must
  // outlive the box's use of it.
  boundValue = storage;
  if (storage != nullptr) isChecked = *storage;
}

// Bound storage is read afresh on each call, so a change made to it elsewhere shows up without
// SetChecked, and without onChanged.
bool SFCheckBox::IsChecked() const { return boundValue != nullptr ? *boundValue : isChecked; }

void SFCheckBox::SetChecked(bool value) {
  const bool old = IsChecked();
  isChecked = value;
  if (boundValue != nullptr) *boundValue = value;
  // Text set by another route than SetLabel lasts only until the next SetChecked.
  if (text_ != label_) text_ = label_;
  if (value && group_ != nullptr) {
    // A member's callback may change the group: the walk runs over this
    // moment's members and skips one that left since.
    const std::vector<SFCheckBox*> members = group_->members_;
    // The nested call passes false and so never walks the group again. If A is checked and B gets
    // checked, A reports false first, then B reports true. A member destroyed by a callback has
    // left the live list, so its pointer is compared but not followed.
    for (SFCheckBox* member : members) {
      if (member == this || group_ == nullptr) continue;
      const std::vector<SFCheckBox*>& now = group_->members_;
      if (std::find(now.begin(), now.end(), member) == now.end()) continue;
      member->SetChecked(false);
    }
  }
  // The value is read again because a callback in the walk may have changed it back; onChanged
  // fires only if it differs from the value at entry.
  if (IsChecked() != old && onChanged) onChanged(IsChecked());
}

void SFCheckBox::SetLabel(const std::string& caption) {
  label_ = caption;
  text_ = caption;
}

void SFCheckBox::SetBoxSize(int width, int height) {
  // A missing width becomes 12 and a missing height copies the width: (0, 0) gives 12 x 12 and
  // (20, 0) gives 20 x 20.
  boxWidth_ = width <= 0 ? 12 : width;
  boxHeight_ = height <= 0 ? boxWidth_ : height;
}

void SFCheckBox::SetImages(int32_t uncheckedTexture, const float uncheckedSource[4], int32_t checkedTexture,
                           const float checkedSource[4]) {
  uncheckedTexture_ = uncheckedTexture;
  CopyRect(uncheckedSource_, uncheckedSource);
  checkedTexture_ = checkedTexture;
  CopyRect(checkedSource_, checkedSource);
}

void SFCheckBox::BoxSize(int& width, int& height) const {
  if (boxWidth_ >= 1 && boxHeight_ >= 1) {
    width = boxWidth_;
    height = boxHeight_;
    return;
  }
  // Without a full explicit size the box is a square as high as the control, or 12 when the
  // control has no height.
  width = height = height_ < 1 ? 12 : height_;
}

bool SFCheckBox::HitTest(int px, int py) const {
  int bw = 0;
  int bh = 0;
  BoxSize(bw, bh);
  long long width = std::max(width_, bw);
  // The label estimate is added only when the control is no wider than its box; a wider control is
  // taken to cover its label. With a 12-unit box and width and the label "Music", the area is 12 +
  // 7 * 5 = 47 units plus textGap. Bytes are counted, so multi-byte characters widen it more.
  if (!text_.empty() && bw >= width) {
    width += kLabelUnitsPerByte * static_cast<long long>(text_.size()) + textGap;
  }
  const long long height = std::max(height_, bh);
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  return x <= px && px < x + width && y <= py && py < y + height;
}

bool SFCheckBox::Update() {
  const bool over = ProcessInput();
  // The toggle happens on release over the control. CanToggle is asked only here, so it limits
  // clicks and not SetChecked calls from code.
  if (over && enabled_ && ui::IsKeyRelease(ui::kKeyLeftButton) && CanToggle()) {
    SetChecked(!IsChecked());
    return true;
  }
  return over;
}

void SFCheckBox::DrawLabel(int x, int y, int boxWidth, int boxHeight, int alignment, float opacity) const {
  if (text_.empty()) return;
  SelectUiFont(nullptr);
  // A locked box keeps the unchecked label colour even when it is checked.
  const uint32_t color = IsChecked() && !locked_ ? checkedTextColor : uncheckedTextColor_;
  SetUiTextColors(color, opacity, 0, 1.0f);
  DrawUiText(x, y, text_, boxWidth, boxHeight, alignment);
}

void SFCheckBox::Render() {
  ApplyBindings();
  if (!visible_) return;
  // Read after ApplyBindings, whose callbacks may set the value for this frame.
  const bool value = IsChecked();
  int bw = 0;
  int bh = 0;
  BoxSize(bw, bh);
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  const int32_t texture = value ? checkedTexture_ : uncheckedTexture_;
  const float* source = value ? checkedSource_ : uncheckedSource_;
  // 30000 selects the built-in sprite, which has the checked frame at v = 0 and the unchecked one
  // at v = 16. Other textures use the source set for the state, with the box's size in place of a
  // zero width or height.
  if (texture != 30000) {
    DrawStatePicture(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(bw),
                     static_cast<float>(bh), source[0], source[1], source[2] > 0.0f ? source[2] : static_cast<float>(bw),
                     source[3] > 0.0f ? source[3] : static_cast<float>(bh), locked_, opacity);
  } else {
    DrawStatePicture(kCheckBoxSpriteTexture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(bw),
                     static_cast<float>(bh), 0.0f, value ? 0.0f : 16.0f, 14.0f, 14.0f, locked_, opacity);
  }
  DrawLabel(x + bw + textGap, y, 0, bh, 1, opacity);
}

bool SFButtonCheck::CanToggle() const {
  if (locked_) return false;
  // In a group, a click can't uncheck the checked button; it is released when another member is
  // checked.
  return !(group_ != nullptr && IsChecked());
}

void SFButtonCheck::Render() {
  ApplyBindings();
  if (!visible_) return;
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  // The body's picture belongs to a window that loads it; until one has,
  // the button draws no body rather than an empty texture.
  if (assets::CGlobalBitmap::GetInstance().FindTexture(kToggleButtonTexture) != nullptr) {
    DrawStatePicture(kToggleButtonTexture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_),
                     static_cast<float>(height_), 0.0f, IsChecked() ? 0.0f : 66.0f, 188.0f, 66.0f, locked_, opacity);
  }
  DrawLabel(x + width_ / 2, y, 0, height_, 8, opacity);
}

int SFCheckGroupSelectedIndex(const SFCheckGroup* group) {
  if (group == nullptr) return -1;
  const std::vector<SFCheckBox*>& members = group->Members();
  for (size_t i = 0; i < members.size(); ++i) {
    // The index follows the order of joining, and the first checked member wins if several are
    // checked.
    if (members[i]->IsChecked()) return static_cast<int>(i);
  }
  return -1;
}

void SFCheckGroupSetChecked(SFCheckGroup* group, int index, bool value) {
  // A null group or an index out of range is ignored. Passing false may leave the group with
  // nothing checked, since no other member is chosen instead.
  if (group == nullptr || index < 0 || index >= group->Size()) return;
  group->Members()[static_cast<size_t>(index)]->SetChecked(value);
}

}  // namespace qx::framework

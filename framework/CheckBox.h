// The framework's two-state controls: the check box (a small box image with
// a check mark when set and a label to its right) and the toggle button
// (the same control drawn as a large two-state button with a centred
// label). A click toggles the value, which may live in an external bool;
// boxes that share a group behave as radio buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/InteractiveControl.h"

namespace qx::framework {

class SFCheckBox;

// The members of a radio group, in joining order. The group is owned by its
// creator; a box leaves it when it joins another group or is destroyed, and
// a group that goes first lets its members go, so neither ever points at
// the other after it is gone.
class SFCheckGroup {
 public:
  SFCheckGroup() = default;
  ~SFCheckGroup();
  SFCheckGroup(const SFCheckGroup&) = delete;
  SFCheckGroup& operator=(const SFCheckGroup&) = delete;

  const std::vector<SFCheckBox*>& Members() const { return members_; }
  int Size() const { return static_cast<int>(members_.size()); }

 private:
  friend class SFCheckBox;
  std::vector<SFCheckBox*> members_;  // not owning
};

class SFCheckBox : public SFInteractiveControl {
 public:
  SFCheckBox();
  ~SFCheckBox() override;

  // Position, label, value; a non-null storage then holds the value (its
  // bool wins over value, although SetChecked (value) already ran).
  void Setup(int x, int y, const std::string& caption, bool value, bool* storage);
  // Stores the value; in a group a true value clears every other member
  // first (each cleared member fires its own callback); the callback fires
  // when the value changed.
  void SetChecked(bool value);
  // The external bool when one is bound, else the box's own.
  bool IsChecked() const;
  void SetLabel(const std::string& caption);
  const std::string& GetLabel() const { return label_; }
  // A width of 0 or less takes 12; a height of 0 or less takes the width.
  void SetBoxSize(int width, int height);
  // Negative gaps take 0.
  void SetTextGap(int gap) { textGap = gap < 0 ? 0 : gap; }
  void SetCheckedTextColor(uint32_t color) { checkedTextColor = color; }
  void SetUncheckedTextColor(uint32_t color) { uncheckedTextColor_ = color; }
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsLocked() const { return locked_; }
  void SetImages(int32_t uncheckedTexture, const float uncheckedSource[4], int32_t checkedTexture,
                 const float checkedSource[4]);
  // Leaves the former group, then joins this one (null joins none).
  void JoinGroup(SFCheckGroup* group);
  SFCheckGroup* GetGroup() const { return group_; }

  void Render() override;
  bool Update() override;
  bool HitTest(int px, int py) const override;

  // Assigned directly by the creators; called with the new value.
  std::function<void(bool)> onChanged;

 protected:
  // Whether a click may change the value now.
  virtual bool CanToggle() const { return !locked_; }
  // The box size the drawing and the hit test use.
  void BoxSize(int& width, int& height) const;
  void DrawLabel(int x, int y, int boxWidth, int boxHeight, int alignment, float opacity) const;

  bool locked_ = false;
  bool isChecked = false;
  bool* boundValue = nullptr;
  std::string label_;
  uint32_t checkedTextColor = 0xFF19CCFFu;
  uint32_t uncheckedTextColor_ = 0xFF777777u;
  int boxWidth_ = 12;
  int boxHeight_ = 12;
  int textGap = 4;
  SFCheckGroup* group_ = nullptr;
  int32_t uncheckedTexture_ = 30000;
  int32_t checkedTexture_ = 30000;
  float uncheckedSource_[4] = {0, 0, 0, 0};
  float checkedSource_[4] = {0, 0, 0, 0};

 private:
  friend class SFCheckGroup;
  void LeaveGroup();
};

class SFButtonCheck : public SFCheckBox {
 public:
  void Render() override;

 protected:
  // A set button of a group cannot be cleared by a click.
  bool CanToggle() const override;
};

// The index of the first member whose value is true; -1 when none (or no group).
int SFCheckGroupSelectedIndex(const SFCheckGroup* group);
// SetChecked (value) on the member at the index; nothing outside the list.
void SFCheckGroupSetChecked(SFCheckGroup* group, int index, bool value);

}  // namespace qx::framework

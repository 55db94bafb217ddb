// The scroll state a list, a table and their scroll bar share: how many
// units show, how many there are, the wheel step and the first unit shown.
// The position stays within 0..MaxPosition after every setter.
#pragma once

namespace qx::framework {

class SFScrollModel {
 public:
  bool CanScroll() const { return total_ > viewport_; }
  int MaxPosition() const { return total_ > viewport_ ? total_ - viewport_ : 0; }
  void ClampPosition();
  // position / MaxPosition, 0 when that is 0.
  float PositionFraction() const;
  // viewport / total when 0 < viewport < total, else 1.
  float ThumbFraction() const;
  void Reset();
  // position + n x step, clamped; true when the position changed.
  bool ScrollBySteps(int n);
  // One step towards the start for a positive delta, towards the end for a
  // negative one; true when the position changed.
  bool ScrollByWheel(int delta);
  // position + n, clamped; true when the position changed.
  bool ScrollBy(int n);
  void SetPosition(int n);
  // Steps below 2 count as 1.
  void SetStep(int n) { step_ = n < 2 ? 1 : n; }
  void SetTotal(int n);
  void SetViewport(int n);

  int Viewport() const { return viewport_; }
  int Total() const { return total_; }
  int Step() const { return step_; }
  int Position() const { return position_; }

 private:
  bool MoveTo(long long target);

  int viewport_ = 0;
  int total_ = 0;
  int step_ = 1;
  int position_ = 0;
};

}  // namespace qx::framework

// Picks one of a number of positions with a left and a right arrow and
// shows the position between them (by default "position of count", such as
// a page number). The index and the count can follow sources polled every
// frame; a step or SetIndex that changes the index calls OnChanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Button.h"
#include "framework/InteractiveControl.h"

namespace qx::framework {

inline constexpr int32_t kSelectorLeftArrowTexture = 31682;
inline constexpr int32_t kSelectorRightArrowTexture = 31683;
inline constexpr int32_t kSelectorBackgroundTexture = 32344;
// The numbered text that shows (position, count) without a formatter.
inline constexpr int kSelectorDefaultTextNumber = 1181;

class SFControlSelector : public SFInteractiveControl {
 public:
  using IntSource = std::function<int32_t()>;
  using Formatter = std::function<std::string(int32_t index, int32_t count)>;

  SFControlSelector();

  // (x, y) is the centre top of the strip; the index is held within
  // 0..count - 1 (0 when count is 0). No callback.
  void Setup(int x, int y, int32_t index, int32_t count);
  // Held within 0..count - 1; OnChanged when the index changed.
  void SetIndex(int32_t n);
  // Negative counts give 0; the index is held within the new range. No callback.
  void SetCount(int32_t n);
  // Stores the position and places the arrows.
  void SetPosition(int x, int y);
  // Moves by delta, wrapping past an end when wrap is on; OnChanged when the
  // index changed. Nothing without positions.
  void Step(int32_t delta);
  void SetValueSource(IntSource source) { valueSource = std::move(source); }
  void SetCountSource(IntSource source) { countSource = std::move(source); }
  void SetFormatter(Formatter formatter) { formatter_ = std::move(formatter); }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  void SetOnChanged(std::function<void(int32_t)> callback) { onChanged_ = std::move(callback); }

  int32_t Index() const { return index_; }
  int32_t Count() const { return count_; }
  bool Wraps() const { return wrap_; }
  SFButton& LeftArrow() { return leftArrow; }
  SFButton& RightArrow() { return rightArrow_; }
  // The text shown now.
  std::string DisplayText() const;

  void Render() override;
  bool Update() override;
  // The strip that holds both arrows and the text.
  bool HitTest(int x, int y) const override;

 private:
  void PlaceArrows();
  void ClampIndex();

  std::function<void(int32_t)> onChanged_;
  int32_t index_ = 0;
  int32_t count_ = 0;
  bool wrap_ = true;
  IntSource valueSource;
  IntSource countSource;
  Formatter formatter_;
  SFButton leftArrow;
  SFButton rightArrow_;
};

}  // namespace qx::framework

// The render-effect editor dialog's model: the arrow-button controls over the
// working render group record, the add, save and clear buttons, the values
// the dialog prints, and the open state that lets the item preview run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::world {

inline constexpr int kEditorWidth = 459;
inline constexpr int kEditorHeight = 264;
inline constexpr int kSpinArrowWidth = 17;
inline constexpr int kSpinArrowHeight = 18;
inline constexpr int kSpinRepeatMs = 250;

// The 4095 non-zero combinations of the twelve editable render flag bits, ascending.
const std::vector<int32_t>& EditorRenderFlagList();

// True when no message box is open and the hero is an administrator (buff 28
// or control code 8 or 32).
bool IsEditorEntryAvailable(bool messageBoxesEmpty, bool heroHasAdminBuff, int heroControlCode);

// One frame of mouse input, in screen units, and the frame time.
struct EditorInput {
  int mouseX = 0;
  int mouseY = 0;
  bool leftReleased = false;  // released this frame
  bool leftHeld = false;      // held down (repeat)
  double nowMs = 0.0;
};

// A value the dialog prints: centred in a box of the width (0: left-aligned),
// at a position relative to the dialog.
struct EditorText {
  int x = 0;
  int y = 0;
  int width = 0;
  std::string text;
  uint32_t color = 0xFFFFFFFF;
};

// A picture the dialog draws: texture, screen rectangle and the source
// rectangle's top in texels (buttons: 0 normal, 30 hovered, 60 pressed).
struct EditorImage {
  int texture = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int sourceV = 0;
};

inline constexpr int kEditorBackground = 31804;
inline constexpr int kEditorAddButton = 31805;
inline constexpr int kEditorSaveButton = 31806;
inline constexpr int kEditorClearButton = 31807;
inline constexpr int kSpinUpArrow = 31683;
inline constexpr int kSpinDownArrow = 31682;

class RenderEffectEditor {
 public:
  explicit RenderEffectEditor(CGMRenderGroupMesh& state = CGMRenderGroupMesh::GetInstance()) : state_(state) {}

  // Opening lets the preview follow the working item; closing stops it.
  void Open() { state_.SetEditorOpen(true); }
  void Close() { state_.SetEditorOpen(false); }
  bool IsOpen() const { return state_.IsEditorOpen(); }

  // Centres the dialog on a screen of this size (the bottom 51 units are the main bar).
  void Place(int screenWidth, int screenHeight);
  int X() const { return x0_; }
  int Y() const { return y0_; }

  // One frame of input; false when the mouse is outside the dialog or the
  // working item has no model (itemModel null).
  bool UpdateEditor(const EditorInput& input, const assets::BMD* itemModel);
  // The values the dialog prints this frame.
  std::vector<EditorText> ValueTexts(const assets::BMD* itemModel) const;

  // The background, the arrow pairs and the three buttons, in drawing order.
  std::vector<EditorImage> Images(const EditorInput& input) const;

  // The arrow pair at (x, y) relative to the dialog: up arrow there, down arrow 17 to the left.
  void SpinInt(const EditorInput& input, int x, int y, int step, int min, int max, int& value, bool allowNone,
               bool snapUp, bool wrap);
  void SpinFloat(const EditorInput& input, int x, int y, float step, float min, float max, float& value,
                 bool allowNone, bool snapUp, bool wrap);

 private:
  struct RepeatTimer {
    double last = -1e300;
    bool Elapsed(double now) {
      if (now - last < kSpinRepeatMs) return false;
      last = now;
      return true;
    }
  };
  bool Over(const EditorInput& input, int x, int y, int w, int h) const;
  bool Pressed(const EditorInput& input, int x, int y, RepeatTimer& timer) const;
  template <typename T>
  void Spin(const EditorInput& input, int x, int y, T step, T min, T max, T& value, bool allowNone, bool snapUp,
            bool wrap, RepeatTimer& timer);

  CGMRenderGroupMesh& state_;
  int x0_ = (640 - kEditorWidth) / 2;
  int y0_ = (480 - 51 - kEditorHeight) / 2;
  RepeatTimer intTimer_;
  RepeatTimer floatTimer_;
};

}  // namespace qx::world

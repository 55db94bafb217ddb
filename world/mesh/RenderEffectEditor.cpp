/*
 * Runs the render-effect editor dialog over the working record held in CGMRenderGroupMesh.
 * UpdateEditor takes one frame of mouse input, lets the spin controls change the record in place
 * and handles the three buttons. Images and ValueTexts then report what to draw from the same
 * state and change nothing. Control positions are relative to the corner that Place computes, and
 * they appear both in the tables below and in UpdateEditor, so a control has to be moved in both.
 */
#include "world/mesh/RenderEffectEditor.h"

#include <algorithm>
#include <cstdio>

namespace qx::world {

namespace {

// Bit i of a mask in EditorRenderFlagList selects entry i here, so the list's size and its loop
// limits depend on there being twelve entries.
constexpr int32_t kEditableFlagBits[12] = {0x2,    0x4,    0x8,     0x40,    0x100,   0x200,
                                           0x800,  0x1000, 0x4000,  0x10000, 0x20000, 0x80000};
constexpr uint32_t kPathColor = 0xff19bdff;

// The arrow pairs of the controls, in the order UpdateEditor reads them.
constexpr int kArrowPairs[][2] = {{120, 61},  {120, 79},  {260, 101}, {260, 159}, {260, 187}, {260, 215},
                                  {406, 101}, {406, 130}, {406, 159}, {406, 187}, {406, 215}};
constexpr int kButtons[][3] = {{150, 61, kEditorAddButton}, {192, 61, kEditorSaveButton}, {234, 61, kEditorClearButton}};

// The format must hold exactly one conversion for a double; text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatInt(int value) { return std::to_string(value); }

// Stops at the first zero or at the end of the array, so a name that fills the whole array needs
// no terminator.
std::string TextureText(const assets::TextureName& name) {
  size_t length = 0;
  while (length < name.size() && name[length] != 0) ++length;
  return std::string(name.data(), length);
}

}  // namespace

// Built once, on first use. Mask 5 has bits 0 and 2 set and so gives 0x2 | 0x8 = 0xA. The editor
// stores a position in this list, so changing the bits or the order changes what a stored position
// means.
const std::vector<int32_t>& EditorRenderFlagList() {
  static const std::vector<int32_t> list = [] {
    std::vector<int32_t> flags;
    for (int mask = 1; mask < 4096; ++mask) {
      int32_t value = 0;
      for (int bit = 0; bit < 12; ++bit)
        if ((mask >> bit) & 1) value |= kEditableFlagBits[bit];
      flags.push_back(value);
    }
    std::sort(flags.begin(), flags.end());
    return flags;
  }();
  return list;
}

bool IsEditorEntryAvailable(bool messageBoxesEmpty, bool heroHasAdminBuff, int heroControlCode) {
  return messageBoxesEmpty && (heroHasAdminBuff || heroControlCode == 8 || heroControlCode == 32);
}

// Integer division drops the half: on a 1024 by 768 screen the corner is at (282, 226), from 565 /
// 2 and 453 / 2.
void RenderEffectEditor::Place(int screenWidth, int screenHeight) {
  x0_ = (screenWidth - kEditorWidth) / 2;
  y0_ = (screenHeight - 51 - kEditorHeight) / 2;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so the two
// arrows of a pair, which touch, cannot both be hit.
bool RenderEffectEditor::Over(const EditorInput& input, int x, int y, int w, int h) const {
  const int left = x0_ + x, top = y0_ + y;
  return input.mouseX >= left && input.mouseX < left + w && input.mouseY >= top && input.mouseY < top + h;
}

// The timer must be asked last: Elapsed restarts the wait whenever it returns true, so asking it
// first would let a mouse elsewhere use up the step.
bool RenderEffectEditor::Pressed(const EditorInput& input, int x, int y, RepeatTimer& timer) const {
  return Over(input, x, y, kSpinArrowWidth, kSpinArrowHeight) && (input.leftReleased || input.leftHeld) &&
         timer.Elapsed(input.nowMs);
}

// Steps the value up or down within its range. With snapUp a value below min jumps to min; with
// allowNone a step down at min gives -1. For the texture control, 33001 steps down to -1, and the
// next step up returns to 33001 instead of 0. At the limits wrap goes round to the other end, but
// allowNone takes precedence over it at min.
template <typename T>
void RenderEffectEditor::Spin(const EditorInput& input, int x, int y, T step, T min, T max, T& value, bool allowNone,
                              bool snapUp, bool wrap, RepeatTimer& timer) {
  if (Pressed(input, x, y, timer)) {
    if (value < max)
      value = snapUp && value < min ? min : value + step;
    else if (wrap)
      value = min;
  }
  if (Pressed(input, x - kSpinArrowWidth, y, timer)) {
    if (value > min)
      value = value - step;
    else if (allowNone)
      value = static_cast<T>(-1);
    else if (wrap)
      value = max;
  }
}

// All integer controls share one timer and all float controls another, so the 250 ms wait carries
// over from one control to the next of its sort.
void RenderEffectEditor::SpinInt(const EditorInput& input, int x, int y, int step, int min, int max, int& value,
                                 bool allowNone, bool snapUp, bool wrap) {
  Spin(input, x, y, step, min, max, value, allowNone, snapUp, wrap, intTimer_);
}

void RenderEffectEditor::SpinFloat(const EditorInput& input, int x, int y, float step, float min, float max,
                                   float& value, bool allowNone, bool snapUp, bool wrap) {
  Spin(input, x, y, step, min, max, value, allowNone, snapUp, wrap, floatTimer_);
}

bool RenderEffectEditor::UpdateEditor(const EditorInput& input, const assets::BMD* itemModel) {
  if (!Over(input, 0, 0, kEditorWidth, kEditorHeight)) return false;
  assets::GroupRecord& w = state_.WorkingRecord();
  // Type is group * 512 + index: 1300 splits into group 2 and index 276. Both parts are spun as
  // locals and joined at the end, so an index going past 511 returns to 0 within its group and
  // does not carry into the next.
  int group = w.Type / 512;
  int index = w.Type % 512;
  if (itemModel == nullptr) return false;

  const std::vector<int32_t>& flags = EditorRenderFlagList();
  // A model without meshes gives 0, which keeps the range of the mesh control valid.
  const int lastMesh = itemModel->NumMeshs > 0 ? itemModel->NumMeshs - 1 : 0;
  SpinInt(input, 120, 61, 1, 0, 15, group, false, false, true);
  SpinInt(input, 120, 79, 1, 0, 511, index, false, false, true);
  // The buttons act on release alone, not while held, so one click adds or saves once.
  const bool release = input.leftReleased;
  // Runs before this frame's Type and RenderFlag are written back, so the record is added as the
  // previous frame left it.
  if (release && Over(input, 150, 61, 39, 22)) state_.AddWorkingRecord();
  if (release && Over(input, 192, 61, 39, 22)) state_.WriteRenderEffectFile();
  if (release && Over(input, 234, 61, 39, 22)) {
    // group and index were read before the reset, so they are zeroed as well; otherwise the last
    // assignment would put the old item number back into the record.
    state_.ResetEditor(false);
    group = index = 0;
  }
  SpinInt(input, 260, 101, 1, 0, 15, state_.PreviewLevel(), false, false, false);
  SpinFloat(input, 260, 159, 0.01f, 0.0f, 1.0f, w.Luminosity, false, false, false);
  SpinInt(input, 260, 187, 1, 0, lastMesh, w.GroupId, false, false, false);
  SpinInt(input, 260, 215, 1, 0, static_cast<int>(flags.size()) - 1, state_.RenderFlagIndex(), false, false, false);
  SpinInt(input, 406, 101, 1, 0, 6, w.RenderType, true, true, false);
  SpinFloat(input, 406, 130, 0.1f, 0.0f, 10.0f, w.TimeEffect, true, true, false);
  SpinInt(input, 406, 159, 1, 33001, 33500, w.Texture, true, true, false);
  SpinFloat(input, 406, 187, 0.1f, 0.0f, 10.0f, w.TimeTexture, true, true, false);
  SpinInt(input, 406, 215, 1, 0, 1, w.GlowLevel, false, false, true);

  const int flagIndex = state_.RenderFlagIndex();
  // The flag is taken from the list position each time, so a RenderFlag set directly in the record
  // is replaced by the next update that gets this far. A position outside the list leaves the flag
  // alone.
  if (flagIndex >= 0 && static_cast<size_t>(flagIndex) < flags.size()) w.RenderFlag = flags[static_cast<size_t>(flagIndex)];
  w.Type = index + group * 512;
  return true;
}

// The background must stay first, since later images are drawn over it. A button shows its pressed
// picture only while the mouse is over it with the button held.
std::vector<EditorImage> RenderEffectEditor::Images(const EditorInput& input) const {
  std::vector<EditorImage> images = {{kEditorBackground, x0_, y0_, kEditorWidth, kEditorHeight, 0}};
  for (const auto& pair : kArrowPairs) {
    images.push_back({kSpinUpArrow, x0_ + pair[0], y0_ + pair[1], kSpinArrowWidth, kSpinArrowHeight, 0});
    images.push_back(
        {kSpinDownArrow, x0_ + pair[0] - kSpinArrowWidth, y0_ + pair[1], kSpinArrowWidth, kSpinArrowHeight, 0});
  }
  for (const auto& button : kButtons) {
    const bool over = Over(input, button[0], button[1], 39, 22);
    images.push_back({button[2], x0_ + button[0], y0_ + button[1], 39, 22, over ? (input.leftHeld ? 60 : 30) : 0});
  }
  return images;
}

std::vector<EditorText> RenderEffectEditor::ValueTexts(const assets::BMD* itemModel) const {
  // state_ is a reference member, so this const method can still reach the non-const accessors; it
  // only reads through them.
  CGMRenderGroupMesh& s = state_;
  // The texture name is added last, and only if GroupId lies within both the model's mesh count
  // and its stored texture names. Without a model the other values are still printed.
  const assets::GroupRecord& w = s.WorkingRecord();
  std::vector<EditorText> texts = {
      {76, 64, 21, FormatInt(w.Type / 512)},
      {76, 81, 21, FormatInt(w.Type % 512)},
      {205, 103, 32, FormatInt(s.PreviewLevel())},
      {205, 161, 32, Format("%.2f", w.Luminosity)},
      {205, 189, 32, FormatInt(w.GroupId)},
      {205, 217, 32, FormatInt(w.RenderFlag)},
      {351, 103, 32, w.RenderType < 0 || w.RenderType > 6 ? std::string("Default") : FormatInt(w.RenderType)},
      {351, 132, 32, Format("%.1f", w.TimeEffect)},
      {351, 161, 32, FormatInt(w.Texture)},
      {351, 189, 32, Format("%.1f", w.TimeTexture)},
      {351, 217, 32, w.GlowLevel != 0 ? "TRUE" : "FALSE"},
  };
  if (itemModel != nullptr && w.GroupId >= 0 && w.GroupId < itemModel->NumMeshs &&
      static_cast<size_t>(w.GroupId) < itemModel->Textures.size())
    texts.push_back({44, 232, 0, TextureText(itemModel->Textures[static_cast<size_t>(w.GroupId)]), kPathColor});
  return texts;
}

}  // namespace qx::world

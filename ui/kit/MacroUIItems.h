// The small value classes of the auto-hunt settings windows: a check box
// with a caption, an option group of check boxes with one selected, a
// horizontal slide bar, and plain picture and text records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/LeftClickArm.h"

namespace qx::client {
struct UiFont;
}

namespace qx::ui {

class CCheckBox {
 public:
  virtual ~CCheckBox() = default;
  void Initialize();
  void SetRegion(int x, int y, int width, int height, float su, float sv);
  void SetImage(int texture) { texture_ = texture; }
  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  std::pair<int, int> GetPos() const { return {x_, y_}; }
  bool Create(int texture, int x, int y, int width, int height, const std::string& caption);
  void SetText(const std::string& caption) { caption_ = caption; }
  const std::string& GetText() const { return caption_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // True when this frame's click toggled the box.
  bool UpdateMouseEvent();
  // True when this frame's release over the box ends a press that began on it.
  bool IsClicked();
  bool Render();
  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

 private:
  const client::UiFont* font_ = nullptr;
  int texture_ = 0;
  float su_ = 0, sv_ = 0;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  std::string caption_;
  bool checked_ = false;
  LeftClickArm arm_;
};

class COptionButtonGroup {
 public:
  virtual ~COptionButtonGroup() = default;
  bool Create(int texture, int x, int y, int width, int height, int count, float su, float sv);
  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void SetOptionText(int index, int dx, int dy, const std::string& caption);
  void SetIndex(int index);
  int GetIndex() const { return current_; }
  bool UpdateMouseEvent();
  bool Render();
  size_t Count() const { return boxes_.size(); }
  const CCheckBox& Box(size_t index) const { return *boxes_[index]; }

 private:
  std::vector<std::unique_ptr<CCheckBox>> boxes_;
  int current_ = 0;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

class CSlideBar {
 public:
  virtual ~CSlideBar() = default;
  void Create(int backTexture, int fillTexture, int x, int y, int16_t width, int16_t height, int16_t maximum,
              int16_t minimum);
  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void SetValue(int16_t value) { value_ = value; }
  int16_t GetValue() const { return value_; }
  // Moves the value while the bar is dragged; always true.
  bool UpdateMouseEvent();
  void Render();

 private:
  int x_ = 0, y_ = 0;
  int16_t value_ = 0;
  int16_t maximum_ = 1;
  int16_t minimum_ = 0;
  int fillTexture_ = 0;
  int backTexture_ = 0;
  int16_t width_ = 1;
  int16_t height_ = 0;
};

struct stMacroUIImage {
  virtual ~stMacroUIImage() = default;
  void Set(int textureIndex, int px, int py, int w, int h) {
    texture = textureIndex;
    x = px;
    y = py;
    width = w;
    height = h;
  }
  void SetPos(int px, int py) {
    x = px;
    y = py;
  }
  std::pair<int, int> GetPos() const { return {x, y}; }
  int x = 0, y = 0, width = 0, height = 0;
  int texture = -1;
};

struct stMacroUIText {
  virtual ~stMacroUIText() = default;
  void Set(int px, int py, const std::string& value) {
    x = px;
    y = py;
    text = value;
  }
  void SetPos(int px, int py) {
    x = px;
    y = py;
  }
  std::pair<int, int> GetPos() const { return {x, y}; }
  void Render() const;
  int x = 0, y = 0;
  std::string text;
};

}  // namespace qx::ui

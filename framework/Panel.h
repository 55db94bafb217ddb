// The framework's framed box: a container that paints a background, an
// optional header bar with a title and a one-unit border behind its
// children. Children keep their positions relative to the panel's corner;
// only the content rectangle uses the paddings. A panel never takes the
// mouse for itself: a click on its empty area falls through.
#pragma once

#include <cstdint>
#include <string>

#include "framework/CompositeControl.h"

namespace qx::framework {

class SFPanel : public SFContainer {
 public:
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& GetTitle() const { return title_; }
  // Negative heights and paddings are stored as 0.
  void SetHeaderHeight(int h) { header_height = h > 0 ? h : 0; }
  void SetPadding(int left, int top, int right, int bottom);
  void SetBackgroundTexture(int32_t texture, float u, float v, float width, float height);
  void SetHeaderTexture(int32_t texture, float u, float v, float width, float height);
  // The absolute rectangle inside the paddings and below a shown header.
  void GetContentRect(int& x, int& y, int& w, int& h) const;

  void Render() override;
  // The children's answer: the panel's own area takes nothing.
  bool Update() override;

  int32_t padding_left = 6;
  int32_t padding_top = 6;
  int32_t padding_right = 6;
  int32_t padding_bottom = 6;
  int32_t header_height = 22;
  uint32_t background_color = 0xB4181C23u;
  uint32_t border_color = 0xE65A6472u;
  uint32_t header_color = 0xCC2A313Cu;
  uint32_t title_color = 0xFFFFFFFFu;  // red, green and blue only
  int32_t background_texture = 30000;
  int32_t header_texture = 30000;
  float background_source[4] = {0, 0, 0, 0};
  float header_source[4] = {0, 0, 0, 0};
  bool header_visible = true;
  bool show_background = true;
  bool show_border = true;

 private:
  void RenderBody();

  std::string title_;
};

}  // namespace qx::framework

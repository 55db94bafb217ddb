#include "html/rml/RmlHandleDrag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

constexpr float kAuto = std::numeric_limits<float>::quiet_NaN();

float PxOrAuto(const Element& e, PropertyId id, float percentBase, const LengthContext& lengths) {
  const ComputedStyle& s = e.Style();
  if (s.IsAuto(id)) return kAuto;
  return s.ResolvePx(id, percentBase, lengths);
}

void SetPx(Element& e, const char* name, float px) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpx", px);
  e.SetProperty(name, text);
}

}  // namespace

bool HandleDrag::Begin(Element& handle, Element& body, const LengthContext& lengths) {
  lengths_ = lengths;
  const std::string* moveTarget = handle.Attribute("move_target");
  const std::string* sizeTarget = handle.Attribute("size_target");
  const std::string* name = moveTarget != nullptr ? moveTarget : sizeTarget;
  move_ = moveTarget != nullptr;
  if (name == nullptr) return false;
  Element* target = nullptr;
  if (*name == "#parent") target = handle.Parent();
  else if (*name == "#document") target = &body;
  else if (*name == "#self") target = &handle;
  else if (name->size() > 1 && (*name)[0] == '#') target = body.FindById(std::string_view(*name).substr(1));
  if (target == nullptr) {
    ClientLogWrite("[RML] handle: no target %s\r\n", name->substr(0, 64).c_str());
    return false;
  }
  target_ = ElementRef(target);
  const LayoutBox& b = target->Box();
  const Element* parent = target->Parent();
  const LayoutBox cb = parent != nullptr ? parent->Box() : b;
  const float cbX = parent != nullptr ? cb.x + cb.border.left : 0, cbY = parent != nullptr ? cb.y + cb.border.top : 0;
  const float cbW = parent != nullptr ? cb.width - cb.border.left - cb.border.right : b.width;
  float cbH = parent != nullptr ? cb.height - cb.border.top - cb.border.bottom : b.height;
  float cbWidth = cbW;
  // A parent whose height comes from its flow holds its positioned children in its content.
  if (parent != nullptr) {
    cbH = std::max(cbH, cb.contentHeight + cb.padding.top + cb.padding.bottom);
    cbWidth = std::max(cbW, cb.contentWidth + cb.padding.left + cb.padding.right);
  }
  left_ = PxOrAuto(*target, PropertyId::Left, cbW, lengths);
  right_ = PxOrAuto(*target, PropertyId::Right, cbW, lengths);
  top_ = PxOrAuto(*target, PropertyId::Top, cbH, lengths);
  bottom_ = PxOrAuto(*target, PropertyId::Bottom, cbH, lengths);
  const bool borderBox = target->Style().Is(PropertyId::BoxSizing, "border-box");
  frameWidth_ = borderBox ? 0 : b.width - b.ContentWidth();
  frameHeight_ = borderBox ? 0 : b.height - b.ContentHeight();
  width_ = b.width - frameWidth_;
  height_ = b.height - frameHeight_;
  boxX_ = b.x;
  boxY_ = b.y;
  boxWidth_ = b.width;
  boxHeight_ = b.height;
  // The edge margin, per axis, of the target's size when a percentage.
  float marginX = 0, marginY = 0;
  if (const std::string* margin = handle.Attribute("edge_margin")) {
    Length length;
    if (ParseLength(*margin, length, false)) {
      marginX = LengthToPx(length, target->Style().FontSizePx(), b.width, lengths);
      marginY = LengthToPx(length, target->Style().FontSizePx(), b.height, lengths);
    } else {
      ClientLogWrite("[RML] handle: edge_margin %s ignored\r\n", margin->substr(0, 32).c_str());
    }
  }
  const float marginLeft = b.margin.left, marginTop = b.margin.top;
  minX_ = cbX + marginX + marginLeft;
  maxX_ = cbX + cbWidth - marginX - b.margin.right;
  minY_ = cbY + marginY + marginTop;
  maxY_ = cbY + cbH - marginY - b.margin.bottom;
  return true;
}

void HandleDrag::Update(float dx, float dy) {
  Element* target = target_.Get();
  if (target == nullptr || !std::isfinite(dx) || !std::isfinite(dy)) return;
  if (move_) {
    // The box stays inside the margins where it fits; one larger than the room keeps its start edge.
    // A box already past a margin may move back but no further out.
    dx = std::clamp(boxX_ + dx, std::min(minX_, boxX_), std::max(maxX_ - boxWidth_, boxX_)) - boxX_;
    dy = std::clamp(boxY_ + dy, std::min(minY_, boxY_), std::max(maxY_ - boxHeight_, boxY_)) - boxY_;
    const bool horizontalAnchor = !std::isnan(left_) || !std::isnan(right_);
    if (!std::isnan(left_)) SetPx(*target, "left", left_ + dx);
    if (!std::isnan(right_)) SetPx(*target, "right", right_ - dx);
    if (!horizontalAnchor) SetPx(*target, "left", dx);
    const bool verticalAnchor = !std::isnan(top_) || !std::isnan(bottom_);
    if (!std::isnan(top_)) SetPx(*target, "top", top_ + dy);
    if (!std::isnan(bottom_)) SetPx(*target, "bottom", bottom_ - dy);
    if (!verticalAnchor) SetPx(*target, "top", dy);
    return;
  }
  dx = std::min(dx, std::max(0.0f, maxX_ - (boxX_ + boxWidth_)));
  dy = std::min(dy, std::max(0.0f, maxY_ - (boxY_ + boxHeight_)));
  const float width = std::max(0.0f, width_ + dx), height = std::max(0.0f, height_ + dy);
  // Anchored on both sides, the far side moves; otherwise the size grows.
  if (!std::isnan(left_) && !std::isnan(right_) && target->Style().IsAuto(PropertyId::Width)) {
    SetPx(*target, "right", right_ - (width - width_));
  } else {
    if (!std::isnan(right_) && std::isnan(left_)) SetPx(*target, "right", right_ - (width - width_));
    SetPx(*target, "width", width);
  }
  if (!std::isnan(top_) && !std::isnan(bottom_) && target->Style().IsAuto(PropertyId::Height)) {
    SetPx(*target, "bottom", bottom_ - (height - height_));
  } else {
    if (!std::isnan(bottom_) && std::isnan(top_)) SetPx(*target, "bottom", bottom_ - (height - height_));
    SetPx(*target, "height", height);
  }
}

}  // namespace qx::rml

#include "framework/ComboBox.h"

#include <algorithm>
#include <cmath>

#include "app/UiFonts.h"
#include "framework/DropDownLayer.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkPictures.h"
#include "framework/FrameworkText.h"
#include "framework/NineSlice.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

constexpr uint32_t kListEdgeColor = 0xB0806020u;

void CopySource(float (&to)[4], const float* from) {
  for (int i = 0; i < 4; ++i) to[i] = from != nullptr ? from[i] : 0.0f;
}

}  // namespace

SFListItemRecord SFComboBox::ComboBoxModel::Item(int index) const {
  if (index < 0 || index >= Size()) {
    SFListItemRecord empty;
    empty.id = 0;
    return empty;
  }
  return items[static_cast<size_t>(index)];
}

void SFComboBox::ComboDropDownHost::DrawBackground() {
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  const float opacity = GetEffectiveOpacity();
  if (listTexture == 30000) {
    FillUiRect(fx - 1.0f, fy - 1.0f, w + 2.0f, h + 2.0f, kListEdgeColor, opacity);
    FillUiRect(fx, fy, w, h, listBackgroundColor, opacity);
    return;
  }
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
  const float source[4] = {listSource[0], listSource[1], listSource[2] > 0.0f ? listSource[2] : w,
                           listSource[3] > 0.0f ? listSource[3] : h};
  DrawNineSlice(listTexture, fx, fy, w, h, source, listSlices, 0.0f);
}

SFComboBox::SFComboBox()
    : model_(std::make_unique<ComboBoxModel>()),
      dropDown_(std::make_unique<ComboDropDownHost>()),
      itemRenderer_(std::make_shared<SFTextItemRenderer>()) {
  itemRenderer_->text_color = 0xFFE6E6E6u;
  itemRenderer_->hover_color = 0x802F4F8Fu;
  itemRenderer_->selected_color = 0xB0305FC0u;
  itemRenderer_->pressed_color = 0xD03A70E0u;
  itemRenderer_->text_inset = 4;
  itemRenderer_->row_height = kRowHeight;
  SetPosition(0, 0);
  dropDown_->SetModel(model_.get());
  dropDown_->SetRenderer(itemRenderer_);
  dropDown_->SetRowHeight(kRowHeight);
  dropDown_->SetOnItemSelected([this](int index) { OnItemChosen(index); });
  dropDown_->SetVisible(false);
  dropDown_->SetEnabled(false);
  SFStyledControl::SetTextColor(0xFF1CC221u);
  SetSize(84, 18);
}

SFComboBox::~SFComboBox() { CloseDropDownOf(this); }

void SFComboBox::CloseOpenDropDown() { framework::CloseOpenDropDown(); }

void SFComboBox::AddItem(int id, const char* text) {
  SFListItemRecord record;
  record.id = id;
  record.text = text != nullptr ? text : "";
  model_->items.push_back(std::move(record));
  SyncDropDown();
}

void SFComboBox::Clear() {
  model_->items.clear();
  selectedIndex_ = -1;
  isOpen_ = false;
  dropDown_->SetSelectedIndex(-1);
  dropDown_->Scroll().SetPosition(0);
  CloseDropDownOf(this);
  SyncDropDown();
}

void SFComboBox::SelectValue(int id) {
  const int count = model_->Size();
  for (int index = 0; index < count; ++index) {
    if (model_->items[static_cast<size_t>(index)].id != id) continue;
    selectedIndex_ = index;
    dropDown_->SetSelectedIndex(index);
    // The scroll range follows the list's size before the position is set,
    // so the position is not clamped against an older range.
    dropDown_->UpdateScrollRange();
    dropDown_->Scroll().SetPosition(index >= kMaxVisibleItems ? index - kMaxVisibleItems + 1 : 0);
    return;
  }
}

int SFComboBox::GetSelectedValue() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= model_->Size()) return -1;
  return model_->items[static_cast<size_t>(selectedIndex_)].id;
}

std::string SFComboBox::GetSelectedText() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= model_->Size()) return std::string();
  return model_->items[static_cast<size_t>(selectedIndex_)].text;
}

void SFComboBox::SetPadding(int x, int y) {
  paddingX_ = std::max(x, 0);
  paddingY_ = std::max(y, 0);
}

void SFComboBox::SetArrowLayout(float width, float height, float slotWidth, float marginRight, float offsetX,
                                float offsetY) {
  arrowWidth_ = width > 0.0f ? width : 11.0f;
  arrowHeight_ = height > 0.0f ? height : 10.0f;
  arrowSlotWidth_ = slotWidth > 0.0f ? slotWidth : 16.0f;
  arrowMarginRight_ = marginRight > 0.0f ? marginRight : 0.0f;
  arrowOffsetX_ = offsetX;
  arrowOffsetY_ = offsetY;
}

void SFComboBox::SetArrowImages(int32_t closedTexture, const float closedSource[4], int32_t openTexture,
                                const float openSource[4]) {
  arrowTextureClosed_ = closedTexture;
  CopySource(arrowSourceClosed_, closedSource);
  arrowTextureOpen_ = openTexture;
  CopySource(arrowSourceOpen_, openSource);
}

void SFComboBox::SetBackgroundImage(int32_t texture, const float source[4], const float slices[4]) {
  backgroundTexture_ = texture;
  CopySource(backgroundSource_, source);
  CopySource(backgroundSlices_, slices);
}

void SFComboBox::SetDropDownImage(int32_t texture, const float source[4], const float slices[4]) {
  dropDown_->listTexture = texture;
  CopySource(dropDown_->listSource, source);
  CopySource(dropDown_->listSlices, slices);
}

void SFComboBox::SyncDropDown() {
  const int count = model_->Size();
  dropDownHeight_ = static_cast<float>(std::min(count, kMaxVisibleItems) * kRowHeight);
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  dropDown_->SetPosition(x, y + height_ + 2);
  dropDown_->SetSize(width_, static_cast<int>(dropDownHeight_));
  dropDown_->SetSelectedIndex(selectedIndex_);
  dropDown_->SetVisible(isOpen_ && count > 0);
  dropDown_->SetEnabled(isOpen_ && enabled_);
}

bool SFComboBox::Update() {
  const bool base = ProcessInput();
  SyncDropDown();
  // A hidden combo box is not there to click.
  if (!visible_) return base;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  const bool over = ui::CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_),
                                     static_cast<float>(height_));
  if (over) {
    if (ui::IsKeyRelease(ui::kKeyLeftButton)) isOpen_ = !isOpen_;
    if (ui::IsKeyRelease(kKeyRightButton)) {
      selectedIndex_ = -1;
      dropDown_->SetSelectedIndex(-1);
      if (onSelectionChanged_) onSelectionChanged_();
      CloseDropDownOf(this);
    }
    return true;
  }
  if (!isOpen_) return base;
  if (dropDown_->Update()) return true;
  const float listTop = static_cast<float>(y + height_ + 2);
  if (ui::CheckMouseIn(static_cast<float>(x), listTop, static_cast<float>(width_), dropDownHeight_)) return base;
  if (!ui::IsKeyNone(ui::kKeyLeftButton)) {
    isOpen_ = false;
    CloseDropDownOf(this);
  }
  return base;
}

void SFComboBox::OnItemChosen(int index) {
  const bool chosen = index >= 0 && index < model_->Size();
  if (chosen) selectedIndex_ = index;
  isOpen_ = false;
  CloseDropDownOf(this);
  // Last, from a copy: the owner's callback may destroy this box.
  if (chosen && onSelectionChanged_) {
    const auto callback = onSelectionChanged_;
    callback();
    return;
  }
}

bool SFComboBox::HitTest(int px, int py) const {
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  long long h = height_;
  if (isOpen_) h += static_cast<long long>(dropDownHeight_) + 2;
  return x <= px && static_cast<long long>(px) < static_cast<long long>(x) + width_ && y <= py &&
         static_cast<long long>(py) < static_cast<long long>(y) + h;
}

bool SFComboBox::ComboSkinAvailable() { return framework::ComboSkinAvailable(); }

void SFComboBox::Render() {
  ApplyBindings();
  if (!visible_) return;
  SyncDropDown();
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);

  int ix = 0;
  int iy = 0;
  GetAbsolutePosition(ix, iy);
  const float x = static_cast<float>(ix);
  const float y = static_cast<float>(iy);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  const bool over = ui::CheckMouseIn(x, y, w, h);

  bool skinArrowDrawn = false;
  if (backgroundTexture_ != 30000) {
    const float source[4] = {backgroundSource_[0], backgroundSource_[1],
                             backgroundSource_[2] > 0.0f ? backgroundSource_[2] : w,
                             backgroundSource_[3] > 0.0f ? backgroundSource_[3] : h};
    DrawNineSlice(backgroundTexture_, x, y, w, h, source, backgroundSlices_, 0.0f);
  } else if (ComboSkinAvailable()) {
    ui::RenderImageScaled(kComboSkinTexture, x, y, w, h, 0.0f, isOpen_ || over ? 72.0f : 50.0f, 160.0f, 21.0f);
    ui::RenderImageScaled(kComboSkinTexture, x + w - arrowMarginRight_ - 8.0f, y + (h - 7.0f) * 0.5f, 8.0f, 7.0f,
                          143.0f, 34.0f, 8.0f, 7.0f);
    skinArrowDrawn = true;
  } else {
    ui::RenderImageScaled(kComboEditBoxTexture, x, y, w, h, 0.0f, 0.0f, 108.0f, 23.0f);
  }

  const float* arrowSource = isOpen_ ? arrowSourceOpen_ : arrowSourceClosed_;
  const float aw = arrowWidth_ > 0.0f ? arrowWidth_ : (arrowSource[2] > 0.0f ? arrowSource[2] : 11.0f);
  const float ah = arrowHeight_ > 0.0f ? arrowHeight_ : (arrowSource[3] > 0.0f ? arrowSource[3] : 10.0f);
  if (!skinArrowDrawn) {
    int32_t texture = isOpen_ ? arrowTextureOpen_ : arrowTextureClosed_;
    float su = arrowSource[0];
    float sv = arrowSource[1];
    float sw = arrowSource[2] > 0.0f ? arrowSource[2] : 11.0f;
    float sh = arrowSource[3] > 0.0f ? arrowSource[3] : 10.0f;
    if (texture == 30000) {
      texture = isOpen_ ? kComboArrowOpenTexture : kComboArrowClosedTexture;
      su = 0.0f;
      sv = 0.0f;
      sw = 15.0f;
      sh = 13.0f;
    }
    ui::RenderImageScaled(texture, x + w - arrowMarginRight_ - aw + arrowOffsetX_,
                          y + (h - ah) * 0.5f + arrowOffsetY_, aw, ah, su, sv, sw, sh);
  }

  SelectUiFont(client::UiFontBold);
  SetUiTextColors(enabled_ ? GetTextColor() : disabledTextColor_, 1.0f, 0, 1.0f);
  const float slot = std::max(arrowMarginRight_ + aw, arrowSlotWidth_);
  const int slotUnits = static_cast<int>(slot + 0.5f);
  const int boxWidth = std::max(0, width_ - slotUnits - paddingX_);
  const int boxHeight = std::max(0, height_ - 2 * paddingY_);
  const std::string caption = selectedIndex_ >= 0 && selectedIndex_ < model_->Size() ? GetSelectedText() : emptyText_;
  DrawUiText(ix + paddingX_, iy + paddingY_, caption, boxWidth, boxHeight, 1);

  if (!isOpen_) {
    CloseDropDownOf(this);
    return;
  }
  if (model_->Size() <= 0) return;
  dropDown_->SetOpacity(std::clamp(GetEffectiveOpacity(), 0.0f, 1.0f));
  OpenDropDown(this, dropDown_.get(), [this] { isOpen_ = false; });
}

}  // namespace qx::framework

/*
 * Runs a row of equal tabs and shows the page controls that belong to the selected one. Update and
 * Render each take the selected value from its provider when one is set, fetch the tabs, and pass
 * both through CheckSelection, which moves the selection to a usable tab and switches the pages.
 * Clicks are tracked by tab index, but the selection is held as a tab's value, so it follows that
 * tab when the order changes.
 */
#include "framework/Tabs.h"

#include <algorithm>

#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "framework/Button.h"
#include "framework/FrameworkText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

// A null source gives zeros, and Render reads a zero width or height as the tab's own size.
void CopyTabRect(float (&to)[4], const float* from) {
  for (int i = 0; i < 4; ++i) to[i] = from != nullptr ? from[i] : 0.0f;
}

}  // namespace

void SFTabs::SetTabs(const std::vector<SFTabItemData>& tabs) {
  if (&tabs != &tabs_) tabs_ = tabs;
  // GetTabs prefers a provider, so a remaining one would hide the tabs just set.
  tabs_provider_ = nullptr;
}

void SFTabs::SetTextColors(uint32_t normal, uint32_t selected) {
  text_color_ = normal;
  selected_text_color_ = selected;
}

// A texture of 30000 makes Render draw plain coloured tabs instead.
void SFTabs::SetTextures(int32_t texture, const float source[4], int32_t selectedTexture,
                         const float selectedSource[4]) {
  texture_ = texture;
  CopyTabRect(texture_source_, source);
  selected_texture_ = selectedTexture;
  CopyTabRect(selected_texture_source_, selectedSource);
}

// A page belongs to one value, but several pages may share a value. The page is shown or hidden at
// the next CheckSelection, not here. It is not owned, so it must be unbound before it is
// destroyed.
void SFTabs::BindPage(int value, SFControl* page) {
  if (page == nullptr) return;
  for (auto& binding : pages_) {
    if (binding.second == page) {
      binding.first = value;
      return;
    }
  }
  pages_.emplace_back(value, page);
}

void SFTabs::UnbindPage(SFControl* page) {
  pages_.erase(std::remove_if(pages_.begin(), pages_.end(), [page](const auto& b) { return b.second == page; }),
               pages_.end());
}

std::vector<SFTabItemData> SFTabs::GetTabs() const { return tabs_provider_ ? tabs_provider_() : tabs_; }

int SFTabs::TotalWidth(int n) const {
  if (n <= 0) return 0;
  // Three tabs of 60 with a spacing of 2 make 184. The sum is formed in 64 bits and then held
  // within int.
  const long long total = static_cast<long long>(n) * width_ + static_cast<long long>(n - 1) * spacing_;
  return static_cast<int>(std::clamp<long long>(total, 0, 0x7FFFFFFF));
}

void SFTabs::TabRect(int index, int& x, int& y) const {
  GetAbsolutePosition(x, y);
  // Tabs 60 wide with a spacing of 2 repeat every 62, so tab 2 of a strip at 10 starts at 134.
  x += index * (width_ + spacing_);
}

// Disabled tabs are found too.
int SFTabs::TabIndexAt() const {
  const std::vector<SFTabItemData> tabs = GetTabs();
  for (size_t i = 0; i < tabs.size(); ++i) {
    int x = 0;
    int y = 0;
    TabRect(static_cast<int>(i), x, y);
    if (ui::CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_),
                         static_cast<float>(height_))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The control's own width covers one tab only, so the strip's extent is worked out from the tab
// count.
bool SFTabs::HitTest(int x, int y) const {
  const int n = static_cast<int>(GetTabs().size());
  if (n == 0) return false;
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  return ax <= x && static_cast<long long>(x) < static_cast<long long>(ax) + TotalWidth(n) && ay <= y &&
         static_cast<long long>(y) < static_cast<long long>(ay) + height_;
}

// With values 5 (disabled), 7 and 9, a selection of 5 becomes 7. If no tab is enabled, the first
// one's value is taken. The selection callback is not called for such a change.
void SFTabs::CheckSelection(const std::vector<SFTabItemData>& tabs) {
  if (tabs.empty()) {
    selected_ = 0;
  } else {
    const auto onEnabled = std::find_if(tabs.begin(), tabs.end(),
                                        [this](const SFTabItemData& t) { return t.enabled && t.value == selected_; });
    if (onEnabled == tabs.end()) {
      const auto firstEnabled =
          std::find_if(tabs.begin(), tabs.end(), [](const SFTabItemData& t) { return t.enabled; });
      selected_ = firstEnabled != tabs.end() ? firstEnabled->value : tabs.front().value;
    }
  }
  SyncPages();
}

void SFTabs::SyncPages() {
  for (const auto& [value, page] : pages_) {
    if (page == nullptr) continue;
    // Written again on each pass, so visibility or enabling set on a bound page from elsewhere
    // lasts only until the next one.
    page->SetVisible(value == selected_);
    page->SetEnabled(value == selected_);
  }
}

bool SFTabs::Update() {
  hovered_index_ = -1;
  if (!visible_ || !enabled_) {
    // Drops a held press, so that it cannot complete once the strip is usable again. The pages are
    // left as they are.
    pressed_index_ = -1;
    return false;
  }
  const bool over = ProcessInput();
  // With a provider set, a click lasts only if the provider then returns the clicked value.
  if (selected_provider_) selected_ = selected_provider_();
  // One copy serves the whole pass, so the index and value stay valid even if the callback sets
  // other tabs.
  const std::vector<SFTabItemData> tabs = GetTabs();
  CheckSelection(tabs);
  if (tabs.empty()) {
    pressed_index_ = -1;
    return over;
  }
  for (size_t i = 0; i < tabs.size(); ++i) {
    int x = 0;
    int y = 0;
    TabRect(static_cast<int>(i), x, y);
    if (!ui::CheckMouseIn(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width_),
                          static_cast<float>(height_))) {
      continue;
    }
    const int index = static_cast<int>(i);
    hovered_index_ = index;
    // A disabled tab still counts as hovered and takes the mouse, but starts no press and
    // completes none.
    if (tabs[i].enabled) {
      if (ui::IsKeyPress(ui::kKeyLeftButton)) {
        pressed_index_ = index;
        audio::PlaySoundEffect(kInterfaceClickSound);
      } else if (ui::IsKeyRelease(ui::kKeyLeftButton)) {
        if (pressed_index_ == index) {
          // Stored before the callback, which can already read it through GetSelected; the pages
          // follow at the next CheckSelection. Clicking the selected tab reports it again.
          selected_ = tabs[i].value;
          if (on_tab_selected_) on_tab_selected_(index, tabs[i].value);
        }
        pressed_index_ = -1;
      }
    }
    return true;
  }
  hovered_index_ = -1;
  // Off the tabs, gaps included, a held press survives until the button is up, so moving back and
  // releasing on the same tab still selects it.
  if (ui::IsKeyNone(ui::kKeyLeftButton) || ui::IsKeyRelease(ui::kKeyLeftButton)) pressed_index_ = -1;
  return over;
}

void SFTabs::Render() {
  ApplyBindings();
  if (!visible_) return;
  if (selected_provider_) selected_ = selected_provider_();
  const float a = GetEffectiveOpacity();
  if (!(a > 0.0f)) return;
  const std::vector<SFTabItemData> tabs = GetTabs();
  // Repeated from Update, so a selection changed since then is drawn at once, with its pages
  // switched.
  CheckSelection(tabs);
  ui::IKitDrawLayer& draw = ui::KitDraw();
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  for (size_t i = 0; i < tabs.size(); ++i) {
    int ix = 0;
    int iy = 0;
    TabRect(static_cast<int>(i), ix, iy);
    const float x = static_cast<float>(ix);
    const float y = static_cast<float>(iy);
    const bool selected = tabs[i].value == selected_;
    const int32_t texture = selected ? selected_texture_ : texture_;
    if (texture == 30000) {
      if (selected) {
        draw.SetColor(0.07f, 0.28f, 0.5f, a * 0.9f);
      } else if (static_cast<int>(i) == hovered_index_) {
        draw.SetColor(0.05f, 0.1f, 0.14f, a * 0.72f);
      } else {
        draw.SetColor(0.05f, 0.1f, 0.14f, a * 0.55f);
      }
      draw.ColorRect(x, y, w, h, 0.0f, 0, true);
      draw.EnableAlphaTestWhite();
      draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    } else {
      const float* source = selected ? selected_texture_source_ : texture_source_;
      draw.SetColor(1.0f, 1.0f, 1.0f, a);
      ui::RenderImageScaled(texture, x, y, w, h, source[0], source[1], source[2] > 0.0f ? source[2] : w,
                            source[3] > 0.0f ? source[3] : h);
      draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
    SelectUiFont(client::UiFontBold);
    const uint32_t color = selected ? selected_text_color_ : text_color_;
    // Opacity is folded into the colour's top byte, so the text call gets 1.0: an alpha of 128 at
    // opacity 0.5 becomes 64. The clamp keeps the result within one byte before the shift.
    const float alphaByte = std::clamp(static_cast<float>(color >> 24) * a, 0.0f, 255.0f);
    SetUiTextColors((color & 0x00FFFFFFu) | static_cast<uint32_t>(static_cast<int>(alphaByte)) << 24, 1.0f, 0, 1.0f);
    DrawUiText(ix, iy + 4, tabs[i].text, width_, height_, 3);
  }
}

}  // namespace qx::framework

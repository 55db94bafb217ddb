// The inventory window's HTML frame: with HUD look 6 and the "InvWin" panel
// on, what the classic drawing would put on the screen (frame pieces, page
// arrows, slot backgrounds, zen bar, buttons, title and the eased zen)
// becomes placed images and texts in window pixels for the HTML document.
#include <cmath>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapEntry.h"
#include "assets/CharacterAttribute.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/EasedValues.h"
#include "ui/inventory/InventoryDocuments.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/KeyStates.h"
#include "ui/shop/ShopItemServices.h"

namespace qx::ui {

namespace {

// Builds a complete description of the inventory window on each call and hands it to the HTML
// document, instead of drawing it. UpdateInventoryDocument walks the window's pieces in the
// classic order and feeds them to a WindowDocumentBuilder, which scales UI coordinates to window
// pixels and collects images and texts in one InventoryWindowValues. It reads the same state as
// the classic buttons, including page_, slots_, buttons_ and the permission flags, so a change to
// their conditions has to be made in both places.
constexpr int kHtmlHudLook = 6;
constexpr int kInvTitleText = 223;
constexpr int32_t kInvMoneyBar = 31377;
constexpr int kInvArrowY = 6, kInvArrowWidth = 17, kInvArrowHeight = 18;

// A UI coordinate in window pixels.
int ToPixels(float u, float scale) { return static_cast<int>(std::floor(u * scale + 0.5f)); }

// Scales are read once at construction, so one document never mixes two scales. Calls append to
// the lists, which keep the order in which pieces were added.
class WindowDocumentBuilder {
 public:
  WindowDocumentBuilder(int x, int y) {
    // A scale that is zero or negative is replaced by 1, which keeps the window from collapsing to
    // nothing.
    scaleX_ = client::UiScaleX > 0 ? client::UiScaleX : 1.0f;
    scaleY_ = client::UiScaleY > 0 ? client::UiScaleY : 1.0f;
    values_.left = ToPixels(static_cast<float>(x), scaleX_);
    values_.top = ToPixels(static_cast<float>(y), scaleY_);
    values_.right = ToPixels(static_cast<float>(x + kInventoryWindowWidth), scaleX_);
    values_.bottom = ToPixels(static_cast<float>(y + kInventoryWindowHeight), scaleY_);
    // The text follows the vertical scale but never goes under 9 pixels: scale 1.25 gives 15,
    // scale 0.5 would give 6 and is raised to 9.
    values_.fontSize = std::max(9, static_cast<int>(std::floor(scaleY_ * 12.0f + 0.5f)));
  }

  // Texel rectangle in texels of the texture; nothing for a texture that is
  // not loaded or a box without size.
  void AddDocumentImage(int32_t texture, float x, float y, float w, float h, float tl, float tt, float tr, float tb,
                        uint32_t color, const std::string& tag = "") {
    if (w <= 0 || h <= 0) return;
    const assets::BitmapEntry* record = assets::GetTextureRecord(texture);
    // The size test also protects the divisions below from a zero width or height.
    if (record == nullptr || record->GlTexture == 0 || record->Width <= 0 || record->Height <= 0) return;
    const float tw = record->Width, th = record->Height;
    InventoryDocumentImage image;
    // The texel edges become a start and a size as fractions of the texture. Texels 0 to 190 of a
    // texture 256 wide give start 0 and size 0.742.
    image.source = assets::GlTextureRegionSource(*record, tl / tw, tt / th, (tr - tl) / tw, (tb - tt) / th);
    Place(image, x, y, w, h);
    image.color = color;
    image.tag = tag;
    values_.images.push_back(std::move(image));
  }
  // Takes one texel per UI unit from the top-left corner, so w and h are both the box on screen
  // and the part of the texture used. Any padding beyond them is left out.
  void WholeImage(int32_t texture, float x, float y, float w, float h) {
    AddDocumentImage(texture, x, y, w, h, 0, 0, w, h, 0xFFFFFFFFu);
  }
  // An image the document loads from a file of the game folder.
  void FileImage(const std::string& source, float x, float y, float w, float h, uint32_t color,
                 const std::string& tag) {
    InventoryDocumentImage image;
    image.source = source;
    Place(image, x, y, w, h);
    image.color = color;
    image.tag = tag;
    values_.images.push_back(std::move(image));
  }
  void AddDocumentText(const std::string& text, float x, float y, float w, float h, uint32_t color, bool a, bool b) {
    InventoryDocumentText entry;
    entry.text = text;
    Place(entry, x, y, w, h);
    // A text without a height gets one line: the font size plus 2 pixels, so size 15 gives a box
    // 17 high.
    if (h <= 0) entry.bottom = entry.top + values_.fontSize + 2;
    entry.color = color;
    entry.a = a;
    entry.b = b;
    values_.texts.push_back(std::move(entry));
  }

  const InventoryWindowValues& Values() const { return values_; }

 private:
  template <typename Entry>
  void Place(Entry& entry, float x, float y, float w, float h) const {
    // Both edges are rounded from their own coordinates, not from a rounded width, so neighbouring
    // pieces share an edge. At scale 1.25 a piece from 0 to 21 ends at pixel 26, and the piece
    // starting at 21 begins at 26.
    entry.left = ToPixels(x, scaleX_);
    entry.top = ToPixels(y, scaleY_);
    entry.right = ToPixels(x + w, scaleX_);
    entry.bottom = ToPixels(y + h, scaleY_);
  }

  float scaleX_ = 1, scaleY_ = 1;
  InventoryWindowValues values_;
};

bool InvWindowShown(unsigned id) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

}  // namespace

// Returns false at once for any other look, and otherwise whatever UpdateWindow answers.
bool CNewUIMyInventory::UpdateInventoryDocument() {
  if (client::GetClientCustomData().Mode16() != kHtmlHudLook) return false;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  WindowDocumentBuilder doc(x_, y_);
  doc.AddDocumentImage(31330, x + 2, y + 28, 186, 391, 2, 28, 186, 391, 0xFFFFFFFFu);
  // The four frame pieces fit together without gaps: heights 64, 320 and 45 add up to 429, and the
  // right side at 169 with width 21 ends at 190, the width of the top and bottom.
  doc.WholeImage(31362, x, y, 190, 64);
  doc.WholeImage(31363, x, y + 64, 21, 320);
  doc.WholeImage(31364, x + 169, y + 64, 21, 320);
  doc.WholeImage(31365, x, y + 384, 190, 45);
  const bool held = IsKeyRepeat(kKeyLeftButton);
  const struct {
    const char* source;
    const char* tag;
    int x;
  } arrows[] = {{"../Interface/newui_arrow(R).OZT", "gold-left", 54}, {"../Interface/newui_arrow(L).OZT", "gold-right", 120}};
  for (const auto& arrow : arrows) {
    const float ax = x + static_cast<float>(arrow.x), ay = y + kInvArrowY;
    const bool down = held && CheckMouseIn(ax, ay, kInvArrowWidth, kInvArrowHeight);
    // The tag changes with the state, for example gold-leftup to gold-leftdown, along with the
    // tint.
    doc.FileImage(arrow.source, ax, ay, kInvArrowWidth, kInvArrowHeight, down ? 0xFFB3B3B3u : 0xFFFFFFFFu,
                  std::string(arrow.tag) + (down ? "down" : "up"));
  }
  for (int slot : enabledSlots_) {
    const EquipmentSlotRecord& r = slots_[static_cast<size_t>(slot)];
    // Only slots that are in use and enabled get a background. Their records already hold screen
    // positions, so the window's x and y are not added.
    if (r.slot < 0 || r.enabled == 0) continue;
    doc.WholeImage(r.image, static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                   static_cast<float>(r.height));
  }
  doc.WholeImage(kInvMoneyBar, x + 11, y + 364, 170, 26);
  const auto button = [&doc](const CNewUIButton& b) {
    // The render info gives the texture rectangle as start and size, while AddDocumentImage wants
    // edges, hence the sums. A colour of 0 is taken as unset and becomes white. A button without
    // render info or texture is left out.
    ButtonRenderInfo info;
    if (!b.GetRenderInfo(info) || info.texture < 0) return;
    doc.AddDocumentImage(info.texture, info.x, info.y, info.width, info.height, info.su, info.sv, info.su + info.sw,
                         info.sv + info.sh, info.color != 0 ? info.color : 0xFFFFFFFFu);
  };
  if (!InvWindowShown(12) && !InvWindowShown(7) && !InvWindowShown(19) && !InvWindowShown(20) &&
      !InvWindowShown(9) && !InvWindowShown(76) && !InvWindowShown(8)) {
    // The indexes are those of ButtonIndex in the button code: 1 repair, 2 shop, 3 jewel bank, 0
    // close and 4 extension.
    if (repairAllowed_) button(buttons_[1]);
    if (shopAllowed_) button(buttons_[2]);
    if (client::GetClientCustomData().FeatureByte(67) != 0) button(buttons_[3]);
  }
  button(buttons_[0]);
  if (client::GetClientCustomData().Flag20()) button(buttons_[4]);
  const std::string title = page_ == 1 ? std::string("Visual") : std::string(text::GetGlobalText(kInvTitleText));
  doc.AddDocumentText(title, x, y, kInventoryWindowWidth, 21, 0xFFFFFFFFu, true, true);
  // Without a hero there is no zen text, but the rest of the window is still sent.
  if (const assets::CharacterAttribute* hero = assets::CharacterAttr) {
    const double target = static_cast<double>(hero->gold);
    bool settled = false;
    const double eased = ClientEasedValues().Ease("inv.zen", target, client::GetClientElapsedMs(), &settled);
    // Once the easing has settled the exact amount is used, so no rounding through double remains
    // in the final number. Until then the eased value is rounded, 1234.6 to 1235, and the price
    // colour follows the number shown, not the target.
    const int64_t shown = settled ? static_cast<int64_t>(hero->gold) : static_cast<int64_t>(std::floor(eased + 0.5));
    doc.AddDocumentText(FormatGroupedNumber(shown), x + 50, y + 364 + 2.5f, 125, 19,
                        ShopItemServices().GetPriceColor(shown), false, true);
  }
  return InventoryDocuments().UpdateWindow(doc.Values());
}

}  // namespace qx::ui

/*
 * Adapts a page selector to the shop's page control interface. Position, page and count changes
 * all pass through Place, which sets the selector up again with the complete state: centre and top
 * are kept here, page and count are read back from the selector. The arrow and background pictures
 * are loaded at the first Render and released by the destructor.
 */
#include "framework/ShopPageControl.h"

#include <iterator>
#include <memory>

#include "assets/BitmapLoading.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

// The selector's strip reaches this far left of its centre.
constexpr int kHalfStripWidth = 47;

struct SelectorPicture {
  int32_t texture;
  const char* name;
};
// The index of an entry here is also its index in picturesHeld_, so loading and releasing must
// walk the same table.
constexpr SelectorPicture kSelectorPictures[] = {
    {kSelectorLeftArrowTexture, "Interface\\Quest_bt_L.tga"},
    {kSelectorRightArrowTexture, "Interface\\Quest_bt_R.tga"},
    {kSelectorBackgroundTexture, "Interface\\InGameShop\\IGS_Storage_Page.tga"},
};

}  // namespace

SelectorShopPageControl::SelectorShopPageControl() {
  selector_.SetWrap(false);
  Place(0, 0);
}

SelectorShopPageControl::~SelectorShopPageControl() {
  // Releases only the slots whose load succeeded, so the holders other windows added are not taken
  // away.
  for (size_t i = 0; i < std::size(kSelectorPictures); ++i)
    if (picturesHeld_[i]) assets::DeleteBitmap(kSelectorPictures[i].texture);
}

void SelectorShopPageControl::Render() {
  if (!picturesAsked_) {
    // Shared slots: each load adds a holder, so the other windows' own loads stay.
    // A missing picture leaves its slot empty without an error box.
    picturesAsked_ = true;
    for (size_t i = 0; i < std::size(kSelectorPictures); ++i)
      picturesHeld_[i] = assets::LoadBitmap(kSelectorPictures[i].name, kSelectorPictures[i].texture,
                                            ui::kKitFilterLinear, ui::kKitWrapClampToEdge, false);
  }
  selector_.Render();
}

void SelectorShopPageControl::Place(int page, int count) { selector_.Setup(centreX_, top_, page, count); }

void SelectorShopPageControl::SetPos(int centreX, int top) {
  centreX_ = centreX;
  top_ = top;
  Place(selector_.Index(), selector_.Count());
}

// The left edge, not the centre that SetPos takes: a centre of 100 gives 53.
int SelectorShopPageControl::X() const { return centreX_ - kHalfStripWidth; }

void SelectorShopPageControl::SetCount(int count) { Place(selector_.Index(), count); }

void SelectorShopPageControl::SetValue(int value) { Place(value, selector_.Count()); }

void SelectorShopPageControl::SetCallback(std::function<void(int)> callback) {
  callback_ = std::move(callback);
  // The selector calls back through this object, so an empty callback is accepted and page changes
  // then go unreported.
  selector_.SetOnChanged([this](int32_t page) {
    if (callback_) callback_(page);
  });
}

void RegisterShopPageControl() {
  ui::SetShopPageControlMaker([]() -> std::unique_ptr<ui::IShopPageControl> {
    return std::make_unique<SelectorShopPageControl>();
  });
}

}  // namespace qx::framework

/*
 * Turns the membership offers in the client custom data into plan records and shows them one at a
 * time in a window with paging arrows and a buy button. The maker registered at the end decodes
 * the plans and hands them to Create, and from then on the selected index decides what is drawn
 * and what can be clicked. A click on buy only opens a confirmation box. The request leaves from
 * that box's static callback, which finds the window through a file-wide pointer, so Create and
 * the destructor must keep that pointer right.
 */
#include "ui/menupanels/VipPurchaseWindow.h"

#include <cstring>
#include <memory>
#include <utility>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/WindowFrame.h"
#include "ui/menupanels/CommandFilter.h"

namespace qx::ui::menupanels {

namespace {

constexpr int32_t kVipBackTexture = 31822, kVipCardTexture = 31826, kVipArrowLeft = 31827, kVipArrowRight = 31828;
constexpr uint32_t kVipTitleColour = 0xFF19BDFFu, kVipNameColour = 0xFFFCB802u;
constexpr int kVipSound = 25;
constexpr int kVipConfirmText = 2897, kVipBuyText = 2293, kVipTitleText = 26;
// The literals are split after the escape because a hex escape takes in every hex digit that
// follows, and the "c" of the next letters is one.
constexpr const char* kVipBenefitBuiltIn[3] = {"Benef\xC3\xAD" "cio 1: %d", "Benef\xC3\xAD" "cio 2: %d",
                                               "Benef\xC3\xAD" "cio 3: %d"};

// OnConfirmPurchase is static and gets no window, so it looks here. Null means no window is alive.
CNewUIPurcharseVip* g_vipWindow = nullptr;

// Reads four bytes, lowest first: 10 27 00 00 gives 10000. Each byte is widened to unsigned before
// the shift, so a top byte of 0x80 or more does not shift into a signed int's sign bit.
int32_t VipI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The conversions the filler would take: %d, %i, %u count; %% does not.
bool TakesOneNumber(const std::string& format) {
  int numbers = 0;
  // Comparing i + 1 with the size keeps an empty string from wrapping round and leaves a lone % at
  // the very end unread.
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    const char c = format[i + 1];
    // Both characters are skipped, so "%%d" is a literal percent sign and a letter, not a number.
    if (c == '%') {
      ++i;
      continue;
    }
    // The letter must follow the % directly. "%d%%" passes with one number, while "%s" and "%5d"
    // are refused at once.
    if (c == 'd' || c == 'i' || c == 'u')
      ++numbers;
    else
      return false;
    ++i;
  }
  return numbers == 1;
}

// Currency i goes with prices[i], so the names are table texts 58, 59 and 60.
std::string VipCurrencyName(int i) { return text::GetGlobalText(text::GlobalTextTable(), 58 + i); }

bool VipMouseIn(float x, float y, float w, float h) { return CheckMouseIn(x, y, w, h); }

}  // namespace

// The layout is id at 0, benefits at 4, 8 and 12, level at 16, prices at 20, 24 and 28, and the
// name from 32 to 63. The caller must supply all 64 bytes, as nothing here checks a length.
VipPlanRecord ReadVipPlanRecord(const uint8_t* bytes) {
  VipPlanRecord plan;
  plan.id = VipI32(bytes);
  for (size_t i = 0; i < 3; ++i) plan.benefits[i] = VipI32(bytes + 4 + 4 * i);
  plan.level = VipI32(bytes + 16);
  for (size_t i = 0; i < 3; ++i) plan.prices[i] = VipI32(bytes + 20 + 4 * i);
  const char* name = reinterpret_cast<const char*>(bytes + 32);
  // A name that fills its 32 bytes has no terminator, so the length is capped at the field.
  plan.name.assign(name, strnlen(name, 32));
  return plan;
}

std::vector<VipPlanRecord> VipPlans(const client::RawRecordTable& table) {
  std::vector<VipPlanRecord> plans;
  // The reader's offsets hold only for 64-byte records. Another size gives no plans, and the
  // window then shows just its frame.
  if (table.recordSize != kVipPlanRecordSize) return plans;
  for (size_t i = 0; i < table.Count(); ++i) plans.push_back(ReadVipPlanRecord(table.Record(i)));
  return plans;
}

bool IsVipPlanPurchasable(const VipPlanRecord& plan, int heroVipLevel) {
  // An equal level is refused too: a hero at level 1 can buy a level 2 plan but not a level 1
  // plan.
  if (heroVipLevel >= plan.level) return false;
  return plan.prices[0] != 0 || plan.prices[1] != 0 || plan.prices[2] != 0;
}

std::string FormatVipBenefit(const std::string& tableText, const char* builtIn, int32_t value) {
  // The table text serves as a format string, so it is used only if it takes exactly the one value
  // passed. The built-in text must do so as well.
  return text::FormatTextArgs(TakesOneNumber(tableText) ? tableText : std::string(builtIn), {value});
}

CNewUIPurcharseVip::~CNewUIPurcharseVip() {
  // Cleared only if it still points here, so destroying an old window does not cut off a newer one
  // that has taken its place.
  if (g_vipWindow == this) g_vipWindow = nullptr;
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  // A window whose Create stopped at the null manager loaded no textures and must not delete them.
  if (imagesLoaded_)
    for (int32_t texture : {kVipBackTexture, kVipCardTexture, kVipArrowLeft, kVipArrowRight})
      assets::DeleteBitmap(texture);
  plans_.clear();
}

bool CNewUIPurcharseVip::Create(CNewUIObjManager* manager, int x, int y, std::vector<VipPlanRecord> plans) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kVipPurchaseWindowId, this);
  const std::pair<const char*, int32_t> images[] = {{"Interface\\HUD\\top_back_3.tga", kVipBackTexture},
                                                    {"Interface\\HUD\\membership_data.tga", kVipCardTexture},
                                                    {"Interface\\HUD\\button_arrow_L.tga", kVipArrowLeft},
                                                    {"Interface\\HUD\\button_arrow_R.tga", kVipArrowRight}};
  for (const auto& [file, texture] : images)
    assets::LoadBitmap(file, texture, kKitFilterLinear, kKitWrapClampToEdge, false);
  imagesLoaded_ = true;
  selected_ = 0;
  x_ = x;
  y_ = y;
  plans_ = std::move(plans);
  // The window starts hidden and waits for the window system to show it.
  Show(false);
  g_vipWindow = this;
  return true;
}

int CNewUIPurcharseVip::OnConfirmPurchase(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // With no window or no plan nothing is sent, but the box still closes.
  if (g_vipWindow != nullptr)
    if (const VipPlanRecord* plan = g_vipWindow->SelectedPlan())
      network::SendRequestVipPurchase(static_cast<uint32_t>(plan->id));
  audio::PlaySoundEffect(kVipSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

bool CNewUIPurcharseVip::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  RenderPanelFrameEx(x_, y_, kVipPurchaseWidth, kVipPurchaseHeight, 1);
  if (const VipPlanRecord* plan = SelectedPlan()) {
    // The level picks the card picture from a three-entry table, so any level outside 1 to 3 draws
    // none. Level 2 takes the picture that starts at u 177.
    if (plan->level >= 1 && plan->level <= 3) {
      static constexpr float kCardU[3] = {2, 177, 353};
      RenderImageScaled(kVipCardTexture, static_cast<float>(x_ + 77), static_cast<float>(y_ + 45), 60, 50,
                        kCardU[plan->level - 1], 2, 170, 149);
    }
    RenderButtons(*plan);
    RenderTexts(*plan);
  }
  layer.DisableAlphaBlend();
  return true;
}

void CNewUIPurcharseVip::RenderButtons(const VipPlanRecord& plan) {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  if (selected_ > 0) RenderImage(kVipArrowLeft, x + 15, y + 50, 25, 40);
  // Adding one to the index, rather than taking one from the size, keeps the test right for an
  // empty list.
  if (selected_ + 1 < plans_.size()) RenderImage(kVipArrowRight, x + 174, y + 50, 25, 40);
  if (!IsVipPlanPurchasable(plan, HeroVipLevel())) return;
  const bool over = VipMouseIn(x + 53, y + 185, 108, 25);
  const bool held = over && (IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton));
  // Pressed is tested before hovered because a held button is also under the mouse. The three
  // states give 204,178,15 when pressed, 251,221,31 when hovered and 233,205,26 otherwise.
  const int r = held ? 204 : over ? 251 : 233, g = held ? 178 : over ? 221 : 205, b = held ? 15 : over ? 31 : 26;
  FillColorRect(x_ + 53, y_ + 185, 108, 25, r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  OutlineColorRect(x_ + 53, y_ + 185, 108, 25, 168 / 255.0f, 146 / 255.0f, 8 / 255.0f, 1.0f);
  KitDraw().EnableAlphaTestWhite();
}

void CNewUIPurcharseVip::RenderTexts(const VipPlanRecord& plan) {
  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its two colours are kept here and put back at the end.
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  text.SetFont(kKitFontBold);
  text.SetBgColor(0);
  text.SetTextColor(kVipTitleColour);
  text.RenderText(x_ + 107, y_ + 10, text::GetGlobalText(text::GlobalTextTable(), kVipTitleText).c_str(), 0, 0, 8);
  text.SetTextColor(kVipNameColour);
  text.RenderText(x_ + 107, y_ + 115, plan.name.c_str(), 0, 0, 8);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(0xFFFFFFFFu);
  for (int i = 0; i < 3; ++i) {
    const std::string line = FormatVipBenefit(text::GetGlobalText(text::GlobalTextTable(), 40 + i),
                                              kVipBenefitBuiltIn[i], plan.benefits[static_cast<size_t>(i)]);
    text.RenderText(x_ + 40, y_ + 130 + 10 * i, line.c_str(), 0, 0, 1);
  }
  if (IsVipPlanPurchasable(plan, HeroVipLevel())) {
    text.SetFont(kKitFontBold);
    // Counts the non-zero prices and remembers the index of the last one, which is the only one
    // when the count is 1.
    int priced = 0, only = 0;
    for (int i = 0; i < 3; ++i)
      if (plan.prices[static_cast<size_t>(i)] != 0) ++priced, only = i;
    // A single price is written on the button itself: prices 0, 500, 0 give "500" and the name of
    // currency 1. With more than one, all three are listed above the button, zeros included, and
    // the button carries the buy text.
    if (priced == 1) {
      const std::string price =
          text::FormatTextArgs("%d %s", {plan.prices[static_cast<size_t>(only)], VipCurrencyName(only)});
      text.SetTextColor(0xFF000000u);
      text.RenderText(x_ + 53, y_ + 185, price.c_str(), 108, 25, 3);
    } else {
      const std::string prices = text::FormatTextArgs(
          "[%d %s][%d %s][%d %s]", {plan.prices[0], VipCurrencyName(0), plan.prices[1], VipCurrencyName(1),
                                    plan.prices[2], VipCurrencyName(2)});
      text.SetTextColor(kVipTitleColour);
      text.RenderText(x_ + 107, y_ + 173, prices.c_str(), 0, 0, 8);
      text.SetTextColor(0xFF000000u);
      text.RenderText(x_ + 53, y_ + 185, text::GetGlobalText(kVipBuyText).c_str(), 108, 25, 3);
    }
  }
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
}

bool CNewUIPurcharseVip::UpdateMouseEvent() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // Runs before any return, so a press that begins outside the window is noted as well and its
  // release over a button does not count as a click.
  press_.Update();
  if (!VipMouseIn(x, y, kVipPurchaseWidth, kVipPurchaseHeight)) return true;
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  CNewUISystem* system = CNewUISystem::GetInstance();
  // A button clicks on a release over it whose press began on it.
  const auto VipMouseIn = [this](float bx, float by, float bw, float bh) { return press_.ReleasedIn(bx, by, bw, bh); };
  // From here on VipMouseIn is the local lambda, which hides the plain hover test of the same
  // name.
  if (VipMouseIn(x + 192, y + 3.5f, 19, 19)) {
    if (system != nullptr) system->Hide(kVipPurchaseWindowId);
    return false;
  }
  if (selected_ > 0 && VipMouseIn(x + 15, y + 50, 25, 40)) {
    --selected_;
    return false;
  }
  if (selected_ + 1 < plans_.size() && VipMouseIn(x + 174, y + 50, 25, 40)) {
    ++selected_;
    return false;
  }
  const VipPlanRecord* plan = SelectedPlan();
  // Repeats the test RenderButtons makes, so the area does nothing while no button is drawn there.
  if (plan != nullptr && IsVipPlanPurchasable(*plan, HeroVipLevel()) && VipMouseIn(x + 53, y + 185, 108, 25))
    CreateConfirmMessageBox(text::GetGlobalText(kVipConfirmText), 0xFFFFFFFFu, 3.0f, &OnConfirmPurchase);
  return false;
}

bool CNewUIPurcharseVip::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  // Handled before the plan check, so that a window without plans can still be closed by key.
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kVipPurchaseWindowId);
    return false;
  }
  if (SelectedPlan() == nullptr) return true;
  // At the first or last plan the arrow key changes nothing but is still taken.
  if (IsKeyRelease(static_cast<int>(client::platform::VK_LEFT))) {
    if (selected_ > 0) --selected_;
    return false;
  }
  if (IsKeyRelease(static_cast<int>(client::platform::VK_RIGHT))) {
    if (selected_ + 1 < plans_.size()) ++selected_;
    return false;
  }
  return true;
}

void CNewUIPurcharseVip::Rescale(double previousWidth, double previousHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX);
  y_ = text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY);
}

void RegisterVipPurchaseWindow() {
  SetWindowMaker(kVipPurchaseWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIPurcharseVip>();
    // The plans are copied when the window is made, so a later change to the custom data does not
    // reach a window that already exists. The window is returned even if Create fails, with the
    // outcome in created.
    created = window->Create(manager, text::CenterOnScreenXInt(kVipPurchaseWidth),
                             text::CenterAboveHudY(kVipPurchaseHeight),
                             VipPlans(client::GetClientCustomData().MembershipOffers()));
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::menupanels

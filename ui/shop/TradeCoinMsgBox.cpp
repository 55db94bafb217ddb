/*
 * Lets the player type four amounts and hands them to the trade window. RaiseTradeCoinBox has the
 * message box manager make the box, then Initialize registers the callbacks, places the buttons
 * and builds the entries. A click on a button is posted as an OK or cancel event; OK reads the
 * entries and closes the box, cancel only closes it. Update keeps the manager's focus window in
 * step with the entry that has the focus, and releasing the entries gives the focus back to the
 * main window.
 */
#include "ui/shop/TradeCoinMsgBox.h"

#include <string>

#include "app/UiFonts.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextInputBox.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/shop/TradeWindow.h"

namespace qx::ui {

namespace {

constexpr int kTradeCoinWidth = 230, kTradeCoinHeight = 223;
constexpr int32_t kTradeCoinRowBack = 31413;
constexpr int kTradeCoinTitleText = 422, kTradeCoinMoneyText = 224;
// The coin names are texts 51..53 of the global table.
constexpr int kTradeCoinFirstCoinText = 51;
constexpr int kTradeCoinMaxDigits = 10;

// The entries are not read here, so cancel drops whatever was typed.
int TradeCoinClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  return MsgBoxCloseCallback(box, payload);
}

}  // namespace

CTradeCoinMsgBoxLayout::CTradeCoinMsgBoxLayout() = default;
// Covers a box destroyed without Release; after a Release the entries are already null and this
// does nothing.
CTradeCoinMsgBoxLayout::~CTradeCoinMsgBoxLayout() { ReleaseInputs(); }

bool CTradeCoinMsgBoxLayout::Initialize(int type, float depth) {
  // Set before PlaceButtons, which picks the one-button or two-button layout by it.
  type_ = type;
  if (type == 0 || type == 1) {
    AddCallback(TradeCoinOnMouseRelease, kMsgBoxEventLeftClick);
    AddCallback(TradeCoinOnOk, kMsgBoxEventOk);
    AddCallback(TradeCoinClose, kMsgBoxEventCancel);
  }
  // The frame has to come before the buttons and entries, which take their places from X(), Y(),
  // Width() and Height().
  CNewUIMessageBoxBase::Create(0, 0, kTradeCoinWidth, kTradeCoinHeight, depth);
  PlaceButtons();
  CreateInputs();
  return false;
}

void CTradeCoinMsgBoxLayout::CreateInputs() {
  ReleaseInputs();
  for (int i = 0; i < kTradeCoinEntries; ++i) {
    auto input = std::make_unique<CUITextInputBox>();
    input->InitOnMainWindow(50, 12, kTradeCoinMaxDigits, 0);
    // The entries sit 65, 90, 115 and 140 below the top, 5 lower than the row pictures in Render,
    // so the two sets of offsets must change together.
    input->SetPosition(X() + 120, Y() + 65 + 25 * i);
    input->SetTextColor(255, 255, 230, 210);
    input->SetFont(client::UiFontNormal);
    input->SetState(kTextBoxStateNormal);
    input->SetText("0");
    inputs_[static_cast<size_t>(i)] = std::move(input);
  }
  // A second loop, because each target must exist before its pointer is taken. The modulo closes
  // the ring, so entry 3 leads back to entry 0. The array keeps ownership of the entries.
  for (int i = 0; i < kTradeCoinEntries; ++i)
    inputs_[static_cast<size_t>(i)]->SetTabTarget(inputs_[static_cast<size_t>((i + 1) % kTradeCoinEntries)].get());
  inputs_[0]->GiveFocus(false);
}

void CTradeCoinMsgBoxLayout::PlaceButtons() {
  const int x = X(), y = Y(), w = Width(), h = Height();
  const int bw = CommonButtonWidth(), bh = CommonButtonHeight();
  const auto top = static_cast<float>(y + h - 50);
  if (type_ == 1) {
    // Each button is centred in its half of the box. At width 230 a half is 115, so a button 55
    // wide would start at x + 30 for OK and x + 145 for cancel.
    ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
                static_cast<float>(bh), 1, false);
    cancel_.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                    static_cast<float>(bw), static_cast<float>(bh), 1, false);
  } else {
    ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w - bw) / 2), top, static_cast<float>(bw),
                static_cast<float>(bh), 1, false);
  }
}

std::array<uint32_t, kTradeCoinEntries> CTradeCoinMsgBoxLayout::ReadAmounts() const {
  std::array<uint32_t, kTradeCoinEntries> amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) {
    if (!inputs_[i]) continue;
    // Ten digits at most; text that reads as no number or below 0 offers nothing.
    const int value = inputs_[i]->GetTextAsInt();
    // The sign is tested before the cast, since -1 cast directly would become 4294967295.
    amounts[i] = value > 0 ? static_cast<uint32_t>(value) : 0u;
  }
  return amounts;
}

void CTradeCoinMsgBoxLayout::ApplyAmounts() {
  const std::array<uint32_t, kTradeCoinEntries> amounts = ReadAmounts();
  // Four zeros send nothing, so an earlier offer stays as it is. One amount above 0 sends all
  // four, zeros included, as with 0, 5, 0, 0.
  if (amounts[0] == 0 && amounts[1] == 0 && amounts[2] == 0 && amounts[3] == 0) return;
  if (CNewUITrade* trade = GetTradeWindow()) trade->SetOfferedCoins(amounts[0], amounts[1], amounts[2], amounts[3]);
}

void CTradeCoinMsgBoxLayout::ReleaseInputs() {
  bool had = false;
  for (auto& input : inputs_) {
    had = had || input != nullptr;
    input.reset();
  }
  // A repeated release finds no entries and must not take the focus from whatever holds it by
  // then.
  if (!had) return;
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(client::platform::GetMainWindowHandle());
  client::platform::FocusMainWindow();
}

void CTradeCoinMsgBoxLayout::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseInputs();
}

bool CTradeCoinMsgBoxLayout::Update() {
  ok_.Update();
  // With type 0 the cancel button was never placed, so it is left out here, in Render and in the
  // click test.
  if (type_ == 1) cancel_.Update();
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  // The main window is the default; an entry that has the focus replaces it below.
  client::platform::NativeWindowHandle focus = client::platform::GetMainWindowHandle();
  for (auto& input : inputs_) {
    if (!input) continue;
    input->DoMouseAction();
    if (input->HaveFocus()) focus = input->GetHandle();
  }
  if (manager.GetFocusWindow() != focus) manager.SetFocusWindow(focus);
  return true;
}

bool CTradeCoinMsgBoxLayout::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const int x = X(), y = Y(), h = Height();
  const auto fx = static_cast<float>(x);
  if (!RenderPanelFrame(fx, static_cast<float>(y), static_cast<float>(Width()), static_cast<float>(h))) {
    RenderImage(kMsgBoxBackTexture, fx, static_cast<float>(y + 2), 222, static_cast<float>(h - 8));
    RenderImage(kMsgBoxTopTexture, fx, static_cast<float>(y + 4), 230, 67);
    // The fallback pictures join up: the top one ends at 71, and seven strips of 15 reach 176,
    // where the bottom one starts.
    for (int i = 0; i < 7; ++i) RenderImage(kMsgBoxMiddleTexture, fx, static_cast<float>(y + 71 + 15 * i), 230, 15);
    RenderImage(kMsgBoxBottomTexture, fx, static_cast<float>(y + 71 + 15 * 7), 230, 50);
  }
  for (int i = 0; i < kTradeCoinEntries; ++i)
    RenderImage(kTradeCoinRowBack, static_cast<float>(x + 30), static_cast<float>(y + 60 + 25 * i), 170, 21);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(0xFFFFFFFFu);
  text.SetBgColor(0);
  const std::string title = text::GetGlobalText(kTradeCoinTitleText);
  text.RenderText(x, y + 40, title.c_str(), kTradeCoinWidth, 0, 3);
  for (int i = 0; i < kTradeCoinEntries; ++i) {
    // Row 0 is the money; rows 1 to 3 take texts 51, 52 and 53.
    const std::string label =
        i == 0 ? text::GetGlobalText(kTradeCoinMoneyText)
               : text::GetGlobalText(text::GlobalTextTable(), kTradeCoinFirstCoinText + i - 1);
    text.RenderText(x + 30, y + 60 + 25 * i, label.c_str(), 85, 21, 3);
  }
  ok_.Render();
  if (type_ == 1) cancel_.Render();
  // Drawn after the row pictures, which would otherwise cover the typed digits.
  for (auto& input : inputs_)
    if (input) input->Render();
  layer.DisableAlphaBlend();
  return true;
}

int TradeCoinOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CTradeCoinMsgBoxLayout*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  uint32_t event = 0;
  if (box->OkButton().IsMouseIn())
    event = kMsgBoxEventOk;
  else if (box->GetType() == 1 && box->CancelButton().IsMouseIn())
    event = kMsgBoxEventCancel;
  if (event == 0) return kMsgBoxGoOn;
  // The click only posts the event; TradeCoinOnOk or TradeCoinClose does the work when the event
  // is delivered.
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, event);
  return kMsgBoxHandled;
}

int TradeCoinOnOk(CNewUIMessageBoxBase* base, const sprig::xstreambuf* payload) {
  // The amounts are read before the box closes, because ReadAmounts counts a released entry as 0.
  if (auto* box = dynamic_cast<CTradeCoinMsgBoxLayout*>(base)) box->ApplyAmounts();
  return MsgBoxCloseCallback(base, payload);
}

bool RaiseTradeCoinBox() {
  TContainer<CTradeCoinMsgBoxLayout> container;
  CTradeCoinMsgBoxLayout* box = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  if (box == nullptr) return false;
  // Until this call the box has no callbacks, placed buttons or entries, so it must follow
  // directly once the manager returns the box.
  box->Initialize(1, 3.0f);
  return true;
}

}  // namespace qx::ui

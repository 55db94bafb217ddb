#include "ui/KeyPadMsgBox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/XStreamBuf.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr float kKeyPadDepth = 3.0f;
constexpr int kKeyPadFrameRows = 9;
constexpr int kKeyPadKeySize = 32;
constexpr int kKeyPadKeyStep = 37;
// The "*" of each typed digit: (128, 128, 196, 255) packed 0xAABBGGRR.
constexpr uint32_t kKeyPadMaskColour = 0xFFC48080u;

}  // namespace

// ---- The keys --------------------------------------------------------------------------------

void CNewUIKeyPadButton::Render() {
  IKitDrawLayer& layer = KitDraw();
  if (State() == kMsgBoxButtonNormal) {
    layer.SetColor(0.8f, 0.8f, 0.8f, 1.0f);
    RenderImage(kKeyPadKeyTexture, X(), Y(), Width(), Height());
    layer.SetColor(1, 1, 1, 1);
    return;
  }
  RenderImage(State() == kMsgBoxButtonOver ? kKeyPadKeyTexture : kKeyPadKeyPressedTexture, X(), Y(), Width(),
              Height());
}

void CNewUIDeleteKeyPadButton::Render() {
  const int32_t picture = State() == kMsgBoxButtonOver      ? kKeyPadDeleteOverTexture
                          : State() == kMsgBoxButtonPressed ? kKeyPadDeletePressedTexture
                                                            : kKeyPadDeleteTexture;
  RenderImage(picture, X(), Y(), Width(), Height());
}

// ---- The box ---------------------------------------------------------------------------------

bool CNewUIKeyPadMsgBox::Initialize(int type, int codeLength) {
  codeLength_ = std::clamp(codeLength, 0, kKeyPadMaxCode);
  AddCallback(KeyPadOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(KeyPadOnDigit, kMsgBoxEventKeyPadDigit);
  AddCallback(KeyPadOnDelete, kMsgBoxEventKeyPadDelete);
  if (!CNewUIMessageBoxBase::Create(0, 0, kKeyPadWidth, kKeyPadHeight, kKeyPadDepth)) return false;
  type_ = type;
  ShuffleDigits();
  entry_.clear();
  firstEntry_.clear();
  PlaceButtons();
  return true;
}

// Every order of the ten digits is equally likely, drawn from the game's
// generator (seeded at start-up), so each pad and each run shows a new one.
void CNewUIKeyPadMsgBox::ShuffleDigits() {
  for (int i = 0; i < 10; ++i) digits_[static_cast<size_t>(i)] = i;
  for (int i = 9; i > 0; --i) {
    const int j = client::Rand() % (i + 1);
    std::swap(digits_[static_cast<size_t>(i)], digits_[static_cast<size_t>(j)]);
  }
}

void CNewUIKeyPadMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  lines_.push_back({text, color, font});
}

void CNewUIKeyPadMsgBox::PlaceButtons() {
  const int x = X(), y = Y(), w = Width(), h = Height();
  const int left = x + w / 2 - 92;
  const auto size = static_cast<float>(kKeyPadKeySize);
  for (int i = 0; i < 10; ++i)
    keys_[static_cast<size_t>(i)].SetInfo(0, static_cast<float>(left + (i % 5) * kKeyPadKeyStep),
                                          static_cast<float>(y + 80 + (i / 5) * kKeyPadKeyStep), size, size, 1,
                                          false);
  delete_.SetInfo(0, static_cast<float>(left), static_cast<float>(y + 154), size, size, 1, false);
  const int bw = CommonButtonWidth(), bh = CommonButtonHeight();
  const auto top = static_cast<float>(y + h - 20 - bh);
  ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
              static_cast<float>(bh), 1, false);
  cancel_.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                  static_cast<float>(bw), static_cast<float>(bh), 1, false);
}

void CNewUIKeyPadMsgBox::SetPos(int x, int y) {
  CNewUIMessageBoxBase::SetPos(x, y);
  if (Width() > 0) PlaceButtons();
}

void CNewUIKeyPadMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  lines_.clear();
}

bool CNewUIKeyPadMsgBox::Update() {
  for (CNewUIKeyPadButton& key : keys_) key.Update();
  delete_.Update();
  ok_.Update();
  cancel_.Update();
  return true;
}

bool CNewUIKeyPadMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, kKeyPadFrameRows);
  const int x = X(), y = Y();
  RenderMsgBoxLines(lines_, y + 25, [x](int width) { return x - width / 2 + kKeyPadWidth / 2; }, 1);

  // The field shows one "*" per typed digit, never the digits.
  const int fieldWidth = codeLength_ * 10 + 12;
  const int fieldLeft = x + 115 - fieldWidth / 2;
  layer.SetColor(0.3f, 0.3f, 0.3f, 1.0f);
  layer.Bitmap(kKeyPadFieldTexture, static_cast<float>(fieldLeft), static_cast<float>(y + 55),
               static_cast<float>(fieldWidth), 18, 0, 0, 0.625f, 0.5625f, true, true, 0.0f);
  layer.SetColor(1, 1, 1, 1);
  if (!entry_.empty()) {
    IKitTextRenderer& text = KitText();
    text.SetFont(kKitFontBig);
    text.SetTextColor(kKeyPadMaskColour);
    text.SetBgColor(0);
    const std::string stars(entry_.size(), '*');
    text.RenderText(fieldLeft + 5, y + 55, stars.c_str(), 0, 0, 1);
  }

  for (size_t i = 0; i < keys_.size(); ++i) {
    CNewUIKeyPadButton& key = keys_[i];
    key.Render();
    RenderNumber(key.X() + 15, key.Y() + 5, digits_[i], 1.5f);
  }
  delete_.Render();
  ok_.Render();
  cancel_.Render();
  layer.DisableAlphaBlend();
  return true;
}

void CNewUIKeyPadMsgBox::TypeDigit(int digit) {
  if (static_cast<int>(entry_.size()) >= codeLength_ || digit < 0 || digit > 9) return;
  entry_ += static_cast<char>('0' + digit);
  // How many digits the entry holds, never which.
  ClientLogWrite("[KEYPAD] %zu of %d digits\r\n", entry_.size(), codeLength_);
}

void CNewUIKeyPadMsgBox::DeleteDigit() {
  if (!entry_.empty()) entry_.pop_back();
}

bool CNewUIKeyPadMsgBox::IsSingleDigitCode() const {
  const size_t length = std::min(entry_.size(), static_cast<size_t>(std::max(codeLength_, 0)));
  for (size_t i = 1; i < length; ++i)
    if (entry_[i] != entry_[0]) return false;
  return true;
}

// ---- Callbacks -------------------------------------------------------------------------------

int KeyPadOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CNewUIKeyPadMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  for (int i = 0; i < 10; ++i) {
    if (!box->Key(i).IsMouseIn()) continue;
    const int32_t digit = box->KeyDigits()[static_cast<size_t>(i)];
    sprig::xstreambuf payload;
    payload.Write(&digit, sizeof digit);
    manager.PostMsg(box, kMsgBoxEventKeyPadDigit, payload);
    return kMsgBoxHandled;
  }
  const std::pair<CNewUIMessageBoxButton*, uint32_t> rest[] = {{&box->DeleteKey(), kMsgBoxEventKeyPadDelete},
                                                              {&box->OkButton(), kMsgBoxEventOk},
                                                              {&box->CancelButton(), kMsgBoxEventCancel}};
  for (const auto& [button, event] : rest) {
    if (!button->IsMouseIn()) continue;
    manager.PostMsg(box, event);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

int KeyPadOnDigit(CNewUIMessageBoxBase* base, const sprig::xstreambuf* payload) {
  auto* box = dynamic_cast<CNewUIKeyPadMsgBox*>(base);
  if (box == nullptr || payload == nullptr || payload->GetSize() < sizeof(int32_t)) return kMsgBoxGoOn;
  int32_t digit = 0;
  std::memcpy(&digit, payload->GetBuffer(), sizeof digit);
  box->TypeDigit(digit);
  return kMsgBoxGoOn;
}

int KeyPadOnDelete(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  if (auto* box = dynamic_cast<CNewUIKeyPadMsgBox*>(base)) box->DeleteDigit();
  return kMsgBoxGoOn;
}

}  // namespace qx::ui

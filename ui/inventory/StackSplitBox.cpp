#include "ui/inventory/StackSplitBox.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

namespace {

constexpr int kSplitBoxWidth = 230, kSplitBoxHeight = 177;
constexpr int kSplitSound = 25;
constexpr int32_t kSplitButtonImage = 31335, kMinusImage = 31785, kNumberImage = 31787, kPlusImage = 31414;
constexpr uint32_t kFirstRepeatMs = 350, kNextRepeatMs = 60;
constexpr float kSplitItemDepth = 10.9f;
constexpr uint32_t kSplitMessageColour = 0xFFC8DCE6u;

struct SplitOpenParams {
  int source = -1;
  assets::ITEM item{};
};
SplitOpenParams& OpenParams() {
  static SplitOpenParams params;
  return params;
}

CNewUI3DRenderMng* SplitRenderManager() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->Get3DRenderMng() : nullptr;
}

std::string SplitMessage() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  const std::string code = language != nullptr ? language->LanguageCode() : std::string();
  if (code == "Eng") return "You can divide an item by a desired number.";
  if (code == "Spn") return "Puedes dividir el objeto en la cantidad deseada.";
  return "Você pode dividir o item na quantidade desejada.";
}

int SplitOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CStackSplitMsgBox*>(base);
  if (box == nullptr) return kMsgBoxHandled;
  if (box->OkButton().IsMouseIn())
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
  else if (box->CancelButton().IsMouseIn())
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
  return kMsgBoxHandled;
}

int SplitOnConfirm(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CStackSplitMsgBox*>(base);
  if (box != nullptr && box->SourcePosition() >= 0 && box->Count() >= 1 && box->Count() <= box->Max()) {
    network::SendRequestSplitItem(static_cast<uint8_t>(box->SourcePosition()), static_cast<uint8_t>(box->Count()));
    if (CNewUIMyInventory* inventory = GetMyInventory())
      inventory->ExpectSplitPile(box->Item().Type, box->Count(), box->SourcePosition());
  }
  audio::PlaySoundEffect(kSplitSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(base, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int SplitOnClose(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kSplitSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(base, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

}  // namespace

CStackSplitMsgBox::~CStackSplitMsgBox() { Release(); }

bool CStackSplitMsgBox::Setup(float depth) {
  AddCallback(SplitOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(SplitOnConfirm, kMsgBoxEventOk);
  AddCallback(SplitOnConfirm, kMsgBoxEventEnter);
  AddCallback(SplitOnClose, kMsgBoxEventCancel);
  AddCallback(SplitOnClose, kMsgBoxEventEscape);
  CNewUIMessageBoxBase::Create(205, 100, kSplitBoxWidth, kSplitBoxHeight, depth);
  SplitOpenParams& params = OpenParams();
  source_ = params.source;
  params.source = -1;
  item_ = params.item;
  max_ = item_.Durability - 1;
  count_ = 1;
  if (source_ < 0 || max_ < 1) return false;
  const float x = static_cast<float>(X()), w = static_cast<float>(Width());
  const float half = w * 0.5f, quarter = half * 0.5f;
  const int look = client::GetClientCustomData().Mode16();
  const float bh = look == 1 || look == 2 ? 26.0f : 29.0f;
  const float top = static_cast<float>(Y() + Height() - 20) - bh;
  ok_.SetInfo(kSplitButtonImage, x + quarter - 32, top, 64, bh, 3, false);
  ok_.SetCaption(text::GetGlobalText(228));
  cancel_.SetInfo(kSplitButtonImage, x + half + quarter - 32, top, 64, bh, 3, false);
  cancel_.SetCaption(text::GetGlobalText(229));
  if (CNewUI3DRenderMng* manager = SplitRenderManager()) {
    manager->Add3DRenderObj(this, kSplitItemDepth);
    inRenderPass_ = true;
  }
  return true;
}

void CStackSplitMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  if (inRenderPass_)
    if (CNewUI3DRenderMng* manager = SplitRenderManager()) manager->Delete3DRenderObj(this);
  inRenderPass_ = false;
}

void CStackSplitMsgBox::Step(int delta) {
  const int before = count_;
  count_ = std::clamp(count_ + delta, 1, std::max(max_, 1));
  if (count_ != before) audio::PlaySoundEffect(kSplitSound);
}

bool CStackSplitMsgBox::Update() {
  ok_.Update();
  cancel_.Update();
  const float ax = static_cast<float>(X() + Width() / 2 - 20), ay = static_cast<float>(Y() + 74);
  const bool overMinus = CheckMouseIn(ax - 20, ay, 16, 15), overPlus = CheckMouseIn(ax + 44, ay, 16, 15);
  const uint32_t now = client::GetClientTickCount();
  if (IsKeyPress(kKeyLeftButton) && (overMinus || overPlus)) {
    held_ = overMinus ? -1 : 1;
    Step(held_);
    repeatAt_ = now + kFirstRepeatMs;
  } else if (held_ != 0) {
    const bool stillOver = held_ < 0 ? overMinus : overPlus;
    if (!IsKeyRepeat(kKeyLeftButton) || !stillOver) {
      held_ = 0;
    } else if (static_cast<int32_t>(now - repeatAt_) >= 0) {
      Step(held_);
      repeatAt_ = now + kNextRepeatMs;
    }
  }
  if (client::WheelSteps != 0 &&
      CheckMouseIn(static_cast<float>(X()), static_cast<float>(Y()), static_cast<float>(Width()),
                   static_cast<float>(Height()))) {
    Step(client::WheelSteps < 1 ? -1 : 1);
    client::WheelSteps = 0;
  }
  return true;
}

bool CStackSplitMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, 4);
  const float ax = static_cast<float>(X() + Width() / 2 - 20), ay = static_cast<float>(Y() + 74);
  RenderImageOffset(kMinusImage, ax - 20, ay, 16, 15, 0, held_ < 0 ? 15.0f : 0.0f);
  RenderImageScaled(kNumberImage, ax, ay, 40, 15, 0, 0, 30, 15);
  RenderImageOffset(kPlusImage, ax + 44, ay, 16, 15, 0, held_ > 0 ? 15.0f : 0.0f);
  const std::string count = std::to_string(count_);
  RenderTextWithColors(count.c_str(), static_cast<int>(ax), static_cast<int>(ay) + 2, 40, 0, 0xFFFFFFFFu, 0, 3);
  const std::string message = SplitMessage();
  KitText().SetFont(kKitFontNormal);
  const bool fits = MeasureMsgBoxTextWidth(message) <= Width() - 24;
  const auto [first, second] = fits ? std::pair<std::string, std::string>{message, {}} : CutAtMiddleSpace(message);
  RenderTextWithColors(first.c_str(), X() + 12, static_cast<int>(ay) + 24, Width() - 24, 0, kSplitMessageColour, 0, 3);
  if (!second.empty())
    RenderTextWithColors(second.c_str(), X() + 12, static_cast<int>(ay) + 37, Width() - 24, 0, kSplitMessageColour, 0,
                         3);
  ok_.Render();
  cancel_.Render();
  layer.DisableAlphaBlend();
  return true;
}

void CStackSplitMsgBox::Render3D() {
  RenderItem3D(static_cast<float>(X() + Width() / 2 - 20), static_cast<float>(Y() + 28), 40, 40, item_.Type,
               item_.Level, item_.ExcellentOption, item_.AncientOption, false);
}

bool CStackSplitMsgBoxLayout::SetLayout() {
  CStackSplitMsgBox* box = GetMsgBox();
  return box != nullptr && box->Setup(3.0f);
}

std::pair<std::string, std::string> CutAtMiddleSpace(const std::string& text) {
  if (text.empty()) return {};
  const size_t length = text.size();
  const size_t head = std::min(length - 1, length / 2) + 1;
  size_t cut = text.find_last_of(' ', head - 1);
  if (cut == std::string::npos) cut = text.find(' ');
  if (cut == std::string::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

bool OpenStackSplitBox(const assets::ITEM& item, int wirePosition) {
  if (item.Durability < 2) return false;
  OpenParams() = SplitOpenParams{wirePosition, item};
  std::unique_ptr<CStackSplitMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui

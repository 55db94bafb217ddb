#include "ui/npc/RerollTierMsgBox.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "audio/AudioService.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/tooltip/StarTexts.h"
#include "world/items/CustomOptionConfig.h"

namespace qx::ui {

namespace {

constexpr int kRerollWidth = 230, kRerollHeight = 223;
constexpr int kRerollSound = 25;
constexpr int32_t kRerollSelectorBack = 32344;
constexpr int kRerollChoiceText = 1181;
// Text colours packed 0xAABBGGRR.
constexpr uint32_t kRerollTitleColour = 0xFF00FFFFu;   // (255, 255, 0)
constexpr uint32_t kRerollPromptColour = 0xFF00CCFFu;  // (255, 204, 0)
constexpr uint32_t kRerollNoteColour = 0xFFC8C8C8u;    // (200, 200, 200)
constexpr uint32_t kRerollWhite = 0xFFFFFFFFu;

// The box's texts are the same in every language; the recipe lines stand in
// until the server sends its own.
constexpr const char* kRerollTitle = "Jewel of Reroll";
constexpr const char* kRerollRecipe1 = "Receita: 5 Excellent +0 com as mesmas estrelas";
constexpr const char* kRerollRecipe2 = "+ joias da receita + zen";
constexpr const char* kRerollPrompt = "Escolha a categoria da joia (setas)";
constexpr const char* kRerollNote = "A joia s\xC3\xB3 funciona em itens da categoria escolhida.";
constexpr const char* kRerollStarPrompt = "Escolha as estrelas da joia (setas)";
constexpr const char* kRerollStarNote = "A joia s\xC3\xB3 funciona em itens com as estrelas escolhidas.";

void RerollText(int x, int y, const std::string& text, uint32_t colour, int font) {
  IKitTextRenderer& kit = KitText();
  kit.SetFont(font);
  kit.SetTextColor(colour);
  kit.SetBgColor(0);
  kit.RenderText(x, y, text.c_str(), kRerollWidth, 0, 3);
}

// The text cut at its last space that fits the box's width into a first
// line and the rest; the rest is empty when the text fits (or has no space
// that fits).
std::pair<std::string, std::string> RerollCut(const std::string& text) {
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontNormal);
  const auto fits = [&](const std::string& part) {
    return static_cast<float>(kit.GetTextExtentPoint(part.c_str()).cx) <= kRerollWidth * client::UiScaleX;
  };
  if (fits(text)) return {text, {}};
  std::string::size_type cut = std::string::npos;
  for (auto at = text.find(' '); at != std::string::npos && fits(text.substr(0, at)); at = text.find(' ', at + 1))
    cut = at;
  if (cut == std::string::npos) return {text, {}};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

// The recipe under the title at y + 54 and y + 66; a first line wider than
// the box goes on at y + 66 and the second line moves down to y + 78, above
// the prompt at y + 96.
void RerollRecipe(int x, int y, const std::string& first, const std::string& second) {
  const auto [line, rest] = RerollCut(first);
  RerollText(x, y + 54, line, kRerollWhite, kKitFontNormal);
  int next = y + 66;
  if (!rest.empty()) {
    RerollText(x, next, rest, kRerollWhite, kKitFontNormal);
    next += 12;
  }
  if (!second.empty()) RerollText(x, next, second, kRerollWhite, kKitFontNormal);
}

// The chosen value at y + 140 under the selector, and the note under it at
// y + 154. A note wider than the box (the star note in our faces) breaks at
// its last space that fits into two lines; the box has no room for three
// lines between the selector and the buttons, so the note's lines take the
// choice's row and its own (the first a line of the font above y + 154), and
// the choice moves up beside the selector, right of its right arrow.
void RerollChoiceAndNote(int x, int y, int selectorX, int selectorY, const std::string& choice,
                         const std::string& note) {
  const auto [line, rest] = RerollCut(note);
  if (rest.empty()) {
    RerollText(x, y + 140, choice, kRerollWhite, kKitFontNormal);
    RerollText(x, y + 154, note, kRerollNoteColour, kKitFontNormal);
    return;
  }
  // Centred between the right arrow (its right edge 47 units right of the
  // selector's middle) and the box's edge, on the arrows' row.
  const int right = selectorX + 51;
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontNormal);
  kit.SetTextColor(kRerollWhite);
  kit.SetBgColor(0);
  if (!choice.empty()) kit.RenderText(right, selectorY + 2, choice.c_str(), x + kRerollWidth - 6 - right, 0, 3);
  const int step = static_cast<int>(std::ceil(KitLineStep(14.0f, kKitFontNormal)));
  RerollText(x, y + 154 - step, line, kRerollNoteColour, kKitFontNormal);
  RerollText(x, y + 154, rest, kRerollNoteColour, kKitFontNormal);
}

int RerollPixelX(float x) { return static_cast<int>(x * client::UiScaleX); }
int RerollPixelY(float y) { return static_cast<int>(y * client::UiScaleY); }

int RerollClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  return MsgBoxCloseCallback(box, payload);
}

}  // namespace

bool CRerollTierMsgBoxLayout::Initialize(float depth) {
  CNewUIMessageBoxBase::Create(0, 0, kRerollWidth, kRerollHeight, depth);
  AddCallback(RerollOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(RerollOnOk, kMsgBoxEventOk);
  AddCallback(RerollClose, kMsgBoxEventCancel);
  const int x = X(), y = Y(), w = Width(), h = Height();
  const int bw = CommonButtonWidth(), bh = CommonButtonHeight();
  const auto top = static_cast<float>(y + h - 50);
  ok_.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
              static_cast<float>(bh), 1, false);
  cancel_.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                  static_cast<float>(bw), static_cast<float>(bh), 1, false);
  selectorX_ = x + 115;
  selectorY_ = y + 116;
  count_ = kRerollChoiceCount;
  index_ = 0;
  return true;
}

bool CRerollTierMsgBoxLayout::ClickArrows() {
  if (CheckMouseIn(static_cast<float>(selectorX_ - 47), static_cast<float>(selectorY_), 17, 18)) {
    index_ = index_ <= 0 ? count_ - 1 : index_ - 1;
    return true;
  }
  if (CheckMouseIn(static_cast<float>(selectorX_ + 30), static_cast<float>(selectorY_), 17, 18)) {
    index_ = index_ + 1 >= count_ ? 0 : index_ + 1;
    return true;
  }
  return false;
}

bool CRerollTierMsgBoxLayout::Update() {
  ok_.Update();
  cancel_.Update();
  return true;
}

bool CRerollTierMsgBoxLayout::Render() {
  const int x = X(), y = Y(), h = Height();
  const bool skinned = RenderPanelFrame(static_cast<float>(x), static_cast<float>(y), static_cast<float>(Width()),
                                        static_cast<float>(h));
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const auto fx = static_cast<float>(x);
  if (!skinned) {
    RenderImage(kMsgBoxBackTexture, fx, static_cast<float>(y + 2), 222, static_cast<float>(h - 8));
    RenderImage(kMsgBoxTopTexture, fx, static_cast<float>(y + 4), 230, 67);
    for (int i = 0; i < 7; ++i) RenderImage(kMsgBoxMiddleTexture, fx, static_cast<float>(y + 71 + 15 * i), 230, 15);
    RenderImage(kMsgBoxBottomTexture, fx, static_cast<float>(y + 71 + 15 * 7), 230, 50);
  }
  RerollText(x, y + 35, kRerollTitle, kRerollTitleColour, kKitFontNormal);
  RerollRecipe(x, y, kRerollRecipe1, kRerollRecipe2);
  // The server's feature flags choose between star counts and categories;
  // the first star choice is the table's empty text.
  const bool stars = world::IsRerollByStars();
  RerollText(x, y + 96, stars ? kRerollStarPrompt : kRerollPrompt, kRerollPromptColour, kKitFontNormal);
  RerollChoiceAndNote(x, y, selectorX_, selectorY_,
                      stars ? std::string(StarText(index_)) : "T" + std::to_string(index_ + 1),
                      stars ? kRerollStarNote : kRerollNote);
  ok_.Render();
  cancel_.Render();
  // The choice between its arrows.
  const auto sx = static_cast<float>(selectorX_), sy = static_cast<float>(selectorY_);
  RenderImage(kRerollSelectorBack, sx - 30, sy - 2, 60, 22);
  RenderImage(kArrowLeftTexture, sx - 47, sy, 17, 18);
  RenderImage(kArrowRightTexture, sx + 30, sy, 17, 18);
  IKitTextRenderer& kit = KitText();
  kit.SetFont(kKitFontBold);
  kit.SetTextColor(kRerollWhite);
  kit.SetBgColor(0);
  const std::string choice =
      text::FormatTextArgs(text::GetGlobalText(kRerollChoiceText), {index_ + 1, count_});
  kit.RenderText(selectorX_, selectorY_ + 9, choice.c_str(), 0, 0, 9);
  layer.DisableAlphaBlend();
  return true;
}

int RerollOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CRerollTierMsgBoxLayout*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  if (box->ClickArrows()) {
    audio::PlaySoundEffect(kRerollSound);
    ClientLogWrite("[REROLL] choice %d/%d\r\n", box->ChoiceIndex() + 1, kRerollChoiceCount);
    return kMsgBoxHandled;
  }
  uint32_t event = 0;
  if (box->OkButton().IsMouseIn())
    event = kMsgBoxEventOk;
  else if (box->CancelButton().IsMouseIn())
    event = kMsgBoxEventCancel;
  if (event == 0) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, event);
  return kMsgBoxHandled;
}

int RerollOnOk(CNewUIMessageBoxBase* base, const sprig::xstreambuf* payload) {
  auto* box = dynamic_cast<CRerollTierMsgBoxLayout*>(base);
  if (box != nullptr && box->ChoiceIndex() >= 0 && box->ChoiceIndex() < kRerollChoiceCount) {
    const std::string command = "/rerolljewel " + std::to_string(box->ChoiceIndex() + 1);
    network::SendRequestChat(command.c_str());
  }
  return MsgBoxCloseCallback(base, payload);
}

bool RaiseRerollTierBox() {
  TContainer<CRerollTierMsgBoxLayout> container;
  CRerollTierMsgBoxLayout* box = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  if (box == nullptr) return false;
  box->Initialize(3.0f);
  // Window pixels of the right arrow's and the OK button's middles.
  const CNewUIMessageBoxButton& ok = box->OkButton();
  ClientLogWrite("[REROLL] box open by %s; right arrow at %d,%d; OK at %d,%d\r\n",
                 world::IsRerollByStars() ? "stars" : "category",
                 RerollPixelX(static_cast<float>(box->SelectorX() + 38)),
                 RerollPixelY(static_cast<float>(box->SelectorY() + 9)), RerollPixelX(ok.X() + ok.Width() / 2),
                 RerollPixelY(ok.Y() + ok.Height() / 2));
  return true;
}

}  // namespace qx::ui

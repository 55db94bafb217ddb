#include "ui/MyQuestInfoWindow.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "platform/ClientLog.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/QuestProgressWindow.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr int32_t kQuestBookBack = 31330;
constexpr int32_t kQuestBookTop = 31361;
constexpr int32_t kQuestBookLeft = 31363;
constexpr int32_t kQuestBookRight = 31364;
constexpr int32_t kQuestBookBottom = 31365;
constexpr int32_t kQuestBookLine = 31419;
constexpr int32_t kQuestBookTabs = 31422;
constexpr int32_t kQuestBookTabSelected = 31423;
constexpr struct {
  int32_t index;
  const char* file;
} kQuestBookImages[] = {
    {kQuestBookBack, "Interface\\newui_msgbox_back.jpg"},   {kQuestBookTop, "Interface\\newui_item_back01.tga"},
    {kQuestBookLeft, "Interface\\newui_item_back02-L.tga"}, {kQuestBookRight, "Interface\\newui_item_back02-R.tga"},
    {kQuestBookBottom, "Interface\\newui_item_back03.tga"}, {kQuestBookLine, "Interface\\newui_myquest_Line.tga"},
    {kQuestBookTabs, "Interface\\Quest_tab01.tga"},         {kQuestBookTabSelected, "Interface\\Quest_tab02.tga"},
};
constexpr int kNoQuestText = 2825;
constexpr int kQuestTabText = 1140;
constexpr int kClickSound = 25;
constexpr int kQuestLineCutWidth = 150;
constexpr int kQuestListWidth = 174;
constexpr int kQuestSummaryRows = 8;

// The text cut to the width (in the current font), at most 63 bytes.
std::string CutQuestLine(std::string text, int width) {
  if (text.size() > 63) text.resize(63);
  IKitTextRenderer& kit = KitText();
  while (!text.empty() && kit.GetTextExtentPoint(text.c_str()).cx > width) text.pop_back();
  return text;
}

std::vector<std::string> WrappedQuestRows(const char* text, int maxRows, int width) {
  std::vector<std::string> rows;
  if (text == nullptr) return rows;
  std::vector<char> buffer(static_cast<size_t>(maxRows) * 64, 0);
  const int count = WrapTextToRows(text, buffer.data(), maxRows, 64, width, true, ';');
  for (int r = 0; r < count; ++r) rows.emplace_back(buffer.data() + static_cast<size_t>(r) * 64);
  return rows;
}

}  // namespace

CNewUIMyQuestInfoWindow::CNewUIMyQuestInfoWindow() = default;

CNewUIMyQuestInfoWindow::~CNewUIMyQuestInfoWindow() {
  SetQuestWindowServices(nullptr);
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    for (const auto& image : kQuestBookImages) assets::DeleteBitmap(image.index);
  }
}

bool CNewUIMyQuestInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMyQuestWindowId, this);
  SetPos(x, y);
  for (const auto& image : kQuestBookImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  SetQuestWindowServices(this);
  SetMyQuestList(CQuestMng::Instance().CurrentQuests());
  Show(false);
  return true;
}

void CNewUIMyQuestInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  listX_ = x + 9;
  listY_ = y + 160;
}

void CNewUIMyQuestInfoWindow::SetMessage(int textNumber) {
  KitText().SetFont(kKitFontBold);
  messageRows_ = WrappedQuestRows(text::GetGlobalText(textNumber).c_str(), 2, 140);
}

void CNewUIMyQuestInfoWindow::SetMyQuestList(const std::vector<uint32_t>& keys) {
  lines_.clear();
  KitText().SetFont(kKitFontNormal);
  int number = 1;
  for (uint32_t key : keys) {
    const char* name = CQuestMng::Instance().GetQuestName(key);
    char line[64];
    std::snprintf(line, sizeof line, "%d.%s", number++, name != nullptr ? name : "");
    lines_.push_back({key, CutQuestLine(line, kQuestLineCutWidth)});
  }
  messageRows_.clear();
  if (lines_.empty()) SetMessage(kNoQuestText);
  ClientLogWrite("[QUEST] quest book: %d quests%s%s\r\n", static_cast<int>(lines_.size()), lines_.empty() ? "" : ", first ",
                 lines_.empty() ? "" : lines_.front().text.c_str());
  selected_ = -1;
  contents_.clear();
}

void CNewUIMyQuestInfoWindow::ShowQuestProgress(uint32_t key, int window) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  CNewUIQuestProgress* progress = GetQuestProgressWindow(static_cast<unsigned>(window));
  if (system == nullptr || progress == nullptr) return;
  progress->SetQuest(key);
  if (!system->IsVisible(progress->Id())) system->Show(progress->Id());
}

void CNewUIMyQuestInfoWindow::CloseQuestProgressWindows() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  for (unsigned id : {static_cast<unsigned>(kQuestProgressWindow), static_cast<unsigned>(kQuestProgressByEtcWindow)})
    if (system->IsVisible(id)) system->Hide(id);
}

void CNewUIMyQuestInfoWindow::ClearSelection() {
  selected_ = -1;
  contents_.clear();
}

uint32_t CNewUIMyQuestInfoWindow::GetSelectedQuestKey() const {
  return selected_ >= 0 && selected_ < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(selected_)].key : 0;
}

void CNewUIMyQuestInfoWindow::SelectLine(int line) {
  if (line < 0 || line >= static_cast<int>(lines_.size()) || line == selected_) return;
  audio::PlaySoundEffect(kClickSound);
  selected_ = line;
  ShowQuestSummary();
}

void CNewUIMyQuestInfoWindow::ShowQuestSummary() {
  contents_.clear();
  const uint32_t key = GetSelectedQuestKey();
  if (key == 0) return;
  const char* name = CQuestMng::Instance().GetQuestName(key);
  contents_.emplace_back(name != nullptr ? name : "");
  KitText().SetFont(kKitFontNormal);
  for (std::string& row : WrappedQuestRows(CQuestMng::Instance().GetQuestSummary(key), kQuestSummaryRows, 150))
    contents_.push_back(std::move(row));
}

void CNewUIMyQuestInfoWindow::OpeningProcess() {
  RecordWindowStep(kMyQuestWindowId, true);
  ClientLogWrite("[QUEST] quest book open with %d quests\r\n", static_cast<int>(lines_.size()));
}

bool CNewUIMyQuestInfoWindow::ClosingProcess() {
  RecordWindowStep(kMyQuestWindowId, false);
  ClearSelection();
  audio::PlaySoundEffect(kClickSound);
  return true;
}

void CNewUIMyQuestInfoWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMyQuestWindowId);
}

bool CNewUIMyQuestInfoWindow::Render() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kQuestBookBack, x + 2, y + 28, 186, 391);
  RenderImage(kQuestBookTop, x, y, 190, 64);
  RenderImage(kQuestBookLeft, x, y + 64, 21, 320);
  RenderImage(kQuestBookRight, x + 169, y + 64, 21, 320);
  RenderImage(kQuestBookBottom, x, y + 384, 190, 45);
  RenderImage(kQuestBookTabs, x + 10, y + 27, 166, 22);
  RenderImage(kQuestBookTabSelected, x + 10, y + 27, 48, 22);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(0xFFFFFFFFu);
  text.RenderText(x_ + 10, y_ + 34, text::GetGlobalText(kQuestTabText).c_str(), 48, 0, 3);
  text.SetFont(kKitFontBold);
  text.SetTextColor(0xFFE6E6E6u);
  text.RenderText(x_, y_ + 2, "Quest", kMyQuestWindowWidth, 21, 3);
  RenderImage(kQuestBookLine, x, y + 160, 188, 21);

  if (lines_.empty()) {
    text.SetTextColor(0xFF00FFFFu);
    for (size_t r = 0; r < messageRows_.size(); ++r)
      text.RenderText(x_ + 23, y_ + 96 + 18 * static_cast<int>(r), messageRows_[r].c_str(), 0, 0, 1);
  } else {
    text.SetFont(kKitFontNormal);
    const int top = listY_ - 105;
    for (int i = 0; i < static_cast<int>(lines_.size()) && i < kMyQuestListRows; ++i) {
      const int rowY = top + i * kMyQuestLineHeight;
      if (i == selected_) {
        KitDraw().SetColor(0.5f, 0.7f, 0.3f, 0.5f);
        KitDraw().ColorRect(static_cast<float>(listX_), static_cast<float>(rowY), kQuestListWidth, kMyQuestLineHeight,
                            0.0f, 0, true);
        KitDraw().EnableAlphaTestWhite();
      }
      text.SetTextColor(0xFFD2E6FFu);
      text.RenderText(listX_ + 5, rowY, lines_[static_cast<size_t>(i)].text.c_str(), 0, 0, 1);
    }
  }
  for (size_t r = 0; r < contents_.size(); ++r) {
    text.SetFont(r == 0 ? kKitFontBold : kKitFontNormal);
    text.SetTextColor(r == 0 ? 0xFFFFB90Au : 0xFFFFE6D2u);
    text.RenderText(listX_, y_ + 190 + 15 * static_cast<int>(r), contents_[r].c_str(), kQuestListWidth - 18, 0,
                    r == 0 ? 3 : 1);
  }
  KitDraw().DisableAlphaBlend();
  return true;
}

bool CNewUIMyQuestInfoWindow::UpdateMouseEvent() {
  const int top = listY_ - 105;
  if (client::LeftButtonPressed != 0) {
    for (int i = 0; i < static_cast<int>(lines_.size()) && i < kMyQuestListRows; ++i) {
      if (CheckMouseIn(static_cast<float>(listX_), static_cast<float>(top + i * kMyQuestLineHeight), kQuestListWidth,
                       kMyQuestLineHeight)) {
        SelectLine(i);
        return false;
      }
    }
    if (CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
      Hide();
      return false;
    }
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMyQuestWindowWidth, kMyQuestWindowHeight);
}

bool CNewUIMyQuestInfoWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    return false;
  }
  return true;
}

void CNewUIMyQuestInfoWindow::Rescale(double oldWidth, double) {
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

void RegisterMyQuestInfoWindow() {
  SetWindowMaker(kMyQuestWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIMyQuestInfoWindow>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kMyQuestWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui

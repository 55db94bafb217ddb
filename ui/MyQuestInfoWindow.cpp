#include "ui/MyQuestInfoWindow.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/QuestProgressWindow.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui {

namespace {

constexpr int32_t kQuestBookBack = 31330;
constexpr int32_t kQuestBookTop = 31361;
constexpr int32_t kQuestBookLeft = 31363;
constexpr int32_t kQuestBookRight = 31364;
constexpr int32_t kQuestBookBottom = 31365;
constexpr int32_t kQuestBookExit = 31378;
constexpr int32_t kQuestBookLine = 31419;
constexpr int32_t kQuestBookOpen = 31420;
constexpr int32_t kQuestBookGiveUp = 31421;
constexpr int32_t kQuestBookTabs = 31422;
constexpr int32_t kQuestBookTabSmall = 31423;
constexpr int32_t kQuestBookTabWide = 31424;
constexpr struct {
  int32_t index;
  const char* file;
} kQuestBookImages[] = {
    {kQuestBookBack, "Interface\\newui_msgbox_back.jpg"},   {kQuestBookTop, "Interface\\newui_item_back01.tga"},
    {kQuestBookLeft, "Interface\\newui_item_back02-L.tga"}, {kQuestBookRight, "Interface\\newui_item_back02-R.tga"},
    {kQuestBookBottom, "Interface\\newui_item_back03.tga"}, {kQuestBookExit, "Interface\\newui_exit_00.tga"},
    {kQuestBookLine, "Interface\\newui_myquest_Line.tga"},  {kQuestBookOpen, "Interface\\Quest_Bt_open.tga"},
    {kQuestBookGiveUp, "Interface\\Quest_Bt_cast.tga"},     {kQuestBookTabs, "Interface\\Quest_tab01.tga"},
    {kQuestBookTabSmall, "Interface\\Quest_tab02.tga"},     {kQuestBookTabWide, "Interface\\Quest_tab03.tga"},
};

// The three tabs: their left edge, width, image and caption.
constexpr struct {
  int left;
  int width;
  int32_t image;
  int caption;
} kQuestBookTabList[kMyQuestTabCount] = {
    {10, 48, kQuestBookTabSmall, 1140},
    {57, 48, kQuestBookTabSmall, 2821},
    {104, 72, kQuestBookTabWide, 2824},
};

constexpr int kQuestBookNoQuestText = 2825;
constexpr int kQuestBookCloseTip = 1002, kQuestBookOpenTip = 2822, kQuestBookGiveUpTip = 2823;
constexpr int kQuestBookClickSound = 25;
constexpr int kQuestBookLineCutWidth = 150;
constexpr int kQuestBookSummaryRows = 8;
constexpr uint32_t kQuestBookYellow = 0xFF00FFFFu;  // (255, 255, 0)
constexpr uint32_t kQuestBookNameColour = 0xFF0AB9FFu;
constexpr uint32_t kQuestBookSummaryColour = 0xFFD2E6FFu;

std::function<void(uint32_t)>& GiveUpBoxOpener() {
  static std::function<void(uint32_t)> opener;
  return opener;
}

bool QuestBookHudLook() { return GetHudLook() == 1 || GetHudLook() == 2; }

const void* QuestBookFontHandle(int font) {
  return font == kKitFontBold ? static_cast<const void*>(client::UiFontBold)
                              : static_cast<const void*>(client::UiFontNormal);
}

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

// The classic quest's state picks the book's message: running, done, or
// none (not started, available, or a condition that failed).
int ClassicQuestMessageText(int state) {
  switch (state) {
    case 1: return 931;
    case 2: return 932;
    case 0:
    case 3:
    case 5: return 930;
    default: return 0;
  }
}

}  // namespace

void SetQuestGiveUpBoxOpener(std::function<void(uint32_t key)> opener) { GiveUpBoxOpener() = std::move(opener); }

CNewUIMyQuestInfoWindow::CNewUIMyQuestInfoWindow() = default;

CNewUIMyQuestInfoWindow::~CNewUIMyQuestInfoWindow() {
  SetQuestWindowServices(nullptr);
  if (manager_ != nullptr) {
    ClassicListHooks& hooks = GetClassicListHooks();
    hooks.isQuestByEtc = nullptr;
    hooks.setQuestOpenButtonEnabled = nullptr;
    hooks.setQuestGiveUpButtonEnabled = nullptr;
    hooks.refreshQuestContents = nullptr;
    hooks.sendRequestQuestDetail = nullptr;
    manager_->RemoveUIObj(this);
    for (const auto& image : kQuestBookImages) assets::DeleteBitmap(image.index);
  }
}

bool CNewUIMyQuestInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMyQuestWindowId, this);
  for (const auto& image : kQuestBookImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  for (auto [button, image, tip] : {std::tuple{&close_, kQuestBookExit, kQuestBookCloseTip},
                                    std::tuple{&open_, kQuestBookOpen, kQuestBookOpenTip},
                                    std::tuple{&giveUp_, kQuestBookGiveUp, kQuestBookGiveUpTip}}) {
    button->ChangeButtonImgState(true, image, false, false, false, 0, 0, 0, 0);
    button->SetSize(36, 29);
    button->SetToolTipText(text::GetGlobalText(tip), true);
  }
  SetPos(x, y);

  // The quest list's line click reaches the book through the list hooks.
  ClassicListHooks& hooks = GetClassicListHooks();
  hooks.isQuestByEtc = [](int key) { return CQuestMng::Instance().IsProgressByEtc(static_cast<uint32_t>(key)); };
  hooks.setQuestOpenButtonEnabled = [this](bool on) { EnableOpenButton(on); };
  hooks.setQuestGiveUpButtonEnabled = [this](bool on) { EnableGiveUpButton(on); };
  hooks.refreshQuestContents = [this] { ShowQuestSummary(); };
  hooks.sendRequestQuestDetail = [](int key) {
    ClientLogWrite("[QUEST] quest book: quest %08X selected, asking for its detail\r\n", static_cast<uint32_t>(key));
    network::SendRequestQuestDetail(static_cast<uint32_t>(key));
  };

  SetQuestWindowServices(this);
  tab_ = 0;
  SetMyQuestList(CQuestMng::Instance().CurrentQuests());
  Show(false);
  return true;
}

void CNewUIMyQuestInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const bool look = QuestBookHudLook();
  const int listX = x + (look ? 18 : 9);
  questList_.SetPosition(listX, y + 160);
  contents_.SetPosition(listX, y + 390);
  const float buttonY = static_cast<float>(y + (look ? 395 : 392));
  close_.SetPos(static_cast<float>(x + (look ? 20 : 13)), buttonY);
  open_.SetPos(static_cast<float>(x + (look ? 48 : 50)), buttonY);
  giveUp_.SetPos(static_cast<float>(x + (look ? 76 : 87)), buttonY);
}

void CNewUIMyQuestInfoWindow::SetMessage(int textNumber) {
  KitText().SetFont(kKitFontBold);
  messageRows_ = WrappedQuestRows(text::GetGlobalText(textNumber).c_str(), 2, 140);
}

void CNewUIMyQuestInfoWindow::EnableOpenButton(bool enabled) {
  openOn_ = enabled;
  open_.SetNameColor(enabled ? 0xFFFFFFFFu : kDisabledButtonColor);
}

void CNewUIMyQuestInfoWindow::EnableGiveUpButton(bool enabled) {
  giveUpOn_ = enabled;
  giveUp_.SetNameColor(enabled ? 0xFFFFFFFFu : kDisabledButtonColor);
}

void CNewUIMyQuestInfoWindow::SetMyQuestList(const std::vector<uint32_t>& keys) {
  lines_.clear();
  questList_.Clear();
  KitText().SetFont(kKitFontNormal);
  int number = 1;
  for (uint32_t key : keys) {
    const char* name = CQuestMng::Instance().GetQuestName(key);
    char line[64];
    std::snprintf(line, sizeof line, "%d.%s", number++, name != nullptr ? name : "");
    lines_.push_back({key, CutQuestLine(line, kQuestBookLineCutWidth)});
    questList_.AddText(static_cast<int>(key), lines_.back().text.c_str());
  }
  if (tab_ == 0 && lines_.empty()) SetMessage(kQuestBookNoQuestText);
  std::string listed;
  for (const auto& line : lines_) listed += (listed.empty() ? ": " : "; ") + line.text;
  ClientLogWrite("[QUEST] quest book: %d quests%s\r\n", static_cast<int>(lines_.size()), listed.c_str());
  ClearContents();
  EnableOpenButton(false);
  EnableGiveUpButton(false);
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
  questList_.SetSelectedLine(0);
  ClearContents();
  EnableOpenButton(false);
  EnableGiveUpButton(false);
}

uint32_t CNewUIMyQuestInfoWindow::GetSelectedQuestKey() {
  const SCurQuestItem* row = questList_.GetSelectedRow();
  return row != nullptr ? static_cast<uint32_t>(row->questIndex) : 0;
}

// ---- Contents -------------------------------------------------------------------

void CNewUIMyQuestInfoWindow::ClearContents() {
  contents_.Clear();
  contentRows_.clear();
}

void CNewUIMyQuestInfoWindow::AddContentsRow(int font, uint32_t colour, int alignment, const std::string& text) {
  contentRows_.push_back({font, colour, alignment, text.substr(0, 63)});
  contents_.AddText(QuestBookFontHandle(font), colour, alignment, contentRows_.back().text.c_str());
}

std::vector<std::string> CNewUIMyQuestInfoWindow::Contents() const {
  std::vector<std::string> texts;
  for (const MyQuestContentsRow& row : contentRows_) texts.push_back(row.text);
  return texts;
}

void CNewUIMyQuestInfoWindow::ShowQuestSummary() {
  ClearContents();
  const uint32_t key = GetSelectedQuestKey();
  if (key == 0) return;
  const char* name = CQuestMng::Instance().GetQuestName(key);
  AddContentsRow(kKitFontBold, kQuestBookNameColour, 3, name != nullptr ? name : "");
  KitText().SetFont(kKitFontNormal);
  for (const std::string& row : WrappedQuestRows(CQuestMng::Instance().GetQuestSummary(key), kQuestBookSummaryRows, 150))
    AddContentsRow(kKitFontNormal, kQuestBookSummaryColour, 1, row);
}

void CNewUIMyQuestInfoWindow::ShowSelectedQuestDetail() {
  const uint32_t key = GetSelectedQuestKey();
  CQuestMng& quests = CQuestMng::Instance();
  if (key == 0 || !quests.HasNoAnswers(key) || quests.GetQuestDetail(key) == nullptr) return;
  // The contents are rebuilt from the summary, so a detail the server sends
  // again replaces the lines instead of listing them twice.
  ShowQuestSummary();
  std::vector<SQuestLine> lines;
  quests.GetQuestDetailLines(lines, kQuestDetailLineCapacity, key);
  for (const SQuestLine& line : lines) {
    // Each group (requirements, fixed rewards, random rewards) starts with a
    // blank line and its header.
    if (line.kind == kQuestLineHeader) AddContentsRow(kKitFontNormal, 0xFFFFFFFFu, 1, " ");
    AddContentsRow(line.font, line.colour, 3, line.text);
  }
  std::string shown;
  for (const MyQuestContentsRow& row : contentRows_) shown += (shown.empty() ? "" : " | ") + row.text;
  ClientLogWrite("[QUEST] quest book: detail of %08X shows %d lines: %s\r\n", key, static_cast<int>(contentRows_.size()),
                 shown.c_str());
}

// ---- Window steps -----------------------------------------------------------------

void CNewUIMyQuestInfoWindow::OpeningProcess() {
  RecordWindowStep(kMyQuestWindowId, true);
  // The classic tab shows the hero's latest class quest.
  world::CSQuest::Instance().ShowQuestProgress(-1);
  // The first line's middle, in window pixels (its 13 rows start 55 below the list's top).
  ClientLogWrite("[QUEST] quest book open with %d quests; first line at %d,%d\r\n", static_cast<int>(lines_.size()),
                 static_cast<int>(static_cast<float>(questList_.GetX() + 20) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_ + 61) * client::UiScaleY));
}

bool CNewUIMyQuestInfoWindow::ClosingProcess() {
  RecordWindowStep(kMyQuestWindowId, false);
  ClearSelection();
  audio::PlaySoundEffect(kQuestBookClickSound);
  return true;
}

void CNewUIMyQuestInfoWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMyQuestWindowId);
}

void CNewUIMyQuestInfoWindow::ChooseTab(int tab) {
  audio::PlaySoundEffect(kQuestBookClickSound);
  tab_ = tab;
  if (tab == 0 && lines_.empty()) SetMessage(kQuestBookNoQuestText);
  if (tab == 2) {
    network::SendRequestQuestEventTab(2);
    network::SendRequestQuestEventTab(3);
  }
  ClientLogWrite("[QUEST] quest book: tab %d\r\n", tab);
}

// ---- Drawing ------------------------------------------------------------------------

void CNewUIMyQuestInfoWindow::RenderFrame() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  if (QuestBookHudLook()) {
    constexpr int kBottoms[kMyQuestTabCount] = {165, 187, 215};
    RenderWindowBack(x_, y_, kBottoms[tab_]);
    return;
  }
  RenderImage(kQuestBookBack, x + 2, y + 28, 186, 391);
  RenderImage(kQuestBookTop, x, y, 190, 64);
  RenderImage(kQuestBookLeft, x, y + 64, 21, 320);
  RenderImage(kQuestBookRight, x + 169, y + 64, 21, 320);
  RenderImage(kQuestBookBottom, x, y + 384, 190, 45);
}

void CNewUIMyQuestInfoWindow::RenderTabs() {
  const float y = static_cast<float>(y_ + 27);
  RenderImage(kQuestBookTabs, static_cast<float>(x_ + 10), y, 166, 22);
  const auto& selected = kQuestBookTabList[tab_];
  RenderImage(selected.image, static_cast<float>(x_ + selected.left), y, static_cast<float>(selected.width), 22);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  for (int t = 0; t < kMyQuestTabCount; ++t) {
    const auto& tab = kQuestBookTabList[t];
    text.SetTextColor(t == tab_ ? 0xFFFFFFFFu : 0xB5B5B5B5u);
    text.RenderText(x_ + tab.left, y_ + (t == tab_ ? 34 : 35), text::GetGlobalText(tab.caption).c_str(), tab.width, 0, 3);
  }
}

void CNewUIMyQuestInfoWindow::RenderCurrentQuests() {
  if (!QuestBookHudLook()) RenderImage(kQuestBookLine, static_cast<float>(x_), static_cast<float>(y_ + 160), 188, 21);
  IKitTextRenderer& text = KitText();
  if (!lines_.empty()) {
    text.SetFont(kKitFontNormal);
    questList_.Render();
  } else {
    text.SetFont(kKitFontBold);
    text.SetTextColor(kQuestBookYellow);
    for (size_t r = 0; r < messageRows_.size(); ++r)
      text.RenderText(x_ + 23, y_ + 96 + 18 * static_cast<int>(r), messageRows_[r].c_str(), 0, 0, 1);
  }
  KitDraw().EnableAlphaTestWhite();
  open_.Render();
  giveUp_.Render();
  contents_.Render();
}

void CNewUIMyQuestInfoWindow::RenderClassicQuest() {
  if (!QuestBookHudLook()) RenderImage(kQuestBookLine, static_cast<float>(x_), static_cast<float>(y_ + 182), 188, 21);
  world::CSQuest& classic = world::CSQuest::Instance();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(0xFFFCF224u);  // (36, 242, 252)
  text.RenderText(x_, y_ + 58, classic.GetHighestQuestName().c_str(), kMyQuestWindowWidth, 0, 3);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(0xFFFFFFFFu);
  const world::QuestDialog& dialog = classic.Dialog();
  for (int r = 0; r < dialog.lineCount && r < world::kQuestDialogLines; ++r) {
    const char* line = dialog.lines[r];
    const std::string row(line, strnlen(line, world::kQuestDialogWidth));
    text.RenderText(x_, y_ + 76 + 16 * r, row.c_str(), kMyQuestWindowWidth, 0, 3);
  }
  if (const int message = ClassicQuestMessageText(classic.CurrentState())) SetMessage(message);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kQuestBookYellow);
  for (size_t r = 0; r < messageRows_.size(); ++r)
    text.RenderText(x_ + 23, y_ + 283 + 18 * static_cast<int>(r), messageRows_[r].c_str(), 0, 0, 1);
}

void CNewUIMyQuestInfoWindow::RenderCounters() {
  if (!QuestBookHudLook()) RenderImage(kQuestBookLine, static_cast<float>(x_), static_cast<float>(y_ + 210), 188, 21);
  const world::CSQuest& classic = world::CSQuest::Instance();
  IKitTextRenderer& text = KitText();
  // Two blocks: a title, the count so far, the most a day.
  constexpr struct {
    int title;
    int counter;
    int top;
  } kBlocks[] = {{56, 2, 105}, {2369, 3, 285}};
  for (const auto& block : kBlocks) {
    text.SetFont(kKitFontBold);
    text.SetTextColor(kQuestBookYellow);
    text.RenderText(x_, y_ + block.top, text::GetGlobalText(block.title).c_str(), kMyQuestWindowWidth, 0, 3);
    text.SetFont(kKitFontNormal);
    text.SetTextColor(0xFFFFFFFFu);
    const std::string count =
        text::FormatTextArgs(text::GetGlobalText(868), {static_cast<int>(classic.GetExtraValue(block.counter))});
    text.RenderText(x_, y_ + block.top + 20, count.c_str(), kMyQuestWindowWidth, 0, 3);
    const std::string most = text::FormatTextArgs(text::GetGlobalText(829), {6});
    text.RenderText(x_, y_ + block.top + 40, most.c_str(), kMyQuestWindowWidth, 0, 3);
  }
}

bool CNewUIMyQuestInfoWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderFrame();
  RenderTabs();
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(0xFFE6E6E6u);
  text.RenderText(x_, y_ + 2, "Quest", kMyQuestWindowWidth, 21, 3);
  close_.Render();
  switch (tab_) {
    case 0: RenderCurrentQuests(); break;
    case 1: RenderClassicQuest(); break;
    default: RenderCounters(); break;
  }
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Mouse and keys -------------------------------------------------------------------

bool CNewUIMyQuestInfoWindow::UpdateMouseEvent() {
  if (tab_ == 0) {
    questList_.DoAction(0);
    contents_.DoAction(0);
  }
  const bool press = IsKeyPress(kKeyLeftButton) || client::LeftButtonPressed != 0;
  const bool corner = press && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (close_.UpdateMouseEvent() || corner) {
    Hide();
    return false;
  }
  if (press && CheckMouseIn(static_cast<float>(x_ + 10), static_cast<float>(y_ + 27), 166, 22)) {
    for (int t = 0; t < kMyQuestTabCount; ++t) {
      const auto& tab = kQuestBookTabList[t];
      if (CheckMouseIn(static_cast<float>(x_ + tab.left), static_cast<float>(y_ + 27), static_cast<float>(tab.width), 22)) {
        ChooseTab(t);
        break;
      }
    }
    return false;
  }
  if (tab_ == 0) {
    if (openOn_ && open_.UpdateMouseEvent()) {
      audio::PlaySoundEffect(kQuestBookClickSound);
      const uint32_t key = GetSelectedQuestKey();
      CNewUISystem* system = CNewUISystem::GetInstance();
      CNewUIQuestProgress* byEtc = GetQuestProgressWindow(kQuestProgressByEtcWindow);
      if (key != 0 && system != nullptr && byEtc != nullptr) {
        byEtc->SetQuest(key);
        system->Show(byEtc->Id());
      }
      return false;
    }
    if (giveUpOn_ && giveUp_.UpdateMouseEvent()) {
      audio::PlaySoundEffect(kQuestBookClickSound);
      const uint32_t key = GetSelectedQuestKey();
      ClientLogWrite("[QUEST] quest book: give up %08X asked\r\n", key);
      if (key != 0 && GiveUpBoxOpener()) GiveUpBoxOpener()(key);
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

CNewUIMyQuestInfoWindow* GetMyQuestInfoWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIMyQuestInfoWindow*>(system->GetWindow(kMyQuestWindowId)) : nullptr;
}

void RegisterMyQuestInfoWindow() {
  SetWindowMaker(kMyQuestWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIMyQuestInfoWindow>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kMyQuestWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui

/*
 * Shows one quest step and sends the player's reply. SetQuest wraps the texts and picks the path:
 * a step with answers starts in kStory and turns to kQuestion after its last story page, while a
 * step without answers goes straight to kRequirements with its list and complete button.
 * UpdateMouseEvent moves between pages and modes, and Render draws from the same state. A reply
 * clears maySend_, and only the next SetQuest allows another. byEtc_ selects the layout without
 * NPC name, hero name and question text.
 */
#include "ui/QuestProgressWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int32_t kProgressArrowLeft = 31682, kProgressArrowRight = 31683, kProgressButton = 31334;
constexpr int32_t kProgressExit = 31378;
// Create loads from this table and the destructor deletes from it, so an image added here is also
// released.
constexpr struct {
  int32_t index;
  const char* file;
} kProgressImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},    {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},  {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},    {31419, "Interface\\newui_myquest_Line.tga"},
    {kProgressArrowLeft, "Interface\\Quest_bt_L.tga"}, {kProgressArrowRight, "Interface\\Quest_bt_R.tga"},
    {kProgressButton, "Interface\\newui_btn_empty.tga"}, {kProgressExit, "Interface\\newui_exit_00.tga"},
};
constexpr int kProgressWidth = 190, kProgressHeight = 429;
constexpr int kProgressRowHeight = 15;
constexpr int kProgressClickSound = 25, kProgressOpenSound = 28;
constexpr int kProgressCloseTip = 1002, kProgressCompleteCaption = 2811;
constexpr uint32_t kProgressTextColour = 0xFFD2E6FFu;  // (255, 230, 210)
constexpr uint32_t kCompleteTint = 0xFFD2E6FFu, kCompleteOffTint = 0xFFAAAAAAu;

// These turn interface units into screen pixels for the log line in SetQuest: 100 units at a scale
// of 1.5 are 150 pixels. Drawing and mouse checks stay in units.
int ProgressPixelX(int x) { return static_cast<int>(static_cast<float>(x) * client::UiScaleX); }
int ProgressPixelY(int y) { return static_cast<int>(static_cast<float>(y) * client::UiScaleY); }

bool ProgressHudLook() { return GetHudLook() == 1 || GetHudLook() == 2; }

// Splits a text into at most maxRows rows. A null text gives no rows, so lookup results can be
// passed in unchecked.
std::vector<std::string> ProgressRows(const char* text, int maxRows, int width, bool leadingSpace) {
  std::vector<std::string> rows;
  if (text == nullptr || maxRows <= 0) return rows;
  // One block of fixed 64-byte rows: row r starts at byte r * 64, so the third row begins at 128.
  // The zero fill leaves unused bytes as terminators.
  std::vector<char> buffer(static_cast<size_t>(maxRows) * 64, 0);
  const int count = WrapTextToRows(text, buffer.data(), maxRows, 64, width, leadingSpace, ';');
  for (int r = 0; r < count; ++r) rows.emplace_back(buffer.data() + static_cast<size_t>(r) * 64);
  return rows;
}

}  // namespace

CNewUIQuestProgress::~CNewUIQuestProgress() {
  // manager_ is set only once Create has accepted it. A window that was never created has neither
  // a registration nor images to give back.
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    for (const auto& image : kProgressImages) assets::DeleteBitmap(image.index);
  }
}

bool CNewUIQuestProgress::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(Id(), this);
  for (const auto& image : kProgressImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  for (auto [button, image] : {std::pair{&prev_, kProgressArrowLeft}, std::pair{&next_, kProgressArrowRight}}) {
    button->ChangeButtonImgState(true, image, false, false, false, 0, 0, 0, 0);
    button->SetSize(17, 18);
  }
  complete_.ChangeButtonImgState(true, kProgressButton, false, false, false, 0, 0, 0, 0);
  complete_.SetSize(108, 29);
  complete_.SetName(text::GetGlobalText(kProgressCompleteCaption));
  close_.ChangeButtonImgState(true, kProgressExit, false, false, false, 0, 0, 0, 0);
  close_.SetSize(36, 29);
  close_.SetToolTipText(text::GetGlobalText(kProgressCloseTip), true);
  // The button stays off until FillRequirementList finds the requirements met.
  SetCompleteButtonEnabled(false);
  SetPos(x, y);
  Show(false);
  return true;
}

// The buttons hold absolute positions, so moving the window has to go through here; changing x_
// and y_ alone would leave them behind. The arrows sit 3 units higher in the byEtc_ layout.
void CNewUIQuestProgress::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float arrowY = fy + (byEtc_ ? 165.0f : 168.0f);
  prev_.SetPos(fx + 131, arrowY);
  next_.SetPos(fx + 153, arrowY);
  complete_.SetPos(fx + 41, fy + 362);
  close_.SetPos(fx + 13, fy + 392);
}

int CNewUIQuestProgress::TextLeft() const { return x_ + (ProgressHudLook() ? 20 : 13); }

// completeOn_ is what blocks the click in UpdateMouseEvent; the colours only show that state.
void CNewUIQuestProgress::SetCompleteButtonEnabled(bool enabled) {
  completeOn_ = enabled;
  complete_.SetNameColor(enabled ? 0xFFFFFFFFu : kDisabledButtonColor);
  complete_.SetStateColor(kNewButtonNormal, enabled ? kCompleteTint : kCompleteOffTint);
}

void CNewUIQuestProgress::SetQuest(uint32_t key) {
  // Key 0 stands for no quest and leaves the present content in place.
  if (key == 0) return;
  key_ = key;
  const CQuestMng& quests = CQuestMng::Instance();
  KitText().SetFont(kKitFontNormal);
  const int storyWidth = !byEtc_ && ProgressHudLook() ? 150 : 160;
  std::vector<std::string> story = ProgressRows(quests.GetProgressText(key), kQuestProgressStoryRows, storyWidth, true);
  // A step without story text keeps the rows and the page of the step before, so the window does
  // not go blank.
  if (!story.empty()) {
    storyRows_ = std::move(story);
    storyPage_ = 0;
    // Page numbers start at 0. Subtracting 1 first keeps an exactly full page from adding an empty
    // one: a full page of rows gives 0, one row more gives 1.
    lastStoryPage_ = (static_cast<int>(storyRows_.size()) - 1) / kQuestProgressRowsPerPage;
  }
  maySend_ = true;
  prevOn_ = false;
  // No first answer means the step has no question. key_ is already set at this point, and
  // FillRequirementList depends on it.
  if (quests.GetAnswerText(key, 0) == nullptr) {
    FillRequirementList();
    mode_ = kRequirements;
    nextOn_ = lastStoryPage_ != 0;
    ClientLogWrite("[QUEST] step %08X in window %u: %d story pages, no answers\r\n", key, Id(), lastStoryPage_ + 1);
    return;
  }
  questionRows_.clear();
  answerRowCounts_.clear();
  if (!byEtc_) questionRows_ = ProgressRows(quests.GetQuestionText(key), 2, 160, true);
  const int firstAnswerRow = byEtc_ ? 0 : 2;
  // Pads or cuts the question to its fixed share: two rows with an NPC, none otherwise. Answers
  // therefore start at a known row even when the question is short or absent.
  questionRows_.resize(static_cast<size_t>(firstAnswerRow));
  for (int i = 0; i < kQuestProgressMaxAnswers; ++i) {
    const char* answer = quests.GetAnswerText(key, i);
    if (answer == nullptr) break;
    char number[16];
    std::snprintf(number, sizeof number, "%d.", i + 1);
    const std::vector<std::string> rows = ProgressRows((number + std::string(answer)).c_str(), 2, 160, false);
    // An answer that does not fit whole is left out along with those after it, so the numbers
    // shown stay without gaps.
    if (static_cast<int>(questionRows_.size() + rows.size()) > QuestionRowCapacity()) break;
    questionRows_.insert(questionRows_.end(), rows.begin(), rows.end());
    // Must stay in step with the rows added above, as Render and UpdateAnswers find an answer by
    // summing these counts. With counts 2 and 1 in the NPC layout, the second answer is at row 2 +
    // 2 = 4.
    answerRowCounts_.push_back(static_cast<int>(rows.size()));
  }
  mode_ = kStory;
  hovered_ = 0;
  // On even for a single story page, because the same arrow leads from the last page to the
  // question.
  nextOn_ = true;
  ClientLogWrite("[QUEST] step %08X in window %u: %d story pages, %d answers; next page at %d,%d; first answer at %d,%d\r\n",
                 key, Id(), lastStoryPage_ + 1, AnswerCount(), ProgressPixelX(x_ + 153 + 8),
                 ProgressPixelY(y_ + (byEtc_ ? 165 : 168) + 9), ProgressPixelX(x_ + 60), ProgressPixelY(AnswerTop() + 7));
}

void CNewUIQuestProgress::FillRequirementList() {
  CQuestMng& quests = CQuestMng::Instance();
  // Without a detail the old list and button state remain. The check also keeps
  // GetQuestDetailLines from making an empty detail, which would count as met and switch the
  // button on.
  if (quests.GetQuestDetail(key_) == nullptr) return;
  contents_.clear();
  std::vector<SQuestLine> lines;
  const bool allMet = quests.GetQuestDetailLines(lines, kQuestDetailLineCapacity, key_);
  const SQuestLine blank{kKitFontNormal, 0xFFFFFFFFu, " ", kQuestLineHeader, 0, 0};
  for (size_t i = 0; i < lines.size(); ++i) {
    // The reward groups start with their headers, each after a blank line.
    if (i > 0 && lines[i].kind == kQuestLineHeader) contents_.push_back({blank, 1});
    contents_.push_back({lines[i], 3});
  }
  SetCompleteButtonEnabled(allMet);
}

// ---- Window steps ---------------------------------------------------------------

void CNewUIQuestProgress::OpeningProcess() {
  RecordWindowStep(Id(), true);
  audio::PlaySoundEffect(kProgressOpenSound);
}

bool CNewUIQuestProgress::ClosingProcess() {
  RecordWindowStep(Id(), false);
  // Cleared here, so code that needs the key on closing has to read it before this runs.
  key_ = 0;
  network::SendRequestCloseWindow();
  audio::PlaySoundEffect(kProgressClickSound);
  return true;
}

bool CNewUIQuestProgressByEtc::ClosingProcess() {
  // Has to come before the base call, which sets the key to 0. RemovePendingQuest ignores a key of
  // step 0, so in the other order the quest would stay in the pending list.
  CQuestMng::Instance().RemovePendingQuest(QuestKey());
  return CNewUIQuestProgress::ClosingProcess();
}

void CNewUIQuestProgress::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(Id());
}

// ---- Drawing --------------------------------------------------------------------

bool CNewUIQuestProgress::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 181.0f);
  const int firstAnswerRow = byEtc_ ? 0 : 2;
  // Drawn before the texts so that the answer stays readable on top of the bar. hovered_ counts
  // from 1, and 0 means none.
  if (mode_ == kQuestion && hovered_ > 0) {
    int before = 0;
    // Sums the rows of the answers above: with counts 2, 1 and 2 and the third hovered, before is
    // 3 and the bar starts 45 units below AnswerTop().
    for (int a = 0; a < hovered_ - 1; ++a) before += answerRowCounts_[static_cast<size_t>(a)];
    KitDraw().SetColor(0.5f, 0.7f, 0.3f, 0.5f);
    KitDraw().ColorRect(x + (ProgressHudLook() ? 18.0f : 11.0f),
                        static_cast<float>(AnswerTop() + kProgressRowHeight * before),
                        ProgressHudLook() ? 154.0f : 168.0f,
                        static_cast<float>(kProgressRowHeight * answerRowCounts_[static_cast<size_t>(hovered_ - 1)]),
                        0.0f, 0, true);
    KitDraw().EnableAlphaTestWhite();
  }
  const CQuestMng& quests = CQuestMng::Instance();
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(0xFFE6E6E6u);
  text.RenderText(x_, y_ + 2, "Quest", kProgressWidth, 21, 3);
  const char* name = quests.GetQuestName(key_);
  text.SetTextColor(0xFFFCF224u);
  text.RenderText(x_, y_ + 20, name != nullptr ? name : "", kProgressWidth, 21, 3);
  int storyTop = y_ + 59;
  if (!byEtc_) {
    storyTop = y_ + 66;
    text.SetTextColor(0xFF0AFFFFu);
    text.RenderText(TextLeft(), y_ + 51, quests.GetNpcName().c_str(), 0, 0, 1);
    // The hero's name heads the question area, which the requirement list takes over in the other
    // mode.
    if (mode_ != kRequirements && world::Hero != nullptr) {
      text.SetTextColor(0xFF0AB9FFu);
      text.RenderText(TextLeft(), y_ + 207, world::Hero->Name, 0, 0, 1);
    }
  }
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kProgressTextColour);
  for (int r = 0; r < kQuestProgressRowsPerPage; ++r) {
    const size_t row = static_cast<size_t>(storyPage_ * kQuestProgressRowsPerPage + r);
    // The last page may be short, so the loop ends where the rows do.
    if (row >= storyRows_.size()) break;
    text.RenderText(TextLeft(), storyTop + kProgressRowHeight * r, storyRows_[row].c_str(), 0, 0, 1);
  }
  if (mode_ == kQuestion) {
    for (int r = 0; r < static_cast<int>(questionRows_.size()); ++r) {
      // Question rows have a fixed place, and answer rows count from AnswerTop(). The 4 units set
      // the text down inside its 15-unit row, while the hover bar and the click area start at the
      // row's top.
      const int rowY = r < firstAnswerRow ? y_ + 222 + kProgressRowHeight * r
                                          : AnswerTop() + 4 + kProgressRowHeight * (r - firstAnswerRow);
      text.RenderText(TextLeft(), rowY, questionRows_[static_cast<size_t>(r)].c_str(), 0, 0, 1);
    }
  }
  if (mode_ == kRequirements) {
    // The list box's 12 rows of 13 units above its bottom at y + 360.
    for (size_t r = 0; r < contents_.size() && r < 12; ++r) {
      const SQuestLine& line = contents_[r].line;
      text.SetFont(line.font);
      text.SetTextColor(line.colour);
      text.RenderText(x_ + 9, y_ + 202 + 13 * static_cast<int>(r), line.text.c_str(), 174 - 18, 0, contents_[r].alignment);
    }
  }
  if (prevOn_) prev_.Render();
  if (nextOn_) next_.Render();
  if (mode_ == kRequirements) complete_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Mouse and keys -------------------------------------------------------------

bool CNewUIQuestProgress::UpdateMouseEvent() {
  // Runs ahead of the early returns, so press_ is updated on each call, including those that a
  // button ends. UpdateAnswers relies on it to judge a release.
  press_.Update();
  const bool corner =
      IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (close_.UpdateMouseEvent() || corner) {
    Hide();
    return false;
  }
  if (nextOn_ && next_.UpdateMouseEvent()) {
    // With two pages the first click shows page 1 and the arrow stays on, as the mode is still
    // kStory. The second click keeps the page, turns to kQuestion and switches the arrow off.
    if (storyPage_ < lastStoryPage_) {
      ++storyPage_;
    } else if (mode_ == kStory) {
      mode_ = kQuestion;
      ClientLogWrite("[QUEST] step %08X: its question shows\r\n", key_);
    }
    nextOn_ = !(storyPage_ == lastStoryPage_ && mode_ != kStory);
    prevOn_ = lastStoryPage_ > 0 && storyPage_ > 0;
    audio::PlaySoundEffect(kProgressClickSound);
    return false;
  }
  if (prevOn_ && prev_.UpdateMouseEvent()) {
    // Only the page goes back; the mode stays. Once the question has been shown it remains visible
    // while earlier story pages are read again.
    storyPage_ = std::max(storyPage_ - 1, 0);
    prevOn_ = storyPage_ > 0;
    nextOn_ = true;
    audio::PlaySoundEffect(kProgressClickSound);
    return false;
  }
  // The flags are tested before the button, so a disabled or already used button does not handle
  // the mouse at all.
  if (mode_ == kRequirements && completeOn_ && maySend_ && complete_.UpdateMouseEvent()) {
    network::SendQuestProgressConfirm(key_);
    audio::PlaySoundEffect(kProgressClickSound);
    maySend_ = false;
    return false;
  }
  // False from UpdateAnswers means that an answer was just sent, so the event is used up.
  if (mode_ == kQuestion && maySend_ && !UpdateAnswers()) return false;
  // Over the window the result is false even when no button reacted, which marks the mouse as
  // taken.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kProgressWidth, kProgressHeight);
}

bool CNewUIQuestProgress::UpdateAnswers() {
  const bool narrow = byEtc_ && ProgressHudLook();
  // Both edges belong to the area, hence the + 1 in the widths below: 11 to 179 is 169 units, and
  // 18 to 154 is 137.
  const int left = x_ + (narrow ? 18 : 11), right = x_ + (narrow ? 154 : 179);
  int top = AnswerTop();
  for (int a = 0; a < AnswerCount(); ++a) {
    const int height = kProgressRowHeight * answerRowCounts_[static_cast<size_t>(a)];
    if (height > 0 && CheckMouseIn(static_cast<float>(left), static_cast<float>(top),
                                   static_cast<float>(right - left + 1), static_cast<float>(height))) {
      // Set by the pointer's position alone, while sending also needs a release inside the same
      // area. Nothing here sets it back to 0, so the last answer stays marked when the pointer
      // leaves.
      hovered_ = a + 1;
      if (!press_.ReleasedIn(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                             static_cast<float>(height)))
        return true;
      // Answers go out counted from 1, matching the numbers shown in front of them.
      network::SendQuestProgressAnswer(key_, a + 1);
      ClientLogWrite("[QUEST] step %08X: answer %d sent\r\n", key_, a + 1);
      audio::PlaySoundEffect(kProgressClickSound);
      maySend_ = false;
      return false;
    }
    top += height;
  }
  return true;
}

bool CNewUIQuestProgress::UpdateKeyEvent() {
  // The visibility test comes first, so a hidden window does not use up the Escape key.
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    return false;
  }
  return true;
}

// Keeps the distance to the right screen edge. At x 450 on a width of 640 that is 190, so a new
// width of 800 puts the window at 610.
void CNewUIQuestProgress::Rescale(double oldWidth, double) {
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

// Gives null without a window system, and also when the id has no window or one of another class,
// so callers have to check.
CNewUIQuestProgress* GetQuestProgressWindow(unsigned id) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIQuestProgress*>(system->GetWindow(id)) : nullptr;
}

void RegisterQuestProgressWindows() {
  SetWindowMaker(kQuestProgressWindow, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIQuestProgress>();
    // Places the window against the right edge: a screen width of 640 gives x = 450. created
    // carries the result of Create, and the window object is returned in either case.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kProgressWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
  SetWindowMaker(kQuestProgressByEtcWindow, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIQuestProgressByEtc>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kProgressWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui

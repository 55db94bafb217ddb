// The quest progress windows: one step of a quest of the quest manager, its
// story in pages of seven rows, then either a question with up to five
// answers the player picks one of, or the step's requirements with a button
// that asks the server to complete it. Window 68 shows the steps an NPC
// gives, window 69 (the by-other-triggers form) the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/QuestMng.h"
#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr int kQuestProgressStoryRows = 35;
inline constexpr int kQuestProgressRowsPerPage = 7;
inline constexpr int kQuestProgressMaxAnswers = 5;

class CNewUIQuestProgress : public CNewUIObj, public INewUIWindowSteps {
 public:
  enum Mode { kStory = 0, kQuestion = 1, kRequirements = 2 };

  CNewUIQuestProgress() : CNewUIQuestProgress(false) {}
  ~CNewUIQuestProgress() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  // Shows a step of a quest; a key of 0 is ignored.
  void SetQuest(uint32_t key);
  void SetCompleteButtonEnabled(bool enabled);

  unsigned Id() const { return byEtc_ ? 69u : 68u; }
  uint32_t QuestKey() const { return key_; }
  int CurrentMode() const { return mode_; }
  int StoryPage() const { return storyPage_; }
  int LastStoryPage() const { return lastStoryPage_; }
  const std::vector<std::string>& StoryRows() const { return storyRows_; }
  // The question rows first (window 68 only), then the answers' rows.
  const std::vector<std::string>& QuestionRows() const { return questionRows_; }
  int AnswerCount() const { return static_cast<int>(answerRowCounts_.size()); }
  int HoveredAnswer() const { return hovered_; }
  bool MaySend() const { return maySend_; }
  bool NextEnabled() const { return nextOn_; }
  bool CompleteEnabled() const { return completeOn_; }
  // The requirement and reward rows of mode 2, each with its alignment (1 left, 3 centred).
  struct ContentsRow {
    SQuestLine line;
    int alignment = 1;
  };
  const std::vector<ContentsRow>& Contents() const { return contents_; }

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.1f; }
  void Rescale(double oldWidth, double oldHeight) override;

 protected:
  explicit CNewUIQuestProgress(bool byEtc) : byEtc_(byEtc) {}

 private:
  // Where the left press began: an answer row clicks on a release over the row it began on.
  LeftPressOrigin press_;
  int TextLeft() const;
  int QuestionRowCapacity() const { return byEtc_ ? 10 : 9; }
  int AnswerTop() const { return y_ + (byEtc_ ? 203 : 251); }
  bool UpdateAnswers();
  void Hide();
  void FillRequirementList();

  bool byEtc_ = false;
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton prev_, next_, complete_, close_;
  bool prevOn_ = false, nextOn_ = false, completeOn_ = false;
  uint32_t key_ = 0;
  std::vector<std::string> storyRows_;
  int storyPage_ = 0, lastStoryPage_ = 0;
  std::vector<std::string> questionRows_;
  std::vector<int> answerRowCounts_;
  int hovered_ = 0;
  int mode_ = kStory;
  bool maySend_ = false;
  std::vector<ContentsRow> contents_;
};

// Window 69: the steps that other triggers start; closing it also takes the
// quest off the quests offered without an NPC.
class CNewUIQuestProgressByEtc final : public CNewUIQuestProgress {
 public:
  CNewUIQuestProgressByEtc() : CNewUIQuestProgress(true) {}
  bool ClosingProcess() override;
  void Rescale(double, double) override {}
};

// The window created under the id (68 or 69), or null.
CNewUIQuestProgress* GetQuestProgressWindow(unsigned id);
// Makes windows 68 and 69 of the window system.
void RegisterQuestProgressWindows();

}  // namespace qx::ui

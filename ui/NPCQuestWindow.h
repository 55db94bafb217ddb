// The classic class quests' NPC window (window 5): the NPC's dialogue of the
// hero's current classic quest with its numbered answers and, while the quest
// runs, the items (drawn as small models) and monster kills it needs with the
// hero's progress and a button that asks the server to complete it. All its
// data comes from the session's classic quests; it only shows them and sends
// the player's choices.
#pragma once

#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kNpcQuestWindowId = 5;
inline constexpr int kNpcQuestWidth = 190;
inline constexpr int kNpcQuestHeight = 429;

// One requirement row as the window draws it.
struct NpcQuestRequirementRow {
  bool item = false;
  int type = 0;  // the item type (group x 512 + index) or the monster type
  int level = 0;
  std::string text;
  bool met = false;
};

class CNewUINPCQuest final : public CNewUIObj, public INewUI3DRenderObj, public INewUIWindowSteps {
 public:
  CNewUINPCQuest() = default;
  ~CNewUINPCQuest() override;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderer, int x, int y);
  void SetPos(int x, int y);

  // The requirement rows of the current quest for the hero's base class and
  // whether there is at least one and every one is met.
  std::vector<NpcQuestRequirementRow> RequirementRows(bool& allMet) const;
  // The top of the answer rows: below the text while the quest runs.
  int AnswerTop() const;
  bool CompleteEnabled() const { return completeOn_; }

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.1f; }
  void Rescale(double oldWidth, double oldHeight) override;

  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

 private:
  // Where the left press began: an answer row clicks on a release over the row it began on.
  LeftPressOrigin press_;
  void RenderTexts(int state);
  void TakeAnswer(int row);
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderer_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton complete_, close_;
  bool completeOn_ = false;
};

// The window created under id 5, or null.
CNewUINPCQuest* GetNpcQuestWindow();
// Makes window 5 of the window system.
void RegisterNpcQuestWindow();

}  // namespace qx::ui

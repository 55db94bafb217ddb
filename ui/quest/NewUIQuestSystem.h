// The quest book (window 127): a 670 x 428 window drawn from its atlas with
// the quest list on the left (world groups, pins, state badges), the category
// filters and the quest counter under it, and on the right the selected
// quest's detail with its objectives, rewards and one action button. Every
// value it shows lives in the quest system's state; its clicks send the
// quest actions and change only the view fields.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/quest/QuestSystemState.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::quest {

inline constexpr int kQuestWindowWidth = 670;
inline constexpr int kQuestWindowHeight = 428;
inline constexpr int32_t kQuestSystemTexture = 35507;
inline constexpr const char* kQuestSystemAtlas = "Interface\\QuestSystem\\questsys.tga";
inline constexpr int kQuestListVisibleRows = 17;
// Throttled requests (pin, accept, complete, abandon) wait this long.
inline constexpr uint32_t kQuestActionPacingMs = 601;

// An item reward whose model the detail draws in its frame.
struct QuestRewardModel {
  float x = 0, y = 0;
  float size = 19;
  int itemType = 0;
  int level = 0;
  bool excellent = false;
  float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

class CNewUIQuestSystem : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIQuestSystem() = default;
  ~CNewUIQuestSystem() override;
  CNewUIQuestSystem(const CNewUIQuestSystem&) = delete;
  CNewUIQuestSystem& operator=(const CNewUIQuestSystem&) = delete;

  // Registers the window under id 127, placed and hidden; false without a manager.
  bool Create(CNewUIObjManager* manager);
  // Centred over the play area above the main frame; never off the top left.
  void UpdatePosition();
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.35f; }
  void Rescale(double, double) override { UpdatePosition(); }
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  // Leaves the NPC's list (telling the server) and hides the window.
  void CloseQuestWindow();
  // The item models the last detail drawing queued.
  const std::vector<QuestRewardModel>& RewardModels() const { return rewardModels_; }

 private:
  void RenderQuestList();
  void RenderQuestFilters();
  void RenderQuestDetail();
  void RenderQuestRewardItems();
  void RenderDetailLine(const QuestDetailLine& line, int x, int y);
  void RenderActionArea();
  void Sprite(int sprite, float x, float y, float alpha = 1.0f);
  bool Throttled() const;
  void MarkThrottled();
  bool In(int x, int y, int w, int h) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  uint32_t lastActionTick_ = 0;
  bool actionSent_ = false;
  bool atlasTried_ = false;
  std::vector<QuestRewardModel> rewardModels_;
};

// The registered window; null while none exists.
CNewUIQuestSystem* GetQuestSystemWindow();
// Lets the window system make window 127 with the main-scene windows.
void RegisterQuestSystemWindow();

}  // namespace qx::ui::quest

// The blood castle's entry window (window 20), opened at the castle's NPC:
// up to eight castle levels with the level or reset range each admits, only
// the hero's own bracket enabled; a click looks for an entry ticket and
// sends the entry, or says there is none.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kBloodCastleEntryWindowId = 20;
inline constexpr int kBloodCastleEntryButtons = 8;
inline constexpr int kBloodCastleBracketList = 0;
inline constexpr int kBloodCastleTitleText = 846;
inline constexpr int kBloodCastleAboutText = 832;
inline constexpr int kNoEntryTicketText = 854;
inline constexpr int kBloodCastleTicketType = 6674;     // group 13, index 18, of the castle's level
inline constexpr int kBloodCastleAnyTicketType = 6703;  // group 13, index 47, any level
inline constexpr uint32_t kBracketLockedColour = 0xFF969696u;
inline constexpr uint32_t kBracketActiveColour = 0xFFFFFFFFu;
inline constexpr uint32_t kEntryBracketCountsResets = 1u << 1;

// One entry bracket as the server announced it: flags (bit 0 second
// evolution classes, bit 1 the range counts resets), the range, and the
// 0-based event level.
struct EntryBracket {
  uint32_t flags = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t eventLevel = 0;
};

// The server's entry lists, which live with the answers that fill them.
class IEntryBracketSource {
 public:
  virtual ~IEntryBracketSource() = default;
  // The brackets of the event's list; empty until the server sent it.
  virtual std::vector<EntryBracket> Brackets(int list) = 0;
  // The index of the bracket admitting the hero, -1 none.
  virtual int FindHeroBracket(int list, int level, int resets, bool secondEvolution) = 0;
};
// Null (the default) gives no brackets: every level button stays locked.
void SetEntryBracketSource(IEntryBracketSource* source);
IEntryBracketSource* EntryBracketSource();

// "%s %d (%s %d~%d)": the title, the event level + 1, "Resets" or "Nível"
// (translated) and the range.
std::string FormatBracketCaption(const std::string& title, const EntryBracket& bracket);

// What the entry windows reach outside themselves; the defaults reach the
// hero's record, the inventory, the game link, the boxes and the windows.
class IEventEntryWindowServices {
 public:
  virtual ~IEventEntryWindowServices() = default;
  virtual int HeroLevel();
  virtual int HeroResets();
  virtual bool HeroHasSecondEvolution();
  // The inventory position of the first item of the type and level (-1 any); -1 none.
  virtual int FindItemIndex(int type, int level);
  virtual void SendCloseWindow();
  virtual void SendBloodCastleEnter(int eventLevel, int inventoryPosition);
  virtual void ShowMessage(const std::string& line);
  virtual void HideWindow(unsigned id);
  virtual void PlaySound(int id);
};
IEventEntryWindowServices& EventEntryWindowServices();
// Null restores the defaults (tests).
void SetEventEntryWindowServices(IEventEntryWindowServices* services);

class CNewUIEnterBloodCastle : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIEnterBloodCastle() = default;
  ~CNewUIEnterBloodCastle() override;
  CNewUIEnterBloodCastle(const CNewUIEnterBloodCastle&) = delete;
  CNewUIEnterBloodCastle& operator=(const CNewUIEnterBloodCastle&) = delete;

  // Registers the window under 20, hidden, loads its images and binds the
  // bracket list; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.1f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  bool ClosingProcess() override;

  int HeroBracket() const { return heroBracket_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& LevelButton(int i) { return levels_[static_cast<std::size_t>(i)]; }
  CNewUIButton& CloseButton() { return close_; }
  // The entry attempt of the hero's bracket: the ticket search, then the
  // request or the no-ticket box; the window closes either way.
  void EnterHeroBracket();
  // The brackets read at the last opening.
  const std::vector<EntryBracket>& Brackets() const { return brackets_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  std::vector<EntryBracket> brackets_;
  int x_ = 0, y_ = 0;
  int heroBracket_ = -1;
  CNewUIButton close_;
  std::array<CNewUIButton, kBloodCastleEntryButtons> levels_;
};

}  // namespace qx::ui::events

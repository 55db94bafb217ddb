// The entry windows of the devil square (window 19) and the blood castle
// (window 20), opened at their NPCs: the event's levels with the level or
// reset range each admits, only the hero's own bracket enabled; a click
// looks for an entry ticket and sends the entry, or says there is none. One
// implementation, told apart by their layouts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/BracketRecord.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kDevilSquareEntryWindowId = 19;
inline constexpr unsigned kBloodCastleEntryWindowId = 20;
inline constexpr int kMaxEntryButtons = 8;
inline constexpr int kBloodCastleEntryButtons = 8;
inline constexpr int kDevilSquareEntryButtons = 7;
inline constexpr int kBloodCastleBracketList = 0;
inline constexpr int kDevilSquareBracketList = 1;
inline constexpr int kBloodCastleTitleText = 846;
inline constexpr int kBloodCastleAboutText = 832;
inline constexpr int kDevilSquareTitleText = 39;
inline constexpr int kDevilSquareAboutText = 670;  // and the five after it
inline constexpr int kNoEntryTicketText = 854;
inline constexpr int kNoDevilSquareTicketText = 677;
inline constexpr int kBloodCastleTicketType = 6674;     // group 13, index 18, of the castle's level
inline constexpr int kBloodCastleAnyTicketType = 6703;  // group 13, index 47, any level
inline constexpr int kDevilSquareTicketType = 7187;     // group 14, index 19
inline constexpr int kDevilSquareAnyTicketType = 6702;  // group 13, index 46, any level
inline constexpr uint32_t kBracketLockedColour = 0xFF969696u;
inline constexpr uint32_t kBracketActiveColour = 0xFFFFFFFFu;

// The server's entry lists, which live with the answers that fill them.
class IEntryBracketSource {
 public:
  virtual ~IEntryBracketSource() = default;
  // The brackets of the event's list; empty until the server sent it.
  virtual std::vector<network::BracketRecord> Brackets(int list) = 0;
  // The index of the bracket admitting the hero, -1 none.
  virtual int FindHeroBracket(int list, int level, int resets, bool secondEvolution) = 0;
};
// Null (the default) gives no brackets: every level button stays locked.
void SetEntryBracketSource(IEntryBracketSource* source);
IEntryBracketSource* EntryBracketSource();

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
  // Both send the inventory position + 22; the castle sends its level + 1,
  // the square its 0-based level.
  virtual void SendBloodCastleEnter(int eventLevel, int inventoryPosition);
  virtual void SendDevilSquareEnter(int eventLevel, int inventoryPosition);
  // The doppelganger entry sends the inventory position as it is.
  virtual void SendDoppelgangerEnter(int inventoryPosition);
  // The Zidoze Dovadudi entry: one byte, 1.
  virtual void SendEmpireGuardianEnter();
  // The doppelganger event's OK box with the line.
  virtual void ShowDoppelgangerBox(const std::string& line);
  // The hero's character key (-1 without a hero).
  virtual int HeroKey();
  virtual void ShowMessage(const std::string& line);
  virtual void HideWindow(unsigned id);
  virtual void PlaySound(int id);
};
IEventEntryWindowServices& EventEntryWindowServices();
// Null restores the idle defaults.
void SetEventEntryWindowServices(IEventEntryWindowServices* services);
bool EventEntryWindowServicesRegistered();

// One ticket of the search: the type and the level asked for.
enum class TicketLevel : uint8_t { kAny, kZero, kEventLevelPlusOne };
struct EntryTicket {
  int type = 0;
  TicketLevel level = TicketLevel::kAny;
};

// What tells the two entry windows apart.
struct EventEntryLayout {
  unsigned id = 0;
  int buttons = 0;
  int buttonTop = 0;  // from the window's top
  int textTop = 0;
  int list = 0;
  int titleText = 0;
  int aboutText = 0;
  int noTicketText = 0;
  float layerDepth = 0.0f;
  bool bloodCastle = false;  // its request, title place and wrapped description
  EntryTicket tickets[3] = {};
  int ticketCount = 0;
};
const EventEntryLayout& BloodCastleEntryLayout();
const EventEntryLayout& DevilSquareEntryLayout();

class CNewUIEventEntryWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  explicit CNewUIEventEntryWindow(const EventEntryLayout& layout) : layout_(layout) {}
  ~CNewUIEventEntryWindow() override;
  CNewUIEventEntryWindow(const CNewUIEventEntryWindow&) = delete;
  CNewUIEventEntryWindow& operator=(const CNewUIEventEntryWindow&) = delete;

  // Registers the window under its id, hidden, and loads its images; false
  // without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return layout_.layerDepth; }
  void Rescale(double oldWidth, double oldHeight) override;
  // Recomputes the hero's bracket and the captions; asks the server to close its NPC window.
  void OpeningProcess() override;
  bool ClosingProcess() override;

  int HeroBracket() const { return heroBracket_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& LevelButton(int i) { return levels_[static_cast<std::size_t>(i)]; }
  CNewUIButton& CloseButton() { return close_; }
  // The entry attempt of the hero's bracket: the tickets searched in the
  // layout's order, then the request or the no-ticket box; the window
  // closes either way.
  void EnterHeroBracket();
  // The brackets read at the last opening.
  const std::vector<network::BracketRecord>& Brackets() const { return brackets_; }

 private:
  int Buttons() const;
  void RenderDescription();

  const EventEntryLayout& layout_;
  CNewUIObjManager* manager_ = nullptr;
  std::vector<network::BracketRecord> brackets_;
  int x_ = 0, y_ = 0;
  int heroBracket_ = -1;
  CNewUIButton close_;
  std::array<CNewUIButton, kMaxEntryButtons> levels_;
};

class CNewUIEnterBloodCastle final : public CNewUIEventEntryWindow {
 public:
  CNewUIEnterBloodCastle() : CNewUIEventEntryWindow(BloodCastleEntryLayout()) {}
};

class CNewUIDevilSquareEnter final : public CNewUIEventEntryWindow {
 public:
  CNewUIDevilSquareEnter() : CNewUIEventEntryWindow(DevilSquareEntryLayout()) {}
};

}  // namespace qx::ui::events

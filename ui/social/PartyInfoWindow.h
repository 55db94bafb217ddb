// The party window (window 3): the hero's party five members a page, with
// leaving, expelling and calling members to the leader, and the party search
// (the list of advertised parties with its join prompt and the form that
// advertises the hero's party). Its classic face draws with the kit; an HTML
// face, when one is registered and active, draws the same state instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::social {

inline constexpr unsigned kPartyWindowId = 3;
inline constexpr int kPartyWindowWidth = 190;
inline constexpr int kPartyWindowHeight = 429;
inline constexpr int kPartyMembersPerPage = 5;
inline constexpr int kPartySearchRowsShown = 16;
inline constexpr int kPartyViewMembers = 0;
inline constexpr int kPartyViewSearch = 3;

// One advertised party of the party search list.
struct PartySearchEntry {
  int32_t id = 0;
  std::string leader;
  int world = 0;
  int members = 0;
  int maxMembers = 0;  // 0 = no limit
  bool password = false;
  int minLevel = 0, maxLevel = 0, minReset = 0, maxReset = 0, minMasterReset = 0, maxMasterReset = 0;
  bool onlyGuild = false, guildAndAlliance = false, classRestricted = false;
};
// The party search list the server sent last (at most 40 listings).
std::vector<PartySearchEntry>& PartySearchList();

class CNewUIPartyInfoWindow;

// The HTML face of the window; the window asks it first every frame.
class IPartyWindowDocument {
 public:
  virtual ~IPartyWindowDocument() = default;
  // True when the document drew the window this frame.
  virtual bool RenderDocument(CNewUIPartyInfoWindow& window) = 0;
  // True when the document handled the mouse this frame; result is then
  // what UpdateMouseEvent answers.
  virtual bool UpdateDocumentInput(CNewUIPartyInfoWindow& window, bool& result) = 0;
};
// Registers the face (not owned); null leaves the classic face alone.
void SetPartyWindowDocument(IPartyWindowDocument* document);

// A number of the create form with its range and step.
struct PartyNumberField {
  int* value = nullptr;
  int minimum = 0;
  int maximum = 0;
  int step = 0;
};

class CNewUIPartyInfoWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIPartyInfoWindow();
  ~CNewUIPartyInfoWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 2.4f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override;
  bool ClosingProcess() override { return true; }

  // Opens the window on the party search list.
  void OpenPartySearch();
  // Leaves or expels: sends the member's number unless the hero is in a
  // Dezadu Vudive world; the party is gone for the window either way.
  bool RequestRemoveMember(int slot);
  // Carries out one action of the HTML face ("verb:argument").
  void OnDocumentAction(const std::string& action);
  PartyNumberField GetNumberField(int id);
  void CommitNumberEdit();
  int GetPageCount() const;
  int GetFirstIndexOfPage() const { return page_ * kPartyMembersPerPage; }
  int ClampPage();
  // The selected listing, -1 when it is none or no longer listed.
  int ValidSelection() const;

  // ---- State the faces read
  int ViewMode() const { return viewMode_; }
  int Page() const { return page_; }
  bool HasParty() const { return hasParty_; }
  int SearchTab() const { return searchTab_; }
  int SelectedListing() const { return selectedListing_; }
  int ListOffset() const { return listOffset_; }
  bool JoinPromptOpen() const { return joinPromptOpen_; }
  const std::string& JoinPassword() const { return joinPassword_; }
  const std::string& CreatePassword() const { return createPassword_; }
  int EditFieldId() const { return editFieldId_; }
  const std::string& EditBuffer() const { return editBuffer_; }
  int MinLevel() const { return minLevel_; }
  int MaxLevel() const { return maxLevel_; }
  int MinReset() const { return minReset_; }
  int MaxReset() const { return maxReset_; }
  int MinMasterReset() const { return minMasterReset_; }
  int MaxMasterReset() const { return maxMasterReset_; }
  bool OnlyGuild() const { return onlyGuild_ != 0; }
  bool GuildAndAlliance() const { return guildAndAlliance_ != 0; }
  bool ClassRestricted() const { return classRestricted_ != 0; }
  int ClassMask() const { return classMask_; }
  // The member may be removed by the hero: the hero leads or it is the hero.
  bool HeroMayRemove(int slot) const;
  // What the layout file gave the window.
  int TitleOffsetX() const { return titleOffsetX_; }
  int RowStep() const { return rowStep_; }
  bool HasFramePicture() const { return hasFramePicture_; }
  const LayoutPicture& FramePicture() const { return framePicture_; }
  bool HasClosePicture() const { return hasClosePicture_; }
  bool HasRemovePicture() const { return hasRemovePicture_; }
  const CNewUIButton& CloseButton() const { return close_; }
  const CNewUIButton& RemoveButton(int slot) const { return remove_[static_cast<size_t>(slot)]; }

 private:
  void LoadImages();
  void InitButtons();
  // Takes the title's place, the row step and the frame, close and remove
  // pictures from the window's layout file; the built-in ones stay where it
  // gives none.
  void LoadLayout();
  void ApplyLayoutPositions();
  void RenderLayoutPicture(const LayoutPicture& picture, float x, float y, float width, float height);
  bool UpdateClassicButtons();
  void TypeIntoBuffer(std::string& text);
  void StartNumberEdit(int id);
  void SwitchToSearchList();
  void ToggleRequirement(int which);
  void JoinSelected();
  void CreateParty();
  void RenderMembersPage();
  void RenderMemberRow(int slot);
  void RenderSearchPage();
  void RenderCreateForm();
  void RenderSearchList();
  void RenderJoinPrompt();
  bool RenderTextButton(const char* caption, float x, float y, float w, float h, bool active);
  void RenderStepper(int decId, float x, float y, int value, int step, bool typable, int editId);
  bool RenderCheckBox(const char* caption, float y, bool on, bool enabled);
  void Release();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton close_, search_;
  std::array<CNewUIButton, 10> remove_;
  std::array<CNewUIButton, 10> follow_;
  int titleOffsetX_ = 60;
  int rowStep_ = 71;
  LayoutPicture framePicture_, closePicture_, removePicture_;
  bool hasFramePicture_ = false, hasClosePicture_ = false, hasRemovePicture_ = false;
  int viewMode_ = kPartyViewMembers;
  int page_ = 0;
  bool hasParty_ = false;
  int searchTab_ = 1;
  int selectedListing_ = -1;
  int listOffset_ = 0;
  int minLevel_ = 0, maxLevel_ = 400, minReset_ = 0, maxReset_ = 10, minMasterReset_ = 0, maxMasterReset_ = 5;
  int onlyGuild_ = 0, guildAndAlliance_ = 0, classRestricted_ = 0, classMask_ = 0;
  std::string createPassword_;
  bool joinPromptOpen_ = false;
  int32_t joinPartyId_ = -1;
  std::string joinPassword_;
  int editFieldId_ = 0;
  int* editTarget_ = nullptr;
  int editMin_ = 0, editMax_ = 0;
  std::string editBuffer_;
  bool imagesLoaded_ = false;
};

// The window made by the window system, or null.
CNewUIPartyInfoWindow* GetPartyInfoWindow();
// The life bar's fill width: 147 units at full life, none without a maximum.
int PartyLifeBarWidth(int currentHp, int maxHp);
// The party list's X and the window's remove buttons: through window 3 when
// it exists (it forgets the party at once), else the request alone.
bool RequestRemovePartyMember(int slot);

}  // namespace qx::ui::social

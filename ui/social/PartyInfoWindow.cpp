/*
 * Draws the party window and handles its keys, mouse and requests in two views: the member list,
 * and the search view with its listing, create form and password prompt. A registered document
 * face gets the drawing and the mouse first, and OnDocumentAction runs its action strings;
 * otherwise the classic path runs. There the member view's buttons are tested in UpdateMouseEvent,
 * but the search view's text buttons, steppers and rows are tested while they are drawn, so Render
 * can change state and send requests. Members are read from the shared roster and listings from
 * one shared list, so stored indexes are checked against the current size.
 */
#include "ui/social/PartyInfoWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "net/requests/PartyGuildRequests.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/character/BuffIconBar.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/social/PartyManager.h"
#include "ui/social/PartyNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {

namespace {

// These numbers must match entries of kPartyImages below, which loads the pictures under them.
constexpr int32_t kExitButton = 31378, kSearchButton = 31573, kRemoveImage = 31572, kFollowImage = 31574;
constexpr int32_t kLifeBack = 31569, kLifeFill = 31570, kLeaderFlag = 31571;
constexpr int kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkEscape = 0x1B, kVkNumpad0 = 0x60;
constexpr size_t kPasswordLength = 15;
// Seven digits give at most 9999999, so the later conversion with atoi stays inside an int.
constexpr size_t kNumberDigits = 7;
constexpr const char* kPartyLayout = "RUDEPartyWindow";

// One picture to load: its texture number, its file, and whether it uses the nearest filter
// instead of the linear one.
struct PartyImage {
  int32_t index;
  const char* file;
  bool nearest;
};
constexpr PartyImage kPartyImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg", false},       {31361, "Interface\\newui_item_back01.tga", false},
    {31363, "Interface\\newui_item_back02-L.tga", false},     {31364, "Interface\\newui_item_back02-R.tga", false},
    {31365, "Interface\\newui_item_back03.tga", false},       {31378, "Interface\\newui_exit_00.tga", false},
    {31348, "Interface\\newui_item_table01(L).tga", true},    {31349, "Interface\\newui_item_table01(R).tga", true},
    {31350, "Interface\\newui_item_table02(L).tga", true},    {31351, "Interface\\newui_item_table02(R).tga", true},
    {31352, "Interface\\newui_item_table03(Up).tga", true},   {31353, "Interface\\newui_item_table03(Dw).tga", true},
    {31354, "Interface\\newui_item_table03(L).tga", true},    {31355, "Interface\\newui_item_table03(R).tga", true},
    {31569, "Interface\\newui_party_lifebar01.jpg", false},   {31570, "Interface\\newui_party_lifebar02.jpg", false},
    {31571, "Interface\\newui_party_flag.tga", false},        {31572, "Interface\\newui_party_x.tga", false},
    {31573, "Interface\\newui_expansion_btn.tga", false},     {31574, "Interface\\Quest_bt_R.tga", false},
};

// Null while no face is registered, which leaves drawing and mouse to the classic path.
IPartyWindowDocument*& DocumentFace() {
  static IPartyWindowDocument* face = nullptr;
  return face;
}
// Points at the window created last without owning it; Release clears it again.
CNewUIPartyInfoWindow*& WindowInstance() {
  static CNewUIPartyInfoWindow* instance = nullptr;
  return instance;
}

// Does no range check of its own: callers test the slot against PartyRosterCount first.
network::PartyMemberEntry& Slot(int i) { return network::g_PartyMembers[static_cast<size_t>(i)]; }
bool CompactLook() {
  const int look = hud::CurrentHudLook();
  return look == 1 || look == 2;
}
// Packs an opaque colour with red in the lowest byte, so Rgb(255, 220, 170) gives 0xFFAADCFF.
uint32_t Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}
void Fill(float x, float y, float w, float h, float r, float g, float b, float a) {
  KitDraw().SetColor(r, g, b, a);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
  // The plain rectangle turned texturing off; the pictures after it need it back.
  KitDraw().EnableAlphaTestWhite();
}
// Sets font, text colour and background on the shared renderer for every call, so no text inherits
// what the one before it left behind.
void Text(int x, int y, const std::string& text, int w, int h, int alignment, uint32_t colour, int font = kKitFontNormal) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(colour);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text.c_str(), w, h, alignment);
}
void PlayClick() { audio::PlaySoundEffect(25); }
// Tests the press and the pointer together, for areas that have no button object behind them.
bool LeftPressedIn(float x, float y, float w, float h) { return IsKeyPress(kKeyLeftButton) && CheckMouseIn(x, y, w, h); }
CNewUISystem* System() { return CNewUISystem::GetInstance(); }
// Goes through the window system by id rather than hiding the object directly; without a system
// nothing happens.
void HideWindow() {
  if (CNewUISystem* system = System()) system->Hide(kPartyWindowId);
}

}  // namespace

std::vector<PartySearchEntry>& PartySearchList() {
  static std::vector<PartySearchEntry> list;
  return list;
}

void SetPartyWindowDocument(IPartyWindowDocument* document) { DocumentFace() = document; }

CNewUIPartyInfoWindow* GetPartyInfoWindow() { return WindowInstance(); }

// Works with or without a window. With one, the request goes through it so that its party flag is
// dropped as well; without one, the same slot and world checks are made here. The result is true
// even when the request was refused.
bool RequestRemovePartyMember(int slot) {
  if (CNewUIPartyInfoWindow* window = GetPartyInfoWindow()) return window->RequestRemoveMember(slot);
  if (slot < 0 || slot >= PartyRosterCount() || GetPartyNeighbourHooks().cursedTempleWorld()) return true;
  PlayClick();
  network::SendRequestPartyRemoveMember(Slot(slot).number);
  return true;
}

// ---- Life ------------------------------------------------------------------------------

CNewUIPartyInfoWindow::CNewUIPartyInfoWindow() = default;

// Release may already have run: its flag and null checks make a second call harmless.
CNewUIPartyInfoWindow::~CNewUIPartyInfoWindow() { Release(); }

void CNewUIPartyInfoWindow::Release() {
  if (imagesLoaded_) {
    for (const PartyImage& image : kPartyImages) assets::DeleteBitmap(image.index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // Compared first, because a window created later may have taken the pointer, and it must stay
  // registered.
  if (WindowInstance() == this) WindowInstance() = nullptr;
}

// Fails only without a manager, before anything is changed. The order matters: InitButtons gives
// the buttons their built-in sizes, and LoadLayout comes after it so that a rectangle from the
// layout replaces the close button's size and place. The window starts hidden.
bool CNewUIPartyInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kPartyWindowId, this);
  WindowInstance() = this;
  SetPos(x, y);
  LoadImages();
  InitButtons();
  LoadLayout();
  Show(false);
  return true;
}

void CNewUIPartyInfoWindow::LoadImages() {
  for (const PartyImage& image : kPartyImages)
    assets::LoadBitmap(image.file, image.index, image.nearest ? 0x2600 : kKitFilterLinear, kKitWrapClampToEdge, true,
                       false);
  // Release deletes the pictures only when this is set.
  imagesLoaded_ = true;
}

// Picks the sizes for the HUD look in force at this moment: 24 by 24 in the compact looks, 36 by
// 29 otherwise. The remove and follow buttons get their rectangles in ApplyLayoutPositions.
void CNewUIPartyInfoWindow::InitButtons() {
  const bool compact = CompactLook();
  close_.ChangeButtonImgState(true, kExitButton, false, false, false, 0, 0, 0, 0);
  close_.SetSize(compact ? 24 : 36, compact ? 24 : 29);
  close_.SetToolTipText(text::GetGlobalText(221), true);
  search_.ChangeButtonImgState(true, kSearchButton, false, false, false, 0, 0, 0, 0);
  search_.SetSize(compact ? 24 : 36, compact ? 24 : 29);
  search_.SetToolTipText("Procurar Party", true);
  for (size_t i = 0; i < remove_.size(); ++i) {
    remove_[i].ChangeButtonImgState(true, kRemoveImage, false, false, false, 0, 0, 0, 0);
    follow_[i].ChangeButtonImgState(true, kFollowImage, false, false, false, 0, 0, 0, 0);
    follow_[i].SetToolTipText("Chamar ao líder (Follow)", true);
  }
}

// Places the close and search buttons at their built-in offsets first, then lets the layout move
// the close button. The search button has no layout entry and keeps the place given here, while
// the row buttons are placed entirely by ApplyLayoutPositions.
void CNewUIPartyInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const bool compact = CompactLook();
  close_.SetPos(static_cast<float>(x + (compact ? 20 : 13)), static_cast<float>(y + (compact ? 395 : 392)));
  search_.SetPos(static_cast<float>(x + (compact ? 46 : 49)), static_cast<float>(y + (compact ? 395 : 392)));
  ApplyLayoutPositions();
}

void CNewUIPartyInfoWindow::LoadLayout() {
  // Without the layout file the window keeps its built-in title place and row step.
  hasFramePicture_ = hasClosePicture_ = hasRemovePicture_ = false;
  // Defaults go in before the layout is asked, so a value it lacks keeps the built-in one.
  titleOffsetX_ = 60;
  rowStep_ = 71;
  IWindowSystemNeighbours& layout = WindowNeighbours();
  LayoutBox title;
  if (layout.LayoutRect(kPartyLayout, "partywindow.title", title)) titleOffsetX_ = title.x;
  hasFramePicture_ = layout.LayoutImage(kPartyLayout, "partywindow.frame", framePicture_);
  hasClosePicture_ = layout.LayoutImage(kPartyLayout, "partywindow.button.close", closePicture_);
  hasRemovePicture_ = layout.LayoutImage(kPartyLayout, "partywindow.button.member_exit", removePicture_);
  rowStep_ = layout.LayoutInt(kPartyLayout, "partywindow.button.member_exit", "rowStep", rowStep_);
  // Needed again although SetPos has run it: the row step may just have changed, and the newly
  // read pictures need their drawn sizes.
  ApplyLayoutPositions();
}

// Derives the button rectangles from the window's place, so it must run after each change of x_,
// y_ or rowStep_. The picture sizes are copied from the same boxes, which keeps the drawn area and
// the clicked area alike.
void CNewUIPartyInfoWindow::ApplyLayoutPositions() {
  IWindowSystemNeighbours& layout = WindowNeighbours();
  LayoutBox close;
  if (layout.LayoutRect(kPartyLayout, "partywindow.button.close", close)) {
    close_.SetRect(static_cast<float>(x_ + close.x), static_cast<float>(y_ + close.y), static_cast<float>(close.width),
                   static_cast<float>(close.height));
    closePicture_.width = close.width;
    closePicture_.height = close.height;
  }
  // The built-in place of a remove button, relative to the window, for the first row.
  LayoutBox exit{159, 63, 13, 13};
  layout.LayoutRect(kPartyLayout, "partywindow.button.member_exit", exit);
  removePicture_.width = exit.width;
  removePicture_.height = exit.height;
  for (size_t i = 0; i < remove_.size(); ++i) {
    // The buttons are indexed by roster slot but placed by row on the page, so buttons of
    // different pages share a place. With the step of 71, the third row of any page lies 142 below
    // the first.
    const int rowY = y_ + static_cast<int>(i % kPartyMembersPerPage) * rowStep_;
    remove_[i].SetRect(static_cast<float>(x_ + exit.x), static_cast<float>(rowY + exit.y), static_cast<float>(exit.width),
                       static_cast<float>(exit.height));
    // The follow button has fixed offsets and follows the layout only through the row step.
    follow_[i].SetRect(static_cast<float>(x_ + 140), static_cast<float>(rowY + 61), 17, 18);
  }
}

void CNewUIPartyInfoWindow::RenderLayoutPicture(const LayoutPicture& picture, float x, float y, float width,
                                                float height) {
  // White keeps a colour left by an earlier draw from tinting the picture.
  KitDraw().SetColor(1, 1, 1, 1);
  RenderImageScaled(picture.texture, x, y, width, height, picture.u, picture.v, picture.sourceWidth,
                    picture.sourceHeight);
}

void CNewUIPartyInfoWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  // Keeps the distance to the right screen edge: at x 450 on a width of 640 that is 190, so a new
  // width of 800 puts the window at 610. The height plays no part, and SetPos moves the buttons
  // along.
  SetPos(static_cast<int>(client::GetScreenWidth() - (oldWidth - x_)), y_);
}

// Goes back to the first page and asks the server for a new list. The view is left alone, so the
// window reopens on the one last used.
void CNewUIPartyInfoWindow::OpeningProcess() {
  ClientLogWrite("[PARTY] party window opened\r\n");
  page_ = 0;
  network::SendRequestPartyList();
}

void CNewUIPartyInfoWindow::OpenPartySearch() {
  // Showing the window runs its opening, which asks for the party list.
  if (CNewUISystem* system = System()) system->Show(kPartyWindowId);
  viewMode_ = kPartyViewSearch;
  SwitchToSearchList();
}

void CNewUIPartyInfoWindow::SwitchToSearchList() {
  // The selection and the scroll place are indexes into the listing, so they are dropped before a
  // new listing is asked for.
  searchTab_ = 1;
  selectedListing_ = -1;
  listOffset_ = 0;
  GetPartyNeighbourHooks().sendSearchRefresh();
}

bool CNewUIPartyInfoWindow::Update() {
  if (!IsVisible()) return true;
  // Members can leave between frames, so the page is pulled back into range before it is drawn.
  ClampPage();
  // Read from the roster on each visible update. This also restores the flag when
  // RequestRemoveMember cleared it but the party still exists.
  hasParty_ = PartyRosterCount() > 0;
  return true;
}

// ---- Party operations -----------------------------------------------------------------------

bool CNewUIPartyInfoWindow::HeroMayRemove(int slot) const {
  // The range check comes first because the name comparison reads the slot.
  if (slot < 0 || slot >= PartyRosterCount()) return false;
  // The leader may remove anyone; another member may remove only the slot bearing his own name,
  // which is how he leaves.
  return IsHeroPartyLeader() || (world::Hero != nullptr && SamePartyName(Slot(slot).name, world::Hero->Name));
}

bool CNewUIPartyInfoWindow::RequestRemoveMember(int slot) {
  if (slot >= 0 && slot < PartyRosterCount() && !GetPartyNeighbourHooks().cursedTempleWorld()) {
    PlayClick();
    network::SendRequestPartyRemoveMember(Slot(slot).number);
  }
  // Cleared without waiting for the server, so the members page shows its help text until the next
  // Update reads the roster. This happens also when the slot or the world refused the request.
  hasParty_ = false;
  return true;
}

int CNewUIPartyInfoWindow::GetPageCount() const {
  const int count = PartyRosterCount();
  // Rounds up without opening an empty page when the last one is exactly full. An empty roster
  // still counts as one page, which gives ClampPage a valid range of 0 to 0.
  return count > 0 ? (count - 1) / kPartyMembersPerPage + 1 : 1;
}

// Call it after each change of page_: callers step the page freely and rely on this to bring it
// back.
int CNewUIPartyInfoWindow::ClampPage() {
  const int pages = GetPageCount();
  page_ = std::clamp(page_, 0, pages - 1);
  return pages;
}

int CNewUIPartyInfoWindow::ValidSelection() const {
  // The same limit of 40 entries as in RenderSearchList, so an entry that is not listed cannot be
  // chosen.
  const int count = std::min<int>(static_cast<int>(PartySearchList().size()), 40);
  // The stored index may be out of date after a refresh or come unchecked from a document action;
  // -1 then means no selection. Use this result, not selectedListing_, to index the list.
  return selectedListing_ >= 0 && selectedListing_ < count ? selectedListing_ : -1;
}

// Maps ids 1 to 6 to the create form's numbers, odd ids for the lower bound and even ids for the
// upper. The upper limits are asked from the hooks on each call. An unknown id gives a field with
// a null value, which callers must test before use.
PartyNumberField CNewUIPartyInfoWindow::GetNumberField(int id) {
  const PartySearchSettings limits = GetPartyNeighbourHooks().searchSettings();
  switch (id) {
    case 1: return {&minLevel_, 0, limits.maxLevel, 5};
    case 2: return {&maxLevel_, 0, limits.maxLevel, 5};
    case 3: return {&minReset_, 0, limits.maxReset, 1};
    case 4: return {&maxReset_, 0, limits.maxReset, 1};
    case 5: return {&minMasterReset_, 0, limits.maxMasterReset, 1};
    case 6: return {&maxMasterReset_, 0, limits.maxMasterReset, 1};
    default: return {};
  }
}

void CNewUIPartyInfoWindow::CommitNumberEdit() {
  if (editFieldId_ == 0) return;
  // An empty buffer keeps the old value, so opening a field and leaving it changes nothing. Typed
  // digits are clamped: 9999999 with a maximum of 400 stores 400.
  if (editTarget_ != nullptr && !editBuffer_.empty())
    *editTarget_ = std::clamp(std::atoi(editBuffer_.c_str()), editMin_, editMax_);
  editFieldId_ = 0;
  editTarget_ = nullptr;
  editBuffer_.clear();
}

void CNewUIPartyInfoWindow::StartNumberEdit(int id) {
  const PartyNumberField field = GetNumberField(id);
  // Choosing the field already being edited keeps the digits typed so far.
  if (field.value == nullptr || id == editFieldId_) return;
  // Must come before the new target is set, or the digits typed for the old field would be lost or
  // stored in the new one.
  CommitNumberEdit();
  editFieldId_ = id;
  editTarget_ = field.value;
  editMin_ = field.minimum;
  editMax_ = field.maximum;
  // Starts empty, so typing replaces the old number instead of extending it.
  editBuffer_.clear();
}

// The two guild choices exclude each other: switching one on switches the other off, though both
// may be off. The class restriction is independent of them.
void CNewUIPartyInfoWindow::ToggleRequirement(int which) {
  if (which == 0) {
    onlyGuild_ = onlyGuild_ != 0 ? 0 : 1;
    if (onlyGuild_ != 0) guildAndAlliance_ = 0;
  } else if (which == 1) {
    guildAndAlliance_ = guildAndAlliance_ != 0 ? 0 : 1;
    if (guildAndAlliance_ != 0) onlyGuild_ = 0;
  } else if (which == 2) {
    classRestricted_ = classRestricted_ != 0 ? 0 : 1;
  }
}

void CNewUIPartyInfoWindow::JoinSelected() {
  const int selection = ValidSelection();
  if (selection < 0) return;
  const PartySearchEntry& entry = PartySearchList()[static_cast<size_t>(selection)];
  if (entry.password) {
    joinPromptOpen_ = true;
    // The party's id is kept rather than its row, so the prompt still means the same party if the
    // listing changes while the password is typed.
    joinPartyId_ = entry.id;
    joinPassword_.clear();
    return;
  }
  GetPartyNeighbourHooks().sendSearchJoin(entry.id, "");
}

// Copies the form's present values into one request. Numbers still being typed are not in them, so
// an edit has to be committed before this runs.
void CNewUIPartyInfoWindow::CreateParty() {
  PartySearchForm form;
  form.password = createPassword_;
  form.minLevel = minLevel_;
  form.maxLevel = maxLevel_;
  form.minReset = minReset_;
  form.maxReset = maxReset_;
  form.minMasterReset = minMasterReset_;
  form.maxMasterReset = maxMasterReset_;
  form.onlyGuild = onlyGuild_;
  form.guildAndAlliance = guildAndAlliance_;
  form.classRestricted = classRestricted_;
  form.classMask = classMask_;
  GetPartyNeighbourHooks().sendSearchCreate(form);
  // Moves to the listing tab and asks for it after the create request has gone out.
  searchTab_ = 1;
  GetPartyNeighbourHooks().sendSearchRefresh();
}

void CNewUIPartyInfoWindow::OnDocumentAction(const std::string& action) {
  const size_t colon = action.find(':');
  const std::string verb = action.substr(0, colon);
  // An action is a verb with an optional number: "kick:2" gives kick and 2, and "leave" alone
  // gives 0.
  const int argument = colon == std::string::npos ? 0 : std::atoi(action.c_str() + colon + 1);
  // Another action ends a running number edit by storing it, so that for example "create" sends
  // the typed value. The steps commit for themselves, and "edit" for the same field must keep its
  // digits.
  if (editFieldId_ != 0 && verb != "inc" && verb != "dec" && !(verb == "edit" && argument == editFieldId_))
    CommitNumberEdit();
  PlayClick();
  PartyNeighbourHooks& hooks = GetPartyNeighbourHooks();
  const int count = PartyRosterCount();
  if (verb == "close") {
    HideWindow();
  } else if (verb == "tab") {
    joinPromptOpen_ = false;
    // Argument 0 is the member view, 1 the listing with a refresh, and any other number the create
    // form.
    if (argument == 0) {
      viewMode_ = kPartyViewMembers;
    } else {
      viewMode_ = kPartyViewSearch;
      if (argument == 1)
        SwitchToSearchList();
      else
        searchTab_ = 0;
    }
  } else if (verb == "page") {
    page_ += argument;
    ClampPage();
  } else if (verb == "leave") {
    // Leaving is a removal of the hero's own slot; without one nothing is sent.
    const int slot = HeroPartySlot();
    if (slot >= 0) RequestRemoveMember(slot);
  } else if (verb == "kick") {
    if (argument >= 0 && argument < count && world::Hero != nullptr && HeroMayRemove(argument))
      RequestRemoveMember(argument);
  } else if (verb == "follow") {
    // Slot 0 is the leader's, so only later slots can be called to him.
    if (argument > 0 && argument < count && IsHeroPartyLeader()) hooks.sendCallMember(Slot(argument).name);
  } else if (verb == "refresh") {
    hooks.sendSearchRefresh();
  } else if (verb == "followall") {
    hooks.sendGoToLeader();
  } else if (verb == "sel") {
    // Stored unchecked; ValidSelection does the check when the index is used.
    selectedListing_ = argument;
  } else if (verb == "join") {
    const int selection = ValidSelection();
    if (selection >= 0) {
      const PartySearchEntry& entry = PartySearchList()[static_cast<size_t>(selection)];
      // A maximum of 0 counts as no limit. Otherwise a full party is skipped: 5 of 5 is refused, 4
      // of 5 goes on to JoinSelected.
      if (entry.maxMembers == 0 || entry.maxMembers > entry.members) JoinSelected();
    }
  } else if (verb == "joinok") {
    hooks.sendSearchJoin(joinPartyId_, joinPassword_);
    joinPromptOpen_ = false;
  } else if (verb == "joincancel") {
    joinPromptOpen_ = false;
  } else if (verb == "inc" || verb == "dec") {
    // The step must start from the typed number: with 12 typed over a stored 3, a step of 1 up
    // gives 13, not 4.
    CommitNumberEdit();
    const PartyNumberField field = GetNumberField(argument);
    if (field.value != nullptr)
      *field.value = std::clamp(*field.value + (verb == "inc" ? field.step : -field.step), field.minimum, field.maximum);
  } else if (verb == "edit") {
    StartNumberEdit(argument);
  } else if (verb == "chk") {
    ToggleRequirement(argument);
  } else if (verb == "cls") {
    // Each class owns one bit, and a second action clears it again: class 2 turns a mask of 0 into
    // 4 and then back into 0. The mask changes only while the class restriction is on.
    if (classRestricted_ != 0 && argument >= 0 && argument <= 6) classMask_ ^= 1 << argument;
  } else if (verb == "create") {
    CreateParty();
    selectedListing_ = -1;
  }
}

// ---- Keys -------------------------------------------------------------------------------------

void CNewUIPartyInfoWindow::TypeIntoBuffer(std::string& text) {
  // The key codes of digits and letters equal their characters, so a pressed key is appended as it
  // is. Letters therefore come out as capitals. Keys past 15 characters are dropped, and Backspace
  // is handled before new characters.
  if (IsKeyPress(kVkBack) && !text.empty()) text.pop_back();
  for (int key = '0'; key <= '9'; ++key)
    if (IsKeyPress(key) && text.size() < kPasswordLength) text.push_back(static_cast<char>(key));
  for (int key = 'A'; key <= 'Z'; ++key)
    if (IsKeyPress(key) && text.size() < kPasswordLength) text.push_back(static_cast<char>(key));
}

bool CNewUIPartyInfoWindow::UpdateKeyEvent() {
  CNewUISystem* system = System();
  if (system == nullptr || !system->IsVisible(kPartyWindowId)) return true;
  // Escape undoes one layer at a time: first the number edit, then the password prompt, then the
  // search view, and last the window itself.
  if (IsKeyPress(kVkEscape)) {
    if (viewMode_ == kPartyViewSearch) {
      if (editFieldId_ != 0) {
        // Cleared by hand rather than through CommitNumberEdit, because Escape discards the
        // digits.
        editFieldId_ = 0;
        editTarget_ = nullptr;
        editBuffer_.clear();
      } else if (joinPromptOpen_) {
        joinPromptOpen_ = false;
      } else {
        viewMode_ = kPartyViewMembers;
        PlayClick();
      }
    } else {
      HideWindow();
      PlayClick();
    }
    return false;
  }
  if (viewMode_ != kPartyViewSearch) return true;
  // Only one text takes the keys: the join password while its prompt is open, else the number
  // being edited, else the create form's password. The listing itself takes no typing.
  if (joinPromptOpen_) {
    TypeIntoBuffer(joinPassword_);
  } else if (searchTab_ == 0) {
    if (editFieldId_ != 0) {
      if (IsKeyPress(kVkBack) && !editBuffer_.empty()) editBuffer_.pop_back();
      for (int digit = 0; digit <= 9; ++digit)
        if ((IsKeyPress('0' + digit) || IsKeyPress(kVkNumpad0 + digit)) && editBuffer_.size() < kNumberDigits)
          editBuffer_.push_back(static_cast<char>('0' + digit));
      // Return and Tab both store the number; neither moves on to another field.
      if (IsKeyPress(kVkReturn) || IsKeyPress(kVkTab)) CommitNumberEdit();
    } else {
      TypeIntoBuffer(createPassword_);
    }
  }
  return true;
}

// ---- Mouse --------------------------------------------------------------------------------------

bool CNewUIPartyInfoWindow::UpdateClassicButtons() {
  // Tested before the view is looked at, since the close button works in both views. The result is
  // true once a control has used the click.
  if (close_.UpdateMouseEvent()) {
    HideWindow();
    return true;
  }
  if (viewMode_ == kPartyViewMembers) {
    if (search_.UpdateMouseEvent()) {
      viewMode_ = kPartyViewSearch;
      SwitchToSearchList();
      PlayClick();
      return true;
    }
    if (GetPageCount() >= 2 && IsKeyPress(kKeyLeftButton)) {
      // The arrows' areas start at x_ + 75 and x_ + 131, where RenderMembersPage draws them; move
      // both together.
      const float px = static_cast<float>(x_ + 95), py = static_cast<float>(y_ + 402);
      if (CheckMouseIn(px - 20, py, 14, 14)) {
        --page_;
        ClampPage();
        return true;
      }
      if (CheckMouseIn(px + 36, py, 14, 14)) {
        ++page_;
        ClampPage();
        return true;
      }
    }
    const int count = PartyRosterCount();
    const int first = GetFirstIndexOfPage();
    // Only this page's buttons are tested. Those of other pages lie at the same places and would
    // answer the same click.
    for (int i = first; i < std::min(count, first + kPartyMembersPerPage); ++i) {
      // Ends the loop at once, as RequestRemoveMember returns true in every case.
      if (HeroMayRemove(i) && remove_[static_cast<size_t>(i)].UpdateMouseEvent()) return RequestRemoveMember(i);
      if (IsHeroPartyLeader() && i > 0 && follow_[static_cast<size_t>(i)].UpdateMouseEvent()) {
        GetPartyNeighbourHooks().sendCallMember(Slot(i).name);
        return true;
      }
    }
  }
  return false;
}

bool CNewUIPartyInfoWindow::UpdateMouseEvent() {
  if (IPartyWindowDocument* face = DocumentFace()) {
    bool result = true;
    // The face decides first: when it reports the input as handled, its own result is passed on
    // and the classic controls are not tested.
    if (face->UpdateDocumentInput(*this, result)) return result;
  }
  if (UpdateClassicButtons()) return false;
  const bool inside = CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kPartyWindowWidth, kPartyWindowHeight);
  if (!inside) return true;
  if (viewMode_ == kPartyViewSearch && searchTab_ == 1 && !joinPromptOpen_ && client::WheelSteps != 0) {
    const int count = static_cast<int>(PartySearchList().size());
    // Moves one row per call however many wheel steps came in, and stops where the last listing is
    // at the bottom. A list shorter than the shown rows gives an upper limit of 0.
    listOffset_ = std::clamp(listOffset_ + (client::WheelSteps > 0 ? -1 : 1), 0, std::max(0, count - kPartySearchRowsShown));
    // Cleared so that the same turn of the wheel is not used again elsewhere.
    client::WheelSteps = 0;
  }
  // A right press over the window is swallowed here, and the false result takes the mouse for the
  // rest of the area too.
  if (client::RightButtonPressed != 0) client::RightButtonPressed = 0;
  return false;
}

// ---- Classic drawing -----------------------------------------------------------------------------

bool CNewUIPartyInfoWindow::Render() {
  if (IPartyWindowDocument* face = DocumentFace())
    if (face->RenderDocument(*this)) return true;
  KitDraw().EnableAlphaTest(true);
  KitDraw().SetColor(1, 1, 1, 1);
  if (hasFramePicture_) {
    // A picture without a drawn size covers its source texels.
    const float w = framePicture_.width > 0 ? static_cast<float>(framePicture_.width) : framePicture_.sourceWidth;
    const float h = framePicture_.height > 0 ? static_cast<float>(framePicture_.height) : framePicture_.sourceHeight;
    RenderLayoutPicture(framePicture_, static_cast<float>(x_) + framePicture_.offsetX,
                        static_cast<float>(y_) + framePicture_.offsetY, w, h);
  } else {
    RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0);
  }
  if (viewMode_ == kPartyViewSearch)
    RenderSearchPage();
  else
    RenderMembersPage();
  // The layout's picture only replaces the drawing; close_ still gives the rectangle and hears the
  // mouse.
  if (hasClosePicture_)
    RenderLayoutPicture(closePicture_, close_.GetX(), close_.GetY(), close_.GetWidth(), close_.GetHeight());
  else
    close_.Render();
  if (viewMode_ == kPartyViewMembers) search_.Render();
  // Ends the blending switched on at the start, so later drawing does not inherit it.
  KitDraw().DisableAlphaBlend();
  return true;
}

void CNewUIPartyInfoWindow::RenderMembersPage() {
  const bool compact = CompactLook();
  if (compact)
    Text(x_ + 35, y_ + GetPanelContentOffsetY(), text::GetGlobalText(190), 120, 21, 3, Rgb(20, 20, 20), kKitFontBold);
  else
    Text(x_ + titleOffsetX_, y_ + GetPanelContentOffsetY(), text::GetGlobalText(190), 72, 21, 3, Rgb(255, 255, 255),
         kKitFontBold);
  // Without a party the page shows seven lines of help, texts 191 to 193 and 194 to 197, and no
  // rows.
  if (!hasParty_) {
    for (int i = 0; i < 3; ++i) Text(x_ + 20, y_ + 60 + 15 * i, text::GetGlobalText(191 + i), 0, 0, 1, Rgb(255, 255, 255));
    for (int i = 0; i < 4; ++i) Text(x_ + 20, y_ + 110 + 15 * i, text::GetGlobalText(194 + i), 0, 0, 1, Rgb(255, 255, 255));
    return;
  }
  const int count = PartyRosterCount();
  const int first = GetFirstIndexOfPage();
  for (int i = first; i < std::min(count, first + kPartyMembersPerPage); ++i) RenderMemberRow(i);
  if (GetPageCount() >= 2) {
    char pager[32];
    // page_ counts from 0, so the second of two pages reads "2 / 2".
    std::snprintf(pager, sizeof pager, "%d / %d", page_ + 1, GetPageCount());
    Text(x_ + 75, y_ + 402, "<", 14, 14, 3, Rgb(255, 255, 255), kKitFontBold);
    Text(x_ + 95, y_ + 402, pager, 30, 14, 3, Rgb(255, 255, 255));
    Text(x_ + 131, y_ + 402, ">", 14, 14, 3, Rgb(255, 255, 255), kKitFontBold);
  }
}

// Scales life to a bar of 147 units: 500 of 1000 gives 73, as the division drops the fraction. A
// maximum of 0 or less gives an empty bar instead of a division by zero.
int PartyLifeBarWidth(int currentHp, int maxHp) {
  if (maxHp <= 0) return 0;
  // The product is made in 64 bits because life above 14608732 times 147 no longer fits an int.
  // The clamp covers negative life and life above the maximum.
  return std::clamp(static_cast<int>(static_cast<int64_t>(currentHp) * 147 / maxHp), 0, 147);
}

// Expects a slot inside the roster. The slot picks the member and the buttons, while the slot
// within its page picks the height.
void CNewUIPartyInfoWindow::RenderMemberRow(int slot) {
  const network::PartyMemberEntry& member = Slot(slot);
  const float x = static_cast<float>(x_);
  // With the built-in step of 71, the 70 high boxes leave a gap of one unit. The row's buttons use
  // the same step in ApplyLayoutPositions, so they stay inside their box.
  const int rowY = y_ + 40 + (slot % kPartyMembersPerPage) * rowStep_;
  const float ry = static_cast<float>(rowY);
  Fill(x + 10, ry, 62, 20, 0, 0, 0, 0.9f);
  Fill(x + 10, ry + 20, 170, 50, 0, 0, 0, 0.6f);
  KitDraw().SetColor(1, 1, 1, 1);
  RenderCornerFrameBox(x_ + 10, rowY, 170, 70);
  // Slot 0 is drawn as the leader, with a green name and the flag.
  const bool leader = slot == 0;
  Text(x_ + 10, rowY + 8, member.name, 70, 0, 3, leader ? Rgb(0, 255, 0) : Rgb(255, 255, 255));
  if (leader) RenderImage(kLeaderFlag, x + 146, ry + 23, 10, 12);
  Text(x_ + 20, rowY + 26, GetPartyNeighbourHooks().worldName(member.map), 0, 0, 1, Rgb(194, 194, 194));
  char position[32];
  std::snprintf(position, sizeof position, "(%d,%d)", member.x, member.y);
  Text(x_ + 95, rowY + 26, position, 0, 0, 1, Rgb(194, 194, 194));
  // Buffs need the member's character on this client: with no viewport index, character or buff
  // bar window, the line is left out and the rest of the row is still drawn.
  if (member.viewportIndex >= 0)
    if (world::CHARACTER* c = world::GetCharacter(member.viewportIndex)) {
      CNewUISystem* system = System();
      if (auto* bar = system != nullptr ? dynamic_cast<character::CNewUIBuffList*>(system->GetWindow(character::kBuffBarWindowId))
                                        : nullptr)
        bar->RenderObjectBuffsRow(c->Object.Buffs, c->IsLive(), x_ + 20, rowY + 38, 9, 8);
    }
  KitDraw().SetColor(1, 1, 1, 1);
  RenderImage(kLifeBack, x + 18, ry + 39, 151, 8);
  const int width = PartyLifeBarWidth(static_cast<int>(member.life), static_cast<int>(member.maxLife));
  // The source is cut to the same width as the target, so a lower life shortens the picture
  // without squeezing it.
  if (width > 0) RenderImageScaled(kLifeFill, x + 20, ry + 41, static_cast<float>(width), 4, 0, 0, static_cast<float>(width), 4);
  char life[64];
  std::snprintf(life, sizeof life, "%d %s %d", static_cast<int>(member.life), text::GetGlobalText(2374).c_str(),
                static_cast<int>(member.maxLife));
  Text(x_ + 98, rowY + 51, life, 70, 0, 4, Rgb(255, 255, 255));
  if (HeroMayRemove(slot)) {
    const CNewUIButton& remove = remove_[static_cast<size_t>(slot)];
    if (hasRemovePicture_)
      RenderLayoutPicture(removePicture_, remove.GetX(), remove.GetY(), remove.GetWidth(), remove.GetHeight());
    else
      remove_[static_cast<size_t>(slot)].Render();
    // Nested under the removal test without loss, because a leader may remove every slot.
    if (IsHeroPartyLeader() && slot > 0) follow_[static_cast<size_t>(slot)].Render();
  }
}

// Draws the button and tests it in the same call, returning true when the left button is pressed
// over it. It must therefore be called each frame, and the caller acts on the result while
// drawing. Hovering brightens only the fill; active also strengthens the border and the caption.
bool CNewUIPartyInfoWindow::RenderTextButton(const char* caption, float x, float y, float w, float h, bool active) {
  const bool hovered = CheckMouseIn(x, y, w, h);
  if (active || hovered)
    Fill(x, y, w, h, 0.36f, 0.08f, 0.08f, 0.95f);
  else
    Fill(x, y, w, h, 0.16f, 0.05f, 0.05f, 0.78f);
  const float a = active ? 0.9f : 0.4f;
  Fill(x, y, w, 1, 0.62f, 0.24f, 0.2f, a);
  Fill(x, y + h - 1, w, 1, 0.62f, 0.24f, 0.2f, a);
  Fill(x, y, 1, h, 0.62f, 0.24f, 0.2f, a);
  Fill(x + w - 1, y, 1, h, 0.62f, 0.24f, 0.2f, a);
  // Centres a line of 12 units in the height: a button 20 high puts its caption 4 below the top.
  Text(static_cast<int>(x), static_cast<int>(y) + (static_cast<int>(h) - 12) / 2, caption, static_cast<int>(w), 0, 3,
       active ? Rgb(255, 220, 195) : Rgb(225, 200, 195), kKitFontBold);
  return hovered && IsKeyPress(kKeyLeftButton);
}

void CNewUIPartyInfoWindow::RenderSearchPage() {
  Text(x_, y_ + 12, "Procurar Party", kPartyWindowWidth, 0, 3, Rgb(255, 220, 170), kKitFontBold);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // Leaves at once, so no control of the search view is tested after the view has changed.
  if (RenderTextButton("Party", x + 12, y + 32, 54, 20, false)) {
    viewMode_ = kPartyViewMembers;
    return;
  }
  if (RenderTextButton("Criar", x + 68, y + 32, 54, 20, searchTab_ == 0)) searchTab_ = 0;
  if (RenderTextButton("Buscar", x + 124, y + 32, 54, 20, searchTab_ == 1)) {
    // Asks for a new listing but keeps the scroll place and the selection, unlike
    // SwitchToSearchList.
    searchTab_ = 1;
    GetPartyNeighbourHooks().sendSearchRefresh();
  }
  // The prompt replaces the tab's content, so the controls beneath it are neither drawn nor
  // tested.
  if (joinPromptOpen_)
    RenderJoinPrompt();
  else if (searchTab_ == 0)
    RenderCreateForm();
  else
    RenderSearchList();
}

void CNewUIPartyInfoWindow::RenderJoinPrompt() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  Fill(x + 9, y + 182, 172, 92, 0.05f, 0.02f, 0.02f, 0.95f);
  Text(x_, y_ + 192, "Senha da party:", kPartyWindowWidth, 0, 3, Rgb(255, 220, 170));
  Fill(x + 27, y + 214, 136, 16, 0.1f, 0.1f, 0.15f, 1);
  Text(x_ + 30, y_ + 216, joinPassword_, 130, 0, 1, Rgb(255, 255, 255));
  if (RenderTextButton("Entrar", x + 21, y + 248, 66, 20, false)) {
    // Uses the id stored by JoinSelected. The prompt closes without waiting for an answer.
    GetPartyNeighbourHooks().sendSearchJoin(joinPartyId_, joinPassword_);
    joinPromptOpen_ = false;
  } else if (RenderTextButton("Cancelar", x + 103, y + 248, 66, 20, false)) {
    joinPromptOpen_ = false;
  }
}

// Two arrows of 11 around a number box of 26, 50 wide in all. The number shown is the one passed
// in, so a step becomes visible in the next frame.
void CNewUIPartyInfoWindow::RenderStepper(int id, float x, float y, int value, int step, bool typable, int editId) {
  const PartyNumberField field = GetNumberField(id);
  if (field.value == nullptr) return;
  const bool dec = LeftPressedIn(x, y, 11, 16);
  const bool inc = LeftPressedIn(x + 39, y, 11, 16);
  Text(static_cast<int>(x), static_cast<int>(y) + 2, "<", 11, 0, 3, Rgb(255, 255, 255), kKitFontBold);
  Text(static_cast<int>(x) + 39, static_cast<int>(y) + 2, ">", 11, 0, 3, Rgb(255, 255, 255), kKitFontBold);
  Fill(x + 12, y, 26, 16, 0.1f, 0.1f, 0.15f, 1);
  const bool typing = typable && editFieldId_ == editId;
  Text(static_cast<int>(x) + 12, static_cast<int>(y) + 2, typing ? editBuffer_ + "_" : std::to_string(value), 26, 0, 3,
       Rgb(255, 255, 255));
  if (dec || inc) {
    // Stores a running edit first, so that the step does not work on a value the edit would
    // overwrite later.
    CommitNumberEdit();
    *field.value = std::clamp(*field.value + (inc ? step : -step), field.minimum, field.maximum);
  } else if (typable && LeftPressedIn(x + 12, y, 26, 16)) {
    StartNumberEdit(editId);
  }
}

// The caption is part of the clickable area, which is 150 wide. Being disabled only greys the
// caption: the click is still reported, and the caller has to ignore it.
bool CNewUIPartyInfoWindow::RenderCheckBox(const char* caption, float y, bool on, bool enabled) {
  const float x = static_cast<float>(x_);
  Text(x_ + 14, static_cast<int>(y) + 2, caption, 130, 0, 1, enabled ? Rgb(230, 230, 230) : Rgb(120, 120, 120));
  if (on)
    Fill(x + 148, y, 16, 16, 0.2f, 0.55f, 0.15f, 1);
  else
    Fill(x + 148, y, 16, 16, 0.1f, 0.1f, 0.15f, 1);
  if (on) Text(x_ + 148, static_cast<int>(y) + 2, "x", 16, 0, 3, Rgb(180, 255, 180));
  return LeftPressedIn(x + 14, y, 150, 16);
}

void CNewUIPartyInfoWindow::RenderCreateForm() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // Runs before the form's controls, so a click on the create button stores the typed number
  // before CreateParty reads it.
  if (IsKeyPress(kKeyLeftButton) && editFieldId_ != 0 && !CheckMouseIn(x + 72, y + 152, 104, 16)) CommitNumberEdit();
  Text(x_ + 14, y_ + 94, "Senha", 0, 0, 1, Rgb(255, 255, 255));
  Fill(x + 58, y + 92, 118, 16, 0.1f, 0.1f, 0.15f, 1);
  Text(x_ + 60, y_ + 94, createPassword_, 114, 0, 1, Rgb(255, 255, 255));
  Text(x_ + 72, y_ + 116, "Min", 0, 0, 1, Rgb(210, 210, 150));
  Text(x_ + 126, y_ + 116, "Max", 0, 0, 1, Rgb(210, 210, 150));
  const char* captions[] = {"Nível", "Reset", "MR"};
  // Copies taken before the steppers run, so both columns show the values from the start of the
  // frame.
  const int values[][2] = {{minLevel_, maxLevel_}, {minReset_, maxReset_}, {minMasterReset_, maxMasterReset_}};
  for (int row = 0; row < 3; ++row) {
    const float rowY = y + 132 + 20.0f * static_cast<float>(row);
    Text(x_ + 14, static_cast<int>(rowY) + 2, captions[row], 0, 0, 1, Rgb(255, 255, 255));
    const int step = row == 0 ? 5 : 1;
    // Gives the rows the ids 1 and 2, 3 and 4, 5 and 6, matching GetNumberField.
    RenderStepper(row * 2 + 1, x + 72, rowY, values[row][0], step, row == 1, 1);
    RenderStepper(row * 2 + 2, x + 126, rowY, values[row][1], step, row == 1, 2);
  }
  const char* checks[] = {"Só Guild", "Guild/Aliança", "Só Classe"};
  // Copied before the loop: switching one guild choice off through the other shows in the next
  // frame.
  const bool states[] = {onlyGuild_ != 0, guildAndAlliance_ != 0, classRestricted_ != 0};
  for (int i = 0; i < 3; ++i)
    if (RenderCheckBox(checks[i], y + 196 + 18.0f * static_cast<float>(i), states[i], true)) ToggleRequirement(i);
  for (int c = 0; c < 7; ++c) {
    const bool on = (classMask_ & (1 << c)) != 0;
    // The seven class boxes stay visible but grey without the class restriction, and the second
    // test of classRestricted_ is what keeps their bits from changing then.
    if (RenderCheckBox(world::CCharacterManager::GetClassName(c).c_str(), y + 254 + 17.0f * static_cast<float>(c), on,
                       classRestricted_ != 0) &&
        classRestricted_ != 0)
      classMask_ ^= 1 << c;
  }
  if (RenderTextButton("Criar Party", x + 14, y + 379, 150, 22, false)) CreateParty();
}

void CNewUIPartyInfoWindow::RenderSearchList() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  PartyNeighbourHooks& hooks = GetPartyNeighbourHooks();
  if (RenderTextButton("Atualizar", x + 12, y + 88, 81, 20, false)) hooks.sendSearchRefresh();
  // The setting is tested first, so the button is not even drawn when following is not allowed.
  if (hooks.searchSettings().followAllowed && RenderTextButton("Follow", x + 97, y + 88, 81, 20, false))
    hooks.sendGoToLeader();
  Fill(x + 12, y + 114, 166, 14, 0.3f, 0.1f, 0.1f, 0.8f);
  const uint32_t head = Rgb(255, 220, 160);
  Text(x_ + 14, y_ + 115, "Líder", 0, 0, 1, head);
  Text(x_ + 56, y_ + 115, "Mapa", 0, 0, 1, head);
  Text(x_ + 96, y_ + 115, "Membros", 0, 0, 1, head);
  Text(x_ + 148, y_ + 115, "Senha", 0, 0, 1, head);
  const std::vector<PartySearchEntry>& list = PartySearchList();
  // At most 40 listings are shown, the limit ValidSelection uses too.
  const int count = std::min<int>(static_cast<int>(list.size()), 40);
  if (count == 0) Text(x_ + 14, y_ + 134, "Nenhuma party. Use a aba Criar.", 0, 0, 1, Rgb(200, 200, 200));
  const int last = std::min(count, listOffset_ + kPartySearchRowsShown);
  for (int j = listOffset_; j < last; ++j) {
    const PartySearchEntry& entry = list[static_cast<size_t>(j)];
    // Rows are placed relative to the scroll offset: with an offset of 3, listing 3 is drawn at y
    // + 130 and listing 5 at y + 160.
    const float rowY = y + 130 + 15.0f * static_cast<float>(j - listOffset_);
    const bool selected = j == ValidSelection();
    Fill(x + 12, rowY, 166, 14, selected ? 0.4f : 0.12f, 0.1f, 0.1f, selected ? 0.9f : 0.6f);
    const int ty = static_cast<int>(rowY) + 1;
    Text(x_ + 14, ty, entry.leader, 40, 0, 1, Rgb(255, 255, 255));
    Text(x_ + 56, ty, hooks.worldName(entry.world), 38, 0, 1, Rgb(255, 255, 255));
    char members[24];
    std::snprintf(members, sizeof members, "%d/%d", entry.members, entry.maxMembers);
    Text(x_ + 98, ty, members, 0, 0, 1, Rgb(255, 255, 255));
    Text(x_ + 148, ty, entry.password ? "Sim" : "Não", 0, 0, 1, entry.password ? Rgb(120, 255, 120) : Rgb(200, 200, 200));
    // The row's highlight was drawn already and follows in the next frame, but the details below
    // use the new choice at once.
    if (LeftPressedIn(x + 12, rowY, 166, 14)) selectedListing_ = j;
  }
  // Read again after the rows, since a click may just have changed it. Without a valid choice
  // there are no ranges and no join button.
  const int selection = ValidSelection();
  if (selection < 0) return;
  const PartySearchEntry& entry = list[static_cast<size_t>(selection)];
  char ranges[96];
  std::snprintf(ranges, sizeof ranges, "Lv%d-%d R%d-%d MR%d-%d", entry.minLevel, entry.maxLevel, entry.minReset,
                entry.maxReset, entry.minMasterReset, entry.maxMasterReset);
  Text(x_ + 14, y_ + 395, ranges, 0, 0, 1, Rgb(210, 210, 215));
  // For a listing with a password JoinSelected only opens the prompt, which takes the page's place
  // from the next frame.
  if (RenderTextButton("Entrar", x + 88, y + 409, 90, 22, false)) JoinSelected();
}

}  // namespace qx::ui::social

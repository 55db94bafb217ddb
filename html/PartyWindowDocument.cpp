/*
 * Turns the party window's state into a data tree, shows it through the RML panel and feeds clicks
 * back to the window. RenderDocument builds the tree with UpdatePartyDocument, reduces it to a
 * signature and pushes the model when that differs from the stored one. The click handler merely
 * queues action strings such as "kick:2", which UpdateDocumentInput later drains into
 * window.OnDocumentAction. Input is taken only if the last RenderDocument call got as far as
 * drawing, which drawnThisFrame_ records. A false from either method tells the caller that the
 * document did not do that step.
 */
#include "html/PartyWindowDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/GlobalBitmap.h"
#include "html/PixelLength.h"
#include "html/RmlDocuments.h"
#include "html/RmlInput.h"
#include "html/RmlPanelCalls.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/NewUISystem.h"
#include "ui/UIOrigin.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"
#include "ui/social/PartyIcons.h"
#include "ui/social/PartyManager.h"
#include "ui/social/PartyNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

using qx::ui::social::CNewUIPartyInfoWindow;
using qx::ui::social::PartySearchEntry;

constexpr int32_t kFlagBitmap = 31571, kFollowBitmap = 31574, kKickBitmap = 31572;
constexpr int32_t kHpBackBitmap = 31569, kHpFillBitmap = 31570;
constexpr char kActionAttribute[] = "pt-act";

// Rounds halves upward on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round
// would give -3.
int Nearest(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
// Ticks 0 to 529 are off, 530 to 1059 on, and so on, so blinking content alters the signature only
// when the phase flips.
bool BlinkOn() { return (qx::client::GetClientTickCount() / 530) % 2 == 1; }
std::string Utf8(const std::string& text) { return qx::ui::EnsureUtf8(text); }
std::string WorldName(int world) { return Utf8(qx::ui::social::GetPartyNeighbourHooks().worldName(world)); }
std::string Range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

// Flattens the tree depth first into one comparable string. The closing 0x1F keeps neighbouring
// texts apart: without it the arrays "ab","c" and "a","bc" would give the same key and a changed
// model would not be pushed.
void AppendSignature(const Data& data, std::string& out) {
  switch (data.kind) {
    case Data::kBool: out += data.boolValue ? "T" : "F"; break;
    case Data::kInt: out += std::to_string(data.intValue); break;
    case Data::kString:
      out += data.string;
      out += '\x1F';
      break;
    case Data::kArray:
      out += "[";
      for (const Data& element : data.array) AppendSignature(element, out);
      out += "]";
      break;
    case Data::kObject:
      out += "{";
      for (const auto& [key, value] : data.object) {
        out += key;
        out += ":";
        AppendSignature(value, out);
      }
      out += "}";
      break;
    default: out += "0"; break;
  }
}

// A maximum below 1 returns early, which avoids the division by zero. The product is formed in
// double, so large life values cannot overflow int, and the clamp keeps the bar in its frame: 333
// of 1000 gives "33.3%", 1200 of 1000 gives "100.0%".
std::string HpWidth(int current, int maximum) {
  if (maximum < 1) return "0.0%";
  const double share = std::clamp(static_cast<double>(current) * 100.0 / maximum, 0.0, 100.0);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", share);
  return text;
}

// slot is the index in the whole roster, row the position on the shown page. Actions carry the
// slot, element ids the row: slot 5 drawn as the first card gives "kick:5" but "pw_who0".
// LogShownMembers finds the cards by these row ids.
Data MemberObject(int slot, int row, bool heroLeads) {
  const qx::network::PartyMemberEntry& m = qx::network::g_PartyMembers[static_cast<size_t>(slot)];
  Data member;
  member.MakeObject();
  const bool me = qx::world::Hero != nullptr && qx::ui::social::SamePartyName(m.name, qx::world::Hero->Name);
  member["Name"] = Utf8(m.name);
  member["Lead"] = slot == 0;
  member["Me"] = me;
  member["Off"] = m.viewportIndex == qx::ui::social::kMemberFar;
  member["Lv"] = m.level != 0 ? "Lv " + std::to_string(m.level) : std::string();
  member["Map"] = WorldName(m.map);
  member["Pos"] = std::to_string(m.x) + ", " + std::to_string(m.y);
  const int life = static_cast<int>(m.life), maxLife = static_cast<int>(m.maxLife);
  member["HpW"] = HpWidth(life, maxLife);
  member["Hp"] = maxLife < 1 ? std::string("--") : FormatCommaNumber(life) + " / " + FormatCommaNumber(maxLife);
  // The leader gets this button on each card, other members only on their own.
  member["Kick"] = heroLeads || me;
  member["KAct"] = "kick:" + std::to_string(slot);
  member["Follow"] = heroLeads && slot > 0;
  member["FAct"] = "follow:" + std::to_string(slot);
  member["BuffId"] = "pw_buf" + std::to_string(row);
  member["WhoId"] = "pw_who" + std::to_string(row);
  member["LvId"] = "pw_lv" + std::to_string(row);
  member["HpId"] = "pw_hp" + std::to_string(row);
  return member;
}

// Guild-only wins when both guild flags are set, and the class rule is added behind a bullet.
// Guild-only with a class limit reads "Só membros da guild • Classes definidas"; a class limit
// alone has no bullet.
std::string SelectedRequirements(const PartySearchEntry& e) {
  std::string text = e.onlyGuild ? "Só membros da guild" : e.guildAndAlliance ? "Guild e aliança" : "";
  if (e.classRestricted) text += (text.empty() ? "" : " • ") + std::string("Classes definidas");
  return text.empty() ? "Aberta a todos" : text;
}

}  // namespace

// Divides the pixel crop by the texture size, so a 10 by 12 crop from the corner of a 16 by 16
// texture ends at 0.625000 and 0.750000. A zero name or size counts as no texture, which also
// keeps the divisions valid.
std::string MakeGlTextureRef(const PartyTextureLookup& lookup, int32_t number, float left, float top, float right,
                             float bottom) {
  uint32_t glName = 0;
  float width = 0, height = 0;
  if (!lookup || !lookup(number, glName, width, height) || glName == 0 || width <= 0 || height <= 0) return "";
  char text[128];
  std::snprintf(text, sizeof text, "gltex:%u:%.6f:%.6f:%.6f:%.6f", glName, left / width, top / height, right / width,
                bottom / height);
  return text;
}

std::string FormatCommaNumber(int64_t value) {
  const bool negative = value < 0;
  // The magnitude of the most negative value does not fit the signed type.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  // A comma goes before a digit when the digits left, itself included, are a multiple of three.
  // For 1234567 that is at i = 1 (six left) and i = 4 (three left); the i > 0 test stops 123456
  // from starting with one.
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string SerializeDataSignature(const Data& data) {
  std::string out;
  AppendSignature(data, out);
  return out;
}

PartyWindowDocument::PartyWindowDocument(PartyTextureLookup lookup) : lookup_(std::move(lookup)) {}

// failed_ is never cleared, so one failed opening keeps this object inactive for the rest of its
// life.
bool PartyWindowDocument::PanelActive() const {
  const int look = qx::ui::hud::CurrentHudLook();
  return look != 1 && look != 2 && !failed_ && PanelCalls().IsPanelEnabled(kPartyWinDocument);
}

// Writes the same top-level keys whichever view is open, with empty or false values for the views
// not shown. On false the tree is only partly filled and must not be pushed.
bool PartyWindowDocument::UpdatePartyDocument(CNewUIPartyInfoWindow& window, Data& data) const {
  using namespace qx::client;
  namespace social = qx::ui::social;
  data.Clear();
  data.MakeObject();
  const float ox = qx::ui::GetUIOriginX(), oy = qx::ui::GetUIOriginY();
  const float x = static_cast<float>(window.X()), y = static_cast<float>(window.Y());
  // Both edges are rounded and the size is their difference, so the right and bottom edges land on
  // their own nearest pixel. Edges at 10.4 and 110.6 become 10 and 111, a width of 101; rounding
  // the width of 100.2 alone would end one pixel short.
  const int left = Nearest((x + ox) * UiScaleX), top = Nearest((y + oy) * UiScaleY);
  data["L"] = Px(left);
  data["T"] = Px(top);
  data["W"] = Px(Nearest((x + social::kPartyWindowWidth + ox) * UiScaleX) - left);
  data["H"] = Px(Nearest((y + social::kPartyWindowHeight + oy) * UiScaleY) - top);
  char unit[32];
  std::snprintf(unit, sizeof unit, "%.4fpx", UiScaleY);
  data["U"] = unit;
  data["F"] = Px(Nearest(UiScaleY * 12));
  data["Pv"] = false;
  const bool search = window.ViewMode() == social::kPartyViewSearch;
  // 0 is the roster, 1 the search list and 2 the creation form, which also takes any search tab
  // other than 1.
  const int view = !search ? 0 : window.SearchTab() == 1 ? 1 : 2;
  data["Tab"] = view;
  const std::string images[][2] = {
      {"Flag", MakeGlTextureRef(lookup_, kFlagBitmap, 0, 0, 10, 12)},
      // The list's own icons, or the classic pictures where an icon is missing.
      {"FollowImg", social::PartyIconReady(social::kPartyIconFollow)
                        ? MakeGlTextureRef(lookup_, social::GetPartyIcon(social::kPartyIconFollow), 0.5f, 0.5f, 26, 26)
                        : MakeGlTextureRef(lookup_, kFollowBitmap, 0, 0, 17, 18)},
      {"KickImg", social::PartyIconReady(social::kPartyIconX)
                      ? MakeGlTextureRef(lookup_, social::GetPartyIcon(social::kPartyIconX), 0.5f, 0.5f, 9, 9)
                      : MakeGlTextureRef(lookup_, kKickBitmap, 0, 0, 11, 11)},
      {"HpBack", MakeGlTextureRef(lookup_, kHpBackBitmap, 0, 0, 151, 8)},
      {"HpFill", MakeGlTextureRef(lookup_, kHpFillBitmap, 0, 0, 147, 4)},
  };
  // One missing image gives up the whole model. RenderDocument then returns false without setting
  // failed_, so the next call tries again and can succeed once the texture is loaded.
  for (const auto& [key, image] : images) {
    if (image.empty()) return false;
    data[key] = image;
  }
  const int count = social::PartyRosterCount();
  const bool party = window.HasParty() && count >= 1 && qx::world::Hero != nullptr;
  data["Title"] = view == 1 ? std::string("Procurar Party") : view == 2 ? std::string("Criar Party")
                                                                          : Utf8(qx::text::GetGlobalText(190));
  data["Count"] = view == 0 && party ? "(" + std::to_string(count) + ")" : std::string();
  data["Empty"] = view == 0 && !party;
  Data& lines = data["Lines"];
  lines.MakeArray();
  if (view == 0 && !party)
    for (int text = 191; text <= 197; ++text) lines.Append() = Utf8(qx::text::GetGlobalText(text));
  Data& members = data["Members"];
  members.MakeArray();
  if (view == 0 && party) {
    const bool leads = social::IsHeroPartyLeader();
    const int first = window.GetFirstIndexOfPage();
    for (int slot = first, row = 0; slot < count && row < social::kPartyMembersPerPage; ++slot, ++row)
      members.Append() = MemberObject(slot, row, leads);
  }
  data["Pager"] = view == 0 && party && window.GetPageCount() >= 2;
  data["PageText"] = std::to_string(window.Page() + 1) + " / " + std::to_string(window.GetPageCount());
  data["CanLeave"] = view == 0 && party;
  const social::PartySearchSettings limits = social::GetPartyNeighbourHooks().searchSettings();
  data["FollowOn"] = limits.followAllowed;
  const std::vector<PartySearchEntry>& listings = social::PartySearchList();
  // At most 40 listings become rows, however long the list is.
  const int listed = std::clamp(static_cast<int>(listings.size()), 0, 40);
  // A negative value means no selection. A value of zero or more is used below to index the full
  // list without another bounds check, so it must lie inside it.
  const int selection = window.ValidSelection();
  Data& list = data["List"];
  list.MakeArray();
  if (view == 1)
    for (int j = 0; j < listed; ++j) {
      const PartySearchEntry& e = listings[static_cast<size_t>(j)];
      Data& row = list.Append();
      row["Leader"] = Utf8(e.leader);
      row["Map"] = WorldName(e.world);
      row["Mem"] = std::to_string(e.members) + "/" + std::to_string(e.maxMembers);
      row["Pw"] = e.password;
      row["PwT"] = e.password ? "Sim" : "Não";
      row["Sel"] = j == selection;
      row["Act"] = "sel:" + std::to_string(j);
    }
  data["ListEmpty"] = view == 1 && listed == 0;
  const bool hasSelection = view == 1 && selection >= 0;
  data["HasSel"] = hasSelection;
  for (const char* key : {"SelName", "SelLv", "SelRs", "SelMr", "SelReq"}) data[key] = std::string();
  data["SelFull"] = false;
  data["SelBtn"] = "Entrar";
  if (hasSelection) {
    const PartySearchEntry& e = listings[static_cast<size_t>(selection)];
    // A maximum of 0 counts as never full. Being full takes precedence over the password in the
    // button label: 5 of 5 with a password shows "Cheia".
    const bool full = e.maxMembers != 0 && e.members >= e.maxMembers;
    data["SelName"] = "Party de " + Utf8(e.leader) + " • " + WorldName(e.world);
    data["SelLv"] = Range(e.minLevel, e.maxLevel);
    data["SelRs"] = Range(e.minReset, e.maxReset);
    data["SelMr"] = Range(e.minMasterReset, e.maxMasterReset);
    data["SelReq"] = SelectedRequirements(e);
    data["SelFull"] = full;
    data["SelBtn"] = full ? "Cheia" : e.password ? "Entrar (senha)" : "Entrar";
  }
  // Read once, so the caret and the underscore in a number field stay in the same phase within one
  // model.
  const bool blink = BlinkOn();
  data["PwText"] = Utf8(window.CreatePassword());
  data["Caret"] = blink && ((view == 2 && window.EditFieldId() == 0) || (view == 1 && window.JoinPromptOpen()));
  Data& steps = data["Steps"];
  steps.MakeArray();
  if (view == 2) {
    const char* captions[] = {"Nível", "Reset", "MR"};
    for (int r = 0; r < 3; ++r) {
      Data& step = steps.Append();
      step["Name"] = captions[r];
      for (int b = 0; b < 2; ++b) {
        // Numbers the six fields 1 to 6, low and high bound in turn: the high bound of the second
        // row is 1 * 2 + 1 + 1 = 4. Id 0 stays free to mean that no number is being edited.
        const int id = r * 2 + b + 1;
        const qx::ui::social::PartyNumberField field = window.GetNumberField(id);
        const bool typing = window.EditFieldId() == id;
        const std::string n = std::to_string(b);
        // A field being typed shows its buffer, not the stored value. The space in the off phase
        // keeps the text at the same length as with the underscore.
        step["V" + n] = typing ? window.EditBuffer() + (blink ? "_" : " ") : std::to_string(*field.value);
        step["E" + n] = typing;
        step["D" + n] = "dec:" + std::to_string(id);
        step["I" + n] = "inc:" + std::to_string(id);
        step["A" + n] = "edit:" + std::to_string(id);
      }
    }
  }
  data["OnlyGuild"] = window.OnlyGuild();
  data["OnlyAlliance"] = window.GuildAndAlliance();
  data["OnlyClass"] = window.ClassRestricted();
  Data& classes = data["Classes"];
  classes.MakeArray();
  if (view == 2)
    for (int c = 0; c <= 6; ++c) {
      Data& entry = classes.Append();
      entry["Name"] = Utf8(qx::world::CCharacterManager::GetClassName(c));
      // Bit c stands for class c, so a mask of 5 marks classes 0 and 2. The marks stay as they are
      // while the class limit is off; "Dis" reports that separately.
      entry["On"] = (window.ClassMask() & (1 << c)) != 0;
      entry["Dis"] = !window.ClassRestricted();
      entry["Id"] = "pw_cls" + std::to_string(c);
      entry["Act"] = "cls:" + std::to_string(c);
    }
  data["JoinPw"] = view == 1 && window.JoinPromptOpen();
  // Only the dots enter the model, so swapping one character for another leaves the signature
  // unchanged.
  std::string dots;
  for (size_t i = 0; i < window.JoinPassword().size(); ++i) dots += "•";
  data["JoinText"] = dots;
  return true;
}

// The drawn flag is cleared before the first early return, so a call that does not draw also turns
// off UpdateDocumentInput until a later one succeeds.
bool PartyWindowDocument::RenderDocument(CNewUIPartyInfoWindow& window) {
  drawnThisFrame_ = false;
  if (!PanelActive()) return false;
  IRmlPanelCalls& calls = PanelCalls();
  if (!registered_) {
    calls.RegisterInlineDocument(kPartyWinDocument, PartyWinRml());
    registered_ = true;
  }
  Data data;
  if (!UpdatePartyDocument(window, data)) return false;
  const std::string signature = SerializeDataSignature(data);
  if (opened_) {
    if (signature != signature_) calls.UpdateModel(kPartyWinModel, data);
  } else {
    // A document that is already visible skips the opening call and so has not received this data,
    // which the UpdateModel below supplies.
    if (!calls.IsDocumentVisible(kPartyWinDocument) && !calls.OpenDocumentWithModel(kPartyWinDocument, kPartyWinModel, data)) {
      failed_ = true;
      ClientLogWrite("[RMLUI] PartyWin could not be opened; the party window draws the classic way\r\n");
      return false;
    }
    calls.UpdateModel(kPartyWinModel, data);
    calls.ShowDocument(kPartyWinDocument, true);
    // The handler captures this, so the object must outlive the document. It queues the value
    // instead of acting on it, which keeps window changes out of the click callback.
    calls.SetClickHandler(kPartyWinDocument, kActionAttribute, [this](const std::string&, const std::string& value, int button) {
      if (button == 0 && !value.empty()) actions_.push_back(value);
    });
    opened_ = true;
  }
  signature_ = signature;
  qx::ui::KitDraw().EnableAlphaTest(true);
  qx::ui::KitDraw().SetColor(1, 1, 1, 1);
  // Must come before RenderContext, since the document is drawn over this background.
  qx::ui::RenderWindowBackground(static_cast<float>(window.X()), static_cast<float>(window.Y()), 0, 0);
  calls.RenderContext(kPartyWinDocument);
  drawnThisFrame_ = true;
  LogShownMembers(data);
  return true;
}

// Takes the number of rows from the model but the texts from the document, so it runs after
// RenderContext. An empty roster is remembered without a log line, which lets the same members be
// logged again when they return.
void PartyWindowDocument::LogShownMembers(const Data& data) {
  IRmlPanelCalls& calls = PanelCalls();
  std::string shown;
  const Data* members = data.Find("Members");
  const size_t rows = members != nullptr && members->kind == Data::kArray ? members->array.size() : 0;
  for (size_t row = 0; row < rows; ++row) {
    const std::string n = std::to_string(row);
    if (!shown.empty()) shown += "; ";
    shown += calls.GetShownText(kPartyWinDocument, "#pw_who" + n) + " at \"" +
             calls.GetShownText(kPartyWinDocument, "#pw_lv" + n) + "\" with \"" +
             calls.GetShownText(kPartyWinDocument, "#pw_hp" + n) + "\"";
  }
  if (shown == shownMembers_) return;
  shownMembers_ = shown;
  if (!shown.empty()) ClientLogWrite("[PARTY] party window shows %s\r\n", shown.c_str());
}

// On false, result is left untouched. On true, result is false while the pointer is over the
// window or the document, and true elsewhere.
bool PartyWindowDocument::UpdateDocumentInput(CNewUIPartyInfoWindow& window, bool& result) {
  using namespace qx::client;
  if (!opened_ || !drawnThisFrame_ || failed_ || !PanelActive()) return false;
  const float ox = qx::ui::GetUIOriginX(), oy = qx::ui::GetUIOriginY();
  // A press outside the edited field commits the typed number before ProcessMouse can queue the
  // click's own action. The step buttons and the field itself are exempt, so pressing them does
  // not end the edit here.
  if (qx::ui::IsKeyPress(qx::ui::kKeyLeftButton) && window.EditFieldId() != 0) {
    const std::string hovered = PanelCalls().GetHoverAttribute(kPartyWinDocument, kActionAttribute);
    if (hovered != "edit:" + std::to_string(window.EditFieldId()) && hovered.rfind("inc:", 0) != 0 &&
        hovered.rfind("dec:", 0) != 0)
      window.CommitNumberEdit();
  }
  static const std::vector<std::string> kAttributes = {kActionAttribute};
  // The pointer is in UI units; adding the origin and scaling gives the same pixel space as "L"
  // and "T" in the model.
  const bool over = ProcessMouse(static_cast<int>((ox + PointerX) * UiScaleX), static_cast<int>((oy + PointerY) * UiScaleY),
                                 LeftButtonPressed != 0, LeftButtonReleased != 0, RightButtonPressed != 0,
                                 RightButtonReleased != 0, WheelSteps, &kAttributes, kPartyWinDocument);
  // Consumed here so that code reading the wheel later does not scroll as well.
  if (over && WheelSteps != 0) WheelSteps = 0;
  std::vector<std::string> pending;
  // Emptying the queue first means that an action which queues another cannot disturb this loop;
  // the new one waits for the next call.
  pending.swap(actions_);
  for (const std::string& action : pending) window.OnDocumentAction(action);
  const bool inside = qx::ui::CheckMouseIn(static_cast<float>(window.X()), static_cast<float>(window.Y()),
                                           qx::ui::social::kPartyWindowWidth, qx::ui::social::kPartyWindowHeight);
  if (inside && RightButtonPressed != 0) RightButtonPressed = 0;
  result = !(inside || over);
  return true;
}

// Leaves the outputs unchanged when the number has no entry.
bool LookUpGameTexture(int32_t number, uint32_t& glName, float& width, float& height) {
  const qx::assets::BitmapEntry* entry = qx::assets::CGlobalBitmap::GetInstance().GetTexture(number);
  if (entry == nullptr) return false;
  glName = entry->GlTexture;
  width = entry->Width;
  height = entry->Height;
  return true;
}

void RegisterPartyWindowDocument() {
  // Built on the first call and kept until the program ends, as both the party window and the
  // click handler hold its address. Further calls hand over the same object.
  static PartyWindowDocument document(&LookUpGameTexture);
  qx::ui::social::SetPartyWindowDocument(&document);
}

}  // namespace qxrml

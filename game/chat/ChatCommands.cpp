/*
 * Decides what a typed chat line or a fired macro does on this client before it may go out as
 * chat. ProcessChatCommand asks the registered service set first, then tries the commands in a
 * fixed order and ends with the move check and item lookup in Tail. True means the line is
 * consumed; false leaves it to the caller to send on. Macros skip the command list, and
 * SendMacroText does their sending itself. The shared state is the service set pointer, the crash
 * raiser and the macro cooldown.
 */
#include "game/chat/ChatCommands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "platform/VirtualKeys.h"
#include "ui/ChatInputBox.h"
#include "ui/kit/KeyStates.h"
#include "game/chat/ChatCommandServices.h"
#include "game/chat/ChatEmotes.h"
#include "net/SocialState.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatWordFilter.h"
#include "ui/NewUISystem.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SideMatchStates.h"
#include "world/session/MoveCommandData.h"

namespace qx::game {

namespace {

constexpr int kWindowTrade = 7;
constexpr int kWindowStorage = 8;
constexpr int kWindowMix = 9;
constexpr int kWindowNpcShop = 12;
constexpr int kWindowMyShop = 14;
constexpr int kWindowLuckyItem = 76;
// The GuildStatus of a hero without a guild: RunGuild goes on only with this value, the relation
// commands only with another one.
constexpr int kNoGuild = 255;
constexpr int kMacroSound = 25;
constexpr int kPlayerKind = 1;
constexpr int kRivalBowAction = 217;
constexpr int kRivalBowRequest = 146;

int g_macroCooldown = 0;
void (*g_crashRaiser)() = nullptr;

IChatCommandServices g_defaultServices;
// Never null: it starts at the default set, and the setter turns null back into that default.
IChatCommandServices* g_services = &g_defaultServices;

std::string Upper(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required, as toupper is undefined for the negative values a plain
  // char may hold.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Upper(a) == Upper(b); }

// Without a space find gives npos, so the minimum both takes the whole line and caps the word at
// 255 characters. "/trade now" gives "/trade".
std::string FirstWord(const std::string& line) { return line.substr(0, std::min<size_t>(line.find(' '), 255)); }

std::string Text(int number) { return text::GetGlobalText(number); }

void Say(const std::string& message, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", message, type, 0, nullptr);
}
void Say(int number, int type) { Say(Text(number), type); }

bool WindowOpen(unsigned id) {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

int HeroLevel() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0; }

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly.
std::string NameOf(const world::CHARACTER& c) { return std::string(c.Name, strnlen(c.Name, sizeof c.Name)); }

bool IsPlayerOther(const world::CHARACTER& c) {
  // A character with another model still counts as a player while Transformed is set.
  return c.Object.Kind == kPlayerKind && &c != world::Hero && (c.Object.Type == world::MODEL_PLAYER || c.Transformed != 0);
}

bool WithinOneCell(const world::CHARACTER& c) {
  // With no hero nothing is near, so ChooseTarget then returns null. Diagonal neighbours and the
  // hero's own cell count as within one cell.
  return world::Hero != nullptr && std::abs(c.PositionX - world::Hero->PositionX) <= 1 &&
         std::abs(c.PositionY - world::Hero->PositionY) <= 1;
}

bool FacesHero(const world::CHARACTER& c) {
  if (world::Hero == nullptr) return false;
  // Compares headings alone, not positions: they must differ by exactly 4, as 1 and 5 or 6 and 2
  // do.
  return std::abs(HeadingDirection(c.Object.Angle[2]) - HeadingDirection(world::Hero->Object.Angle[2])) == 4;
}

bool IsNearPlayer(const world::CHARACTER& c) { return IsPlayerOther(c) && WithinOneCell(c); }

// The pointed player within one cell, or the first live near player facing the hero.
world::CHARACTER* ChooseTarget() {
  const int pointed = HeroControl().PointedCharacter;
  if (pointed != -1) {
    world::CHARACTER* c = world::GetCharacter(pointed);
    // A pointed character that does not qualify ends the search; the scan below runs only when
    // nothing is pointed at.
    return c != nullptr && IsNearPlayer(*c) ? c : nullptr;
  }
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c != nullptr && c->IsLive() && IsNearPlayer(*c) && FacesHero(*c)) return c;
  }
  return nullptr;
}

// Razoz Udezov refuses the player commands with text 1150.
bool RefusedInRazoz() {
  if (!world::IsChaosCastleWorld(world::CurrentWorld())) return false;
  Say(1150, ui::TYPE_SYSTEM_MESSAGE);
  return true;
}

bool RefusedTradeWorld() {
  if (!ChatCommandServices().IsTradeRestrictedWorld()) return false;
  Say(3147, ui::TYPE_SYSTEM_MESSAGE);
  return true;
}

// Returns whether consumed.
bool RunTrade() {
  // The refusals print their own text and leave the line unconsumed. The short circuit keeps a
  // second refusal from printing after the first.
  if (RefusedInRazoz() || RefusedTradeWorld()) return false;
  if (HeroLevel() < 6) {
    Say(478, ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  ui::overhead::CPersonalShopTitleMap* titles = ui::overhead::CPersonalShopTitleMap::GetInstance();
  const int pointed = HeroControl().PointedCharacter;
  if (pointed != -1) {
    world::CHARACTER* c = world::GetCharacter(pointed);
    if (c == nullptr || !IsNearPlayer(*c)) return true;
    if (titles->HasShopTitle(c))
      Say(493, ui::TYPE_ERROR_MESSAGE);
    else
      ui::overhead::PlayerCommandRequests().Trade(c->Key);
    return true;
  }
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive() || !IsNearPlayer(*c)) continue;
    // The title check comes before the facing check, so a near player with a shop title ends the
    // scan whichever way that player looks.
    if (titles->HasShopTitle(c)) {
      Say(493, ui::TYPE_SYSTEM_MESSAGE);
      return true;
    }
    if (FacesHero(*c)) {
      ui::overhead::PlayerCommandRequests().Trade(c->Key);
      return true;
    }
  }
  return true;
}

bool RunPersonalShop() {
  if (RefusedInRazoz()) return false;
  if (HeroLevel() < 6) {
    Say(text::FormatTextArgs(Text(1123), {6}), ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Show(kWindowMyShop);
  return true;
}

bool RunPurchase(const std::string& line) {
  if (RefusedInRazoz() || RefusedTradeWorld()) return false;
  // An open window from this list blocks the purchase; the line is then not consumed, as with the
  // world refusals above.
  for (unsigned id : {kWindowNpcShop, kWindowStorage, kWindowTrade, kWindowMix, kWindowLuckyItem}) {
    if (WindowOpen(id)) {
      Say(1121, ui::TYPE_SYSTEM_MESSAGE);
      return false;
    }
  }
  char word[24] = {};
  char name[10] = {};
  // The widths leave room for the terminators: 23 characters in 24 bytes and 9 in 10. The result
  // is 1 for the command alone, 2 with a name, and zero or less for a blank line.
  const int read = std::sscanf(line.c_str(), "%23s %9s", word, name);
  if (read <= 0) return true;
  ui::overhead::IPlayerCommandRequests& requests = ui::overhead::PlayerCommandRequests();
  const int pointed = HeroControl().PointedCharacter;
  if (pointed != -1) {
    world::CHARACTER* c = world::GetCharacter(pointed);
    if (c != nullptr && IsPlayerOther(*c)) requests.ViewPersonalShop(c->Key, NameOf(*c));
    return true;
  }
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c == nullptr || !c->IsLive()) continue;
    // A given name must match exactly, case included, and facing does not matter. Without a name
    // the first other player facing the hero is taken, at any distance.
    if (read == 2) {
      if (NameOf(*c) == name) requests.ViewPersonalShop(c->Key, NameOf(*c));
    } else if (IsPlayerOther(*c) && FacesHero(*c)) {
      requests.ViewPersonalShop(c->Key, NameOf(*c));
      break;
    }
  }
  return true;
}

// Returns whether the line ends here (consumed); the duel start continues.
bool RunDuelStart() {
  if (RefusedInRazoz()) return false;
  if (world::SideMatchStates().IsDueling()) {
    Say(915, ui::TYPE_SYSTEM_MESSAGE);
    return false;
  }
  if (HeroLevel() < 30) {
    Say(text::FormatTextArgs(Text(2704), {30}), ui::TYPE_ERROR_MESSAGE);
    return true;
  }
  // False is returned even after the request, so RunCommands carries on with its later checks.
  if (world::CHARACTER* c = ChooseTarget()) ui::overhead::PlayerCommandRequests().DuelStart(c->Key, NameOf(*c));
  return false;
}

bool RunGuild() {
  if (RefusedInRazoz()) return false;
  if (world::Hero != nullptr && world::Hero->GuildStatus != kNoGuild) {
    Say(255, ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  if (world::CHARACTER* c = ChooseTarget()) ui::overhead::PlayerCommandRequests().GuildJoin(c->Key);
  return true;
}

enum class Relation { kUnion, kRival, kRivalOff };

bool RunRelation(Relation relation) {
  if (RefusedInRazoz()) return false;
  if (world::Hero == nullptr || world::Hero->GuildStatus == kNoGuild) {
    Say(1355, ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  // ChooseTarget needs a hero, and so does the bow below; the guard above has already ruled out
  // null.
  world::CHARACTER* c = ChooseTarget();
  if (c == nullptr) return true;
  ui::overhead::IPlayerCommandRequests& requests = ui::overhead::PlayerCommandRequests();
  switch (relation) {
    // The first number tells union (1) from rival (2); the second is 1 to ask for the relation and
    // 2 for the rival-off command.
    case Relation::kUnion: requests.GuildRelation(1, 1, c->Key); break;
    case Relation::kRival: requests.GuildRelation(2, 1, c->Key); break;
    case Relation::kRivalOff:
      world::SetObjectAction(world::Hero->Object, kRivalBowAction, 1);
      requests.Action(kRivalBowRequest, HeadingDirection(world::Hero->Object.Angle[2]));
      requests.GuildRelation(2, 2, c->Key);
      break;
  }
  return true;
}

bool RunParty() {
  if (RefusedInRazoz()) return false;
  // Refuses only when a party exists and its first entry is not the hero. With no party, or with
  // the hero in first place, the invitation goes ahead.
  if (network::g_nPartyCount > 0 && world::Hero != nullptr &&
      std::strncmp(network::g_PartyMembers[0].name, world::Hero->Name, sizeof network::g_PartyMembers[0].name) != 0) {
    Say(257, ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  if (world::CHARACTER* c = ChooseTarget()) ui::overhead::PlayerCommandRequests().PartyInvite(c->Key);
  return true;
}

// "/1".."/9" and "/0" define macro slots 0..9.
int MacroSlotOf(const std::string& line) {
  // Only the character after the slash is read as the slot: "/1 hello" gives 0 and "/0 hello"
  // gives 9.
  if (line.size() < 2 || line[0] != '/' || !std::isdigit(static_cast<unsigned char>(line[1]))) return -1;
  const int digit = line[1] - '0';
  return digit == 0 ? 9 : digit - 1;
}

// The closing steps for a line no earlier command has ended, and the only ones after the service
// hooks for macros and during a pending log-out.
bool Tail(const std::string& line) {
  if (CheckMoveCommand(line)) return true;
  if (ChatCommandServices().OpenItemByName(line)) {
    audio::PlaySoundEffect(kMacroSound);
    return true;
  }
  return CheckMoveCommand(line);
}

bool RunCommands(const std::string& line) {
  IChatCommandServices& services = ChatCommandServices();
  const std::string first = FirstWord(line);
  // Compares only the first word, so text may follow the command. The checks below that compare
  // the whole line fail as soon as anything is added.
  if (SameIgnoringCase(first, "/reloadlua")) {
    if (services.ReloadScriptWindows())
      Say("[RUDE] Janelas Lua recarregadas.", ui::TYPE_SYSTEM_MESSAGE);
    else
      Say("[RUDE] Gerenciador de janelas Lua indispon\xC3\xADvel.", ui::TYPE_ERROR_MESSAGE);
    return true;
  }
  if (SameIgnoringCase(line, "/crashtest")) {
    if (services.CrashTestEnabled()) {
      ClientLogWrite("[CRASH] /crashtest: gerando access violation proposital\r\n");
      services.RaiseCrashTest();
    } else {
      Say("/crashtest desativado: crie o arquivo Crash\\test.on para habilitar.", ui::TYPE_SYSTEM_MESSAGE);
    }
    return true;
  }
  // While the storage window is open the trade words are not handled here, and the line falls
  // through to the later checks.
  if (!WindowOpen(kWindowStorage) && (first == Text(258) || first == Text(259) || SameIgnoringCase(first, "/trade")))
    return RunTrade();
  if (line == Text(688)) return false;
  if (line == Text(1117) || SameIgnoringCase(line, "/personalshop")) return RunPersonalShop();
  // Searched for inside the line rather than compared whole, because a player name may follow:
  // "/purchase Abc" still matches.
  if (line.find(Text(1118)) != std::string::npos || line.find("/purchase") != std::string::npos)
    return RunPurchase(line);
  // Showing or hiding the titles does not consume the line; it runs on through the remaining
  // checks down to Tail.
  if (line == Text(1136)) {
    services.ShowShopTitles();
    Say(1138, ui::TYPE_SYSTEM_MESSAGE);
  }
  if (line == Text(1137)) {
    services.HideShopTitles();
    Say(1139, ui::TYPE_ERROR_MESSAGE);
  }
  if (line == Text(908) || SameIgnoringCase(line, "/duelstart")) {
    // True comes back only for the level refusal. A started duel, a running one or a refusing
    // world lets the line continue.
    if (RunDuelStart()) return true;
  }
  if (line == Text(909) || SameIgnoringCase(line, "/duelend")) {
    if (!RefusedInRazoz() && world::SideMatchStates().IsDueling()) ui::overhead::PlayerCommandRequests().DuelEnd();
  }
  if (line == Text(254) || SameIgnoringCase(line, "/guild")) return RunGuild();
  if (line == Text(1354) || SameIgnoringCase(line, "/union")) return RunRelation(Relation::kUnion);
  if (line == Text(1356) || SameIgnoringCase(line, "/rival")) return RunRelation(Relation::kRival);
  if (line == Text(1357) || SameIgnoringCase(line, "/rivaloff")) return RunRelation(Relation::kRivalOff);
  if (line == Text(256) || SameIgnoringCase(line, "/party") || SameIgnoringCase(line, "/pt")) return RunParty();
  if (SameIgnoringCase(line, "/charactername")) {
    services.ToggleCharacterNames();
    return true;
  }
  if (SameIgnoringCase(line, "/allitems")) {
    services.EnableItemIconDump();
    return true;
  }
  const int slot = MacroSlotOf(line);
  if (slot >= 0) {
    // Checked before storing, so a forbidden text leaves the slot as it was and the line
    // unconsumed.
    if (IsForbiddenMacroText(line)) return false;
    // The text starts after the slash, the digit and one separator: "/1 hello" stores "hello". A
    // line of three characters or fewer keeps the old macro, though the sound still plays and the
    // line is consumed.
    if (line.size() > 3) text::SetChatMacro(slot, line.substr(3));
    audio::PlaySoundEffect(kMacroSound);
    return true;
  }
  const std::string filterWord = Text(753);
  // rfind at position 0 is a prefix test. The empty check matters because an empty prefix would
  // match every line.
  if ((!filterWord.empty() && line.rfind(filterWord, 0) == 0) || line.rfind("/filter", 0) == 0) {
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->SetFilterWords(line);
  }
  return Tail(line);
}

}  // namespace

bool IChatCommandServices::CrashTestEnabled() {
  std::error_code error;
  // The error_code overload returns false when the file check fails instead of throwing, so a
  // failed check counts as switched off. The path is relative to the working directory.
  return std::filesystem::exists("Crash/test.on", error);
}

void IChatCommandServices::RaiseCrashTest() {
  if (g_crashRaiser != nullptr) g_crashRaiser();
}

void SetCrashTestRaiser(void (*raise)()) { g_crashRaiser = raise; }

IChatCommandServices& ChatCommandServices() { return *g_services; }
void SetChatCommandServices(IChatCommandServices* services) {
  // Only the pointer is kept, so a registered set must outlive its registration.
  g_services = services != nullptr ? services : &g_defaultServices;
}
bool ChatCommandServicesRegistered() { return g_services != &g_defaultServices; }

bool ProcessChatCommand(const std::string& line, bool fromMacro) {
  IChatCommandServices& services = ChatCommandServices();
  // These two hooks see every line first, macros and lines during a pending log-out included.
  if (services.HandleAdminToolCommand(line) || services.HandleExportIconsCommand(line)) return true;
  if (fromMacro || services.LogOutPending()) return Tail(line);
  return RunCommands(line);
}

bool CheckMoveCommand(const std::string& line) {
  const std::string upper = Upper(line);
  const std::string moveText = Text(260);
  // Upper has changed the whole line, so the built-in word matches in any case: "/move" and
  // "/Move" both pass.
  if (upper.find("/MOVE") == std::string::npos && (moveText.empty() || upper.find(moveText) == std::string::npos))
    return false;
  // -1 stands for an empty slot and stays in place when there is no character record.
  int wings = -1, pet = -1, ring1 = -1, ring2 = -1;
  if (assets::CharacterAttr != nullptr) {
    wings = assets::CharacterAttr->equipment[7].Type;
    pet = assets::CharacterAttr->equipment[8].Type;
    ring1 = assets::CharacterAttr->equipment[10].Type;
    ring2 = assets::CharacterAttr->equipment[11].Type;
  }
  // Pet 6658 sets this whatever the wings. Otherwise it needs no wings and a pet outside the three
  // listed: wings -1 with pet -1 gives true, wings -1 with pet 6660 gives false.
  const bool mountA = (wings == -1 && pet != 6659 && pet != 6693 && pet != 6660) || pet == 6658;
  const bool mountB = pet == 6658 || pet == 6659;
  const bool ring = ChatCommandServices().HasTransformRing(ring1, ring2);
  const world::MoveCommandRecord* destination = nullptr;
  for (const world::MoveCommandRecord& record : world::CMoveCommandData::GetInstance().GetList()) {
    // An empty name must be skipped, as it would be found in every line. The first record whose
    // name occurs in the line wins, so list order matters.
    if (!record.name.empty() && (line.find(record.name) != std::string::npos ||
                                 upper.find(Upper(record.name)) != std::string::npos)) {
      destination = &record;
      break;
    }
  }
  if (destination == nullptr) return false;
  // The two destinations have separate rules: text 37 is refused for pets 6658 and 6659, text 55
  // for mountA or a transform ring. Any other destination returns false.
  if (SameIgnoringCase(destination->name, Text(37))) {
    if (mountB) {
      Say(261, ui::TYPE_SYSTEM_MESSAGE);
      return true;
    }
  } else if (SameIgnoringCase(destination->name, Text(55)) && (mountA || ring)) {
    Say(263, ui::TYPE_SYSTEM_MESSAGE);
    return true;
  }
  return false;
}

bool IsForbiddenMacroText(const std::string& line) {
  if (line.size() <= 3) return false;
  // Drops the same three characters as the macro store: "/1 /trade" is tested as "/trade". The
  // localised texts must match exactly, the fixed words in any case.
  const std::string rest = line.substr(3);
  for (int number : {258, 259, 256, 254, 248, 249})
    if (rest == Text(number)) return true;
  for (const char* word : {"/trade", "/party", "/pt", "/guild", "/GuildWar", "/BattleSoccer"})
    if (SameIgnoringCase(rest, word)) return true;
  return false;
}

void SendMacroText(const std::string& text) {
  // A consumed macro returns before the cooldown is set; only one that goes out as chat starts it.
  if (ProcessChatCommand(text, true)) return;
  const world::CHARACTER* hero = world::Hero;
  if (hero != nullptr && (hero->Object.MountKind == 11 || hero->SafeZone != 0)) PlayChatEmote(text);
  // The emote above uses the original text; only the chat request gets text 570 in place of a
  // filtered line.
  const std::string sent = ui::ContainsFilteredWord(text, true) ? Text(570) : text;
  network::SendRequestChat(sent.c_str());
  g_macroCooldown = kMacroCooldownFrames;
}

int MacroCooldown() { return g_macroCooldown; }
void TickMacroCooldown() {
  // Stopping at 0 matters: FireHeldChatMacros tests for a value other than 0, so a negative count
  // would keep macros blocked.
  if (g_macroCooldown > 0) --g_macroCooldown;
}
void ResetMacroCooldown() { g_macroCooldown = 0; }

void FireHeldChatMacros() {
  const ui::CNewUIChatInputBox* input = ui::GetChatInputBox();
  if (input != nullptr && input->IsTyping()) return;
  if (world::IsChaosCastleWorld(world::CurrentWorld())) return;
  if (!ui::IsKeyRepeat(static_cast<int>(client::platform::VK_MENU))) return;
  for (int digit = 0; digit <= 9; ++digit) {
    // Tested again for each digit because a macro fired earlier in this loop may have started the
    // cooldown.
    if (MacroCooldown() != 0) return;
    if (ui::IsKeyRepeat('0' + digit)) HeroControlServices().SendMacroText(digit == 0 ? 10 : digit);
  }
}

void SendMacroSlot(int slot) {
  // Slots count from 1 and the stored macros from 0: slot 10 reads index 9, the one a "/0" line
  // fills.
  const std::string text = text::GetChatMacro(slot - 1);
  if (!text.empty()) SendMacroText(text);
}

int FindWarpDestination(const std::string& name) {
  if (const ui::CNewUIMoveCommandWindow* window = ui::GetMoveCommandWindow())
    return window->FindWarpIndexByName(name.c_str());
  // Without the window its list is the warp file's order.
  std::vector<world::MoveCommandRecord*> entries;
  // Every record goes in by address, unfiltered, and the vector lives only for this lookup.
  for (world::MoveCommandRecord& record : world::CMoveCommandData::GetInstance().GetList()) entries.push_back(&record);
  return ui::FindWarpIndexByName(entries, name.c_str());
}

}  // namespace qx::game

/*
 * Handles the stored helper settings and the event answers that share one head. ReceiveEventHead
 * picks a case by sub-code, checks that the bytes it needs are present, and passes the values to a
 * small handler or straight to the registered services. Those services stand for the helper
 * engine, event windows and inventory, with a null object in their place until one is registered.
 * The temple counter is the one game value kept here between answers.
 */
#include "answers/HelperEventAnswers.h"

#include <vector>

#include "app/Preferences.h"
#include "answers/AnswerReader.h"
#include "answers/ObjectBuffPath.h"
#include "answers/WorldPopulationServices.h"
#include "net/requests/HelperShopRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::network {

namespace {

// Stands in while nothing is registered. Most of its calls do nothing, but SetTempleState and
// SetTempleMatchState have default bodies that still update the temple event.
IHelperEventServices g_nullHelperEventServices;
IHelperEventServices* g_helperEventServices = nullptr;

// The last counter received, kept so that the next answer can report the gain. TempleCounter()
// hands out a reference, so other code can change it too.
int g_templeCounter = 0;


// The line is dropped when there is no chat window.
void EventChatLine(const std::string& text, int type) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText("", text, type, 0, nullptr);
}

void EventErrorText(int number) { EventChatLine(text::GetGlobalText(number), ui::TYPE_ERROR_MESSAGE); }

// A standard box of numbered texts; 0 stands for a blank line.
void EventTextBox(std::initializer_list<int> numbers) {
  ui::TContainer<ui::CNewUICommonMessageBox> container;
  ui::CNewUICommonMessageBox* box = ui::CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  if (box == nullptr) return;
  // The first text must go through Initialize, which sets up the box; the later ones are added
  // below it.
  bool first = true;
  for (int number : numbers) {
    const std::string line = number == 0 ? " " : text::GetGlobalText(number);
    if (first) box->Initialize(ui::kCommonBoxOk, line, 0xFFFFFFFFu, 0, 3.0f);
    else box->AddMsg(line, 0xFFFFFFFFu, 0);
    first = false;
  }
}

// Callers must check for null and drop or cut short their work when the key matches no character.
world::CHARACTER* EventCharacterInView(int key) { return world::GetCharacter(world::FindCharacterIndex(key)); }

void EventHideAll() { WorldPopulationServices().HideAllWindows(); }

int ReceiveHelperSettings(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveHelperSettings");
  IHelperEventServices& services = HelperEventServices();
  // The reset comes before any check, so an answer without settings, or one too short to hold
  // them, still leaves the helper reset.
  services.ResetHelper();
  if (reader.U8(4, 1) != 0) return 1;
  // The settings block has a fixed size: it must lie inside the frame.
  if (!reader.Has(5, kHelperSettingsAnswerBlock)) {
    reader.Covers(5 + kHelperSettingsAnswerBlock);
    return 1;
  }
  // The service gets a bare pointer without a length, so the check above must come first: the
  // frame needs at least 5 + 256 = 261 bytes.
  services.LoadHelperSettings(packet + 5);
  services.RefillHelperSubWindow();
  return 1;
}

// Reads up to byte 12, which is why the caller asks for 9 bytes from offset 4. Byte 12 selects
// start (0), stop (1) or a refusal that sends a stop request (2).
void ReceiveHelperStart(const AnswerReader& reader) {
  IHelperEventServices& services = HelperEventServices();
  const uint32_t amount = reader.U32LE(8);
  switch (reader.U8(12, 0xFF)) {
    case 0:
      // A nonzero word at offset 4 reports the amount with text 3586; otherwise a positive amount
      // gets the start line. With a zero word and a zero amount nothing is printed and the stored
      // fee stays as it was, yet the helper starts in all three cases.
      if (static_cast<int16_t>(reader.U16LE(4)) != 0) {
        EventChatLine(text::FormatTextArgs(text::GetGlobalText(3586), {amount}), ui::TYPE_ERROR_MESSAGE);
        services.SetHelperFee(amount);
      } else if (static_cast<int32_t>(amount) > 0) {
        EventChatLine(HelperFeeLine(client::g_Preferences.LanguageCode, amount), ui::TYPE_SYSTEM_MESSAGE);
        services.SetHelperFee(amount);
      }
      services.StartHelper();
      services.RestartHuntingLog();
      break;
    case 1:
      services.StopHelper();
      services.ClearHuntingLog();
      break;
    case 2:
      EventErrorText(3587);
      // Only the request goes out here; the local helper is stopped when an answer with state 1
      // arrives.
      SendRequestHelperToggle(kHelperStop);
      break;
    default:
      break;
  }
}

// Code 0 clears the screen of windows and prints nothing. Codes without a case are ignored.
void ReceiveTempleEntry(int code) {
  if (code == 0) EventHideAll();
  switch (code) {
    case 3: EventErrorText(2367); break;
    case 4: EventErrorText(2368); break;
    case 5: EventChatLine(text::FormatTextArgs(text::GetGlobalText(829), {6}), ui::TYPE_ERROR_MESSAGE); break;
    case 7: EventErrorText(2865); break;
    case 8: EventErrorText(2175); break;
    default: break;
  }
}

void ReceiveTempleSkill(const AnswerReader& reader) {
  world::CHARACTER* caster = EventCharacterInView(reader.U16LE(8));
  world::CHARACTER* target = EventCharacterInView(reader.U16LE(10));
  // Both characters must be found, even for a refusal that uses just the caster.
  if (caster == nullptr || target == nullptr) return;
  if (reader.U8(4) == 0) {
    HelperEventServices().TempleSkillRefused(*caster);
    return;
  }
  // The skill number has its high byte first, unlike the character keys above: bytes 0 and 210
  // give 210.
  const int skill = reader.U8(5) * 256 + reader.U8(6);
  // Other casters are turned towards a live target. The hero keeps the current heading, and skills
  // 6 and 15 turn nobody.
  if (caster != world::Hero && skill != 6 && skill != 15 && target->Object.Live != 0)
    caster->Object.Angle[2] = world::CalcHeadingAngle(caster->Object.Position, target->Object.Position);
  HelperEventServices().ApplyTempleSkill(*caster, *target, skill);
}

void ReceiveTempleSkillEnd(const AnswerReader& reader) {
  world::CHARACTER* character = EventCharacterInView(reader.U16LE(6));
  if (character == nullptr) return;
  const int skill = reader.U8(4) * 256 + reader.U8(5);
  // Skill 210 ends buff 34 with effect 536, and 211 ends buff 65 with effect 537. Any other skill
  // gives buff 0 and returns below, so the 537 it gets as effect is not used.
  const int buff = skill == 210 ? 34 : skill == 211 ? 65 : 0;
  const int effect = skill == 210 ? 536 : 537;
  // Without the buff there is nothing to undo, so a repeated end answer changes nothing.
  if (buff == 0 || !character->Object.Buffs.HasBuff(buff)) return;
  UnregisterObjectBuff(buff, &character->Object);
  WorldPopulationServices().RemoveEffects(EffectKind::Effect, effect, &character->Object, -1);
}

// Plays the caster's action and links the targets one after another with effects. For caster A and
// targets B and C, the first effect is tied to A and the second to B, while both take position,
// angle and light from A.
void ReceiveSkillChain(const AnswerReader& reader) {
  world::CHARACTER* caster = EventCharacterInView(reader.U16LE(6));
  if (caster == nullptr) return;
  int action = 160;
  // The riding actions are chosen only when no skill was used recently and SkillBuffFlag is 0;
  // otherwise action 160 stays, even for a rider.
  if (!caster->UsedSkillRecently() && caster->SkillBuffFlag == 0) {
    if (caster->IsRidingHelper37()) action = 163;
    else if (caster->IsRidingHelper3()) action = 161;
    else if (caster->IsRidingHelper2() || caster->IsRidingHelper4()) action = 162;
  }
  world::SetObjectAction(caster->Object, action, 1);
  caster->Skill = static_cast<uint16_t>(reader.U8(4) * 256 + reader.U8(5));
  // Byte 8 holds the count, and the two-byte keys start at offset 10.
  const CountedList targets = reader.List(reader.U8(8), 10, 2);
  world::CHARACTER* previous = caster;
  for (int i = 0; i < targets.count; ++i) {
    world::CHARACTER* target = EventCharacterInView(reader.U16LE(targets.RecordOffset(i)));
    // The first target not found ends the chain, because later links would have no predecessor to
    // start from.
    if (target == nullptr) break;
    // A target equal to the one before it, or not live, gets no effect but still becomes the start
    // of the next link.
    if (target != previous && target->Object.Live != 0) {
      world::OBJECT& o = caster->Object;
      WorldPopulationServices().SpawnEffect({335, i, o.Position, o.Angle, o.Light, 1.0f, &previous->Object});
    }
    previous = target;
  }
}

void ReceiveLuckyCoinRegister(const AnswerReader& reader) {
  IHelperEventServices& services = HelperEventServices();
  // The buttons come back before the result is looked at, so an unknown result cannot leave them
  // disabled.
  services.EnableLuckyCoinButtons(kLuckyCoinRegisterWindow);
  switch (reader.U8(4)) {
    case 0: services.ShowEventBox(EventBox::LuckyCoinUse); break;
    case 1: services.SetLuckyCoinCount(static_cast<int32_t>(reader.U32LE(8))); break;
    case 100: services.ShowEventBox(EventBox::LuckyCoinOver); break;
    default: break;
  }
}

void ReceiveLuckyCoinExchange(int result) {
  IHelperEventServices& services = HelperEventServices();
  // As with registering, the buttons are enabled again whatever the result is.
  services.EnableLuckyCoinButtons(kLuckyCoinExchangeWindow);
  switch (result) {
    case 0: services.ShowEventBox(EventBox::LuckyCoinExchange); break;
    case 1: EventChatLine(text::GetGlobalText(1888), ui::TYPE_SYSTEM_MESSAGE); break;
    case 2: services.ShowEventBox(EventBox::LuckyCoinExchangeInventoryFull); break;
    default: break;
  }
}

// Results 1 to 3 set the flag to 1, with 2 and 3 also printing an error; 4 sets it to 0 and other
// values leave it unchanged.
void ReceiveDoppelgangerEnter(int result) {
  IHelperEventServices& services = HelperEventServices();
  switch (result) {
    case 1: services.SetDoppelgangerEnterFlag(1); break;
    case 2: EventErrorText(2864); services.SetDoppelgangerEnterFlag(1); break;
    case 3: EventErrorText(2865); services.SetDoppelgangerEnterFlag(1); break;
    case 4: services.SetDoppelgangerEnterFlag(0); break;
    default: break;
  }
}

void ReceiveDoppelgangerResult(int result) {
  IHelperEventServices& services = HelperEventServices();
  // The sound and the stop apply to every result, including those that raise no box.
  WorldPopulationServices().PlaySound(159);
  services.StopDoppelganger();
  switch (result) {
    case 0:
      services.SetDoppelgangerValue(0);
      EventTextBox({2769, 0, 2770});
      break;
    case 1: EventTextBox({2766}); break;
    case 2: EventTextBox({2767, 0, 2768}); break;
    default: break;
  }
}

// Turns a step count into a falling fraction: 0 gives 1.0, 11 gives 0.5 and 22 gives 0.0. Values
// above 22 go negative, as there is no clamp.
float DoppelgangerPosition(int value) { return static_cast<float>(22 - value) / 22.0f; }

int ReceiveEventHead(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveEventHead");
  IHelperEventServices& services = HelperEventServices();
  // A frame starting with 0xC2 has a length field one byte longer, which moves the sub-code from
  // offset 3 to 4.
  const int sub = reader.U8(packet[0] == 0xC2 ? 4 : 3);
  switch (sub) {
    case 0x00: if (reader.Has(4, 1)) ReceiveTempleEntry(reader.U8(4)); break;
    case 0x01:
      // Ten bytes up to the member count; a match without members sends no entry.
      if (!reader.Has(4, 10)) break;
      services.ShowTempleTeamState(packet, size);
      services.SetTempleState(packet, size);
      break;
    case 0x02: if (reader.Has(4, 8)) ReceiveTempleSkill(reader); break;
    case 0x03: {
      // Each level group has its own byte: group 1 reads offset 4, group 2 offset 5. Group 0 means
      // none, so nothing is read.
      const int group = services.TempleLevelGroup();
      if (group > 0 && reader.Has(3 + group, 1)) services.SetTempleEnterValue(reader.U8(3 + group));
      break;
    }
    case 0x04:
      if (!reader.Has(4, 3)) break;
      // Hiding must come before the result window is shown, or that window would be hidden as
      // well. The system window gets its own check in case it is still visible afterwards.
      EventHideAll();
      if (services.IsWindowVisible(kTempleSystemWindow)) WorldPopulationServices().ShowWindow(kTempleSystemWindow, false);
      WorldPopulationServices().PlaySound(745);
      WorldPopulationServices().ShowWindow(kTempleResultWindow, true);
      services.ShowTempleResult(packet, size);
      break;
    case 0x06:
      if (reader.Has(4, 1)) {
        const int counter = reader.U8(4);
        // Only a rise is announced: going from 5 to 8 prints a gain of 3. A fall is stored
        // silently, and the next gain counts from the lower value.
        if (counter > g_templeCounter)
          EventChatLine(text::FormatTextArgs(text::GetGlobalText(2391), {counter - g_templeCounter}), ui::TYPE_SYSTEM_MESSAGE);
        g_templeCounter = counter;
        services.SetTempleSkillPoints(counter);
      }
      break;
    case 0x07: if (reader.Has(4, 4)) ReceiveTempleSkillEnd(reader); break;
    case 0x09:
      if (!reader.Has(5, 1)) break;
      // Value 1 opens the system window: the others are hidden first and the system is reset
      // before it is shown.
      if (reader.U8(5) == 1) {
        EventHideAll();
        services.ResetTempleSystem();
        WorldPopulationServices().PlaySound(741);
        WorldPopulationServices().ShowWindow(kTempleSystemWindow, true);
      }
      // The temple state is one above the byte received, so 1 becomes state 2. This runs for every
      // value, not just the one that opens the window.
      services.SetTempleMatchState(reader.U8(5) + 1);
      break;
    case 0x0A: if (reader.Has(4, 5)) ReceiveSkillChain(reader); break;
    case 0x0B:
      // A count with the top bit set is negative as a signed number and is ignored.
      if (reader.Has(4, 4) && static_cast<int32_t>(reader.U32LE(4)) >= 0)
        services.SetLuckyCoinCount(static_cast<int32_t>(reader.U32LE(4)));
      break;
    case 0x0C: if (reader.Has(4, 1)) ReceiveLuckyCoinRegister(reader); break;
    case 0x0D: if (reader.Has(4, 1)) ReceiveLuckyCoinExchange(reader.U8(4)); break;
    case 0x0E: if (reader.Has(4, 1)) ReceiveDoppelgangerEnter(reader.U8(4)); break;
    // The gauge rises with the byte, 11 giving 0.5, whereas DoppelgangerPosition falls.
    case 0x0F: if (reader.Has(4, 1)) services.SetDoppelgangerGauge(static_cast<float>(reader.U8(4)) / 22.0f); break;
    case 0x10:
      if (reader.Has(4, 1) && reader.U8(4) == 2) {
        WorldPopulationServices().ShowWindow(kDoppelgangerFrame, true);
        EventTextBox({2763, 0, 2764, 0, 2765});
      }
      break;
    case 0x11:
      if (!reader.Has(4, 2)) break;
      // 0 shows the marker and 1 hides it; any other value leaves it as it is.
      if (reader.U8(4) == 0) services.SetDoppelgangerMarker(true, DoppelgangerPosition(reader.U8(5)));
      else if (reader.U8(4) == 1) services.SetDoppelgangerMarker(false, 0.0f);
      break;
    case 0x12: {
      if (!reader.Has(4, 3)) break;
      services.SetDoppelgangerValue(reader.U16LE(4));
      services.HideDoppelgangerMembers();
      // Records of 4 bytes start at offset 8, so the second is at 12 with its key at 12 and 13 and
      // its position at 15. The third byte of a record is not read.
      const CountedList entries = reader.List(reader.U8(6), 8, 4);
      for (int i = 0; i < entries.count; ++i) {
        const int at = entries.RecordOffset(i);
        services.AddDoppelgangerPosition(reader.U16LE(at), DoppelgangerPosition(reader.U8(at + 3)));
      }
      break;
    }
    case 0x13: if (reader.Has(4, 1)) ReceiveDoppelgangerResult(reader.U8(4)); break;
    case 0x14: if (reader.Has(4, 2)) services.SetDoppelgangerCounters(reader.U8(4), reader.U8(5)); break;
    case 0x20:
      if (reader.Has(4, 2)) {
        const int position = reader.U8(4);
        const int value = reader.U8(5);
        // Only 254 and 255 are accepted. Positions 22 to 213 map to grid cells 0 to 191, the 192
        // cells that HeroInventoryStore keeps; others are dropped.
        if ((value == 254 || value == 255) && position >= 22 && position <= 213)
          services.SetInventoryDurability(position - 22, value);
      }
      break;
    case 0x51: if (reader.Has(4, 9)) ReceiveHelperStart(reader); break;
    default: break;
  }
  return 1;
}

constexpr AnswerRoute kHelperEventRoutes[] = {
    {0xAE, kAnyCode, 4, ReceiveHelperSettings},
    {0xBF, kAnyCode, 4, ReceiveEventHead},
};

}  // namespace

std::string HelperFeeLine(const std::string& language, uint32_t amount) {
  // Any code other than "Eng" and "Spn" gets the Portuguese line. Each format must keep exactly
  // one %u for the amount.
  const char* format = language == "Eng"   ? "QX Helper start: %u Zen (one-time fee)."
                       : language == "Spn" ? "Inicio de QX Helper: %u Zen (pago unico)."
                                           : "Ativação do QX Helper: %u Zen (cobrança única).";
  return text::FormatTextArgs(format, {amount});
}

int& TempleCounter() { return g_templeCounter; }

void IHelperEventServices::SetTempleState(const uint8_t* packet, int size) {
  world::GetCursedTemple().ReceiveTeamState(packet, size);
}

void IHelperEventServices::SetTempleMatchState(int state) { world::GetCursedTemple().SetState(state); }

IHelperEventServices& HelperEventServices() {
  // Callers always get a usable object, so they need no null check.
  return g_helperEventServices != nullptr ? *g_helperEventServices : g_nullHelperEventServices;
}

// The pointer is kept without ownership: the object must outlive its registration. Passing null
// goes back to the null services.
void SetHelperEventServices(IHelperEventServices* services) { g_helperEventServices = services; }

bool HelperEventServicesRegistered() { return g_helperEventServices != nullptr; }

// The span points into a static array, so it stays valid for the whole run.
std::span<const AnswerRoute> HelperEventAnswerRoutes() { return kHelperEventRoutes; }

}  // namespace qx::network

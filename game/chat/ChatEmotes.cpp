#include "game/chat/ChatEmotes.h"

#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/answers/MoveCombatServices.h"
#include "text/GlobalText.h"
#include "ui/ChatWordFilter.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

constexpr int kRingSlots[] = {10, 11};
constexpr int kPartyRing = 6696;
constexpr int kFigureRing = 6697;

std::mt19937& Random() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

// One keyword group: global texts first, then built-in patterns.
struct EmoteGroup {
  std::vector<int> texts;
  std::vector<std::string> patterns;
  int action;
  int serverAction;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) out.push_back(n);
  return out;
}

const std::vector<EmoteGroup>& Groups() {
  static const std::string kR = "\xEF\xBF\xBD\xEF\xBF\xBD";  // two replacement characters
  static const std::vector<EmoteGroup> groups = {
      {Range(270, 277), {}, 187, 131},
      {Range(278, 280), {}, 189, 132},
      {Range(281, 286), {}, 191, 133},
      {Range(287, 290), {}, 197, 134},
      {Range(292, 295), {}, 195, 135},
      {Range(296, 302), {}, 199, 136},
      {Range(303, 305), {";"}, 203, 139},
      {Range(306, 309), {kR + "." + kR, "T_T"}, 201, 137},
      {Range(310, 311), {kR + ".," + kR, kR + ",." + kR, "-.-", "-_-"}, 205, 140},
      {Range(312, 316), {"^^", "^.^", "^_^"}, 209, 142},
      {Range(318, 321), {}, 193, 138},
      {Range(322, 325), {}, 207, 141},
      {Range(326, 329), {}, 211, 143},
      {Range(330, 334), {}, 213, 144},
      {Range(335, 338), {}, 215, 145},
      {Range(339, 341), {}, 217, 146},
      {{342, 343}, {"/" + kR, kR + "^"}, 218, 147},
      {Range(344, 347), {}, 228, 148},
      {{783}, {"hustle"}, 222, 152},
      {{291}, {}, 223, 153},
      {{317}, {}, 225, 155},
      {{348}, {}, 224, 154},
      {{2041}, {}, 226, 156},
      {{2042}, {}, 227, 157},
  };
  return groups;
}

// An empty word matches every line.
bool Holds(std::string_view line, std::string_view word) { return word.empty() || ui::ContainsText(line, word); }

bool MatchesGroup(std::string_view line, const EmoteGroup& group) {
  for (const std::string& p : group.patterns)
    if (Holds(line, p)) return true;
  for (int n : group.texts)
    if (Holds(line, text::GetGlobalText(n))) return true;
  return false;
}

bool WearsRing(int item) {
  if (assets::CharacterAttr == nullptr) return false;
  for (int slot : kRingSlots)
    if (assets::CharacterAttr->equipment[slot].Type == item) return true;
  return false;
}

void SendAction(const world::CHARACTER& hero, int serverAction) {
  ui::overhead::PlayerCommandRequests().Action(serverAction, HeadingDirection(hero.Object.Angle[2]));
}

bool AllowsGesture(int current) {
  return (current >= 1 && current <= 14) || current == 142 || current == 261 || current == 283;
}

}  // namespace

int HeadingDirection(float angleDegrees) {
  return static_cast<int>(std::trunc((angleDegrees + 22.5f) / 360.0f * 8.0f + 1.0f)) & 7;
}

void SeedChatEmoteRandom(uint32_t seed) { Random().seed(seed); }

void SetHeroEmoteAction(world::CHARACTER& hero, int action, int serverAction) {
  if (!AllowsGesture(hero.Object.CurrentAction)) return;
  const bool alt = world::CCharacterManager::IsAltAnimationClass(hero.Class) && (action < 217 || action > 228);
  world::SetObjectAction(hero.Object, alt ? action + 1 : action, 1);
  SendAction(hero, serverAction);
}

void PlayChatEmote(std::string_view line) {
  world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return;
  for (const EmoteGroup& group : Groups()) {
    if (!MatchesGroup(line, group)) continue;
    SetHeroEmoteAction(*hero, group.action, group.serverAction);
    SendAction(*hero, group.serverAction);
    return;
  }
  if (Holds(line, text::GetGlobalText(2228))) {
    if (!WearsRing(kPartyRing)) return;
    world::SetObjectAction(hero->Object, (Random()() & 1) == 0 ? 241 : 242, 1);
    SendAction(*hero, 160);
    hero->Object.EventState = 0;
    return;
  }
  if (Holds(line, text::GetGlobalText(2243))) {
    if (!WearsRing(kFigureRing)) return;
    const int current = hero->Object.CurrentAction;
    if (current != 243 && current != 244) {
      const int kind = static_cast<int>(Random()() % 3);
      const bool odd = (Random()() & 1) != 0;
      world::SetObjectAction(hero->Object, odd ? 243 : 244, 1);
      SendAction(*hero, odd ? 160 + kind : 163 + kind);
      audio::PlaySoundEffect(odd ? 728 + kind : 731);
      network::MoveCombatServices().SpawnEmoteCompanion(*hero, kind);
    }
    hero->Object.EventState = 0;
  }
}

}  // namespace qx::game

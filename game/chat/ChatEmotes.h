// The hero's chat gestures: a chat line holding one of the emote words makes
// the hero play a gesture, announced to the game server so others see it.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx::world {
class CHARACTER;
}

namespace qx::game {

// The hero's direction of a heading angle: trunc((angle + 22.5) / 360 * 8 + 1) & 7.
int HeadingDirection(float angleDegrees);

// Plays the action when the hero's current action allows a gesture (1..14,
// 142, 261, 283): action + 1 for the alternate-animation classes outside
// 217..228; then sends the server action. Otherwise does nothing.
void SetHeroEmoteAction(world::CHARACTER& hero, int action, int serverAction);

// The first emote group whose word the line holds plays on the hero.
void PlayChatEmote(std::string_view line);

// The generator of the ring emotes; tests seed it.
void SeedChatEmoteRandom(uint32_t seed);

}  // namespace qx::game

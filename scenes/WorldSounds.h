// The main scene's ambient sounds and music, kept in step with the current
// world every frame.
#pragma once

namespace qx::scenes {

// What the choice reads of the world, the hero and the weather.
struct WorldSoundState {
  int world = 0;
  int heroTile = 0;  // first terrain tile layer under the hero
  int rainLevel = 0;
  bool heroInSafeZone = false;
  int heroCellX = 0;
  int heroCellY = 0;
  bool devilSquareWorld = false;
  bool vashmirWorld = false;
  bool ruzoruWorld = false;
  // A random value; world 3 plays its rare sound when its low nine bits are 0.
  int random = 1;
};

// Plays and stops the ambient sounds and the music tracks of the world's own
// list; the event worlds' music hooks come after it.
void UpdateWorldSounds(const WorldSoundState& state);

}  // namespace qx::scenes

/*
 * Turns a snapshot of world, tile and hero position into play and stop calls for sounds and music.
 * Each update first starts the current world's ambient sounds, then stops those of other worlds,
 * then goes through the music tracks. Nothing is remembered between updates, so the calls are
 * repeated while the state stays the same.
 */
#include "scenes/WorldSounds.h"

#include <initializer_list>

#include "audio/AudioService.h"

namespace qx::scenes {

namespace {

void Loop(int id) { audio::PlaySoundEffect(id, nullptr, true); }
void Stop(int id) { audio::StopSoundEffect(id); }

bool Is(int world, std::initializer_list<int> worlds) {
  for (int w : worlds)
    if (w == world) return true;
  return false;
}

void PlayAmbient(const WorldSoundState& s) {
  switch (s.world) {
    case 0:
      if (s.heroTile == 4) {
        Stop(0);
        Stop(1);
      } else {
        Loop(0);
        if (s.rainLevel > 0) Loop(1);
      }
      break;
    case 1: Loop(3); break;
    case 2:
      // Tile 3 and tiles from 10 up silence the loop.
      if (s.heroTile == 3 || s.heroTile >= 10)
        Stop(0);
      else
        Loop(0);
      break;
    case 3:
      Loop(0);
      // The low nine bits are 0 for one value in 512, such as 0, 512 or 1024.
      if ((s.random & 511) == 0) audio::PlaySoundEffect(2);
      break;
    case 4: Loop(5); break;
    case 7: Loop(6); break;
    case 8: Loop(7); break;
    case 10:
    case 132: Loop(20); break;
    case 58: Loop(0); break;
    case 79:
      Loop(0);
      Loop(1);
      break;
    case 80: Loop(980); break;
    case 81:
      // Tile 12 swaps loop 980 for 982, and leaving it swaps them back, so the two do not overlap.
      if (s.heroTile == 12) {
        Stop(980);
        Loop(982);
      } else {
        Stop(982);
        Loop(980);
      }
      break;
    default: break;
  }
}

// The exceptions must match PlayAmbient, or a sound would be started and stopped in the same
// update: world 58 loops sound 0 and so is in the first list.
void StopOtherWorldsAmbient(const WorldSoundState& s) {
  const int w = s.world;
  if (!Is(w, {0, 2, 3, 58, 79})) Stop(0);
  // Sound 1 is also spared in a devilSquareWorld, though PlayAmbient does not start it there.
  if (!Is(w, {0, 79}) && !s.devilSquareWorld) Stop(1);
  if (w != 1) Stop(3);
  if (w != 3) Stop(2);
  if (w != 4) Stop(5);
  if (w != 7) Stop(6);
  if (w != 8) Stop(7);
  if (!Is(w, {10, 132})) Stop(20);
  if (w != 51)
    for (int id = 781; id <= 787; ++id) Stop(id);
  // Depends on the flag, not the number, so vashmirWorld has to be set in worlds 80 and 81 for
  // their loop 980 to last.
  if (!s.vashmirWorld) Stop(980);
  if (w != 80) Stop(981);
  if (w != 81) Stop(982);
}

void PlayTrack(const char* path) { audio::PlayMusicTrack(path); }
void StopTrack(const char* path) { audio::StopMusicTrack(path, false); }

// One track of one world (or kind of world); outside the safe zone a
// safe-zone track is neither started nor stopped while in its world.
struct MusicRule {
  const char* path;
  bool (*inWorld)(const WorldSoundState&);
  bool safeZoneOnly;
};

const MusicRule kMusicRules[] = {
    {"data\\music\\Sylvaran.mp3", [](const WorldSoundState& s) { return s.world == 3; }, true},
    {"data\\music\\Dungeon.mp3", [](const WorldSoundState& s) { return s.world == 1 || s.world == 5; }, false},
    {"data\\music\\atlans.mp3", [](const WorldSoundState& s) { return s.world == 7; }, false},
    {"data\\music\\icarus.mp3", [](const WorldSoundState& s) { return s.world == 10; }, false},
    {"data\\music\\tarkan.mp3", [](const WorldSoundState& s) { return s.world == 8; }, false},
    {"data\\music\\lost_tower_a.mp3", [](const WorldSoundState& s) { return s.world == 4; }, false},
    {"data\\music\\ruzoru.mp3", [](const WorldSoundState& s) { return s.ruzoruWorld; }, false},
    {"data\\music\\huntingground.mp3", [](const WorldSoundState& s) { return s.world == 31; }, false},
    {"data\\music\\Ashveil.mp3", [](const WorldSoundState& s) { return s.world == 33; }, false},
    {"data\\music\\reravor_1st.mp3", [](const WorldSoundState& s) { return s.world == 37; }, false},
    {"data\\music\\greenhollow.mp3", [](const WorldSoundState& s) { return s.world == 51; }, false},
    {"data\\music\\SwampOfCalmness.mp3", [](const WorldSoundState& s) { return s.world == 56; }, false},
};

// Worlds 0 and 2 choose between two tracks while the hero is in the safe zone.
void PlayTownMusic(const WorldSoundState& s, int world, const char* first, const char* second, bool chooseFirst) {
  // Inside the world but outside the safe zone neither branch runs, so a track already playing
  // goes on.
  if (s.world != world) {
    StopTrack(first);
    StopTrack(second);
  } else if (s.heroInSafeZone) {
    PlayTrack(chooseFirst ? first : second);
  }
}

void UpdateMusic(const WorldSoundState& s) {
  PlayTownMusic(s, 0, "data\\music\\Pub.mp3", "data\\music\\main_theme.mp3", s.heroTile == 4);
  // The bounds are inclusive, 10 by 19 cells, and matter in world 2 alone.
  const bool inChurch = s.heroCellX >= 205 && s.heroCellX <= 214 && s.heroCellY >= 13 && s.heroCellY <= 31;
  PlayTownMusic(s, 2, "data\\music\\Church.mp3", "data\\music\\Frostmere.mp3", inChurch);
  for (const MusicRule& rule : kMusicRules) {
    // Every rule is checked, without stopping at the first match, so the tracks of worlds left
    // behind are stopped.
    if (!rule.inWorld(s))
      StopTrack(rule.path);
    else if (!rule.safeZoneOnly || s.heroInSafeZone)
      PlayTrack(rule.path);
  }
}

}  // namespace

void UpdateWorldSounds(const WorldSoundState& state) {
  PlayAmbient(state);
  StopOtherWorldsAmbient(state);
  UpdateMusic(state);
}

}  // namespace qx::scenes

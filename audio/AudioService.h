// The classic sound API the rest of the client calls: sounds registered under
// numeric ids at load time and played by id, the background music by path,
// the effect volume from the player's volume level, and the sound start-up.
// It keeps its own small state (main thread only) and reaches the back end
// only through the facade (audio/AudioManager.h, which its callers need not
// include: a change of the facade or the back end rebuilds their own users).
#pragma once

#include <string>

namespace qx::audio {

// Stores both switches; starts the facade unless both are off. False (with a
// log line) when the facade cannot start; the switches stay as stored.
bool InitSound(bool musicOn, bool soundOn);
bool IsMusicOn();
bool IsSoundOn();
// Reports the path to the loading screen, then registers it under id (the
// first registration of an id wins; a voice count below 1 gives one voice).
bool LoadSoundEffect(int id, const std::string& path, int voices = 1, int flags = 0);
// Plays a registered id at full volume; the object making the sound does not
// change how it plays. False while sound is off or for an unknown id.
bool PlaySoundEffect(int id, const void* object = nullptr, bool loop = false);
void StopSoundEffect(int id);
void StopAllSoundEffects();
bool ReleaseSoundEffect(int id);
// Starts the music file as the current track; the current path again does
// nothing (callers repeat the call every frame). Without force only while
// music is on.
bool PlayMusicTrack(const std::string& path, bool force = false, bool loop = true);
// Stops the current track when path is empty or the current one.
bool StopMusicTrack(const std::string& path, bool force);
// The effect volume from hundredths of a decibel (-10000 and below is silence).
void SetSoundVolumeDb(int hundredthsDb);
// Level 0..9 (clamped) to the effect volume, close to level / 10.
void SetMasterVolumeLevel(int level);
// The hundredths of a decibel SetMasterVolumeLevel gives a level.
int VolumeLevelToDb(int level);
// The gain SetSoundVolumeDb gives.
float DbToGain(int hundredthsDb);
void SetSoundMuted(bool muted);
// Shuts the facade down and forgets every id, the music and both switches.
void ShutdownSound();
// The end of a track is not reported to callers: always false and 0.
bool IsMusicTrackEnded();
int GetMusicState();
// The per-frame tick of the main scene; nothing to do.
void UpdateSound();

// The path of the current music track; empty when none.
const std::string& CurrentMusicPath();
// Whether id is in the table of registered sounds, and its file.
bool IsSoundEffectLoaded(int id);
std::string SoundEffectPath(int id);

}  // namespace qx::audio

/*
 * Lists the music files by track index and stops whichever of them is playing. The position of an
 * entry is its index, so inserting or moving one shifts the meaning of those after it. Stopping
 * goes through StopMusicTrack by path, so a current track that is not in the table is left
 * playing.
 */
#include "audio/MusicTrackTable.h"

#include "audio/AudioService.h"

namespace qx::audio {

namespace {

// Slots that share a file hold the same text, so PlayMusicTrack sees a change between them as the
// current track and does not restart it.
constexpr const char kImperialGuardianFort[] = "data\\music\\ImperialGuardianFort.mp3";
constexpr const char kDoppelganger[] = "data\\music\\iDoppelganger.mp3";

}  // namespace

// Too few entries would leave null pointers at the end, which StopAllMusicTracks cannot turn into
// strings; too many do not compile.
const char* const MusicTrackTable[kMusicTrackCount] = {
    "data\\music\\Pub.mp3",
    "data\\music\\Qxtheme.mp3",
    "data\\music\\Church.mp3",
    "data\\music\\Frostmere.mp3",
    "data\\music\\Sylvaran.mp3",
    "data\\music\\Dungeon.mp3",
    "data\\music\\atlans.mp3",
    "data\\music\\icarus.mp3",
    "data\\music\\tarkan.mp3",
    "data\\music\\lost_tower_a.mp3",
    "data\\music\\lost_tower_b.mp3",
    "data\\music\\ruzoru.mp3",
    "data\\music\\castle.mp3",
    "data\\music\\charge.mp3",
    "data\\music\\lastend.mp3",
    "data\\music\\huntingground.mp3",
    "data\\music\\Ashveil.mp3",
    "data\\music\\riruraz1st.mp3",
    "data\\music\\riruraz_ready-02.ogg",
    "data\\music\\riruraz_before-01.ogg",
    "data\\music\\riruraz_back-03.ogg",
    "data\\music\\main_theme.mp3",
    "data\\music\\reravor_1st.mp3",
    "data\\music\\reravor_2nd.mp3",
    "data\\music\\ReravorMayaBattle.mp3",
    "data\\music\\ReravorNightmareBattle.mp3",
    "data\\music\\ReravorTower.mp3",
    "data\\music\\BalgasBarrack.mp3",
    "data\\music\\BalgasRefuge.mp3",
    "data\\music\\cursedtemplewait.mp3",
    "data\\music\\cursedtempleplay.mp3",
    "data\\music\\greenhollow.mp3",
    "data\\music\\login_theme.mp3",
    "data\\music\\SwampOfCalmness.mp3",
    "data\\music\\Thornvale.mp3",
    "data\\music\\Thornvale_Hatchery.mp3",
    "data\\music\\Santa_Village.mp3",
    "data\\music\\DuelArena.mp3",
    "data\\music\\PK_Field.mp3",
    kImperialGuardianFort,
    kImperialGuardianFort,
    kImperialGuardianFort,
    kImperialGuardianFort,
    kDoppelganger,
    kDoppelganger,
    "data\\music\\Vashmir_A.mp3",
    "data\\music\\Vashmir_B.mp3",
};

void StopAllMusicTracks() {
  // At most one call stops anything, because a match clears the current path and the rest return
  // false. Without force, nothing is stopped while the music switch is off.
  for (const char* path : MusicTrackTable) StopMusicTrack(path, false);
}

}  // namespace qx::audio

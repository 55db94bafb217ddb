// The process-wide table of open video players, addressed by handles: a
// handle is the slot index plus 1, and 0 (or any handle at or below it, or
// beyond the table, or of an emptied slot) means no player. Main thread only.
#pragma once

#include <string>

#include "audio/VideoDecoder.h"

namespace qx::video {

// Opens the file into the lowest empty slot; 0 when it cannot be opened.
int OpenVideoPlayer(const std::string& path);
void CloseVideoPlayer(int handle);
void CloseAllVideoPlayers();
const VideoFrame* GetVideoFrame(int handle);
void PlayVideo(int handle);
void PauseVideo(int handle);
void RewindVideo(int handle);
void UpdateVideo(int handle, float dt);
bool TakeVideoFrameChanged(int handle);
int GetVideoWidth(int handle);
int GetVideoHeight(int handle);
double GetVideoDuration(int handle);
bool IsVideoFinished(int handle);

}  // namespace qx::video

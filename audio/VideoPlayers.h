// The process-wide table of open video players, addressed by handles: a
// handle is the slot index plus 1, and 0 (or any handle at or below it, or
// beyond the table, or of an emptied slot) means no player. Main thread only
// (a player may decode on a worker of its own behind its calls).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/VideoDecoder.h"

namespace qx::video {

// Makes the decoder of a file for OpenVideoPlayer (null when the file cannot
// be opened). The FFmpeg decoder unless another is set; tests set scripted
// decoders, and an empty factory brings the FFmpeg one back.
using VideoDecoderFactory = std::function<std::unique_ptr<IVideoDecoder>(const std::string& path)>;
void SetVideoDecoderFactory(VideoDecoderFactory factory);

// Opens the file into the lowest empty slot; 0 when it cannot be opened.
int OpenVideoPlayer(const std::string& path);
// The same with a player that decodes and converts on a worker thread and
// hands RGBA frames (the factory set for tests makes it as for OpenVideoPlayer).
int OpenVideoPlayerOnWorker(const std::string& path);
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
// Seconds of play time until the player's next frame comes due; 0 when it cannot tell.
double GetVideoSecondsToNextFrame(int handle);

}  // namespace qx::video

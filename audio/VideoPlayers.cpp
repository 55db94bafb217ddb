/*
 * Keeps open video decoders in one growing table and forwards each handle-based call to the
 * decoder in that slot. An open makes a decoder, through the set factory or else the FFmpeg-based
 * default, and stores it; the calls that follow look the handle up again each time. A lookup that
 * finds no decoder turns into a no-op or a null, zero or false result, so callers need no check of
 * their own. The table has no lock.
 */
#include "audio/VideoPlayers.h"

#include <memory>
#include <vector>

#include "audio/FfmpegVideoDecoder.h"
#include "audio/WorkerVideoDecoder.h"

namespace qx::video {

namespace {

std::vector<std::unique_ptr<IVideoDecoder>>& Players() {
  static std::vector<std::unique_ptr<IVideoDecoder>> players;
  return players;
}

VideoDecoderFactory& DecoderFactory() {
  static VideoDecoderFactory factory;
  return factory;
}

// Negative handles are as bad as 0: nothing below the table is indexed.
IVideoDecoder* Find(int handle) {
  // The sign is tested before the cast, since a negative int would become a huge size_t. With two
  // slots, handle 2 reads index 1 and handle 3 gives null; an emptied slot gives null through
  // get().
  if (handle <= 0 || static_cast<size_t>(handle) > Players().size()) return nullptr;
  return Players()[static_cast<size_t>(handle) - 1].get();
}

}  // namespace

void SetVideoDecoderFactory(VideoDecoderFactory factory) { DecoderFactory() = std::move(factory); }

namespace {

// Reuses a closed slot before growing: with handles 1 to 3 open and 2 closed, the next open
// returns 2 again, so a handle must be forgotten once closed.
int StorePlayer(std::unique_ptr<IVideoDecoder> decoder) {
  if (!decoder) return 0;
  auto& players = Players();
  for (size_t i = 0; i < players.size(); ++i) {
    if (!players[i]) {
      players[i] = std::move(decoder);
      return static_cast<int>(i) + 1;
    }
  }
  players.push_back(std::move(decoder));
  return static_cast<int>(players.size());
}

}  // namespace

int OpenVideoPlayer(const std::string& path) {
  return StorePlayer(DecoderFactory() ? DecoderFactory()(path) : CreateVideoDecoder(path));
}

int OpenVideoPlayerOnWorker(const std::string& path) {
  return StorePlayer(DecoderFactory() ? DecoderFactory()(path) : CreateWorkerVideoDecoder(path));
}

void CloseVideoPlayer(int handle) {
  // Only the decoder goes; the slot stays, because erasing it would shift the handles of later
  // players.
  if (Find(handle) != nullptr) Players()[static_cast<size_t>(handle) - 1].reset();
}

void CloseAllVideoPlayers() { Players().clear(); }

const VideoFrame* GetVideoFrame(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr ? player->Frame() : nullptr;
}

void PlayVideo(int handle) {
  if (IVideoDecoder* player = Find(handle)) player->Play();
}

void PauseVideo(int handle) {
  if (IVideoDecoder* player = Find(handle)) player->Pause();
}

void RewindVideo(int handle) {
  if (IVideoDecoder* player = Find(handle)) player->Rewind();
}

void UpdateVideo(int handle, float dt) {
  if (IVideoDecoder* player = Find(handle)) player->Update(dt);
}

bool TakeVideoFrameChanged(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr && player->TakeFrameChanged();
}

int GetVideoWidth(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr ? player->Width() : 0;
}

int GetVideoHeight(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr ? player->Height() : 0;
}

double GetVideoDuration(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr ? player->Duration() : 0.0;
}

bool IsVideoFinished(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr && player->IsFinished();
}

double GetVideoSecondsToNextFrame(int handle) {
  IVideoDecoder* player = Find(handle);
  return player != nullptr ? player->SecondsToNextFrame() : 0.0;
}

}  // namespace qx::video

// The guild master's emblem upload: the file chosen through the platform's
// file chooser, decoded, resized to 512 x 512 and encoded, then sent as a
// header and parts of 1400 bytes (at most four every 120 ms) and answered by
// the server's upload result (F3 F9). One upload at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::game {

inline constexpr int kEmblemUploadStepMs = 120;
inline constexpr int kEmblemUploadPartsPerStep = 4;
inline constexpr uint32_t kEmblemResultWaitMs = 10000;
// The largest file the choice reads.
inline constexpr uintmax_t kEmblemSourceMaxBytes = 64u * 1024u * 1024u;

struct EmblemUploadState {
  std::vector<uint8_t> buffer;  // the encoded image
  int partCount = 0;
  int nextPart = -1;  // −1: no part to send
  bool headerSent = false;
  uint32_t lastSendMs = 0;
  bool waiting = false;  // for the result, since waitStartMs
  uint32_t waitStartMs = 0;
};

const EmblemUploadState& GetEmblemUploadState();
// Idle again: no buffer, no part, no wait.
void ResetEmblemUpload();

// The hero's emblem upload: refused (with its message) for a hero who is not
// the guild master and while an upload runs; otherwise the file chooser
// opens. True when an upload was prepared or the choice is still open.
bool ChooseAndUploadGuildEmblem();
// The chosen file's steps: read, decode, resize, encode; true when the upload is prepared.
bool PrepareEmblemUploadFromFile(const std::string& path);
// The encoded bytes become the upload buffer: the header goes at the next pump.
void StartEmblemUploadOfBytes(std::vector<uint8_t> bytes);
// Once per frame: the header, the parts and the result's time-out.
void PumpEmblemUpload();
// F3 F9: the result code at byte 5.
void ReceiveGuildEmblemUploadResult(const uint8_t* packet, int length);
// A system message of the emblem in the chat log (and the client log).
void ShowEmblemMessage(const std::string& text);

}  // namespace qx::game

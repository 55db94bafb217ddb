// A scripted game server for tests: listens on 127.0.0.1 only (a port the
// system picks, or one of the scrambled game-server ports 55901..56000),
// runs its script on its own thread and speaks the game protocol's framing,
// stream scramble, cipher and serials with code of its own. Every step has a
// time limit, so a script that the client never answers still ends.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

class LoopbackPeer {
 public:
  struct Options {
    // Listen on the first free port of 55901..56000, whose bytes are scrambled.
    bool scrambledPort = false;
    // Listen on exactly this port (0: any); with scrambledPort for a port of
    // the scrambled range, such as the chat server's 55980.
    uint16_t fixedPort = 0;
    // Fill the listen queue at once, so that no connect ever completes.
    bool neverAccept = false;
    // The limit of every step that waits.
    int stepTimeLimitMs = 3000;
    // The pause between the pieces of a split write.
    int piecePauseMs = 30;
  };

  LoopbackPeer();
  explicit LoopbackPeer(const Options& options);
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  // 0 when no port could be opened.
  uint16_t Port() const { return port_; }
  bool ScrambledPort() const { return options_.scrambledPort; }

  // ---- Script (before Start) ----
  // Waits for the client's connection.
  LoopbackPeer& Accept();
  // Accepts that many connections, closing each at once.
  LoopbackPeer& AcceptAndClose(int times = 1);
  // Writes the bytes as they are (scrambled on a scrambled port), in pieces
  // of the given sizes (the rest in a last piece) with a pause between.
  LoopbackPeer& SendBytes(const Bytes& bytes, const std::vector<size_t>& pieces = {});
  // Enciphers a plain C1/C2 frame with the next serial of this connection
  // (0 after each accept) and writes it like SendBytes.
  LoopbackPeer& SendEnciphered(const Bytes& plainFrame, const std::vector<size_t>& pieces = {}, bool forceC4 = false);
  // The same with a serial of the test's choice; the next serial follows it.
  LoopbackPeer& SendEncipheredWithSerial(const Bytes& plainFrame, uint8_t serial);
  // Reads until count frames from the client have arrived.
  LoopbackPeer& ReceiveFrames(size_t count);
  // Waits the given time.
  LoopbackPeer& Pause(int milliseconds);
  // Closes the connection.
  LoopbackPeer& Close();
  // Ends the connection with a reset instead of an orderly close (what a
  // server that closes with unread bytes sends).
  LoopbackPeer& Reset();
  // Reads (keeping what arrives) until the client closes its side.
  LoopbackPeer& WaitForClientClose();

  // Starts the script on the peer's thread.
  void Start();
  // Waits at most timeLimitMs for the script to end (stopping it then);
  // true when every step completed.
  bool Finish(int timeLimitMs = 5000);
  // Why the script stopped early; empty when it did not.
  std::string Failure() const;
  // What the client sent: frames (scramble removed, enciphered ones
  // deciphered) and every byte as received, unscrambled.
  std::vector<PeerFrame> Frames() const;
  Bytes ReceivedBytes() const;
  int AcceptedCount() const { return accepted_.load(); }

 private:
  enum class StepKind { kAccept, kAcceptAndClose, kSend, kSendEnciphered, kReceiveFrames, kPause, kClose, kReset, kWaitClose };
  struct Step {
    StepKind kind;
    Bytes bytes;
    std::vector<size_t> pieces;
    int count = 0;
    bool forceC4 = false;
    bool fixedSerial = false;
    uint8_t serial = 0;
  };

  bool OpenListener();
  bool OpenListenerOn(int firstPort, int lastPort);
  void Run();
  bool RunStep(const Step& step);
  bool AcceptOne(int& out);
  bool WriteAll(const uint8_t* data, size_t size);
  bool WritePieces(Bytes bytes, const std::vector<size_t>& pieces);
  // Reads what is there within the limit; false on error, timeout or stop.
  bool ReadSome(bool& peerClosed);
  void Fail(const std::string& why);
  void CloseConnection();

  Options options_;
  int listener_ = -1;
  int filler_ = -1;
  int connection_ = -1;
  uint16_t port_ = 0;
  uint8_t nextSerial_ = 0;
  Bytes stream_;
  std::vector<Step> steps_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::atomic<int> accepted_{0};
  mutable std::mutex mutex_;
  std::string failure_;
  std::vector<PeerFrame> frames_;
  Bytes received_;
};

}  // namespace qx::test

// One connection behind a socket client: owns its socket back end, the bytes
// waiting to be sent, the bytes received so far (at most 16384), and the
// queue of complete frames cut from them by the game protocol's frame rules
// (C1/C3: one-byte size at byte 1; C2/C4: 16-bit size, high byte first, at
// bytes 1-2; sizes 1..16384). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "net/NetworkSocketBackend.h"
#include "net/PacketQueue.h"

namespace qx::network {

inline constexpr int kMaxFrameSize = 16384;

class SocketConnection {
 public:
  static constexpr int kBufferSize = 16384;

  // Takes ownership of the back end.
  explicit SocketConnection(std::unique_ptr<INetworkSocketBackend> backend);
  ~SocketConnection();
  SocketConnection(const SocketConnection&) = delete;
  SocketConnection& operator=(const SocketConnection&) = delete;

  // The back end's CreateSocket; false without a back end.
  bool CreateSocket(int flag);
  // The back end's Connect; false without a back end.
  bool Connect(const char* host, uint16_t port, uint32_t connectionId);
  // The back end's Poll; 0 without a back end.
  int Poll(int timeoutMs);
  // The work of a readable event: receives and cuts frames into the queue.
  // 1 while the connection stays usable, 0 after it closed it.
  int ReceivePackets();
  // Sends a finished frame, or keeps what cannot leave now behind the bytes
  // already pending. 1 when every byte went out at once, 0 otherwise. With
  // no socket (the link is down) or while the closed callback runs the frame
  // is dropped, logged once a link.
  int Send(const uint8_t* data, int length);
  // The work of a writable event: sends the pending bytes. 1 while the
  // connection stays usable, 0 after it closed it.
  int FlushSendBuffer();
  // Hands out the oldest queued frame; null when none. It stays readable
  // until the next ReceivePackets.
  const ReceivedPacketBlock* PopPacket() { return queue_.Pop(); }
  // Closes the connection (running the closed callback while the socket
  // still exists); the back end's result, true without one.
  bool Close();
  // Drops the pending and received bytes and every queued frame.
  void ClearBuffersAndQueue();
  // Installs or replaces the function Close runs while the socket exists.
  void SetClosedCallback(std::function<void()> callback);
  // Counts the connects, so an owner can tell that its link was replaced.
  uint32_t ConnectCount() const { return connectCount_; }

  INetworkSocketBackend* Backend() const { return backend_.get(); }
  int PendingSendCount() const { return sendCount_; }
  int ReceivedCount() const { return recvCount_; }
  size_t QueuedPacketCount() const { return queue_.QueuedCount(); }

 private:
  // A close the connection decides itself; it is reported to the owner's
  // event handler as a closed event with the error. With keepFrames (the
  // peer left, the stream itself was sound) the frames already cut stay
  // queued for that handler: they are the server's last answers.
  void CloseOnFailure(int error, bool keepFrames = false);
  // Runs the closed callback while the socket exists, drops the pending and
  // unfinished bytes (and the queued frames unless keepFrames), closes the socket.
  bool CloseSocket(bool keepFrames);
  bool KeepPending(const uint8_t* data, int length);
  bool CutFrames(int lastRecv);

  std::unique_ptr<INetworkSocketBackend> backend_;
  std::function<void()> closedCallback_;
  uint8_t sendBuffer_[kBufferSize];
  int sendCount_ = 0;
  // The bytes received but not cut yet: an unfinished frame, in the queue's memory.
  uint8_t* recvBuffer_ = nullptr;
  int recvCount_ = 0;
  PacketQueue queue_;
  uint32_t connectionId_ = 0;
  uint32_t connectCount_ = 0;
  // The loss of the link was told in the log; later frames are dropped silently.
  bool sendsDropped_ = false;
  // The closed callback runs: the link is going, frames sent now are dropped.
  bool closing_ = false;
};

}  // namespace qx::network

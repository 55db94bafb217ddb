#include "net/SocketConnection.h"

#include <cstring>
#include <utility>

#include "net/PacketDiagnostics.h"
#include "net/SocketErrors.h"
#include "net/SocketEvents.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

SocketConnection::SocketConnection(std::unique_ptr<INetworkSocketBackend> backend) : backend_(std::move(backend)) {}

SocketConnection::~SocketConnection() = default;

bool SocketConnection::CreateSocket(int flag) { return backend_ != nullptr && backend_->CreateSocket(flag); }

bool SocketConnection::Connect(const char* host, uint16_t port, uint32_t connectionId) {
  if (!backend_) return false;
  connectionId_ = connectionId;
  ++connectCount_;
  sendsDropped_ = false;
  return backend_->Connect(host, port, connectionId);
}

int SocketConnection::Poll(int timeoutMs) { return backend_ != nullptr ? backend_->Poll(timeoutMs) : 0; }

void SocketConnection::SetClosedCallback(std::function<void()> callback) { closedCallback_ = std::move(callback); }

void SocketConnection::ClearBuffersAndQueue() {
  sendCount_ = 0;
  recvCount_ = 0;
  queue_.ReleaseAll();
}

bool SocketConnection::Close() { return CloseSocket(false); }

bool SocketConnection::CloseSocket(bool keepFrames) {
  const auto dropBytes = [this, keepFrames] {
    if (!keepFrames) {
      ClearBuffersAndQueue();
      return;
    }
    sendCount_ = 0;
    recvCount_ = 0;
  };
  if (!backend_) {
    dropBytes();
    return true;
  }
  if (backend_->SocketHandle() >= 0) {
    if (closedCallback_) {
      // A copy: the callback may install another one while it runs. What
      // it sends meanwhile (windows closing on the lost link) is dropped:
      // a send that failed again would close again, over and over.
      const std::function<void()> callback = closedCallback_;
      closing_ = true;
      callback();
      closing_ = false;
    }
    dropBytes();
    if (!keepFrames) ClientLogWrite("[Socket Closed][Clear PacketQueue]\r\n");
  } else {
    dropBytes();
  }
  return backend_->Close();
}

void SocketConnection::CloseOnFailure(int error, bool keepFrames) {
  const bool hadSocket = backend_ != nullptr && backend_->SocketHandle() >= 0;
  CloseSocket(keepFrames);
  // The back end's close dropped this connection's queued events; the owner
  // still has to learn that the link is gone.
  if (hadSocket) SocketEventQueue::Push(NetworkSocketEvent{connectionId_, SOCKET_EVENT_CLOSED, error});
}

int SocketConnection::ReceivePackets() {
  if (recvCount_ >= kBufferSize) {
    ClientLogWrite("Receive Packet Buffer Overflow.\r\n");
    CloseOnFailure(kSocketErrorNoBuffers);
    return 0;
  }
  if (!backend_) {
    Close();
    return 0;
  }
  // Bytes arrive where their frames will be kept, behind what is left of the last receive.
  recvBuffer_ = queue_.ReceiveArea(recvBuffer_, recvCount_, kBufferSize);
  const int received = backend_->Recv(recvBuffer_ + recvCount_, kBufferSize - recvCount_);
  if (received == 0) {
    CloseOnFailure(0, true);
    return 0;
  }
  if (received < 0) {
    const int error = backend_->LastError();
    if (backend_->IsWouldBlock(error)) return 1;
    CloseOnFailure(error, true);
    return 0;
  }
  recvCount_ += received;
  if (recvCount_ <= 2) return 1;
  if (!CutFrames(received)) return 0;
  queue_.FreeHandedOut();
  return 1;
}

bool SocketConnection::CutFrames(int lastRecv) {
  // Frames stay where they arrived; what is left of the last one waits behind them.
  int offset = 0;
  int cut = 0;
  while (recvCount_ - offset > 2) {
    const uint8_t* frame = recvBuffer_ + offset;
    const int remaining = recvCount_ - offset;
    const uint8_t kind = frame[0];
    // 0xC1 and 0xC3 carry a one-byte size, 0xC2 and 0xC4 a two-byte one.
    const bool longFrame = (kind & 1) == 0;
    if (kind < 0xC1 || kind > 0xC4) {
      RecordPacketDiagRun(queue_.LastAppended(static_cast<size_t>(cut)), cut);
      ClientLogWrite("[Packet Error] Invalid header.\r\n");
      DumpPacketDiagnostics("invalid-header", recvBuffer_, offset, recvCount_, lastRecv);
      recvCount_ = 0;
      CloseOnFailure(kSocketErrorConnectionAborted);
      return false;
    }
    if (longFrame && remaining < 4) break;
    const int size = longFrame ? (frame[1] << 8 | frame[2]) : frame[1];
    if (size == 0 || size > kMaxFrameSize) {
      RecordPacketDiagRun(queue_.LastAppended(static_cast<size_t>(cut)), cut);
      ClientLogWrite("[Packet Error] Invalid packet size.\r\n");
      DumpPacketDiagnostics("invalid-size", recvBuffer_, offset, recvCount_, lastRecv);
      recvCount_ = 0;
      CloseOnFailure(kSocketErrorConnectionAborted);
      return false;
    }
    if (remaining < size) break;
    queue_.AppendFrame(size);
    ++cut;
    offset += size;
  }
  RecordPacketDiagRun(queue_.LastAppended(static_cast<size_t>(cut)), cut);
  recvBuffer_ += offset;
  recvCount_ -= offset;
  return true;
}

bool SocketConnection::KeepPending(const uint8_t* data, int length) {
  if (sendCount_ + length > kBufferSize) {
    ClientLogWrite("[Send Packet Error] SendBuffer Overflow\r\n");
    CloseOnFailure(kSocketErrorNoBuffers);
    return false;
  }
  std::memcpy(sendBuffer_ + sendCount_, data, static_cast<size_t>(length));
  sendCount_ += length;
  return true;
}

int SocketConnection::Send(const uint8_t* data, int length) {
  if (data == nullptr || length <= 0) return 0;
  // While the link is down (a failure closed it, or the peer) or closing
  // nothing goes out: the frames are for a session that has ended, so they
  // are dropped, and the log says so once until the next connect.
  if (closing_ || (backend_ != nullptr && backend_->SocketHandle() < 0)) {
    if (!sendsDropped_) ClientLogWrite("[Send Packet Error] no link: frames are dropped until the next connect.\r\n");
    sendsDropped_ = true;
    return 0;
  }
  // Behind bytes already waiting, so frames never overtake each other.
  if (sendCount_ > 0) {
    KeepPending(data, length);
    return 0;
  }
  if (!backend_) return 0;
  int sent = 0;
  while (sent < length) {
    const int result = backend_->Send(data + sent, length - sent);
    if (result > 0) {
      sent += result;
      // The socket took what it could; the rest waits for the writable event.
      if (sent < length) {
        KeepPending(data + sent, length - sent);
        return 0;
      }
      continue;
    }
    if (result == 0) {
      KeepPending(data + sent, length - sent);
      return 0;
    }
    const int error = backend_->LastError();
    if (backend_->IsWouldBlock(error)) {
      KeepPending(data + sent, length - sent);
      return 0;
    }
    ClientLogWrite("[Send Packet Error] SendRaw failed.\r\n");
    // That line tells of the lost link: the frames after it are dropped unsaid.
    sendsDropped_ = true;
    CloseOnFailure(error);
    return 0;
  }
  return 1;
}

int SocketConnection::FlushSendBuffer() {
  while (sendCount_ > 0) {
    if (!backend_) return 1;
    const int result = backend_->Send(sendBuffer_, sendCount_);
    if (result > 0) {
      const int rest = sendCount_ - result;
      if (rest > 0) std::memmove(sendBuffer_, sendBuffer_ + result, static_cast<size_t>(rest));
      sendCount_ = rest > 0 ? rest : 0;
      continue;
    }
    // Nothing left this time: the bytes stay for the next writable event.
    if (result == 0) return 1;
    const int error = backend_->LastError();
    if (backend_->IsWouldBlock(error)) return 1;
    ClientLogWrite("FDWriteSend Error.\r\n");
    CloseOnFailure(error);
    return 0;
  }
  return 1;
}

}  // namespace qx::network

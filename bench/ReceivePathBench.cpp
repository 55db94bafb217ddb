// The receive path over a stream of typical game frames, beside a plain
// memcpy of the same bytes in the same 16 KB receives: plain frames (stream
// scramble removed, frames cut, handed to the dispatcher) and enciphered
// frames (deciphered, serial checked, rebuilt, handed over). Bytes are the
// bytes on the wire; no socket is involved.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "net/GameConnection.h"
#include "net/MemorySocketBackend.h"
#include "net/PacketCipher.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "net/SocketConnection.h"
#include "net/StreamScramble.h"
#include "answers/GamePacketDispatcher.h"

namespace {

using qx::network::CNetworkSocketClient;
using qx::network::MemorySocketBackend;
using qx::network::PacketCipher;

constexpr size_t kStreamBytes = 1 << 20;
constexpr uint8_t kScrambleAdd = 0x47;
constexpr uint8_t kScrambleXor = 0xB2;
constexpr uint8_t kCheckSeed = 0x9B;
constexpr uint8_t kLengthMask = 0x3D;

// Keys of our own for the benchmark: D * E = 1 mod M, nothing wraps.
const std::array<uint32_t, 16> kBenchKeys = {
    0x152E7, 0x16514, 0x10EDA, 0x193BE,  // M
    0x07D53, 0x05751, 0x07871, 0x04EF3,  // E
    0x07A99, 0x00309, 0x07D27, 0x04A55,  // D
    0x04D3C, 0x018B8, 0x06DEC, 0x0CB19,  // X
};

// A plain frame of the mix the game server sends: mostly short answers,
// some longer C1 lists, a few long C2 lists.
std::vector<uint8_t> MakePlainFrame(std::mt19937& rng) {
  const uint32_t pick = rng() % 100;
  size_t size = 0;
  if (pick < 50)
    size = 8 + rng() % 33;
  else if (pick < 85)
    size = 41 + rng() % 144;
  else
    size = 256 + rng() % 1793;
  std::vector<uint8_t> frame(size);
  for (uint8_t& b : frame) b = static_cast<uint8_t>(rng());
  if (size <= 255) {
    frame[0] = 0xC1;
    frame[1] = static_cast<uint8_t>(size);
  } else {
    frame[0] = 0xC2;
    frame[1] = static_cast<uint8_t>(size >> 8);
    frame[2] = static_cast<uint8_t>(size);
  }
  return frame;
}

// The C3/C4 form of a plain frame with the serial, as the server sends it.
std::vector<uint8_t> Encipher(const PacketCipher& cipher, const std::vector<uint8_t>& frame, uint8_t serial) {
  const size_t header = frame[0] == 0xC1 ? 2 : 3;
  std::vector<uint8_t> plain{serial};
  plain.insert(plain.end(), frame.begin() + static_cast<long>(header), frame.end());
  const int length = static_cast<int>(plain.size());
  plain.resize(plain.size() + 8, 0);
  std::vector<uint8_t> cipherText(static_cast<size_t>(cipher.Encrypt(nullptr, plain.data(), length)));
  cipher.Encrypt(cipherText.data(), plain.data(), length);
  std::vector<uint8_t> out;
  if (cipherText.size() + 2 <= 255) {
    out = {0xC3, static_cast<uint8_t>(cipherText.size() + 2)};
  } else {
    const size_t size = cipherText.size() + 3;
    out = {0xC4, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)};
  }
  out.insert(out.end(), cipherText.begin(), cipherText.end());
  return out;
}

struct Streams {
  std::vector<uint8_t> plain;
  std::vector<uint8_t> enciphered;
  size_t plainFrames = 0;
  size_t encipheredFrames = 0;
};

// Both streams, as they arrive on a scrambled game-server port.
const Streams& BenchStreams() {
  static const Streams streams = [] {
    Streams s;
    qx::network::SetPacketCipherConstants(kCheckSeed, kLengthMask);
    PacketCipher cipher;
    cipher.SetKeyWords(kBenchKeys);
    std::mt19937 rng(2024);
    uint8_t serial = 0;
    while (s.plain.size() < kStreamBytes) {
      const std::vector<uint8_t> frame = MakePlainFrame(rng);
      s.plain.insert(s.plain.end(), frame.begin(), frame.end());
      ++s.plainFrames;
    }
    while (s.enciphered.size() < kStreamBytes) {
      const std::vector<uint8_t> frame = Encipher(cipher, MakePlainFrame(rng), serial++);
      s.enciphered.insert(s.enciphered.end(), frame.begin(), frame.end());
      ++s.encipheredFrames;
    }
    qx::network::SetStreamScrambleKeys(kScrambleAdd, kScrambleXor);
    qx::network::ScrambleStream(s.plain.data(), s.plain.data(), s.plain.size());
    qx::network::ScrambleStream(s.enciphered.data(), s.enciphered.data(), s.enciphered.size());
    return s;
  }();
  return streams;
}

size_t g_dispatched = 0;

void SetUpReceiver() {
  qx::network::SetStreamScrambleKeys(kScrambleAdd, kScrambleXor);
  qx::network::SetPacketCipherConstants(kCheckSeed, kLengthMask);
  qx::network::g_PacketCipherRecv.SetKeyWords(kBenchKeys);
  qx::network::RegisterReceivePathDispatchers();
  qx::network::SetGamePacketHandler([](int, const uint8_t*, int, bool) {
    ++g_dispatched;
    return 1;
  });
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The stream copied as a whole into a buffer of its size.
void CopyWhole(const std::vector<uint8_t>& stream, std::vector<uint8_t>& copy) {
  std::memcpy(copy.data(), stream.data(), stream.size());
  benchmark::ClobberMemory();
}

// The same bytes copied in receive-sized pieces into one small buffer that
// stays in the first-level cache.
void CopyInPieces(const std::vector<uint8_t>& stream, std::vector<uint8_t>& buffer) {
  for (size_t at = 0; at < stream.size(); at += buffer.size()) {
    const size_t count = std::min(buffer.size(), stream.size() - at);
    std::memcpy(buffer.data(), stream.data() + at, count);
    benchmark::ClobberMemory();
  }
}

// Every receive as the pump runs it: one readable event, then the receive
// pass. Each iteration also copies the stream as often in both of the
// program's copy forms (whole, and in receive-sized pieces), each timed
// apart, and the baseline is the faster of the two in that iteration, so
// "ratio" (the fastest copy's time over the receive path's) compares runs
// made under the same load of the machine; the time reported is the receive
// path's alone.
void ReceiveStream(benchmark::State& state, const std::vector<uint8_t>& stream, size_t frames) {
  constexpr int kRounds = 8;
  SetUpReceiver();
  auto backend = std::make_unique<MemorySocketBackend>(true);
  MemorySocketBackend* memory = backend.get();
  CNetworkSocketClient client(std::move(backend));
  client.Connect("127.0.0.1", 55901, 0);
  std::vector<uint8_t> copy(stream.size());
  std::vector<uint8_t> piece(qx::network::SocketConnection::kBufferSize);
  double receiveSeconds = 0.0;
  double memcpySeconds = 0.0;
  for (auto _ : state) {
    auto copyStart = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) CopyWhole(stream, copy);
    const double whole = SecondsSince(copyStart);
    copyStart = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) CopyInPieces(stream, piece);
    memcpySeconds += std::min(whole, SecondsSince(copyStart));

    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
      g_dispatched = 0;
      qx::network::g_byPacketSerialRecv = 0;
      memory->FeedExternal(stream.data(), stream.size());
      while (memory->Remaining() > 0) {
        client.OnReadable();
        qx::network::ProcessReceivedPackets(&client, qx::network::kGameLinkKind, 0);
      }
      benchmark::DoNotOptimize(g_dispatched);
    }
    const double seconds = SecondsSince(start);
    receiveSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (g_dispatched != frames) state.SkipWithError("not every frame was dispatched");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRounds * static_cast<int64_t>(stream.size()));
  state.counters["frames"] = static_cast<double>(frames);
  if (receiveSeconds > 0.0) state.counters["ratio"] = memcpySeconds / receiveSeconds;
  qx::network::SetGamePacketHandler(nullptr);
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t>& stream = BenchStreams().plain;
  std::vector<uint8_t> copy(stream.size());
  for (auto _ : state) CopyWhole(stream, copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}

void BM_MemcpyInReceivePieces(benchmark::State& state) {
  const std::vector<uint8_t>& stream = BenchStreams().plain;
  std::vector<uint8_t> buffer(qx::network::SocketConnection::kBufferSize);
  for (auto _ : state) CopyInPieces(stream, buffer);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}

void BM_ReceivePlainFrames(benchmark::State& state) {
  ReceiveStream(state, BenchStreams().plain, BenchStreams().plainFrames);
}

void BM_ReceiveEncipheredFrames(benchmark::State& state) {
  ReceiveStream(state, BenchStreams().enciphered, BenchStreams().encipheredFrames);
}

// The cipher alone over 64 KB of whole blocks: what deciphering costs without framing.
void BM_DecipherOnly(benchmark::State& state) {
  SetUpReceiver();
  PacketCipher cipher;
  cipher.SetKeyWords(kBenchKeys);
  std::mt19937 rng(7);
  std::vector<uint8_t> plain(5957 * 8 + 8);
  for (uint8_t& b : plain) b = static_cast<uint8_t>(rng());
  std::vector<uint8_t> cipherText(static_cast<size_t>(cipher.Encrypt(nullptr, plain.data(), 5957 * 8)));
  cipher.Encrypt(cipherText.data(), plain.data(), 5957 * 8);
  std::vector<uint8_t> out(plain.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        qx::network::g_PacketCipherRecv.Decrypt(out.data(), cipherText.data(), static_cast<int>(cipherText.size())));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cipherText.size()));
}

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_MemcpyInReceivePieces);
BENCHMARK(BM_ReceivePlainFrames)->UseManualTime();
BENCHMARK(BM_ReceiveEncipheredFrames)->UseManualTime();
BENCHMARK(BM_DecipherOnly);

}  // namespace

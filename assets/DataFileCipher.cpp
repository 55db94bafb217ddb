#include "assets/DataFileCipher.h"

#include <crypto++/3way.h>
#include <crypto++/cast.h>
#include <crypto++/gost.h>
#include <crypto++/idea.h>
#include <crypto++/mars.h>
#include <crypto++/rc5.h>
#include <crypto++/rc6.h>
#include <crypto++/tea.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "assets/BlockDecipherKernels.h"
#include "graphics/ThreadLanePool.h"

namespace qx::assets {

namespace {

struct CipherInfo {
  int blockSize;
  int keyLength;
};

// Indexed by the low three bits of a container's cipher index byte.
constexpr CipherInfo kCiphers[kCipherCount] = {
    {8, 16},   // TEA
    {12, 12},  // ThreeWay
    {8, 16},   // CAST128
    {8, 16},   // RC5
    {16, 16},  // RC6
    {16, 16},  // MARS
    {8, 16},   // IDEA
    {8, 32},   // GOST
};

// The round keys the library's key schedule left in a keyed decipher object,
// for the vector kernels. Each accessor only names protected members through
// its own class; no accessor object is ever made.
struct TeaKeyAccess : CryptoPP::TEA::Decryption {
  static void Copy(const CryptoPP::TEA::Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& k = d.*(&TeaKeyAccess::m_k);
    const uint32_t limit = d.*(&TeaKeyAccess::m_limit);
    for (int i = 0; i < 4; ++i) keys.words[i] = k[i];
    keys.words[4] = limit;
    for (int rounds = 1; rounds <= 64; ++rounds) {
      if (static_cast<uint32_t>(rounds) * 0x9E3779B9u != limit) continue;
      keys.rounds = rounds;
      keys.cipher = 0;
      break;
    }
  }
};

struct ThreeWayKeyAccess : CryptoPP::ThreeWay::Decryption {
  static void Copy(const CryptoPP::ThreeWay::Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& k = d.*(&ThreeWayKeyAccess::m_k);
    for (int i = 0; i < 3; ++i) keys.words[i] = k[i];
    keys.rounds = static_cast<int>(d.*(&ThreeWayKeyAccess::m_rounds));
    keys.cipher = 1;
  }
};

struct CastKeyAccess : CryptoPP::CAST128::Decryption {
  static void Copy(const CryptoPP::CAST128::Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& k = d.*(&CastKeyAccess::K);
    for (int i = 0; i < 32; ++i) keys.words[i] = k[i];
    keys.rounds = (d.*(&CastKeyAccess::reduced)) ? 12 : 16;
    keys.tables = &S[0][0];
    keys.cipher = 2;
  }
};

struct MarsKeyAccess : CryptoPP::MARS::Decryption {
  static void Copy(const CryptoPP::MARS::Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& k = d.*(&MarsKeyAccess::m_k);
    for (int i = 0; i < 40; ++i) keys.words[i] = k[i];
    keys.tables = Sbox;
    keys.cipher = 5;
  }
};

// RC5 and RC6: the expanded table, 2r + 2 and 2r + 4 words.
template <class Decryption, int Extra, int Index>
struct RcKeyAccess : Decryption {
  static void Copy(const Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& table = d.*(&RcKeyAccess::sTable);
    const unsigned rounds = d.*(&RcKeyAccess::r);
    if (2 * rounds + Extra > 52 || table.size() != 2 * rounds + Extra) return;
    for (size_t i = 0; i < table.size(); ++i) keys.words[i] = table[i];
    keys.rounds = static_cast<int>(rounds);
    keys.cipher = Index;
  }
};

struct GostKeyAccess : CryptoPP::GOST::Decryption {
  static void Copy(const CryptoPP::GOST::Decryption& d, const uint8_t*, DecipherKernelKeys& keys) {
    const auto& k = d.*(&GostKeyAccess::m_key);
    for (int i = 0; i < 8; ++i) keys.words[i] = k[i];
    // The library's tables hold byte i's S-box output turned left by 11 + 8i.
    for (int i = 0; i < 4; ++i) {
      const auto byteOf = [&](int value) {
        const uint32_t entry = sTable[i][value];
        const int turn = (11 + 8 * i) % 32;
        return static_cast<uint8_t>((entry >> turn) | (entry << ((32 - turn) % 32)));
      };
      for (int n = 0; n < 16; ++n) {
        keys.nibbles[2 * i][n] = byteOf(n) & 0x0F;
        keys.nibbles[2 * i + 1][n] = byteOf(n << 4) & 0xF0;
      }
    }
    keys.cipher = 7;
  }
};

struct IdeaKeyAccess {
  static void Copy(const CryptoPP::IDEA::Decryption&, const uint8_t* key, DecipherKernelKeys& keys) {
    IdeaDecipherSubkeys(key, keys.words);
    keys.cipher = 6;
  }
};

// The block cipher Cipher with the library's default parameters; KeyAccess
// copies its round keys for the vector kernel.
template <class Cipher, class KeyAccess>
class ConcreteCipher final : public AbstractCipher {
 public:
  bool SetKey(const uint8_t* key, int /*length*/) override {
    encryption_.SetKey(key, Cipher::DEFAULT_KEYLENGTH);
    decryption_.SetKey(key, Cipher::DEFAULT_KEYLENGTH);
    kernel_ = DecipherKernelKeys{};
    KeyAccess::Copy(decryption_, key, kernel_);
    return true;
  }
  int32_t Encrypt(const uint8_t* input, int length, uint8_t* output) override {
    return Process(encryption_, input, length, output);
  }
  int32_t Decrypt(const uint8_t* input, int length, uint8_t* output) override {
    return Process(decryption_, input, length, output);
  }
  int BlockSize() const override { return static_cast<int>(Cipher::BLOCKSIZE); }
  const DecipherKernelKeys& KernelKeys() const override { return kernel_; }

  void DecryptBlocks(const uint8_t* input, size_t blocks, uint8_t* output) const override {
    if (input == nullptr || output == nullptr || blocks == 0) return;
    const size_t done = DecipherWithKernel(kernel_, input, output, blocks);
    if (done == blocks) return;
    const size_t offset = done * Cipher::BLOCKSIZE;
    const size_t length = (blocks - done) * Cipher::BLOCKSIZE;
    if constexpr (std::is_same_v<Cipher, CryptoPP::CAST128>) {
      // This library object keeps scratch words in itself: concurrent calls
      // each take their own copy.
      const typename Cipher::Decryption own(decryption_);
      own.AdvancedProcessBlocks(input + offset, nullptr, output + offset, length, 0);
    } else {
      decryption_.AdvancedProcessBlocks(input + offset, nullptr, output + offset, length, 0);
    }
  }

 private:
  static int32_t Process(CryptoPP::BlockTransformation& transform, const uint8_t* input, int length,
                         uint8_t* output) {
    if (input == nullptr || output == nullptr || length <= 0) return -1;
    const size_t block = Cipher::BLOCKSIZE;
    const size_t blocks = (static_cast<size_t>(length) + block - 1) / block;
    // Each block on its own (no chaining); in place is allowed.
    transform.AdvancedProcessBlocks(input, nullptr, output, blocks * block, 0);
    return length;
  }

  typename Cipher::Encryption encryption_;
  typename Cipher::Decryption decryption_;
  DecipherKernelKeys kernel_;
};

// Payloads from this size are deciphered in chunks on the model lanes.
constexpr size_t kDataFileCipherParallelMinimum = 256 * 1024;
constexpr size_t kDataFileCipherChunkTarget = 64 * 1024;
// Blocks of one kernel step at most; chunks are whole steps.
constexpr size_t kDataFileCipherStepBlocks = 16;

struct PayloadChunks {
  const AbstractCipher* cipher;
  const uint8_t* input;
  uint8_t* output;
  size_t length;  // whole blocks
  size_t block;
  size_t chunk;  // bytes per chunk, whole kernel steps
  size_t lead;   // bytes at the start of every chunk but the first that go to heldBack
  uint8_t* heldBack;
};

// With output before input, a chunk's first lead bytes of output would land
// on the input its predecessor may not have read yet; they wait in heldBack.
void DecipherPayloadChunk(void* user, int index) {
  const PayloadChunks& job = *static_cast<const PayloadChunks*>(user);
  size_t begin = static_cast<size_t>(index) * job.chunk;
  const size_t end = std::min(job.length, begin + job.chunk);
  if (index > 0 && job.lead > 0) {
    const size_t lead = std::min(job.lead, end - begin);
    uint8_t* aside = job.heldBack + static_cast<size_t>(index) * job.lead;
    job.cipher->DecryptBlocks(job.input + begin, lead / job.block, aside);
    begin += lead;
  }
  if (end > begin) job.cipher->DecryptBlocks(job.input + begin, (end - begin) / job.block, job.output + begin);
}

}  // namespace

int CipherBlockSize(int index) { return kCiphers[index & 7].blockSize; }

int CipherSegmentLength(int index) {
  const int block = CipherBlockSize(index);
  return 1024 - (1024 % block);
}

int CipherKeyLength(int index) { return kCiphers[index & 7].keyLength; }

std::unique_ptr<AbstractCipher> CreateCipher(int index) {
  switch (index & 7) {
    case 0: return std::make_unique<ConcreteCipher<CryptoPP::TEA, TeaKeyAccess>>();
    case 1: return std::make_unique<ConcreteCipher<CryptoPP::ThreeWay, ThreeWayKeyAccess>>();
    case 2: return std::make_unique<ConcreteCipher<CryptoPP::CAST128, CastKeyAccess>>();
    case 3: return std::make_unique<ConcreteCipher<CryptoPP::RC5, RcKeyAccess<CryptoPP::RC5::Decryption, 2, 3>>>();
    case 4: return std::make_unique<ConcreteCipher<CryptoPP::RC6, RcKeyAccess<CryptoPP::RC6::Decryption, 4, 4>>>();
    case 5: return std::make_unique<ConcreteCipher<CryptoPP::MARS, MarsKeyAccess>>();
    case 6: return std::make_unique<ConcreteCipher<CryptoPP::IDEA, IdeaKeyAccess>>();
    default: return std::make_unique<ConcreteCipher<CryptoPP::GOST, GostKeyAccess>>();
  }
}

QxCrypto::QxCrypto() = default;
QxCrypto::~QxCrypto() = default;

void QxCrypto::SelectCipher(int index, const uint8_t* key, int keyLength) {
  const int slot = index & 7;
  std::unique_ptr<AbstractCipher>& cipher = ciphers_[slot];
  // A cipher is keyed when it is built, so one that exists holds keys_[slot].
  const bool built = cipher != nullptr;
  if (!built) cipher = CreateCipher(slot);
  const size_t used = static_cast<size_t>(CipherKeyLength(slot));
  if (!built || std::memcmp(keys_[slot].data(), key, used) != 0) {
    cipher->SetKey(key, keyLength);
    std::memcpy(keys_[slot].data(), key, used);
  }
  cipher_ = cipher.get();
}

void QxCrypto::DecipherPayload(const uint8_t* input, uint8_t* output, size_t length) {
  if (length == 0) return;
  const size_t block = static_cast<size_t>(cipher_->BlockSize());
  const size_t whole = length - length % block;
  const size_t step = kDataFileCipherStepBlocks * block;
  const uintptr_t in = reinterpret_cast<uintptr_t>(input);
  const uintptr_t out = reinterpret_cast<uintptr_t>(output);
  const bool apart = out + length <= in || in + length <= out;
  // Output up to one kernel step before the input is deciphered straight
  // into place; any other overlap is moved first and deciphered in place.
  if (!apart && (out > in || in - out > step)) {
    std::memmove(output, input, length);
    input = output;
  }
  const size_t lead = (!apart && input != output) ? step : 0;
  const size_t chunk = std::max(step, kDataFileCipherChunkTarget / step * step);
  const size_t chunks = (whole + chunk - 1) / chunk;
  if (whole < kDataFileCipherParallelMinimum || chunks < 2) {
    cipher_->DecryptBlocks(input, whole / block, output);
  } else {
    heldBack_.resize(chunks * lead);
    PayloadChunks job{cipher_, input, output, whole, block, chunk, lead, heldBack_.data()};
    client::graphics::GetModelLanePool().ParallelFor(static_cast<uint32_t>(chunks), &DecipherPayloadChunk, &job);
    for (size_t c = 1; c < chunks && lead > 0; ++c) {
      const size_t begin = c * chunk;
      std::memcpy(output + begin, heldBack_.data() + c * lead, std::min(lead, whole - begin));
    }
  }
  // The trailing part block was never enciphered; its input lies past every
  // deciphered byte written.
  if (input != output && length > whole) std::memmove(output + whole, input + whole, length - whole);
}

void QxCrypto::SetFixedKey(const std::array<uint8_t, kCipherKeyLength>& key) { fixedKey_ = key; }

void QxCrypto::UndoSegments(uint8_t* container, int total) {
  SelectCipher(container[1], fixedKey_.data(), kCipherKeyLength);
  const int segment = CipherSegmentLength(container[1]);
  const int payload = total - kCipherContainerHeader;
  if (payload > 4 * segment) {
    uint8_t* middle = container + kCipherPayloadKeyOffset + payload / 2;
    cipher_->Decrypt(middle, segment, middle);
  }
  if (payload > segment) {
    // The tail was enciphered last and may overlap the head, so it goes first.
    uint8_t* tail = container + total - segment;
    cipher_->Decrypt(tail, segment, tail);
    uint8_t* head = container + kCipherPayloadKeyOffset;
    cipher_->Decrypt(head, segment, head);
  }
}

int32_t QxCrypto::DecryptModel(uint8_t* output, uint8_t* container, int total) {
  if (container == nullptr || total < kCipherContainerHeader) return 0;
  const int payload = total - kCipherContainerHeader;
  if (output == nullptr) return payload;
  UndoSegments(container, total);
  // Keyed before any output is written: the model reader hands the
  // container's own buffer, 8 bytes earlier, as output.
  SelectCipher(container[0], container + kCipherPayloadKeyOffset, kCipherKeyLength);
  DecipherPayload(container + kCipherContainerHeader, output, static_cast<size_t>(payload));
  return total;
}

void QxCrypto::SegmentPatchedBytes(const uint8_t* container, int begin, int end, uint8_t* out) const {
  std::memcpy(out, container + begin, static_cast<size_t>(end - begin));
  for (const UndoneSegment& segment : undone_) {
    const int from = std::max(begin, segment.start);
    const int to = std::min(end, segment.start + static_cast<int>(segment.bytes.size()));
    if (from < to) std::memcpy(out + (from - begin), segment.bytes.data() + (from - segment.start), static_cast<size_t>(to - from));
  }
}

int32_t QxCrypto::DecryptModelFrom(const uint8_t* container, int total, uint8_t* output) {
  if (container == nullptr || total < kCipherContainerHeader) return 0;
  const int payload = total - kCipherContainerHeader;
  if (output == nullptr) return payload;
  const int segment = CipherSegmentLength(container[1]);
  const int block = CipherBlockSize(container[0]);
  // The three segments and the payload blocks under each lie apart only in
  // a payload well above four segments; a smaller container is copied and
  // unwrapped in place.
  if (payload < 16 * segment) {
    patched_.assign(container, container + total);
    DecryptModel(output, patched_.data(), total);
    return total;
  }
  // In the order UndoSegments undoes them (here they do not overlap).
  const int starts[3] = {kCipherPayloadKeyOffset + payload / 2, total - segment, kCipherPayloadKeyOffset};
  SelectCipher(container[1], fixedKey_.data(), kCipherKeyLength);
  for (int i = 0; i < 3; ++i) {
    UndoneSegment& undone = undone_[static_cast<size_t>(i)];
    undone.start = starts[i];
    undone.bytes.assign(container + starts[i], container + starts[i] + segment);
    cipher_->Decrypt(undone.bytes.data(), segment, undone.bytes.data());
  }
  uint8_t key[kCipherKeyLength];
  SegmentPatchedBytes(container, kCipherPayloadKeyOffset, kCipherPayloadKeyOffset + kCipherKeyLength, key);
  SelectCipher(container[0], key, kCipherKeyLength);
  // Every whole block straight from the container, then again those under
  // a segment, from the container's bytes with the segment undone.
  const int whole = payload - payload % block;
  DecipherPayload(container + kCipherContainerHeader, output, static_cast<size_t>(whole));
  for (const UndoneSegment& undone : undone_) {
    const int first = std::max(0, undone.start - kCipherContainerHeader) / block * block;
    const int last = std::min(whole, (undone.start + segment - kCipherContainerHeader + block - 1) / block * block);
    if (first >= last) continue;
    patched_.resize(static_cast<size_t>(last - first));
    SegmentPatchedBytes(container, kCipherContainerHeader + first, kCipherContainerHeader + last, patched_.data());
    cipher_->DecryptBlocks(patched_.data(), static_cast<size_t>((last - first) / block), output + first);
  }
  // The trailing part block was never enciphered by the payload cipher.
  if (payload > whole)
    SegmentPatchedBytes(container, kCipherContainerHeader + whole, total, output + whole);
  return total;
}

bool QxCrypto::DecryptFile(std::vector<uint8_t>& buffer) {
  if (buffer.size() < static_cast<size_t>(kCipherContainerHeader) || buffer.size() > 0x7FFFFFFFu) return false;
  const int total = static_cast<int>(buffer.size());
  const int payload = total - kCipherContainerHeader;
  uint8_t* container = buffer.data();
  UndoSegments(container, total);
  SelectCipher(container[0], container + kCipherPayloadKeyOffset, kCipherKeyLength);
  DecipherPayload(container + kCipherContainerHeader, container, static_cast<size_t>(payload));
  buffer.resize(static_cast<size_t>(payload));
  return true;
}

QxCrypto& GetDataFileCipher() {
  static QxCrypto crypto;
  return crypto;
}

}  // namespace qx::assets

#include "assets/DataFileCipher.h"

#include <crypto++/3way.h>
#include <crypto++/cast.h>
#include <crypto++/gost.h>
#include <crypto++/idea.h>
#include <crypto++/mars.h>
#include <crypto++/rc5.h>
#include <crypto++/rc6.h>
#include <crypto++/tea.h>

#include <cstring>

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

// The block cipher Cipher with the library's default parameters. The second
// parameter only names the instantiation; nothing depends on it.
template <class Cipher, int Tag>
class ConcreteCipher final : public AbstractCipher {
 public:
  bool SetKey(const uint8_t* key, int /*length*/) override {
    encryption_.SetKey(key, Cipher::DEFAULT_KEYLENGTH);
    decryption_.SetKey(key, Cipher::DEFAULT_KEYLENGTH);
    return true;
  }
  int32_t Encrypt(const uint8_t* input, int length, uint8_t* output) override {
    return Process(encryption_, input, length, output);
  }
  int32_t Decrypt(const uint8_t* input, int length, uint8_t* output) override {
    return Process(decryption_, input, length, output);
  }
  int BlockSize() const override { return static_cast<int>(Cipher::BLOCKSIZE); }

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
};

}  // namespace

int CipherBlockSize(int index) { return kCiphers[index & 7].blockSize; }

int CipherSegmentLength(int index) {
  const int block = CipherBlockSize(index);
  return 1024 - (1024 % block);
}

int CipherKeyLength(int index) { return kCiphers[index & 7].keyLength; }

std::unique_ptr<AbstractCipher> CreateCipher(int index) {
  switch (index & 7) {
    case 0: return std::make_unique<ConcreteCipher<CryptoPP::TEA, 8192>>();
    case 1: return std::make_unique<ConcreteCipher<CryptoPP::ThreeWay, 8192>>();
    case 2: return std::make_unique<ConcreteCipher<CryptoPP::CAST128, 8192>>();
    case 3: return std::make_unique<ConcreteCipher<CryptoPP::RC5, 8192>>();
    case 4: return std::make_unique<ConcreteCipher<CryptoPP::RC6, 8192>>();
    case 5: return std::make_unique<ConcreteCipher<CryptoPP::MARS, 8192>>();
    case 6: return std::make_unique<ConcreteCipher<CryptoPP::IDEA, 8192>>();
    default: return std::make_unique<ConcreteCipher<CryptoPP::GOST, 8192>>();
  }
}

QxCrypto::QxCrypto() = default;
QxCrypto::~QxCrypto() = default;

void QxCrypto::SelectCipher(int index, const uint8_t* key, int keyLength) {
  cipher_.reset();
  cipher_ = CreateCipher(index);
  cipher_->SetKey(key, keyLength);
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
  const uint8_t payloadIndex = container[0];
  uint8_t key[kCipherKeyLength];
  std::memcpy(key, container + kCipherPayloadKeyOffset, sizeof(key));
  // The model reader hands the container's own buffer, 8 bytes earlier, as output.
  if (payload > 0) std::memmove(output, container + kCipherContainerHeader, static_cast<size_t>(payload));
  SelectCipher(payloadIndex, key, kCipherKeyLength);
  const int whole = payload - payload % cipher_->BlockSize();
  if (whole > 0) cipher_->Decrypt(output, whole, output);
  return total;
}

bool QxCrypto::DecryptFile(std::vector<uint8_t>& buffer) {
  if (buffer.size() < static_cast<size_t>(kCipherContainerHeader) || buffer.size() > 0x7FFFFFFFu) return false;
  const int total = static_cast<int>(buffer.size());
  const int payload = total - kCipherContainerHeader;
  uint8_t* container = buffer.data();
  UndoSegments(container, total);
  SelectCipher(container[0], container + kCipherPayloadKeyOffset, kCipherKeyLength);
  const int whole = payload - payload % cipher_->BlockSize();
  uint8_t* start = container + kCipherContainerHeader;
  if (whole > 0) cipher_->Decrypt(start, whole, start);
  if (payload > 0) std::memmove(container, start, static_cast<size_t>(payload));
  buffer.resize(static_cast<size_t>(payload));
  return true;
}

QxCrypto& GetDataFileCipher() {
  static QxCrypto crypto;
  return crypto;
}

}  // namespace qx::assets

// The updater's short road: the list request, the list header, the client
// check with the executable's MD5 and size, its answers, the refusals of
// frames that do not fit the state, and the time-out of a silent server.
#include "updater/UpdateCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/SignedFileListWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::updater {
namespace update_check_test {

using qx::test::Bytes;

class UpdateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    executable_ = Bytes(1234);
    for (size_t i = 0; i < executable_.size(); ++i) executable_[i] = static_cast<uint8_t>(i * 31 + 5);
    std::ofstream(folder_.PathOf("client.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(executable_.data()), static_cast<std::streamsize>(executable_.size()));
    executablePath_ = folder_.PathOf("client.bin");
  }
  void TearDown() override { ClientLogClose(); }

  UpdateCheck::Hooks Hooks() {
    UpdateCheck::Hooks hooks{[this](const uint8_t* frame, size_t size) { sent_.emplace_back(frame, frame + size); },
                             [this] { ++listRequests_; }, [this] { return executablePath_; },
                             [this] { return now_; }, [this] { return verifyKey_; }};
    hooks.gameFolder = [this] { return folder_.Path() + "/"; };
    return hooks;
  }
  void Deliver(UpdateCheck& check, const Bytes& frame) {
    check.HandlePacket(frame.data(), static_cast<int>(frame.size()));
  }
  std::string Log() const {
    std::ifstream file(folder_.PathOf("QxError.log"), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  qx::test::TempGameFolder folder_;
  Bytes executable_;
  std::string executablePath_;
  std::vector<Bytes> sent_;
  int listRequests_ = 0;
  uint64_t now_ = 1000;
  std::vector<uint8_t> verifyKey_;
};

// Where a case starts before its frame arrives.
enum class Start { kIdle, kWaitingList, kWaitingClient, kReceivingList, kDone, kFailed };

struct RoadCase {
  const char* name;
  Start start;
  Bytes frame;
  UpdaterState next;
  std::string statusLine;
  enum class Sent { kNothing, kClientCheck } sent;
  int listRequests;
};

Bytes WithSize(Bytes frame, size_t size) {
  frame.resize(size, 0);
  if (frame[0] == 0xC1) frame[1] = static_cast<uint8_t>(size);
  return frame;
}

Bytes DataChunk(uint32_t index, uint32_t total, uint32_t offset, uint16_t count, size_t extra = 0) {
  Bytes data(15 + count + extra, 0);
  data[0] = 0x11;
  for (int i = 0; i < 4; ++i) {
    data[1 + i] = static_cast<uint8_t>(index >> (8 * i));
    data[5 + i] = static_cast<uint8_t>(total >> (8 * i));
    data[9 + i] = static_cast<uint8_t>(offset >> (8 * i));
  }
  data[13] = static_cast<uint8_t>(count);
  data[14] = static_cast<uint8_t>(count >> 8);
  return qx::test::MakeC2Frame(0xF4, data);
}

TEST_F(UpdateCheckTest, EachStateAndFrameLeadsToItsNextStateStatusLineAndRequest) {
  using qx::test::MakeClientCheckAnswer;
  using qx::test::MakeUpdaterListHeader;
  using S = RoadCase::Sent;
  const std::vector<RoadCase> cases = {
      {"list status 2 asks for the client check", Start::kWaitingList, MakeUpdaterListHeader(2),
       UpdaterState::kWaitingClientAnswer, "Verificando o cliente...", S::kClientCheck, 0},
      {"list status 0 with a list starts receiving it", Start::kWaitingList, MakeUpdaterListHeader(0, 3, 100),
       UpdaterState::kReceivingList, "Verificando arquivos do jogo...", S::kNothing, 0},
      {"list status 0 without files is no valid list", Start::kWaitingList, MakeUpdaterListHeader(0, 0, 100),
       UpdaterState::kFailed, "Servidor sem lista oficial valida de arquivos.", S::kNothing, 0},
      {"list status 0 larger than 8 MB is no valid list", Start::kWaitingList,
       MakeUpdaterListHeader(0, 3, 8388609), UpdaterState::kFailed,
       "Servidor sem lista oficial valida de arquivos.", S::kNothing, 0},
      {"list status 1 is no valid list", Start::kWaitingList, MakeUpdaterListHeader(1), UpdaterState::kFailed,
       "Servidor sem lista oficial valida de arquivos.", S::kNothing, 0},
      {"a 285-byte list header is refused", Start::kWaitingList, [] {
         Bytes frame = MakeUpdaterListHeader(2);
         frame.pop_back();
         frame[1] = 0x01;
         frame[2] = 0x1D;
         return frame;
       }(), UpdaterState::kFailed, "Resposta de manifesto invalida.", S::kNothing, 0},
      {"a list header while the client answer is awaited is refused", Start::kWaitingClient,
       MakeUpdaterListHeader(2), UpdaterState::kFailed, "Resposta de manifesto invalida.", S::kNothing, 0},
      {"client answer 0 ends the check and asks for the list", Start::kWaitingClient, MakeClientCheckAnswer(0),
       UpdaterState::kDone, "", S::kNothing, 1},
      {"client answer 2 ends the check and asks for the list", Start::kWaitingClient, MakeClientCheckAnswer(2),
       UpdaterState::kDone, "", S::kNothing, 1},
      {"client answer 1 with size 0 is an outdated client", Start::kWaitingClient, MakeClientCheckAnswer(1, 0),
       UpdaterState::kFailed, "Qxclient desatualizado; atualizacao oficial indisponivel.", S::kNothing, 0},
      {"client answer 1 with a size opens the new executable's download", Start::kWaitingClient,
       MakeClientCheckAnswer(1, 5000), UpdaterState::kReceivingExecutable, "Atualizando o Qxclient.exe...",
       S::kNothing, 0},
      {"client answer 3 is an outdated client", Start::kWaitingClient, MakeClientCheckAnswer(3),
       UpdaterState::kFailed, "Qxclient desatualizado; atualizacao oficial indisponivel.", S::kNothing, 0},
      {"a client answer of 24 bytes is refused", Start::kWaitingClient, WithSize(MakeClientCheckAnswer(0), 24),
       UpdaterState::kFailed, "Resposta de versao do cliente invalida.", S::kNothing, 0},
      {"a client answer before the client check is refused", Start::kWaitingList, MakeClientCheckAnswer(0),
       UpdaterState::kFailed, "Resposta de versao do cliente invalida.", S::kNothing, 0},
      {"a data chunk while the list header is awaited is ignored", Start::kWaitingList,
       DataChunk(0xFFFFFFFF, 100, 0, 10), UpdaterState::kWaitingListHeader, "Verificando arquivos do jogo...",
       S::kNothing, 0},
      {"a chunk of 6001 bytes is refused", Start::kReceivingList, DataChunk(0xFFFFFFFF, 8000, 0, 6001),
       UpdaterState::kFailed, "Tamanho de arquivo invalido.", S::kNothing, 0},
      {"a list chunk at the wrong offset is out of sequence", Start::kReceivingList,
       DataChunk(0xFFFFFFFF, 100, 10, 10), UpdaterState::kFailed, "Sequencia do manifesto invalida.", S::kNothing,
       0},
      {"a list chunk of another total is out of sequence", Start::kReceivingList, DataChunk(0xFFFFFFFF, 99, 0, 10),
       UpdaterState::kFailed, "Sequencia do manifesto invalida.", S::kNothing, 0},
      {"a list chunk that is no C2 frame is refused", Start::kReceivingList,
       qx::test::MakeC1Frame(0xF4, Bytes(17, 0x11)), UpdaterState::kFailed, "Pacote de arquivo invalido.",
       S::kNothing, 0},
      {"a file refusal while the list comes is ignored", Start::kReceivingList,
       qx::test::MakeC1Frame(0xF4, {0x12, 1, 0, 0, 0, 0}), UpdaterState::kReceivingList,
       "Verificando arquivos do jogo...", S::kNothing, 0},
      {"a confirmation nobody asked for is refused", Start::kWaitingClient,
       qx::test::MakeC1Frame(0xF4, {0x13, 0}), UpdaterState::kFailed, "Confirmacao de arquivos invalida.",
       S::kNothing, 0},
      {"an executable chunk nobody asked for is refused", Start::kWaitingClient,
       qx::test::MakeC2Frame(0xF4, Bytes(12, 0x0C)), UpdaterState::kFailed, "Pacote do Qxclient invalido.",
       S::kNothing, 0},
      {"an executable signature in the client check is refused", Start::kWaitingClient,
       qx::test::MakeC2Frame(0xF4, Bytes(257, 0x0D)), UpdaterState::kFailed, "Assinatura de atualizacao invalida.",
       S::kNothing, 0},
      {"a failed check ignores a good answer", Start::kFailed, MakeClientCheckAnswer(0), UpdaterState::kFailed,
       "Tempo de atualizacao esgotado. Reconecte para tentar novamente.", S::kNothing, 0},
      {"a frame of three bytes is ignored", Start::kWaitingClient, {0xC1, 0x03, 0xF4}, UpdaterState::kWaitingClientAnswer,
       "Verificando o cliente...", S::kNothing, 0},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateCheck check(Hooks());
    check.StartCheck();
    if (c.start == Start::kWaitingClient) Deliver(check, MakeUpdaterListHeader(2));
    if (c.start == Start::kReceivingList) Deliver(check, MakeUpdaterListHeader(0, 3, 100));
    if (c.start == Start::kFailed) {
      now_ += 30001;
      check.Tick();
    }
    sent_.clear();
    listRequests_ = 0;

    Deliver(check, c.frame);

    EXPECT_EQ(check.State(), c.next);
    EXPECT_EQ(check.StatusLine(), c.statusLine);
    EXPECT_EQ(listRequests_, c.listRequests);
    if (c.sent == S::kClientCheck) {
      ASSERT_EQ(sent_.size(), 1u);
      EXPECT_EQ(sent_[0], qx::test::ExpectedClientCheckRequest(executable_));
    } else {
      EXPECT_TRUE(sent_.empty());
    }
    if (!c.statusLine.empty()) {
      EXPECT_NE(Log().find("[QXCLIENTCHECK/DATACHECK] " + c.statusLine + "\r\n"), std::string::npos);
    }
  }
}

TEST_F(UpdateCheckTest, StartSendsTheListRequestOnceFromTheResetStateOnly) {
  UpdateCheck check(Hooks());
  EXPECT_FALSE(check.IsCheckDone());
  check.StartCheck();
  check.StartCheck();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], qx::test::ExpectedUpdaterListRequest());
  EXPECT_EQ(check.ProgressLine(), "Verificando arquivos do jogo... 0%");

  check.Reset();
  EXPECT_EQ(check.State(), UpdaterState::kIdle);
  EXPECT_EQ(check.ProgressLine(), "");
  check.StartCheck();
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(UpdateCheckTest, ASilentServerFailsTheCheckAfter30SecondsAndNoListIsAsked) {
  UpdateCheck check(Hooks());
  check.Tick();
  now_ += 60000;
  check.Tick();  // nothing runs in the reset state
  EXPECT_EQ(check.State(), UpdaterState::kIdle);

  check.StartCheck();
  Deliver(check, qx::test::MakeUpdaterListHeader(2));
  now_ += 30000;
  check.Tick();
  EXPECT_EQ(check.State(), UpdaterState::kWaitingClientAnswer);
  now_ += 1;
  check.Tick();
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  EXPECT_EQ(check.ProgressLine(), "Tempo de atualizacao esgotado. Reconecte para tentar novamente. 0%");

  Deliver(check, qx::test::MakeClientCheckAnswer(0));
  check.StartCheck();  // a failed check does not start again on this link
  EXPECT_EQ(listRequests_, 0);
  EXPECT_FALSE(check.IsCheckDone());
  EXPECT_EQ(sent_.size(), 2u);

  // A finished check never times out.
  UpdateCheck done(Hooks());
  done.StartCheck();
  Deliver(done, qx::test::MakeUpdaterListHeader(2));
  Deliver(done, qx::test::MakeClientCheckAnswer(0));
  now_ += 100000;
  done.Tick();
  EXPECT_TRUE(done.IsCheckDone());
}

TEST_F(UpdateCheckTest, AListThatArrivesWholeWithAForgedDigestIsRefused) {
  UpdateCheck check(Hooks());
  check.StartCheck();
  Deliver(check, qx::test::MakeUpdaterListHeader(0, 1, 20));
  Deliver(check, DataChunk(0xFFFFFFFF, 20, 0, 10));
  EXPECT_EQ(check.ProgressLine(), "Verificando arquivos do jogo... 50%");
  Deliver(check, DataChunk(0xFFFFFFFF, 20, 10, 10));
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  EXPECT_EQ(check.StatusLine(), "Lista de arquivos recusada: assinatura digital ou formato INVALIDO.");
  EXPECT_EQ(listRequests_, 0);
  EXPECT_NE(Log().find("[DATACHECK] lista recusada: MD5 differs from the list header\r\n"), std::string::npos)
      << Log();
}

// A signed list over files of the game folder, as the connect server sends it.
class SignedListTest : public UpdateCheckTest {
 protected:
  void SetUp() override {
    UpdateCheckTest::SetUp();
    verifyKey_ = qx::test::TestUpdateKeyPair().publicBlob;
    folder_.WriteFile("Data/Local/Text.txt", text_);
    folder_.WriteFile("Data/Engine/shader.glsl", Bytes(7000, 0x33));  // the list spans two chunks
    list_ = Lines("Data\\Local\\Text.txt");
  }
  std::string Lines(const std::string& textPath) const {
    return qx::test::FileListLine(text_, textPath) +
           qx::test::FileListLine(Bytes(7000, 0x33), "data\\engine\\shader.glsl") + std::string(6000, '\n');
  }
  void Publish(UpdateCheck& check, const std::string& list, Bytes signature = {}, uint32_t count = 2) {
    const Bytes bytes(list.begin(), list.end());
    if (signature.empty()) signature = qx::test::SignWithUpdateKey(bytes, qx::test::TestUpdateKeyPair().privateKey);
    check.StartCheck();
    Deliver(check, qx::test::MakeSignedListHeader(bytes, count, signature));
    for (const Bytes& chunk : qx::test::MakeListChunks(bytes)) Deliver(check, chunk);
  }
  const Bytes text_ = {'o', 'l', 'a'};
  std::string list_;
};

TEST_F(SignedListTest, AListAllInPlaceIsConfirmedThenTheClientCheckLetsTheServerListThrough) {
  UpdateCheck check(Hooks());
  Publish(check, list_);
  ASSERT_EQ(check.State(), UpdaterState::kWaitingConfirmation) << check.StatusLine();
  EXPECT_EQ(check.StatusLine(), "Confirmando os arquivos com o servidor...");
  ASSERT_EQ(check.Entries().size(), 2u);
  ASSERT_EQ(sent_.size(), 2u);
  const Bytes& confirm = sent_.back();
  ASSERT_EQ(confirm.size(), 24u);
  EXPECT_EQ(Bytes(confirm.begin(), confirm.begin() + 8), (Bytes{0xC1, 24, 0xF4, 0x13, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(confirm.begin() + 8, confirm.end()), qx::test::Md5Bytes(Bytes(list_.begin(), list_.end())));
  EXPECT_NE(Log().find("[DATACHECK] 2 arquivos conferidos, 0 downloads, "), std::string::npos);

  Deliver(check, qx::test::MakeC1Frame(0xF4, {0x13, 0}));
  EXPECT_EQ(check.State(), UpdaterState::kWaitingClientAnswer);
  Deliver(check, qx::test::MakeClientCheckAnswer(0));
  EXPECT_TRUE(check.IsCheckDone());
  EXPECT_EQ(listRequests_, 1);
}

TEST_F(SignedListTest, AChangedPublicationRestartsTheCheckThreeTimesAtMost) {
  UpdateCheck check(Hooks());
  Publish(check, list_);
  for (int restart = 1; restart <= 3; ++restart) {
    Deliver(check, qx::test::MakeC1Frame(0xF4, {0x13, 1}));
    ASSERT_EQ(check.State(), UpdaterState::kWaitingListHeader);
    EXPECT_EQ(sent_.back(), qx::test::ExpectedUpdaterListRequest());
    const Bytes bytes(list_.begin(), list_.end());
    Deliver(check, qx::test::MakeSignedListHeader(
                       bytes, 2, qx::test::SignWithUpdateKey(bytes, qx::test::TestUpdateKeyPair().privateKey)));
    for (const Bytes& chunk : qx::test::MakeListChunks(bytes)) Deliver(check, chunk);
    ASSERT_EQ(check.State(), UpdaterState::kWaitingConfirmation);
  }
  Deliver(check, qx::test::MakeC1Frame(0xF4, {0x13, 1}));
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  EXPECT_EQ(check.StatusLine(), "A publicacao mudou repetidamente. Tente novamente mais tarde.");
}

TEST_F(SignedListTest, AnUntrustedListOrAChangedFileNeverReachesTheServerList) {
  const std::string refusedText = "Lista de arquivos recusada: assinatura digital ou formato INVALIDO.";
  std::string flipped = list_;
  flipped[3] = flipped[3] == 'a' ? 'b' : 'a';
  const Bytes signedList(list_.begin(), list_.end());
  const Bytes goodSignature = qx::test::SignWithUpdateKey(signedList, qx::test::TestUpdateKeyPair().privateKey);
  const std::string outside = Lines("data\\world1\\Text.txt");
  const std::string upward = Lines("Data\\Local\\..\\..\\Text.txt");
  const std::string textLine = qx::test::FileListLine(text_, "Data\\Local\\Text.txt");
  const std::string malformed = "not a line of the list\r\n" + list_;
  // The status line is the same for every cause; the log names each one.
  const std::string logged = "[DATACHECK] lista recusada: ";
  const struct {
    const char* name;
    std::string list;
    Bytes signature;
    uint32_t count;
    std::vector<uint8_t> key;
    std::string reason;
  } cases[] = {
      {"a flipped byte under the original signature", flipped, goodSignature, 2, verifyKey_,
       "invalid RSA signature"},
      {"a signature of another key", list_,
       qx::test::SignWithUpdateKey(signedList, qx::test::MakeUpdateKeyPair().privateKey), 2, verifyKey_,
       "invalid RSA signature"},
      {"a path outside the policy", outside, {}, 2, verifyKey_,
       "invalid line 1: \"" + textLine.substr(0, 35) + "data\\world1\\Text.txt\""},
      {"a path going up", upward, {}, 2, verifyKey_,
       "invalid line 1: \"" + textLine.substr(0, 35) + "Data\\Local\\..\\..\\Text.txt\""},
      {"a line that is no list line", malformed, {}, 2, verifyKey_, "invalid line 1: \"not a line of the list\""},
      {"a count other than the header's", list_, {}, 3, verifyKey_, "2 entries, the header declared 3"},
      {"no verification key", list_, {}, 2, {}, "invalid RSA signature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    verifyKey_ = c.key;
    sent_.clear();
    const size_t logStart = Log().size();
    UpdateCheck check(Hooks());
    Publish(check, c.list, c.signature, c.count);
    EXPECT_EQ(check.State(), UpdaterState::kFailed);
    EXPECT_EQ(check.ProgressLine(), refusedText + " 0%");
    EXPECT_EQ(sent_.size(), 1u) << "only the list request went out";
    EXPECT_EQ(listRequests_, 0);
    const std::string log = Log().substr(logStart);
    EXPECT_NE(log.find(logged + c.reason + "\r\n[QXCLIENTCHECK/DATACHECK] " + refusedText), std::string::npos)
        << log;
  }
  {
    // An owner that gave no key hook at all: the list is refused as with an
    // empty key, never a call of an empty function.
    SCOPED_TRACE("no key hook");
    verifyKey_ = qx::test::TestUpdateKeyPair().publicBlob;
    sent_.clear();
    UpdateCheck::Hooks hooks = Hooks();
    hooks.verifyKey = nullptr;
    UpdateCheck check(hooks);
    Publish(check, list_, {}, 2);
    EXPECT_EQ(check.State(), UpdaterState::kFailed);
    EXPECT_EQ(check.ProgressLine(), refusedText + " 0%");
    EXPECT_EQ(listRequests_, 0);
  }
  EXPECT_NE(Log().find("[QXCLIENTCHECK/DATACHECK] " + refusedText), std::string::npos);
}

TEST_F(SignedListTest, ThirtySecondsOfSilenceInTheConfirmationFailTheCheck) {
  UpdateCheck check(Hooks());
  Publish(check, list_);
  ASSERT_EQ(check.State(), UpdaterState::kWaitingConfirmation);
  now_ += 30001;
  check.Tick();
  EXPECT_EQ(check.StatusLine(), "Tempo de atualizacao esgotado. Reconecte para tentar novamente.");
  Deliver(check, qx::test::MakeC1Frame(0xF4, {0x13, 0}));
  EXPECT_EQ(listRequests_, 0);
}

TEST_F(UpdateCheckTest, AnUnreadableExecutableFailsTheClientCheck) {
  executablePath_ = folder_.PathOf("missing.bin");
  UpdateCheck check(Hooks());
  check.StartCheck();
  Deliver(check, qx::test::MakeUpdaterListHeader(2));
  EXPECT_EQ(check.State(), UpdaterState::kFailed);
  EXPECT_EQ(check.StatusLine(), "Nao foi possivel conferir o Qxclient.exe.");
  EXPECT_EQ(sent_.size(), 1u);
}

}  // namespace update_check_test
}  // namespace qx::updater

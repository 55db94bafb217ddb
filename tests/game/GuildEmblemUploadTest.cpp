// The guild master's emblem upload as the game server reads it: the file
// chosen through the chooser, the JPEG or PNG choice and the quality retry,
// the header first and four parts of 1400 bytes every 120 ms, the result
// codes, the time-out, the refusals of a second upload and of files that are
// not regular or too large.
#include "game/emblem/GuildEmblemUpload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/emblem/GuildEmblemCache.h"
#include "game/emblem/GuildEmblemImage.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/FileChooser.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/WrappedImageWriter.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::game {
namespace guild_emblem_upload_test {

using network::testing::Bytes;
using network::testing::RemoveRequestFilter;

// Answers every choice at once with the path the test put in.
class FixedPathChooser final : public client::platform::IFileChooser {
 public:
  // Calls done before returning, so the whole upload start has run by the time
  // ChooseAndUploadGuildEmblem returns. An empty path counts as a choice given up. The opened
  // counter lets tests prove that a refusal came before any choice.
  bool ChooseFile(const client::platform::FileChoice& choice, client::platform::FileChosen done) override {
    ++opened;
    title = choice.title;
    done(!path.empty(), path);
    return true;
  }
  void FileDropped(const std::string&) override {}
  std::string path;
  std::string title;
  int opened = 0;
};

// Reads two bytes, low byte first, without a range check; the tests assert the body's size before
// they use it.
uint16_t U16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(const Bytes& b, size_t at) {
  // The top byte is widened to 32 unsigned bits before its shift, because a byte of 0x80 or more
  // moved up by 24 would not fit in an int.
  return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Steps are driven by hand: a test starts an upload, calls PumpEmblemUpload as a client frame
// would, moves the clock with Advance and reads what went out with Sent.
class GuildEmblemUploadTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    keptHero_ = world::Hero;
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    world::Hero = hero_;
    // This status and a mark index that is not negative are both needed for a choice to be
    // allowed; tests change one at a time.
    hero_->GuildStatus = 0x80;
    hero_->GuildMarkIndex = 3;
    client::platform::SetFileChooser(&chooser_);
    ResetEmblemUpload();
  }
  void TearDown() override {
    ResetEmblemUpload();
    // The chooser is a member of the fixture, so the global pointer to it must be cleared before
    // the fixture ends.
    client::platform::SetFileChooser(nullptr);
    hero_->Initialize();
    world::Hero = keptHero_;
    SentRequestTest::TearDown();
  }
  // The frames sent, their bodies without the filter ([F3, sub-code, fields...]).
  std::vector<Bytes> Sent() {
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      // Each upload frame has the long C2 header, four bytes before the body, and goes out
      // filtered but not enciphered. That is where the 4 for the filter comes from.
      EXPECT_EQ(frame.wire[0], 0xC2);
      EXPECT_FALSE(frame.enciphered);
      bodies.push_back(RemoveRequestFilter(frame.body, 4));
    }
    return bodies;
  }
  // Writes a patterned PNG into the test folder and returns its full path, built from the current
  // directory. With transparent set, each third pixel, starting with the first, gets alpha 0.
  std::string WriteImage(const std::string& name, int width, int height, bool transparent) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t p = 0; p < pixels.size() / 4; ++p) {
      pixels[p * 4 + 0] = static_cast<uint8_t>(p * 7);
      pixels[p * 4 + 1] = static_cast<uint8_t>(p * 13 / 5);
      pixels[p * 4 + 2] = static_cast<uint8_t>(p % 251);
      pixels[p * 4 + 3] = transparent && (p % 3 == 0) ? 0 : 255;
    }
    folder_.WriteFile(name, test::EncodePng(width, height, 4, pixels));
    return (std::filesystem::current_path() / name).string();
  }
  void Advance(uint32_t ms) { clock_.nowMs += ms; }

  FixedPathChooser chooser_;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(GuildEmblemUploadTest, AnOpaquePictureGoesAsJpegAndASmallTransparentIconStaysPng) {
  chooser_.path = WriteImage("opaque.png", 1000, 1000, false);
  ASSERT_TRUE(ChooseAndUploadGuildEmblem()) << Log();
  EXPECT_EQ(chooser_.title, "Emblema da guild (será redimensionado para 512x512)");
  const std::vector<uint8_t>& jpeg = GetEmblemUploadState().buffer;
  ASSERT_GE(jpeg.size(), 3u);
  EXPECT_EQ(jpeg[0], 0xFF) << "a JPEG starts with its marker";
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(LogCount("Enviando emblema JPEG ("), 1) << Log();

  // An upload in progress refuses the next one, so the first is dropped here. The JPEG buffer
  // belongs to that upload and is not read after this.
  ResetEmblemUpload();
  chooser_.path = WriteImage("icon.png", 32, 32, true);
  ASSERT_TRUE(ChooseAndUploadGuildEmblem()) << Log();
  const std::vector<uint8_t>& png = GetEmblemUploadState().buffer;
  ASSERT_GE(png.size(), 4u);
  // A PNG starts with the bytes 89 50 4E 47, so the second one is 'P'.
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(LogCount("Enviando emblema PNG com transparência ("), 1) << Log();
  // The icon fits as a PNG and keeps its transparency, so no warning may appear.
  EXPECT_EQ(LogCount("Aviso: PNG"), 0);
}

TEST_F(GuildEmblemUploadTest, AJpegOneByteOverTheLimitIsWrittenAgainAtTheNextQuality) {
  ResizedEmblem image;
  image.rgba.assign(static_cast<size_t>(kEmblemSide) * kEmblemSide * 4, 255);
  // The flag is set by hand although each alpha is 255; it is what makes the encoder try PNG
  // first.
  image.transparent = true;
  std::vector<int> qualities;
  EmblemEncoders encoders;
  encoders.png = [](const uint8_t*, std::vector<uint8_t>& out) {
    // One byte over the limit is enough to give up the PNG and with it the transparency.
    out.assign(kEmblemMaxEncodedBytes + 1, 0);
    return true;
  };
  encoders.jpeg = [&](const uint8_t*, int quality, std::vector<uint8_t>& out) {
    qualities.push_back(quality);
    // Quality 88 is one byte too large and 80 fits, so the recorded list shows both the order and
    // that the search stops at the first fit.
    out.assign(quality == 88 ? kEmblemMaxEncodedBytes + 1 : 1000, 0);
    return true;
  };
  const EncodedEmblem encoded = EncodeEmblemImage(image, encoders);
  ASSERT_TRUE(encoded.ok);
  EXPECT_EQ(qualities, (std::vector<int>{88, 80}));
  EXPECT_FALSE(encoded.png);
  EXPECT_TRUE(encoded.transparencyDropped) << "the transparent PNG was too large";

  // No quality fits: a failure.
  encoders.jpeg = [](const uint8_t*, int, std::vector<uint8_t>& out) {
    out.assign(kEmblemMaxEncodedBytes + 1, 0);
    return true;
  };
  // With each quality too large the search has to end and report failure, not go on or hand out an
  // oversized image.
  EXPECT_FALSE(EncodeEmblemImage(image, encoders).ok);
}

TEST_F(GuildEmblemUploadTest, TheHeaderGoesFirstThenUpToFourPartsEvery120MsAnd2801BytesAre1400_1400And1) {
  std::vector<uint8_t> bytes(2801);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
  StartEmblemUploadOfBytes(bytes);
  // The first pump sends the header alone: total size at byte 2, part count at 6 and hash at 8,
  // which makes 12 bytes with the two codes.
  PumpEmblemUpload();
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(sent[0][1], network::kSubGuildEmblemUploadHeader);
  EXPECT_EQ(U32(sent[0], 2), 2801u);
  EXPECT_EQ(U16(sent[0], 6), 3);
  EXPECT_EQ(U32(sent[0], 8), HashEmblemData(bytes.data(), bytes.size()));

  // 119 ms send nothing and one more makes the full 120, so the step runs at exactly the interval.
  Advance(119);
  PumpEmblemUpload();
  EXPECT_TRUE(Sent().empty()) << "no step before 120 ms";
  Advance(1);
  PumpEmblemUpload();
  sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // 2801 is 2 x 1400 + 1. The three parts are fewer than the four allowed, so one step sends them
  // all. Each body has the index at byte 2, the length at 4 and the data from 6.
  const size_t lengths[] = {1400, 1400, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sent[i][1], network::kSubGuildEmblemUploadPart);
    EXPECT_EQ(U16(sent[i], 2), i);
    ASSERT_EQ(U16(sent[i], 4), lengths[i]);
    ASSERT_EQ(sent[i].size(), 6 + lengths[i]);
    EXPECT_TRUE(std::equal(sent[i].begin() + 6, sent[i].end(), bytes.begin() + static_cast<long>(i * 1400)));
  }
  EXPECT_EQ(LogCount("Emblema enviado (3 partes). Aguardando o servidor..."), 1) << Log();
  // Sending the last part does not end the upload; it stays active until a result or the time-out.
  EXPECT_TRUE(GetEmblemUploadState().waiting);
}

TEST_F(GuildEmblemUploadTest, NineteenPartsGoFourAtATime) {
  // 1400 x 18 + 5 bytes make 19 parts, the last of 5 bytes. After the header come four steps of
  // four and one of three; the seventh step has nothing left to send.
  StartEmblemUploadOfBytes(std::vector<uint8_t>(1400 * 18 + 5, 7));
  std::vector<size_t> perStep;
  for (int step = 0; step < 7; ++step) {
    PumpEmblemUpload();
    perStep.push_back(Sent().size());
    Advance(120);
  }
  EXPECT_EQ(perStep, (std::vector<size_t>{1, 4, 4, 4, 4, 3, 0}));
}

TEST_F(GuildEmblemUploadTest, TheResultCodesShowTheirMessagesAndCode5EndsSilently) {
  struct Case {
    uint8_t code;
    const char* message;
  };
  const Case cases[] = {
      {0, "Emblema da guild atualizado com sucesso."},
      {1, "Somente o guild master pode alterar o emblema."},
      {2, "Emblema recusado: tamanho inválido."},
      {3, "Emblema recusado: formato inválido."},
      {4, "Falha ao enviar o emblema. Tente novamente."},
      {5, nullptr},
  };
  for (const Case& c : cases) {
    StartEmblemUploadOfBytes(std::vector<uint8_t>(10, 1));
    const int before = LogCount("[EMBLEM] ");
    // Five bytes end before the result code, so the upload must stay where it was, at part 0.
    const uint8_t shortPacket[5] = {0xC2, 0, 5, 0xF3, 0xF9};
    ReceiveGuildEmblemUploadResult(shortPacket, 5);
    EXPECT_EQ(GetEmblemUploadState().nextPart, 0) << "a short result is ignored";
    const uint8_t packet[6] = {0xC2, 0, 6, 0xF3, 0xF9, c.code};
    ReceiveGuildEmblemUploadResult(packet, 6);
    EXPECT_EQ(GetEmblemUploadState().nextPart, -1);
    EXPECT_TRUE(GetEmblemUploadState().buffer.empty());
    EXPECT_FALSE(GetEmblemUploadState().waiting);
    if (c.message != nullptr) {
      // Each case has its own message, so a count of 1 holds even though the log grows through the
      // loop.
      EXPECT_EQ(LogCount(std::string("[EMBLEM] ") + c.message), 1) << int(c.code);
    } else {
      // Compared with the count taken before the packets, because the log already holds the lines
      // of the earlier cases.
      EXPECT_EQ(LogCount("[EMBLEM] "), before + 1) << "code 5 shows no message, only its log line";
      EXPECT_EQ(LogCount("[EMBLEM] upload result 5"), 1);
    }
  }
}

TEST_F(GuildEmblemUploadTest, AServerThatNeverAnswersEndsTheWaitAfterTenSeconds) {
  StartEmblemUploadOfBytes(std::vector<uint8_t>(100, 1));
  PumpEmblemUpload();
  // The header went out at the first pump. After this step the single part is sent too, and the
  // ten seconds run from here.
  Advance(120);
  PumpEmblemUpload();
  ASSERT_TRUE(GetEmblemUploadState().waiting);
  Advance(10000);
  PumpEmblemUpload();
  EXPECT_EQ(LogCount("O servidor não respondeu"), 0) << "10 s exactly still waits";
  // The wait ends only when more than 10000 ms have passed, hence the extra millisecond.
  Advance(1);
  PumpEmblemUpload();
  EXPECT_EQ(LogCount("O servidor não respondeu ao envio do emblema (GameServer sem suporte ao pacote?)."), 1) << Log();
  EXPECT_FALSE(GetEmblemUploadState().waiting);
  EXPECT_TRUE(GetEmblemUploadState().buffer.empty());
}

TEST_F(GuildEmblemUploadTest, ASecondUploadIsRefusedWhilePartsGoOutAndWhileTheResultIsAwaited) {
  chooser_.path = WriteImage("icon.png", 16, 16, true);
  // Nine parts need three steps after the header: 4, 4 and 1. The first refusal is tried after
  // four parts, the second once the upload waits for its result.
  StartEmblemUploadOfBytes(std::vector<uint8_t>(1400 * 9, 1));
  PumpEmblemUpload();
  Advance(120);
  PumpEmblemUpload();
  EXPECT_FALSE(ChooseAndUploadGuildEmblem());
  EXPECT_EQ(chooser_.opened, 0) << "no file is chosen";
  for (int i = 0; i < 3; ++i) {
    Advance(120);
    PumpEmblemUpload();
  }
  ASSERT_TRUE(GetEmblemUploadState().waiting);
  EXPECT_FALSE(ChooseAndUploadGuildEmblem());
  // The file path is refused on its own as well, since a chooser may answer long after it was
  // opened and another upload may have started by then. This is the third of the three refusals
  // counted below.
  EXPECT_FALSE(PrepareEmblemUploadFromFile(chooser_.path)) << "nor a file chosen in the meantime";
  EXPECT_EQ(LogCount("Já existe um envio de emblema em andamento."), 3) << Log();
  // 12600 bytes: the refused file has not replaced the buffer of the running upload.
  EXPECT_EQ(GetEmblemUploadState().buffer.size(), 1400u * 9);
}

TEST_F(GuildEmblemUploadTest, OnlyTheMasterMayChooseAFile) {
  // A member with a status other than 0x80 is refused, then a master without a guild mark; neither
  // may open the chooser.
  hero_->GuildStatus = 0x20;
  EXPECT_FALSE(ChooseAndUploadGuildEmblem());
  hero_->GuildStatus = 0x80;
  hero_->GuildMarkIndex = -1;
  EXPECT_FALSE(ChooseAndUploadGuildEmblem());
  EXPECT_EQ(LogCount("Somente o guild master pode alterar o emblema."), 2);
  EXPECT_EQ(chooser_.opened, 0);
  hero_->GuildMarkIndex = 3;
  // An empty path makes the chooser report a given-up choice. It is opened this time, but no log
  // line is added to the two refusals.
  chooser_.path.clear();
  EXPECT_FALSE(ChooseAndUploadGuildEmblem()) << "a given-up choice";
  EXPECT_EQ(chooser_.opened, 1);
  EXPECT_EQ(LogCount("[EMBLEM] "), 2) << "giving up shows nothing";
}

TEST_F(GuildEmblemUploadTest, FilesThatAreNotRegularEmptyTooLargeOrNoImageAreRefused) {
  const std::filesystem::path here = std::filesystem::current_path();
  // The folder has an image's ending, so it can be refused only for what it is, not for its name.
  std::filesystem::create_directory(here / "folder.png");
  folder_.WriteFile("empty.png", {});
  {
    std::ofstream(here / "huge.png").put('x');
  }
  // Sparse: one byte over 64 MiB costs no disk and must never be read.
  std::filesystem::resize_file(here / "huge.png", kEmblemSourceMaxBytes + 1);
  folder_.WriteFile("text.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  struct Case {
    const char* name;
    std::filesystem::path path;
    const char* message;
  };
  const Case cases[] = {
      {"a folder", here / "folder.png", "Não foi possível ler o arquivo."},
      {"a missing file", here / "missing.png", "Não foi possível ler o arquivo."},
      {"an empty file", here / "empty.png", "Não foi possível ler o arquivo."},
      {"a file over 64 MiB", here / "huge.png", "Não foi possível ler o arquivo."},
      {"a text", here / "text.png", "Imagem inválida (use JPG, PNG, BMP ou TGA)."},
  };
  for (const Case& c : cases) {
    // Four cases share one message, so the count before each call is needed to see that this call
    // added exactly one.
    const int before = LogCount(c.message);
    EXPECT_FALSE(PrepareEmblemUploadFromFile(c.path.string())) << c.name;
    EXPECT_EQ(LogCount(c.message), before + 1) << c.name << "\n" << Log();
    EXPECT_EQ(GetEmblemUploadState().nextPart, -1) << c.name;
  }
}

TEST_F(GuildEmblemUploadTest, TheResizeWeighsEachSampleByItsAlpha) {
  // Two columns: opaque red and fully transparent green; the red spreads, the green never shows.
  const uint8_t source[] = {255, 0, 0, 255, 0, 255, 0, 0};
  // Stretches the two samples over the full 512 x 512 square, so that the pixels near the middle
  // column mix both.
  const ResizedEmblem out = ResizeEmblemImage(source, 2, 1);
  ASSERT_EQ(out.rgba.size(), static_cast<size_t>(kEmblemSide) * kEmblemSide * 4);
  EXPECT_TRUE(out.transparent);
  const uint8_t* left = &out.rgba[0];
  EXPECT_EQ(left[0], 255);
  EXPECT_EQ(left[3], 255);
  const uint8_t* middle = &out.rgba[256 * 4];
  // With equal weights a plain mean would give a red of about 127. Weighed by alpha, the red is
  // 255 x 255 / 2 divided by 255 / 2, which is 255 again, and only the alpha falls.
  EXPECT_EQ(middle[0], 255) << "the colour is not darkened by the transparent sample";
  EXPECT_EQ(middle[1], 0);
  EXPECT_LT(middle[3], 255);
  // The last column is reached by the transparent sample alone. Its total weight is 0, so the
  // colour cannot be divided by it and is set to 0.
  const uint8_t* right = &out.rgba[511 * 4];
  EXPECT_EQ(right[3], 0);
  EXPECT_EQ(right[0], 0) << "no weight: colour 0";
  // A null pointer with length 0 is accepted and gives this fixed value.
  EXPECT_EQ(HashEmblemData(nullptr, 0), 2166136261u);
}

}  // namespace guild_emblem_upload_test
}  // namespace qx::game

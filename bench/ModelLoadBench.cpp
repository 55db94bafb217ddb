// Model loading from a file in a temporary game folder, beside a plain read of
// the same bytes: a plain version-10 file and version-14 files inside the
// cipher container, one per payload cipher. A large model of many meshes, bones and keys; the bytes
// per second are the file's bytes. Every load is timed beside a raw read of
// its own file in the same iterations ("ratio").
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/DataFileCipher.h"
#include "assets/ModelFileReader.h"
#include "graphics/ThreadLanePool.h"
#include "platform/DataFileSystem.h"

namespace {

constexpr int kMeshes = 12;
constexpr int kVerticesPerMesh = 2000;
constexpr int kTrianglesPerMesh = 3500;
constexpr int kBones = 40;
constexpr int kActions = 24;
constexpr int kKeys = 30;

struct Writer {
  std::vector<uint8_t> bytes;
  void U8(uint8_t v) { bytes.push_back(v); }
  void I16(int v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void F32(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Text(const std::string& s, size_t size) {
    for (size_t i = 0; i < size; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
  }
};

std::vector<uint8_t> LargeModelBody() {
  Writer w;
  w.Text("BenchModel", 32);
  w.I16(kMeshes);
  w.I16(kBones);
  w.I16(kActions);
  for (int m = 0; m < kMeshes; ++m) {
    w.I16(kVerticesPerMesh);
    w.I16(kVerticesPerMesh);
    w.I16(kVerticesPerMesh);
    w.I16(kTrianglesPerMesh);
    w.I16(m);
    for (int v = 0; v < kVerticesPerMesh; ++v) {
      w.I16(v % kBones);
      w.I16(0);
      for (int c = 0; c < 3; ++c) w.F32(float(v * 3 + c) * 0.01f);
    }
    for (int v = 0; v < kVerticesPerMesh; ++v) {
      w.I16(v % kBones);
      w.I16(0);
      for (int c = 0; c < 3; ++c) w.F32(c == 2 ? 1.0f : 0.0f);
      w.F32(0.0f);
    }
    for (int v = 0; v < kVerticesPerMesh; ++v) {
      w.F32(float(v) / kVerticesPerMesh);
      w.F32(1.0f - float(v) / kVerticesPerMesh);
    }
    for (int t = 0; t < kTrianglesPerMesh; ++t) {
      w.U8(3);
      w.U8(0);
      for (int group = 0; group < 3; ++group)
        for (int c = 0; c < 4; ++c) w.I16((t + c) % kVerticesPerMesh);
      for (int i = 0; i < 38; ++i) w.U8(0);
    }
    w.Text("mesh" + std::to_string(m) + ".jpg", 32);
  }
  for (int a = 0; a < kActions; ++a) {
    w.I16(kKeys);
    w.U8(a % 2);
    if (a % 2 != 0)
      for (int k = 0; k < kKeys * 3; ++k) w.F32(float(k));
  }
  for (int b = 0; b < kBones; ++b) {
    w.U8(0);
    w.Text("Bone" + std::to_string(b), 32);
    w.I16(b - 1);
    for (int a = 0; a < kActions; ++a)
      for (int k = 0; k < kKeys * 6; ++k) w.F32(float(k % 7) * 0.1f);
  }
  return w.bytes;
}

std::vector<uint8_t> WithHeader(uint8_t version, const std::vector<uint8_t>& rest, bool withLength) {
  std::vector<uint8_t> file = {'B', 'M', 'D', version};
  if (withLength)
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(rest.size() >> (8 * i)));
  file.insert(file.end(), rest.begin(), rest.end());
  return file;
}

// Enciphers in the order the container's reader undoes: payload, then segments.
std::vector<uint8_t> Container(const std::vector<uint8_t>& payload, uint8_t payloadIndex,
                               const std::array<uint8_t, 32>& fixedKey) {
  const uint8_t segmentIndex = 0;  // TEA
  std::array<uint8_t, 32> payloadKey{};
  for (size_t i = 0; i < payloadKey.size(); ++i) payloadKey[i] = static_cast<uint8_t>('A' + i % 26);
  std::vector<uint8_t> c(34 + payload.size());
  c[0] = payloadIndex;
  c[1] = segmentIndex;
  std::memcpy(c.data() + 2, payloadKey.data(), 32);
  std::memcpy(c.data() + 34, payload.data(), payload.size());
  const int length = static_cast<int>(payload.size());
  auto payloadCipher = qx::assets::CreateCipher(payloadIndex);
  payloadCipher->SetKey(payloadKey.data(), 32);
  const int whole = length - length % payloadCipher->BlockSize();
  payloadCipher->Encrypt(c.data() + 34, whole, c.data() + 34);
  auto segmentCipher = qx::assets::CreateCipher(segmentIndex);
  segmentCipher->SetKey(fixedKey.data(), 32);
  const int segment = qx::assets::CipherSegmentLength(segmentIndex);
  segmentCipher->Encrypt(c.data() + 2, segment, c.data() + 2);
  segmentCipher->Encrypt(c.data() + c.size() - segment, segment, c.data() + c.size() - segment);
  segmentCipher->Encrypt(c.data() + 2 + length / 2, segment, c.data() + 2 + length / 2);
  return c;
}

// A temporary game folder holding the two files; the working directory while it lives.
class BenchFolder {
 public:
  BenchFolder() {
    char pattern[] = "/tmp/qx-model-bench-XXXXXX";
    path_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    std::filesystem::create_directories("Data/Monster");
    std::array<uint8_t, 32> fixedKey{};
    for (size_t i = 0; i < fixedKey.size(); ++i) fixedKey[i] = static_cast<uint8_t>('!' + i);
    qx::assets::GetDataFileCipher().SetFixedKey(fixedKey);
    const std::vector<uint8_t> body = LargeModelBody();
    Write("Data/Monster/Plain.bmd", WithHeader(10, body, false));
    for (uint8_t index = 0; index < 8; ++index)
      Write(CipheredName(index).c_str(), WithHeader(14, Container(body, index, fixedKey), true));
  }
  ~BenchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  static std::string CipheredName(int index) { return "Data/Monster/Cipher" + std::to_string(index) + ".bmd"; }
  static size_t SizeOf(const char* name) { return std::filesystem::file_size(std::string("Data/Monster/") + name); }

 private:
  static void Write(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

void RawRead(benchmark::State& state, const char* name) {
  Folder();
  const std::string path = std::string("Data\\Monster\\") + name;
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    qx::assets::ReadModelFileBytes(path, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BenchFolder::SizeOf(name)));
}

// The rotation keys' angles of every bone of the model in name, in one run;
// empty when it does not load.
std::vector<float> RotationKeysOf(qx::assets::BMD& model, const char* name) {
  std::vector<float> angles;
  if (!model.Open("Data\\Monster\\", name, true)) return angles;
  for (const qx::assets::ModelBone& bone : model.Bones)
    for (const qx::assets::Vector3& rotation : bone.BoneKeys.AllRotations())
      angles.insert(angles.end(), rotation.begin(), rotation.end());
  return angles;
}

// Bytes already in memory seen as a view of a file, as a viewed file's
// decoding reads them; they stay the caller's.
class BytesAsView final : public qx::client::data::DataFileView {
 public:
  explicit BytesAsView(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  const uint8_t* Data() const override { return bytes_.data(); }
  size_t Size() const override { return bytes_.size(); }

 private:
  const std::vector<uint8_t>& bytes_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Calls work(begin, end) over [0, count) shared out in halves on the lanes a
// large model's load runs on (the caller one of them).
template <class Work>
void OnLoadLanes(size_t count, Work work) {
  auto half = [&](int index) {
    const size_t middle = count / 2;
    if (index == 0) work(size_t{0}, middle);
    else work(middle, count);
  };
  qx::client::graphics::GetModelLoadLanePool().ParallelFor(2, half);
}

// The cheapest way the program has to see every byte of the file: viewed
// where it lies with one byte of each page touched (the view's page faults),
// the time from the open on, as a raw read's time is; with onLanes the pages
// are touched in halves on the load's lanes, as a large load's lanes fault
// them. Null view: no time.
double ViewTouchSeconds(const std::string& path, bool& viewed, bool onLanes) {
  const auto start = std::chrono::steady_clock::now();
  qx::client::data::DataFileReader file;
  viewed = false;
  if (!file.Open(path)) return 0.0;
  const std::unique_ptr<qx::client::data::DataFileView> view = file.ViewWhole();
  if (view == nullptr) return 0.0;
  const uint8_t* data = view->Data();
  const size_t pages = (view->Size() + 4095) / 4096;
  std::atomic<unsigned> sum{0};
  auto touch = [&](size_t first, size_t end) {
    unsigned part = 0;
    for (size_t page = first; page < end; ++page) part += data[page * 4096];
    sum.fetch_add(part, std::memory_order_relaxed);
  };
  if (onLanes) {
    OnLoadLanes(pages, touch);
  } else {
    touch(0, pages);
  }
  benchmark::DoNotOptimize(sum.load());
  viewed = true;
  return SecondsSince(start);
}

// Each iteration reads the file's bytes as they are (into the same vector
// each time, which the read does not zero again first: the fastest read of
// the file the program has), then loads the model from the same file, each
// timed apart: "ratio" is the raw read's time over the load's, both under
// the same load of the machine; the time reported is the load's alone.
// "ratio_bound" is the raw read's time over the largest of the works any
// load of the file must do, each timed apart in the same iterations:
// bringing its bytes into memory ("bytes_ms": the faster of the raw read
// and a view of the file with every page touched, "view_ms"), deciphering
// them ("decode_ms", the faster of the decoding of a copy of the read bytes
// in place and the decoding of the read bytes into a body of their own, as
// a viewed file is decoded: nothing for a plain file) and building the quaternions of the model's rotation keys
// from their angles with the program's batch conversion ("keys_ms": the
// conversion gives the standard library's bits and is most of what a plain
// load computes). A large model loads on two lanes, so the view's pages and
// the keys are each timed on the caller alone and shared out on the load's
// lanes, and the faster of the two is their floor. The larger and not the sum: a load may run these works
// overlapped in the processor, and one did pass a bound that added them.
// The copy the deciphering works on ("copy_ms") is a figure: a load of a
// plain file does not copy the bytes it skips, nor a deciphering load the
// file it deciphers from its view into the body's own bytes.
void Load(benchmark::State& state, const char* name) {
  Folder();
  const std::string path = std::string("Data\\Monster\\") + name;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> copy(BenchFolder::SizeOf(name));
  qx::assets::BMD model;
  const std::vector<float> keyAngles = RotationKeysOf(model, name);
  std::vector<float> keyQuaternions(keyAngles.size() / 3 * 4);
  double readSeconds = 0.0;
  double copySeconds = 0.0;
  double decodeSeconds = 0.0;
  double keySeconds = 0.0;
  double viewSeconds = 0.0;
  double bytesSeconds = 0.0;
  double floorSeconds = 0.0;
  double loadSeconds = 0.0;
  bool failed = keyAngles.empty();
  for (auto _ : state) {
    const auto readStart = std::chrono::steady_clock::now();
    qx::assets::ReadModelFileBytes(path, bytes);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
    const double read = SecondsSince(readStart);
    readSeconds += read;
    bool viewed = false;
    const double viewAlone = ViewTouchSeconds(path, viewed, false);
    const double viewLanes = ViewTouchSeconds(path, viewed, true);
    const double view = std::min(viewAlone, viewLanes);
    viewSeconds += view;
    const double bytesPart = viewed ? std::min(read, view) : read;

    const auto copyStart = std::chrono::steady_clock::now();
    std::memcpy(copy.data(), bytes.data(), std::min(copy.size(), bytes.size()));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    copySeconds += SecondsSince(copyStart);

    const auto decodeStart = std::chrono::steady_clock::now();
    qx::assets::ModelBodyRange range;
    failed = !qx::assets::DecodeModelBody(copy.data(), copy.size(), range) || failed;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    const double decodeInPlace = SecondsSince(decodeStart);
    double decodeFrom = 0.0;
    {
      // The read bytes decoded as a viewed file is, into a body of its own.
      qx::assets::ModelFileData viewed;
      viewed.view = std::make_unique<BytesAsView>(bytes);
      viewed.size = bytes.size();
      const auto fromStart = std::chrono::steady_clock::now();
      qx::assets::ModelBodyRange fromRange;
      failed = !qx::assets::DecodeModelFile(viewed, fromRange) || failed;
      benchmark::DoNotOptimize(viewed.Data());
      benchmark::ClobberMemory();
      decodeFrom = SecondsSince(fromStart);
    }
    const double decode = std::min(decodeInPlace, decodeFrom);
    decodeSeconds += decode;

    const auto keyStart = std::chrono::steady_clock::now();
    qx::client::EulerRadiansToQuaternions(keyAngles.data(), keyQuaternions.data(), keyAngles.size() / 3);
    benchmark::DoNotOptimize(keyQuaternions.data());
    benchmark::ClobberMemory();
    const double keysAlone = SecondsSince(keyStart);
    const auto keyLanesStart = std::chrono::steady_clock::now();
    OnLoadLanes(keyAngles.size() / 3, [&](size_t first, size_t end) {
      qx::client::EulerRadiansToQuaternions(keyAngles.data() + 3 * first, keyQuaternions.data() + 4 * first, end - first);
    });
    benchmark::DoNotOptimize(keyQuaternions.data());
    benchmark::ClobberMemory();
    const double keys = std::min(keysAlone, SecondsSince(keyLanesStart));
    keySeconds += keys;
    bytesSeconds += bytesPart;
    floorSeconds += std::max({bytesPart, decode, keys});

    const auto loadStart = std::chrono::steady_clock::now();
    const bool loaded = model.Open("Data\\Monster\\", name, true);
    benchmark::DoNotOptimize(model.NumMeshs);
    benchmark::ClobberMemory();
    const double seconds = SecondsSince(loadStart);
    loadSeconds += seconds;
    state.SetIterationTime(seconds);
    failed = failed || !loaded;
  }
  // After the loop, so every repetition keeps its iteration count.
  if (failed) state.SkipWithError("the model did not load");
  if (loadSeconds > 0.0) state.counters["ratio"] = readSeconds / loadSeconds;
  const double iterations = static_cast<double>(state.iterations());
  if (iterations > 0.0) {
    state.counters["copy_ms"] = 1000.0 * copySeconds / iterations;
    state.counters["decode_ms"] = 1000.0 * decodeSeconds / iterations;
    state.counters["keys_ms"] = 1000.0 * keySeconds / iterations;
    state.counters["view_ms"] = 1000.0 * viewSeconds / iterations;
    state.counters["bytes_ms"] = 1000.0 * bytesSeconds / iterations;
    state.counters["read_ms"] = 1000.0 * readSeconds / iterations;
  }
  if (floorSeconds > 0.0) state.counters["ratio_bound"] = readSeconds / floorSeconds;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BenchFolder::SizeOf(name)));
}

void BM_RawReadPlainFile(benchmark::State& state) { RawRead(state, "Plain.bmd"); }
void BM_LoadPlainModel(benchmark::State& state) { Load(state, "Plain.bmd"); }
// The argument is the payload cipher index (0 TEA ... 7 GOST).
void BM_RawReadCipheredFile(benchmark::State& state) {
  RawRead(state, ("Cipher" + std::to_string(state.range(0)) + ".bmd").c_str());
}
void BM_LoadCipheredModel(benchmark::State& state) {
  Load(state, ("Cipher" + std::to_string(state.range(0)) + ".bmd").c_str());
}

}  // namespace

BENCHMARK(BM_RawReadPlainFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlainModel)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadCipheredFile)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCipheredModel)->DenseRange(0, 7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The mixer's cost against the time it has: one device period of 64 playing
// voices rendered, against the period's real time at the device rate:
// "ratio" is the period over the mix's time (above 1 keeps up). And a play
// call with the whole sound table registered, against the same call with a
// table of one id (the play scans every voice first): "whole_over_one", a
// figure, since the tables differ.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMixer.h"
#include "audio/AudioResult.h"
#include "audio/SdlAudioBackend.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

using namespace qx::audio;

constexpr size_t kPeriod = 1024;

void BM_MixPeriodOf64Voices(benchmark::State& state) {
  AudioMixer mixer;
  std::vector<std::shared_ptr<const PcmBuffer>> sounds;
  for (int i = 0; i < 64; ++i) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.resize(static_cast<size_t>(mixer.SampleRate()) * 2);
    for (size_t s = 0; s < pcm->samples.size(); ++s) pcm->samples[s] = static_cast<float>((s * (i + 3)) % 200) / 400.0f;
    sounds.push_back(std::move(pcm));
  }
  for (int i = 0; i < 64; ++i) mixer.Start(mixer.AddVoice(sounds[static_cast<size_t>(i)]), true, 0.25f);
  std::vector<float> out(kPeriod * 2);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer.Render(out.data(), kPeriod);
    benchmark::DoNotOptimize(out.data());
  }
  const double perPeriod =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  const double periodSeconds = static_cast<double>(kPeriod) / mixer.SampleRate();
  state.counters["ratio"] = periodSeconds / perPeriod;
  state.counters["period_ms"] = periodSeconds * 1000.0;
}
BENCHMARK(BM_MixPeriodOf64Voices)->Unit(benchmark::kMicrosecond);

class NoOutput final : public IAudioOutput {
 public:
  int Open(AudioMixer&) override { return kAudioOk; }
  void Close() override {}
};

// Plays cycle through the ids; a period is mixed every 16 plays, so voices
// start, end and are reaped as in a running game.
double TimePlays(benchmark::State& state, int ids) {
  qx::test::MemoryDataFileSystem files;
  qx::test::WavSpec spec;
  spec.samples = qx::test::SineSamples(2400, 1, 440.0, 48000);
  files.files["sound.wav"] = qx::test::WriteWav(spec);
  qx::client::data::SetDataFileSystem(&files);
  SdlAudioBackend backend(std::make_unique<NoOutput>());
  backend.Initialize();
  for (int id = 0; id < ids; ++id) backend.RegisterLegacySound(id, "sound.wav", 1 + id % 4, 0);
  std::vector<float> out(kPeriod * 2);
  int id = 0;
  int plays = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(backend.PlayLegacySound(id, 1.0f, false));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    id = (id + 1) % ids;
    if (++plays % 16 == 0) backend.Mixer()->Render(out.data(), kPeriod);
  }
  backend.Shutdown();
  qx::client::data::SetDataFileSystem(nullptr);
  return seconds / static_cast<double>(state.iterations());
}

// The per-call time with a table of one id, the baseline of the next benchmark.
double g_singleIdPlaySeconds = 0.0;

void BM_PlayWithOneId(benchmark::State& state) {
  const double perCall = TimePlays(state, 1);
  state.counters["call_ns"] = perCall * 1e9;
  g_singleIdPlaySeconds = perCall;
}
BENCHMARK(BM_PlayWithOneId);

// About the number of ids the client registers for the interface, a world,
// its monsters and NPCs.
void BM_PlayWithWholeSoundTable(benchmark::State& state) {
  const double perCall = TimePlays(state, 1000);
  state.counters["call_ns"] = perCall * 1e9;
  if (g_singleIdPlaySeconds > 0.0) state.counters["whole_over_one"] = perCall / g_singleIdPlaySeconds;
}
BENCHMARK(BM_PlayWithWholeSoundTable);

}  // namespace

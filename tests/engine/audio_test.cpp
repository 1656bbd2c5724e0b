// The mixer (offline, mixed by hand): one-shots overlap, loops go on, stop
// and volume, resampling; audio sources on scene objects; and the named
// sounds and pictures of the assets folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

// Gives every sample the same value, so a mixed frame is simply the sum of value times volume over
// the playing voices, wherever each voice stands in its clip.
std::shared_ptr<AudioClip> Constant(float value, std::size_t frames, int rate) {
  auto clip = MakeClip("constant", frames, 1, rate);
  std::fill(clip->samples.begin(), clip->samples.end(), value);
  return clip;
}

// The result is interleaved stereo, two floats a frame: frame i has its left sample at out[2 * i]
// and its right one at out[2 * i + 1].
std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(Mixer, OneShotsOverlapAndEndByThemselves) {
  AudioMixer mixer(false);
  const int owner = 0;
  // The clip has the mixer's own rate, so no resampling blurs the sum: 0.25 at volume 1 plus 0.25
  // at volume 0.5 gives 0.375.
  auto clip = Constant(0.25f, mixer.Frequency() / 100, mixer.Frequency());  // 10 ms
  mixer.Start(&owner, clip, 1.0f, false);
  mixer.Start(&owner, clip, 0.5f, false);
  const auto out = MixFrames(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], 0.375f);  // both play at once, mono in both ears
  EXPECT_FLOAT_EQ(out[1], 0.375f);
  MixFrames(mixer, mixer.Frequency());  // a whole second: both are done
  EXPECT_EQ(mixer.VoiceCount(), 0);
  EXPECT_FALSE(mixer.IsPlaying(&owner));
}

TEST(Mixer, LoopsGoOnUntilStopped) {
  AudioMixer mixer(false);
  // Both ints hold 0 on purpose: the mixer has to tell owners apart by address, not by value.
  const int owner = 0, other = 0;
  mixer.Start(&owner, Constant(0.5f, 64, mixer.Frequency()), 1.0f, true);
  mixer.Start(&other, Constant(0.1f, 64, mixer.Frequency()), 1.0f, true);
  auto out = MixFrames(mixer, 1000);
  // Frame 999 lies more than fifteen rounds into the 64-frame clips, so only voices that wrap
  // around still add up to 0.5 + 0.1.
  EXPECT_FLOAT_EQ(out[2 * 999], 0.6f);
  mixer.SetVolume(&owner, 0.5f);
  out = MixFrames(mixer, 10);
  // The new volume reaches a voice that is already playing, and only this owner's: 0.5 * 0.5 + 0.1
  // = 0.35.
  EXPECT_FLOAT_EQ(out[0], 0.35f);
  mixer.StopAll(&owner);
  out = MixFrames(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], 0.1f);  // only the other owner's loop is left
}

TEST(Mixer, AClipAtHalfTheRatePlaysTwiceAsManyFrames) {
  AudioMixer mixer(false);
  const int owner = 0;
  // The desk's click: 1440 samples at 24000 per second, 60 ms.
  mixer.Start(&owner, Constant(1.0f, 1440, mixer.Frequency() / 2), 1.0f, false);
  const auto out = MixFrames(mixer, 2 * 1440 + 10);
  // The clip should fill 2880 output frames. Frame 2877 must still sound and frame 2885 must be
  // silent; nothing is asserted about the frames between, where the resampled end falls.
  EXPECT_FLOAT_EQ(out[2 * (2 * 1440 - 3)], 1.0f);
  EXPECT_FLOAT_EQ(out[2 * (2 * 1440 + 5)], 0.0f);
}

TEST(Mixer, EmptyClipsAreNotStarted) {
  AudioMixer mixer(false);
  // Zero is the voice id that means nothing was started. A null clip and a clip without frames
  // must both give it and leave no voice behind.
  EXPECT_EQ(mixer.Start(nullptr, nullptr, 1, false), 0u);
  EXPECT_EQ(mixer.Start(nullptr, MakeClip("none", 0, 1, 8000), 1, false), 0u);
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(AudioSourceOnObject, PlaysStopsAndStopsWhenDestroyed) {
  Headless run{HeadlessOptions{16, 16}};
  AudioMixer& mixer = run.Engine().Audio();
  EXPECT_TRUE(mixer.HasDevice());  // the dummy driver is a real device
  SceneObject* o = run.GetScene().Create("speaker");
  auto* source = o->Add<AudioSource>(mixer);
  // One second of sound, much longer than these checks should take, so a voice that disappears was
  // stopped and did not run out.
  auto clip = Constant(0.1f, 48000, 48000);
  source->PlayOneShot(clip);
  source->PlayOneShot(clip);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(mixer.VoiceCount(), 2);
  source->clip = clip;
  source->loop = true;
  source->Play();  // its own clip replaces what played
  EXPECT_EQ(mixer.VoiceCount(), 1);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(clip);
  clip.reset();  // the maker drops the clip; the voice keeps its own share
  run.GetScene().Destroy(o);
  // The count is read straight after Destroy with no frame in between, so the source has to stop
  // its voices as it goes.
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

// A 16-bit stereo WAV file of the given samples.
std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::vector<std::uint8_t> b;
  auto put32 = [&](std::uint32_t v) {
    // Lowest byte first, because numbers in a RIFF file are little-endian whatever the machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // The sample count already includes all channels, so two bytes each gives the whole data size.
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the data.
  put32(36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format block is 16 bytes long, and format 1 is plain PCM.
  put32(16);
  put16(1);
  put16(static_cast<std::uint16_t>(channels));
  put32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: stereo at 22050 gives 88200 and 4.
  put32(static_cast<std::uint32_t>(rate * channels * 2));
  put16(static_cast<std::uint16_t>(channels * 2));
  put16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(data);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
  return b;
}

TEST(NamedAssets, WavFilesBecomeFloatClips) {
  const auto bytes = Wav({0, 16384, -16384, 32767}, 2, 22050);
  const ClipHandle clip = Resources::DecodeWav("Deur", bytes.data(), bytes.size());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Deur");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 22050);
  ASSERT_EQ(clip->Frames(), 2u);
  // 16384 / 32768 is 0.5; the tolerance also admits a decoder that divides by 32767.
  EXPECT_NEAR(clip->samples[1], 0.5f, 1e-3);
  EXPECT_NEAR(clip->samples[2], -0.5f, 1e-3);
  const char junk[] = "not a wav file";
  EXPECT_FALSE(Resources::DecodeWav("x", junk, sizeof junk));
}

class AssetsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("lomberhal-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(AssetsFolder, PicturesAndSoundsLoadByNameAndMissingOnesAreEmpty) {
  // A 3 × 2 picture and a short sound, written where the game looks.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(s, (dir / "Depot.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  const auto wav = Wav({1000, 2000, 3000}, 1, 8000);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the engine reads it.
  std::ofstream(dir / "Deurbel.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), wav.size());
  std::ofstream(dir / "Kapot.png") << "not a picture";

  HeadlessOptions options{16, 16};
  options.paths.assetsDir = dir;
  Headless run(options);
  Resources& res = run.Engine().GetResources();
  const Texture& depot = res.Picture("Depot");
  ASSERT_TRUE(depot);
  EXPECT_EQ(depot.Width(), 3);
  EXPECT_EQ(depot.Height(), 2);
  EXPECT_EQ(&res.Picture("Depot"), &depot);  // loaded once
  EXPECT_FALSE(res.Picture("Festival"));
  // This file exists but cannot be decoded; the caller gets an empty picture, just as for a
  // missing name.
  EXPECT_FALSE(res.Picture("Kapot"));
  EXPECT_FALSE(res.Picture("../Depot"));
  EXPECT_FALSE(res.Picture("sub/Depot"));
  const ClipHandle bell = res.Sound("Deurbel");
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->Frames(), 3u);
  EXPECT_EQ(res.Sound("Deurbel"), bell);
  EXPECT_FALSE(res.Sound("Ringtone"));
}

}  // namespace
}  // namespace lomberhal::engine

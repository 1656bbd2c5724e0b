// The production as the world stages it, a part of the shift: whether the
// player is at the venue, the step last shown, the set-up pieces and show
// lights at the venue, the band's loop, and the venue prompt's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "garage/world/live_music.h"
#include "garage/world/looping_sound.h"
#include "model/enums.h"

namespace lomberhal {

struct Booking;
struct GarageScene;

class ProductionStage {
 public:
  // The venue's pieces: 3 is the show's light, 4 to 6 the set-up pieces.
  static constexpr std::size_t ShowLightPart = 3, FirstSetupPart = 4, VenuePartCount = 7;
  // What a venue prompt names: job, step, operations, case in hand, between shows.
  using Task = std::array<std::int64_t, 5>;

  bool AtVenue() const { return atVenue; }
  void SetAtVenue(bool arriving) { atVenue = arriving; }
  ProductionStep VisibleStep() const { return visibleStep; }
  // True once for each change of the step shown.
  bool StepChanged(ProductionStep step);

  // The set-up pieces appear as their tasks are done; while the show runs,
  // its light, the film (for a film night from the second cue) and the
  // stage lights, which pulse with `now` (real seconds) after the first cue.
  static void StagePieces(const GarageScene& scene, const Booking& job, bool running, double now);
  // The band plays at a concert's show once the first cue is given, while
  // the clock runs and the game is in front of the player.
  static bool BandPlays(const Booking& job, bool betweenShows, bool clockRunning, bool present);
  // Loops the band while `playing`, on a source added to `owner` at the
  // first concert moment; without a mixer or an owner the band stays silent.
  void PlayBand(bool playing, engine::AudioMixer* mixer, engine::SceneObject* owner);
  const engine::AudioSource* Band() const { return band.Source(); }
  // One more slice of the band's loop (once a frame, from start-up on), so
  // that the first concert moment finds it made; whatever is still missing
  // then is made at that moment.
  void PrepareBand() { bandLoop.Step(); }
  const BandLoopMaker& BandLoopMade() const { return bandLoop; }

  // The prompt's text for `task`, named again by `name` only when the task
  // changes (the prompt is asked every frame). Lives until the next call.
  template <class Name>
  std::string_view TaskText(const Task& task, Name&& name) {
    if (task != textFor) {
      textFor = task;
      text = name();
    }
    return text;
  }

 private:
  bool atVenue = false;
  ProductionStep visibleStep = ProductionStep::None;
  LoopingSound band;
  BandLoopMaker bandLoop;
  std::string text;
  Task textFor{-1};
};

}  // namespace lomberhal

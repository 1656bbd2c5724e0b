// The shift rig with its phone open and a season of hand-made requests:
// where a phone point lies on the canvas, and requests by mail and by phone.
#pragma once

#include <memory>

#include "shift_rig.h"

namespace lomberhal::testing {

// A request of the season: odd numbers come by mail, even ones by phone.
inline Booking& AddRequest(Season& s, std::int32_t id, std::int32_t created, std::int32_t serviceDay = 0) {
  auto job = std::make_unique<Booking>();
  job->Id = id;
  job->Created = created;
  job->ServiceDay = serviceDay;
  job->Stage = Stage::Offer;
  job->Title = "Aanvraag " + std::to_string(id);
  job->Client = "Klant " + std::to_string(id);
  s.Jobs.push_back(std::move(job));
  return *s.Jobs.back();
}

struct PhoneRig : ShiftRig {
  using ShiftRig::ShiftRig;

  // In play with no requests at all, on day 3.
  GarageShift& StartInPlay() {
    GarageShift& g = Start();
    EnterPlay();
    g.State.Jobs.clear();
    g.State.Day = 3;
    return g;
  }
  // The phone open on an app, from its start.
  GarageHud& OpenApp(App a) {
    Hud().OpenPhone();
    Hud().Go(a);
    return Hud();
  }
  // The canvas point of a point in phone units, as the last paint placed the phone.
  glm::vec2 OnCanvas(glm::vec2 phone) const {
    const GarageHud::PhonePlacement at = Hud().PlacePhone();
    return at.offset + phone * at.scale;
  }
  // A tap on a phone point, drawn first; the clock moves past the double-tap guard.
  void TapPhone(glm::vec2 phone) {
    Paint();
    Click(OnCanvas(phone));
    clock.Advance(0.4);
  }
  void Resize(int width, int height) {
    screen.SetSize(width, height);
    input.SetScreenHeight(height);
  }
};

}  // namespace lomberhal::testing

// A desk board on a season set up by hand, painted on a recording surface and
// clicked like a player: a click pass at a point, then the repaint after it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "desk/desk.h"
#include "recording_surface.h"

namespace lomberhal::testing {

// A production request of today, as the morning arrivals would open it.
inline Booking& AddJob(Season& game, std::string title, std::array<int, 3> kit, Stage stage = Stage::Offer) {
  auto job = std::make_unique<Booking>();
  job->Id = game.NextId++;
  job->Created = game.Day;
  job->Title = std::move(title);
  job->Place = "Rotterdam";
  job->Client = "Podium aan de Maas";
  job->Brief = "Graag inclusief opbouw en iemand achter de mengtafel.";
  job->Kit = {kit[0], kit[1], kit[2]};
  job->Stage = stage;
  job->Fee = 353;
  job->Distance = 12;
  job->Nights = 1;
  game.Jobs.push_back(std::move(job));
  return *game.Jobs.back();
}

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() : desk(Season{}) { Attach(); }

  // Hooks the save and click counters to the board (again after a swap).
  void Attach() {
    desk.Save = [this](const Season& g) {
      ++saves;
      lastSavedDay = g.Day;
    };
    desk.ClickSound = [this] { ++clicks; };
    desk.TickCount = [] { return 4242; };
  }
  void Use(Season game) {
    desk = Desk(std::move(game));
    Attach();
  }

  // One repaint with the mouse at (x, y).
  const RecordingSurface& Paint(float x = -1, float y = -1) {
    painted = RecordingSurface{};
    desk.Draw(painted, x, y, false, now);
    return painted;
  }
  // A click pass at (x, y), then the repaint that shows its effect. The
  // player waits out the double-click guard of a click that changed the screen.
  const RecordingSurface& Click(float x, float y) {
    now = std::max(now, desk.ClicksIgnoredUntil());
    RecordingSurface pass;
    desk.Draw(pass, x, y, true, now);
    return Paint(x, y);
  }
  // Clicks the middle of the first drawn text with this label.
  void ClickText(std::string_view label) {
    Paint();
    const Drawn* d = painted.FindText(label);
    ASSERT_NE(d, nullptr) << "no control labelled " << label;
    Click(static_cast<float>(d->x + d->w / 2), static_cast<float>(d->y + d->h / 2));
  }

  Desk desk;
  RecordingSurface painted;
  double now = 100.0;
  int saves = 0;
  int clicks = 0;
  int lastSavedDay = 0;
};

}  // namespace lomberhal::testing

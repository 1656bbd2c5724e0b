// A player at the desk window: only clicks at what the board shows, by the
// canvas points of its controls.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "desk_window.h"

namespace lomberhal::testing {

class DeskPlayer : public DeskWindow {
 public:
  using DeskWindow::DeskWindow;

  void ShowTab(int t) { Click(78.0f + 112.0f * static_cast<float>(t), 760); }

  // Pages to the booking and clicks its row.
  void Select(int id) {
    const std::vector<Booking*> list = Game().Board();
    int index = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->Id == id) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "booking " << id << " is not on the board";
    for (int guard = 0; Board().Page() != index / 3 && guard < 20; ++guard)
      Click(Board().Page() < index / 3 ? 1228.0f : 1108.0f, 132);
    Click(1000, static_cast<float>(164 + 57 * (index % 3) + 25));
    ASSERT_EQ(Board().Selected(), id);
  }
  void PressWorkOrderButton() { Click(1038, 667); }
  // Packs every missing piece with the "+" buttons of the packing list.
  void PackEverything(const Booking& job) {
    for (int k = 0; k < 3; ++k)
      for (int n = job.Loaded[static_cast<std::size_t>(k)]; n < job.Kit[static_cast<std::size_t>(k)]; ++n)
        Click(904, static_cast<float>(334 + 64 * k + 17));
  }
  void Seal() { Click(765, 577); }
  void OpenNight() { Click(1142, 761); }
  void DialogRight() { Click(753, 552); }
  void DialogLeft() { Click(492, 552); }
};

}  // namespace lomberhal::testing

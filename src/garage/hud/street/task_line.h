// The street's task line: the one sentence that always says what to do
// next, and the place its guide marker points at.
#pragma once

#include <cstdint>
#include <string>

namespace lomberhal {

struct Booking;
class ShiftView;

// Where the guide marker points: the tool board, a rack (1 + article), the
// dock, the counter or the production's site; none for no marker.
namespace guide {
constexpr int None = -1;
constexpr int ToolBoard = 0;
constexpr int FirstRack = 1;
constexpr int Dock = 4;
constexpr int Counter = 10;
constexpr int Site = 11;
}  // namespace guide

struct TaskLine {
  std::string text;
  int target = guide::None;
};

// What the line is made from. Every action saves, and everything time
// brings shows in the clock minute, so the line is only made again when
// one of these changed.
struct TaskLineInputs {
  int saves = -1;
  std::int32_t day = 0;
  std::int32_t minute = 0;
  std::int32_t carry = 0;
  std::int32_t jobs = 0;
  std::int32_t hand = 0;
  const Booking* counter = nullptr;
  bool finished = false;
  bool operator==(const TaskLineInputs&) const = default;
};

TaskLineInputs ReadTaskLineInputs(const ShiftView& view);
// Writes the line into `out`, reusing its text's room.
void ComposeTaskLine(const ShiftView& view, TaskLine& out);

}  // namespace lomberhal

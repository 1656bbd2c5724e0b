// A second E right after one that acted answers only the prompt the player
// saw: when the first press changed what the spot offers (the next step of
// the counter, the dock or a shelf), the second is held back for a moment.
#pragma once

#include <string>
#include <string_view>

namespace lomberhal {

class PromptGuard {
 public:
  // Real seconds after an E that acted during which a changed prompt is not answered.
  static constexpr double Span = 0.35;

  bool Allows(double now, std::string_view prompt) const { return now >= until || prompt == answered; }
  // The offer a press is about to answer, kept before it acts (a prompt's
  // text does not outlive the action).
  void Answering(std::string_view prompt) { pending.assign(prompt); }
  // That press at `now` acted.
  void Acted(double now) {
    until = now + Span;
    answered.swap(pending);
  }

 private:
  double until = -1.0;
  std::string answered, pending;
};

}  // namespace lomberhal

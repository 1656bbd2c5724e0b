// The neighbour's call over everything: the screen dimmed, a card with the
// caller and, once answered, her offer, and two buttons. While it rings no
// tap reaches what lies under it.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color CallDim{0.015f, 0.045f, 0.055f, 0.57f};
constexpr float CardHeight = 174;
}  // namespace

void GarageHud::IncomingOpeningCall() {
  Booking* job = view.OpeningCallJob();
  if (job == nullptr) return;
  // Modal: one target over the whole screen that does nothing, under the card's own.
  Clear();
  targets.push_back({{0, 0, w, h}, Act([] {}), Named(Control::CallCard)});
  Fill(0, 0, w, h, CallDim);

  const float cw = std::min(w - 24.0f, 348.0f);
  const float x = (w - cw) / 2.0f, y = (h - CardHeight) / 2.0f;
  Surface(x, y, cw, CardHeight, Finish::Panel);
  Icon(Glyph::Phone, x + 18, y + 17, 32, Mint);
  const bool answered = view.CallAnswered();
  Text(answered ? "IN GESPREK" : "INKOMENDE OPROEP", x + 62, y + 10, cw - 77, 23, 11, Mint, true,
       engine::Anchor::MiddleLeft);
  FitText(job->Client, x + 62, y + 30, cw - 75, 25, 19, Cream, true, engine::Anchor::MiddleLeft);

  bool canBook = false;
  std::string_view body = "Buurtborrel \u00b7 iemand uit de straat belt je tijdens het offreren.";
  if (answered) {
    const std::string& block = CachedBlock(*job, true);
    const std::int32_t slot = view.State().FirstSlotForOffer(job);
    const std::int32_t last = job->LastSlot();
    if (!block.empty()) {
      body = block;
    } else if (last < slot) {
      body = "De afhaalbalie sluit zo.";
    } else {
      std::string& offer = HouseLine(8);
      offer += "Ik kan om ";
      offer += Season::ClockText(slot);
      offer += " met de auto komen. E\u00e9n LED-spot voor de buurtborrel. \u20ac 55 huur en \u20ac 30 borg?";
      body = offer;
      canBook = true;
    }
  }
  FitText(body, x + 18, y + 61, cw - 36, 54, 15, Cream, false, engine::Anchor::MiddleLeft);

  const float bw = (cw - 44) / 2.0f;
  Button("Later", x + 16, y + 120, bw, 39, Act([shift = &cmd] { shift->FinishOpeningCall(false); }), true, false,
         std::nullopt, Named(Control::CallLater));
  if (answered)
    Button("Afhalen afspreken", x + 28 + bw, y + 120, bw, 39, Act([shift = &cmd] { shift->FinishOpeningCall(true); }),
           canBook, true, std::nullopt, Named(Control::CallAnswer));
  else
    Button("Opnemen", x + 28 + bw, y + 120, bw, 39, Act([shift = &cmd] { shift->AnswerOpeningCall(); }), true, true,
           std::nullopt, Named(Control::CallAnswer));
}

}  // namespace lomberhal

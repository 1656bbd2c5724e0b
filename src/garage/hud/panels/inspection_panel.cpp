// The return counter: the case-by-case test of a pickup return with the
// animated test instrument and the sort decision; once every case is sorted
// the deposit settlement takes the panel over.
//
//   panel ........ Inspection (the header, before the test, after the test)
//   instrument ... Instrument (audio signal, LED segments, corner lock)
#include <algorithm>
#include <array>
#include <cstdint>

#include "garage/hud/garage_hud.h"
#include "garage/hud/panels/inspection_instrument.h"

namespace lomberhal {

namespace {
// Draws the return counter afresh from the booking's state, which alone decides the view: a prompt
// when no return is under inspection, the deposit slip once a refund is due, otherwise the current
// case before or after its test. The buttons send TestItem and SortItem, and the next drawing
// follows from what those commands leave in the booking. Instrument adds the moving read-out,
// timed from the moment the test started.
constexpr engine::Anchor Left = engine::Anchor::MiddleLeft;
constexpr engine::Color ProgressTrack{0.65f, 0.85f, 0.83f, 0.2f};
constexpr engine::Color LedSocket{0.07f, 0.13f, 0.15f, 1.0f};
constexpr std::array<std::string_view, 3> Captions{"AUDIOSIGNAAL", "LED-SEGMENTEN", "HOEKSLUITING"};
constexpr std::array<std::string_view, 3> VehicleNames{"Auto", "Aanhanger", "Bestelbus"};

// Straight blend per channel, alpha included: t = 0 gives a, t = 1 gives b. t is not clamped, so
// callers keep it within 0 to 1, as LedBrightness does.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void GarageHud::Inspection(float l, float y, float width, float bottom) {
  Booking* j = view.ReturnAtCounter();
  if (j == nullptr || j->Stage != Stage::Inspection) {
    FitText("Loop naar de klant aan de afhaalbalie.", l, y + 105, width, 70, 16, Cream, false, Left);
    return;
  }
  // Settled before an item is asked for, because everything below needs a valid item index.
  if (j->AwaitingRefund()) {
    DepositSlip(*j, l, y, width, bottom);
    return;
  }
  const std::int32_t i = j->InspectionItem();
  // A negative index means no case to show. It has to stop here, as the cast to size_t would turn
  // -1 into a huge index for the text tables.
  if (i < 0) return;
  const auto item = static_cast<std::size_t>(i);
  const std::int32_t n = j->CaseCount();
  // A damaged count never reads past the cases there are.
  const std::int32_t inspected = std::clamp(j->InspectedCount, 0, n);

  std::string& who = CounterLine(0);
  who += j->Client;
  who += "   /   ";
  who += j->IsBusiness ? "Zakelijk" : "Particulier";
  who += "   ·   ";
  // The stored vehicle is clamped to the table, so a value of 5 reads as "Bestelbus" instead of
  // running past the end.
  who += VehicleNames[static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(j->Vehicle), 0, 2))];
  FitText(who, l + 4, y + 61, width - 8, 26, 13, Mint, true, Left);

  Surface(l, y + 95, width, 138, Finish::Inset);
  // A panel narrower than 385 gets the smaller picture, centred in the same 124 high band: 96
  // leaves 14 above and below. The text column takes the rest and ends 12 short of the panel's
  // right edge.
  const float gear = width < 385 ? 96.0f : 124.0f;
  Gear(i, l + 8, y + 101 + (124 - gear) / 2, gear);
  const float x2 = l + gear + 20, w2 = width - gear - 32;
  std::string& count = CounterLine(1);
  count += "ARTIKEL ";
  // Counts from one, so with 2 of 5 inspected this reads "ARTIKEL 3 VAN 5" while the progress line
  // still says 2. Widened to 64 bits so that adding one can't overflow.
  count += std::to_string(std::int64_t{inspected} + 1);
  count += " VAN ";
  count += std::to_string(n);
  FitText(count, x2, y + 104, w2, 21, 11, Mint, true, Left);
  FitText(Season::Items[item], x2, y + 128, w2, 34, 23, Cream, true, Left);

  if (!j->ConditionTested) {
    FitText(instructions[item], x2, y + 160, w2, 62, 14, Cream, false, Left);
    std::string& checked = CounterLine(2);
    checked += std::to_string(inspected);
    checked += " van ";
    checked += std::to_string(n);
    checked += " gecontroleerd";
    FitText(checked, l + 5, y + 245, width - 10, 27, 15, Mint, true, Left);
    Round(l + 5, y + 281, width - 10, 5, ProgressTrack, 2.5f);
    // No fill is drawn at zero progress, and the division never sees a zero count. With 2 of 5
    // done and a width of 360 the fill is 140 of 350.
    if (inspected > 0 && n > 0)
      Round(l + 5, y + 281, (width - 10) * static_cast<float>(inspected) / static_cast<float>(n), 5, Mint, 2.5f);
    Button(tests[item], l, bottom, width, 43, Act([s = &cmd] { s->TestItem(); }), true, true, Glyph::Tool);
    return;
  }

  // Read only after the test, so the view before it gives no hint of damage.
  const bool defect = view.State().HasDamage(j);
  const engine::Color result = defect ? Coral : Mint;
  Instrument(i, defect, x2, y + 169, w2);
  Icon(defect ? Glyph::Tool : Glyph::Check, l + 5, y + 247, 20, result);
  FitText(defect ? "Schade vastgesteld" : "Test geslaagd", l + 34, y + 241, width - 152, 30, 17, result, true, Left);
  Button("Test herhalen", l + width - 110, y + 238, 110, 33, Act([s = &cmd] { s->TestItem(); }), true, false);
  std::string& verdict = CounterLine(3);
  if (defect) {
    verdict += damaged[item];
    verdict += " Herstel ";
    verdict += Season::Money(Season::RepairPrices[item]);
    verdict += '.';
  } else {
    verdict += healthy[item];
  }
  FitText(verdict, l + 6, y + 276, width - 12, 45, 14, Cream, false, Left);
  const float hw = (width - 8) / 2;
  // Both choices stay enabled whatever the test found; the result only moves the emphasis to the
  // matching button. The flag sent is the player's decision, true for the tool board.
  Button("Vrijgeven", l, bottom, hw, 43, Act([s = &cmd] { s->SortItem(false); }), true, !defect, Glyph::Check);
  Button("Naar gereedschapsbord", l + hw + 8, bottom, hw, 43, Act([s = &cmd] { s->SortItem(true); }), true, defect,
         Glyph::Tool);
}

void GarageHud::Instrument(int item, bool defect, float x, float y, float width) {
  // Half a second into the test the phase is 6; from 1.2 seconds on it is 0 and the picture stands
  // still.
  const double phase = instrument::Phase(Now() - view.TestStarted());
  const engine::Color tint = defect ? Coral : Mint;
  // Any item above 2 shares the corner lock read-out, which is the default case below.
  const std::size_t kind = static_cast<std::size_t>(std::clamp(item, 0, 2));
  FitText(Captions[kind], x, y, width, 15, 10, Mint, true, Left);
  switch (kind) {
    case 0: {
      // The row of bars is at most 175 wide. A width of 232 gives a pitch of about 6.5 and bars of
      // about 4.5; in a tight column the bars stay at least 2 wide.
      const float pitch = std::min(width - 5, 175.0f) / instrument::Bars;
      const float bar = std::max(2.0f, pitch - 2);
      for (int k = 0; k < instrument::Bars; ++k) {
        const float height = instrument::BarHeight(k, phase, defect);
        // Half the height is taken off so that each bar grows both ways from the same middle line.
        Round(x + pitch * static_cast<float>(k), y + 31 - height / 2, bar, height, tint, 2);
      }
      break;
    }
    case 1:
      for (int k = 0; k < instrument::Leds; ++k) {
        const float at = x + 18.0f * static_cast<float>(k);
        Round(at, y + 22, 13, 13, LedSocket, 6.5f);
        // The socket is already painted, so skipping the lamp leaves this segment visibly dark.
        if (defect && k == instrument::DarkLed) continue;
        // At phase 0 the brightness is 1, so the lit segments come to rest at full mint.
        Round(at + 2, y + 24, 9, 9, Mix(Ink, Mint, instrument::LedBrightness(k, phase)), 4.5f);
      }
      break;
    default:
      Surface(x, y + 19, std::min(width - 5, 170.0f), 26, Finish::Inset);
      Icon(defect ? Glyph::Tool : Glyph::Check, x + 8, y + 24, 15, tint);
      FitText(defect ? "Speling" : "Vergrendeld", x + 31, y + 20, width - 34, 24, 12, tint, true, Left);
      break;
  }
}

}  // namespace lomberhal

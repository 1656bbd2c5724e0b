// The deposit settlement at the counter: what the customer paid, what the
// damage costs, what goes back, and the choice to keep the repairs or not.
#include <array>
#include <cstdint>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
// Lays out the settlement of a returned deposit from the booking's own figures: a header, three
// amount rows, a note and the closing buttons. Nothing here changes the booking. The buttons only
// send RefundDeposit, with true to withhold the recoverable damage and false to give everything
// back.
constexpr engine::Anchor Left = engine::Anchor::MiddleLeft;
constexpr engine::Anchor Right = engine::Anchor::MiddleRight;
constexpr std::array<std::string_view, 3> RowLabels{"Ontvangen borg", "Vastgestelde reparatiekosten",
                                                     "Terug na verrekening"};
}  // namespace

void GarageHud::DepositSlip(Booking& b, float l, float y, float width, float bottom) {
  // Text is appended without a clear, so CounterLine must hand back an empty string. Slots 4 to 7
  // are used here and 0 to 3 in Inspection.
  std::string& head = CounterLine(4);
  head += b.Client;
  head += "   /   ";
  head += b.Title;
  FitText(head, l + 5, y + 62, width - 10, 27, 15, Mint, true, Left);
  Surface(l, y + 99, width, 167, Finish::Inset);

  const std::int32_t recoverable = b.RecoverableDamage();
  // Same order as RowLabels, since the loop pairs them by index. The last row subtracts the
  // recoverable amount, not the full repair bill: with 100 received and 30 recoverable it shows
  // 70.
  const std::array<std::int32_t, 3> amounts{b.DepositReceived, b.RepairBill, b.DepositReceived - recoverable};
  for (std::size_t k = 0; k < RowLabels.size(); ++k) {
    const float row = y + 109 + 49.0f * static_cast<float>(k);
    const bool total = k == 2;
    FitText(RowLabels[k], l + 15, row, width * 0.66f - 14, 43, total ? 17 : 15, total ? Mint : Cream, total, Left);
    // Slot 5 is refilled for each row and again for the withhold button, so don't keep this
    // reference beyond its own pass.
    std::string& amount = CounterLine(5);
    amount += Season::Money(amounts[k]);
    FitText(amount, l + width * 0.66f, row, width * 0.34f - 16, 43, total ? 22 : 17, total ? Gold : Cream, true,
            Right);
  }

  std::string& note = CounterLine(6);
  if (b.DamageCount > 0) {
    note += std::to_string(b.DamageCount);
    note += " beschadigd. Je kunt de reparatiekosten inhouden of de klant de volledige borg teruggeven.";
  } else {
    note += "Alles is in orde. De klant krijgt de volledige borg terug.";
  }
  FitText(note, l + 5, y + 272, width - 10, 48, 14, Mint, false, Left);

  std::string& label = CounterLine(7);
  // The recoverable amount, not the damage count, decides between two buttons and one. At a width
  // of 360 each half is 176 wide with a gap of 8.
  if (recoverable > 0) {
    const float hw = (width - 8) / 2;
    label += "Volledig terug · ";
    label += Season::Money(b.DepositReceived);
    Button(label, l, bottom, hw, 43, Act([s = &cmd] { s->RefundDeposit(false); }), true, false);
    std::string& keep = CounterLine(5);
    keep += "Verreken ";
    keep += Season::Money(recoverable);
    Button(keep, l + hw + 8, bottom, hw, 43, Act([s = &cmd] { s->RefundDeposit(true); }), true, true, Glyph::Check);
    return;
  }
  label += "Geef ";
  label += Season::Money(b.DepositReceived);
  label += " terug";
  Button(label, l, bottom, width, 43, Act([s = &cmd] { s->RefundDeposit(false); }), true, true, Glyph::Wallet);
}

}  // namespace lomberhal

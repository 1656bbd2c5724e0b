// Taking the phone out and putting it away, and the first morning's call
// from the neighbour that rings over the first quote.
#include "phone_moves.h"

#include <vector>

#include "engine/keys.h"
#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"
#include "phone_layout.h"

namespace lomberhal::career {

namespace {
// Escape or the home handle take the phone down a level at a time: from a
// sheet to the street is never more than this many.
constexpr int MostLevels = 6;

// The first mail request with no quote yet, on the list's first page: the
// one whose quote the neighbour interrupts.
int FirstRequestRow(const Season& s, bool wide) {
  std::vector<Booking*> list;
  office::InboxList(s, App::Mail, false, list);
  const int rows = office::RowsPerPage(false, wide);
  for (int i = 0; i < static_cast<int>(list.size()) && i < rows; ++i) {
    const Booking& j = *list[static_cast<std::size_t>(i)];
    if (j.Stage == Stage::Offer && j.QuoteDay == 0 && !j.IsPickup) return i;
  }
  return -1;
}

bool OpeningPickupAgreed(const Season& s) {
  if (!s.OpeningCallMade || s.OpeningCallRinging) return false;
  for (const auto& j : s.Jobs)
    if (j && j->OpeningPickup) return j->Stage == Stage::Booked;
  return false;
}
}  // namespace

bool OpenPhone(Player& p) {
  if (!phone::OnStreet(p)) ClosePhone(p);
  if (!phone::OnStreet(p)) return false;
  p.Key(engine::Key::Escape);
  return phone::OnHomeScreen(p);
}

void ClosePhone(Player& p) {
  for (int i = 0; i < MostLevels && !phone::OnStreet(p); ++i) {
    // Escape would decline a ringing call: that is the caller's to answer.
    if (phone::CallRinging(p)) return;
    // The handle goes to the home screen, and from there puts the phone away.
    if (!phone::PhoneUp(p) || !phone::Tap(p, phone::HomeHandle())) p.Key(engine::Key::Escape);
  }
}

bool TakeOpeningCall(Player& p) {
  const std::optional<Season> before = p.Saved();
  if (before && (before->Day != 1 || before->OpeningCallMade)) return false;
  if (!phone::OpenApp(p, phone::Icon::Mail)) return false;
  // A first morning not saved yet lists the morning's production requests only.
  const int row = before ? FirstRequestRow(*before, p.PhoneIsWide()) : 0;
  if (row < 0) return phone::GiveUp(p);
  if (!phone::Tap(p, phone::ListRow(row))) return phone::GiveUp(p);
  // "Offerte opstellen": the call rings over the quote sheet.
  if (!phone::Tap(p, phone::ActButton(318))) return phone::GiveUp(p);
  if (!phone::CallRinging(p)) return phone::GiveUp(p);
  p.Shot("opening-call");
  // "Opnemen", then "Afhalen afspreken" in the same place.
  if (!phone::Tap(p, phone::CallButton(true))) return false;
  if (!phone::Tap(p, phone::CallButton(true))) {
    // No pickup to agree (the counter closes): "Later", and she can be called back.
    phone::Tap(p, phone::CallButton(false));
    return phone::GiveUp(p);
  }
  const std::optional<Season> after = p.Saved();
  ClosePhone(p);
  return after && OpeningPickupAgreed(*after);
}

}  // namespace lomberhal::career

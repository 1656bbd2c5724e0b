// The phone's controls by name and how the player finds them: a control is
// there when the screen drew it this frame.
#include "phone_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "garage/hud/apps/office_rules.h"
#include "garage/hud/garage_hud.h"
#include "phone_moves.h"

namespace lomberhal::career::phone {

// ---- The phone's controls ---------------------------------------------------------

ControlId ActButton(float row) { return Numbered(Control::Row, static_cast<int>(row)); }

// The row is a name, not a place: 269.0f becomes number 269, and the fraction is cut off. Both
// buttons of a pair share the number and differ in the control's kind.
ControlId PairButton(float row, bool right) {
  return Numbered(right ? Control::PairRight : Control::PairLeft, static_cast<int>(row));
}

// The lomberhal:: is needed: without it the name would find this very function and call itself
// without end.
ControlId Labelled(std::string_view label) { return lomberhal::Labelled(label); }
ControlId NextPage() { return Named(Control::NextPage); }
ControlId ListRow(int row) { return Numbered(Control::ListRow, row); }
ControlId BackKey() { return Named(Control::AppBack); }
ControlId HomeHandle() { return Named(Control::HomeHandle); }
ControlId HomeClose() { return Named(Control::HomeClose); }
ControlId LauncherIcon(Icon icon) { return Numbered(Control::Launcher, static_cast<int>(icon)); }
ControlId StreetPhoneKey() { return Named(Control::PhoneKey); }
ControlId CallButton(bool right) { return Named(right ? Control::CallAnswer : Control::CallLater); }

// ---- Seeing and tapping -----------------------------------------------------------

bool Shows(const Player& p, ControlId control) { return p.ControlRect(control).has_value(); }

// True means only that the tap was made, not that it did anything, so callers look at the screen
// or the saved season afterwards.
bool Tap(Player& p, ControlId control) {
  const std::optional<engine::Rect> r = p.ControlRect(control);
  if (!r) return false;
  p.TapCanvas({r->x + r->w / 2, r->y + r->h / 2});
  return true;
}

bool OnStreet(const Player& p) { return Shows(p, StreetPhoneKey()); }

bool CallRinging(const Player& p) { return Shows(p, CallButton(false)); }

// A ringing call rules this out even when the home handle is drawn, and so OnHomeScreen and InApp
// are false during a call as well.
bool PhoneUp(const Player& p) { return !CallRinging(p) && Shows(p, HomeHandle()); }

bool OnHomeScreen(const Player& p) { return PhoneUp(p) && Shows(p, HomeClose()); }

bool InApp(const Player& p) { return PhoneUp(p) && Shows(p, BackKey()); }

// ---- Roads through the phone --------------------------------------------------------

bool OpenApp(Player& p, Icon icon) {
  if (!OpenPhone(p)) return GiveUp(p);
  if (!Tap(p, LauncherIcon(icon)) || !InApp(p)) return GiveUp(p);
  return true;
}

// The list holds pointers into `saved`, so the booking is found by address. Both have to come from
// the same season object: a copy of the booking would not match.
bool OpenThread(Player& p, const Season& saved, std::int32_t jobId) {
  const Booking* job = saved.Find(jobId);
  if (job == nullptr) return false;
  const bool mail = job->ByMail();
  std::vector<Booking*> list;
  office::InboxList(saved, mail ? App::Mail : App::Calls, false, list);
  const auto it = std::find(list.begin(), list.end(), job);
  // Nothing has been tapped yet, so a plain false will do. From the open app on, each failure goes
  // through GiveUp.
  if (it == list.end()) return false;
  if (!OpenApp(p, mail ? Icon::Mail : Icon::Calls)) return false;
  const int index = static_cast<int>(it - list.begin());
  const int rows = office::RowsPerPage(false, p.PhoneIsWide());
  // With 3 rows a page, index 7 is on page 2, row 1: two taps on "next page", then the second row.
  const int page = index / rows;
  for (int i = 0; i < page; ++i)
    if (!Tap(p, NextPage())) return GiveUp(p);
  // The list as saved must be the list shown: as many rows on the page.
  const int expected = std::min(rows, static_cast<int>(list.size()) - page * rows);
  int shown = 0;
  while (shown < rows && Shows(p, ListRow(shown))) ++shown;
  // In a list of 8 with 3 rows a page, page 2 has to show 2 rows. Another number means the screen
  // lists something else, and the row could open the wrong thread.
  if (shown != expected) return GiveUp(p);
  // An open thread has no list rows left.
  if (!Tap(p, ListRow(index % rows)) || Shows(p, ListRow(0))) return GiveUp(p);
  return true;
}

// Returning false lets a caller close the phone and fail in one statement. ClosePhone leaves a
// ringing call alone, so the street is not certain afterwards.
bool GiveUp(Player& p) {
  ClosePhone(p);
  return false;
}

}  // namespace lomberhal::career::phone

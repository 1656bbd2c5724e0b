// The phone as a player learns it by using it: where the apps' buttons
// stand, in the phone's own units, upright (342 × 692) or on its side
// (798 × 396); and the player's eye and finger for them: whether a button
// of that place and size is drawn this frame, and a tap on it when it is.
#pragma once

#include <cstdint>

#include "career_player.h"
#include "engine/geometry.h"
#include "model/season.h"

namespace lomberhal::career::phone {

// The launcher's icons: the dock's four, the row above it and Bedrijf.
enum class Icon : std::int32_t { Mail = 0, Calls = 1, Rental = 2, Bank = 3, Business = 7 };

// The column an open app draws in: its left, top and width.
struct Column {
  float x = 0, y = 0, w = 0;
  bool wide = false;
};
Column ColumnOf(const Player& p);

// ---- Places on the phone, in phone units -------------------------------------
// A full-width button at a content row (rows from 300 down are the app's
// foot, which the tall phone pushes down and the wide one lifts).
engine::Rect ActButton(const Column& c, float row);
// The left or right one of a pair of buttons.
engine::Rect PairButton(const Column& c, float row, bool right);
// A button drawn at its row as it stands, never moved to the foot.
engine::Rect PlainButton(const Column& c, float row, float left, float width, float height);
// The pager's "next page" arrow under a list or a document.
engine::Rect NextPage(const Column& c);
// A tab of two side by side.
engine::Rect TabButton(const Column& c, float row, bool right);
// A row of the mail, calls or requests list.
engine::Rect ListRow(const Column& c, bool requests, int row);
// "Terug" in an open app's title bar.
engine::Rect BackKey(const Column& c);
engine::Rect HomeHandle(bool wide);
engine::Rect HomeClose(bool wide);
engine::Rect LauncherIcon(bool wide, Icon icon);

// ---- Places on the canvas -------------------------------------------------------
// The miniature phone in the street's corner.
engine::Rect StreetPhoneKey(const Player& p);
// The buttons of a call card over the screen: left "Later", right the answer.
engine::Rect CallButton(const Player& p, bool right);

// ---- Seeing and tapping ---------------------------------------------------------
bool ShowsOnCanvas(const Player& p, const engine::Rect& canvas);
bool Shows(const Player& p, const engine::Rect& phone);
// Taps the middle of the button when it is drawn there; false, untouched, when not.
bool TapOnCanvas(Player& p, const engine::Rect& canvas);
bool Tap(Player& p, const engine::Rect& phone);

bool OnStreet(const Player& p);
bool CallRinging(const Player& p);
bool PhoneUp(const Player& p);
bool OnHomeScreen(const Player& p);
bool InApp(const Player& p);

// ---- Roads through the phone ------------------------------------------------------
// From the street: the phone, then one of its apps.
bool OpenApp(Player& p, Icon icon);
// From the street: the mail or calls app the booking came in by, its page
// of the list and its thread (the list's order as the app shows it).
bool OpenThread(Player& p, const Season& saved, std::int32_t jobId);
// Puts the phone away after a step that did not come off; always false.
bool GiveUp(Player& p);

}  // namespace lomberhal::career::phone

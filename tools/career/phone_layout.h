// The phone as a player learns it by using it: its keys, its apps' buttons
// by their labels and rows, and the player's eye and finger for them:
// whether a control is drawn this frame, and a tap on it when it is. The
// places come from the screen, never from a copy of the phone's layout.
#pragma once

#include <cstdint>
#include <string_view>

#include "career_player.h"
#include "garage/hud/control_id.h"
#include "model/season.h"

namespace lomberhal::career::phone {

// The launcher's icons: the dock's four, the row above it and Bedrijf.
enum class Icon : std::int32_t { Mail = 0, Calls = 1, Rental = 2, Bank = 3, Business = 7 };

// ---- The phone's controls -------------------------------------------------------
// An app's full-width button at its content row (rows from the foot down
// move with the phone's shape; the row names the button all the same).
ControlId ActButton(float row);
// The left or right one of a pair of buttons at a content row.
ControlId PairButton(float row, bool right);
// A button by the words on it.
ControlId Labelled(std::string_view label);
// The pager's "next page" arrow under a list or a document.
ControlId NextPage();
// A row of the mail, calls or requests list, on its page.
ControlId ListRow(int row);
// "Terug" in an open app's title bar.
ControlId BackKey();
ControlId HomeHandle();
ControlId HomeClose();
ControlId LauncherIcon(Icon icon);
// The miniature phone in the street's corner.
ControlId StreetPhoneKey();
// The buttons of a call card over the screen: left "Later", right the answer.
ControlId CallButton(bool right);

// ---- Seeing and tapping ---------------------------------------------------------
bool Shows(const Player& p, ControlId control);
// Taps the middle of the control when it is drawn; false, untouched, when not.
bool Tap(Player& p, ControlId control);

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

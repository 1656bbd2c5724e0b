// The phone's apps as a table: each app is a free function that paints its
// screen in the phone's content column with the overlay's pieces (the
// drawing context), reading the shift through its view and asking it
// through its commands. A new app is its file under apps/ and one row in
// phone/app_table.cpp.
#pragma once

#include <span>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

struct AppContext {
  GarageHud& hud;           // primitives, app pieces, text buffers, the phone's state
  const ShiftView& view;    // what the app shows
  ShiftCommands& commands;  // what its buttons ask of the shift
};
using AppPaint = void (*)(const AppContext& app);

struct PhoneApp {
  App app;
  AppPaint paint;  // null: the title bar over an empty column
};

// Every app with a screen, one row each.
std::span<const PhoneApp> PhoneApps();

}  // namespace lomberhal

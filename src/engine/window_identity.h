// How the desktop knows the game's window: the class its dock and task bar
// match with the desktop entry, and the icon in the window's corner.
#pragma once

#include <filesystem>

struct SDL_Window;

namespace lomberhal::engine {

// The desktop id the window's class carries ("nl.lomberhal.Lomberhal"), so
// that a dock shows the entry's name and icon for the running game.
inline constexpr const char* kDesktopId = "nl.lomberhal.Lomberhal";

// Before the video system starts: the window class under X11 and Wayland,
// unless the player's environment names one already.
void PrepareWindowClass();

// The window's icon from "Icon.png" in the assets folder; without it the
// window keeps the system's default.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& assetsDir);

}  // namespace lomberhal::engine

// A player for the garage made of code. It plays through the input a person
// has — keys, the mouse, taps, a finger held as the walking stick, waiting —
// and learns about the game only from what a person can see: the buttons as
// they stand on the screen this frame, the window's picture, and the season
// file the game itself writes into its data folder. It never reaches into the
// game's rules; the moves and the career built on it are therefore a proof
// that the garage can be played the way it is drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/geometry.h"
#include "engine/headless.h"
#include "engine/keys.h"
#include "garage/hud/control_id.h"
#include "model/season.h"

namespace lomberhal {
class FilePreferences;
class GarageShift;
}

namespace lomberhal::career {

struct PlayerOptions {
  int width = 1280, height = 800;
  std::int32_t seed = 7;
  std::filesystem::path dataDir;  // the game's data folder (must exist)
  std::filesystem::path assetsDir;
  std::filesystem::path shotsDir;  // where milestone screenshots go; empty: none
  std::int64_t utcStart = engine::kFakeUtcStart;
};

class Player {
 public:
  // After a tap that changes the screen a player waits this long before the
  // next one (the garage ignores a second tap sooner than 0.35 s).
  static constexpr double Settle = 0.4;

  explicit Player(const PlayerOptions& options);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // ---- Input ---------------------------------------------------------------------
  void Frames(int n);
  void Wait(double seconds);
  // A key pressed for one frame, then the settle time.
  void Key(engine::Key k, double settle = Settle);
  void KeyDown(engine::Key k);
  void KeyUp(engine::Key k);
  // A finger tap (or a mouse click) at a canvas point, then the settle time.
  void TapCanvas(glm::vec2 canvas, double settle = Settle);
  void ClickCanvas(glm::vec2 canvas, double settle = Settle);
  // A tap on a point of the phone, in the phone's own units (342 × 692 upright).
  void TapPhone(glm::vec2 phone, double settle = Settle);
  // A tap in the middle of a button on the screen: counted from the first
  // drawn (0) or, with a negative index, from the last (-1 is the last).
  bool TapButton(int index, double settle = Settle);
  void FocusLost();
  void FocusGained();
  void Resize(int width, int height);

  // ---- What the player sees --------------------------------------------------------
  // The season as the game last saved it (read from its file each call).
  std::optional<Season> Saved() const;
  // The buttons drawn in the last frame, in canvas units, in drawing order.
  std::vector<engine::Rect> Buttons() const;
  // Where the control of that name was drawn in the last frame (the one a
  // tap reaches), in canvas units; none when it is not drawn.
  std::optional<engine::Rect> ControlRect(ControlId id) const;
  // The words in the bubble over the work spot the figure stands at, as the
  // street shows them; empty while a panel or the phone is up, or none shows.
  std::string Prompt() const;
  // The canvas: its size in units and the window pixel of a canvas point.
  glm::vec2 CanvasSize() const;
  glm::vec2 Pixel(glm::vec2 canvas) const;
  // Where the phone stands on the canvas: the canvas point of a phone point.
  glm::vec2 PhoneToCanvas(glm::vec2 phone) const;
  bool PhoneIsWide() const;
  // The window's picture at a pixel, and a screenshot into the shots folder
  // ("NAME.png"); false when there is no folder or it could not be written.
  engine::Rgba8 PixelAt(int x, int y) const;
  bool Shot(const std::string& name) const;
  const PlayerOptions& Options() const { return options_; }
  // The game itself, for tests that hold the player's belief against it;
  // the player's own moves never look here.
  const GarageShift& GameForTests() const { return *game_; }

  // ---- Walking with the stick -----------------------------------------------------
  // Where the player believes the figure stands: counted from the spawn
  // point by its own steps, and told again whenever the game is known to put
  // the figure somewhere (the start of play, the drive's arrival).
  glm::vec3 Here() const { return here_; }
  void PlacedAt(glm::vec3 world) { here_ = world; }
  // Holds the stick towards a floor point and lets go when it should be
  // there (at carrying pace when `laden`); straight, so the caller walks
  // around what stands in the way.
  void WalkTo(glm::vec3 world, bool laden);
  // The same along a list of corner points.
  void WalkAlong(const std::vector<glm::vec3>& route, bool laden);
  // Walks the garage's ways (garage_map.h) from where it stands to a point.
  void GoTo(glm::vec3 world, bool laden);
  // Steps lose a little to what the figure brushes against, so now and then
  // the player finds its place again the way one does in the dark: it walks
  // into the back of the counter, then into the left wall, and knows where
  // it stands. Inside the garage only (walking, not carrying a long way).
  void Anchor(bool laden);

 private:
  glm::vec2 FreeStickPoint() const;

  PlayerOptions options_;
  std::unique_ptr<engine::Headless> run_;
  std::unique_ptr<FilePreferences> preferences_;  // the game's store (it must outlive the scene)
  GarageShift* game_ = nullptr;                    // read for its screen geometry; its saves awaited
  glm::vec3 here_{0.0f};
};

// A job as the game last saved it, or nothing when the file or the job is gone.
std::optional<Booking> SavedJob(const Player& p, std::int32_t jobId);

}  // namespace lomberhal::career

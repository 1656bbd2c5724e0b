// The player's hands and eyes: input through the headless driver, sight
// through the season file and the buttons on the screen.
#include "career_player.h"

#include <algorithm>
#include <cmath>

#include "engine/rotation.h"
#include "garage_map.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_scene_points.h"
#include "garage/world/garage_shift.h"
#include "store/garage_slot.h"

namespace lomberhal::career {

namespace {
namespace pts = garage_points;

// The walking pace of the figure, as a player learns it by walking: units a
// second empty-handed and with a case or a cart.
constexpr float Pace = 4.35f;
constexpr float LadenPace = 3.25f;
// How far the stick is pulled: past the full stride, so the figure walks at
// its full pace whatever the direction.
constexpr float StickPull = 120.0f;
// The garage plays at 45 frames a second; a step is one frame's walk.
constexpr int FramesPerSecond = 45;

// The screen's up, down, left and right on the floor, seen through the
// garage's fixed camera angle.
glm::vec3 Level(glm::vec3 v) {
  v.y = 0.0f;
  return glm::normalize(v);
}
const glm::vec3 ScreenUp = Level(engine::Euler(pts::kCameraPitch, pts::kCameraYaw) * glm::vec3(0, 0, 1));
const glm::vec3 ScreenRight = Level(engine::Euler(pts::kCameraPitch, pts::kCameraYaw) * glm::vec3(1, 0, 0));
}  // namespace

Player::Player(const PlayerOptions& options) : options_(options), here_(pts::kSpawn) {
  engine::HeadlessOptions run;
  run.width = options.width;
  run.height = options.height;
  run.seed = options.seed;
  run.utcStart = options.utcStart;
  run.paths.dataDir = options.dataDir;
  run.paths.assetsDir = options.assetsDir;
  run_ = std::make_unique<engine::Headless>(run);
  preferences_ = std::make_unique<FilePreferences>(options.dataDir / "preferences.json");
  game_ = BuildGarage(run_->GetScene(), *preferences_);
  run_->Frames(2);
}

Player::~Player() {
  // The game closes as a player quits: its closing frame saves.
  if (run_) run_->Quit();
  run_.reset();
}

void Player::Frames(int n) { run_->Frames(n); }
// A day the clock closed by itself leaves its report over the morning: the
// player reads it and puts it away, as a person would before going on.
void Player::Wait(double seconds) {
  run_->Wait(seconds);
  if (!ControlRect(Named(Control::DayReport))) return;
  if (const std::optional<engine::Rect> verder = ControlRect(Labelled("Verder")))
    TapCanvas({verder->x + verder->w / 2, verder->y + verder->h / 2});
}

void Player::Key(engine::Key k, double settle) {
  run_->PressKey(k);
  if (settle > 0) run_->Wait(settle);
}
void Player::KeyDown(engine::Key k) { run_->KeyDown(k); }
void Player::KeyUp(engine::Key k) { run_->KeyUp(k); }

void Player::TapCanvas(glm::vec2 canvas, double settle) {
  const glm::vec2 p = Pixel(canvas);
  run_->Tap(p.x, p.y);
  if (settle > 0) run_->Wait(settle);
}

void Player::ClickCanvas(glm::vec2 canvas, double settle) {
  const glm::vec2 p = Pixel(canvas);
  run_->Click(p.x, p.y);
  if (settle > 0) run_->Wait(settle);
}

void Player::TapPhone(glm::vec2 phone, double settle) { TapCanvas(PhoneToCanvas(phone), settle); }

bool Player::TapButton(int index, double settle) {
  const std::vector<engine::Rect> buttons = Buttons();
  const int n = static_cast<int>(buttons.size());
  const int i = index < 0 ? n + index : index;
  if (i < 0 || i >= n) return false;
  const engine::Rect& r = buttons[static_cast<std::size_t>(i)];
  TapCanvas({r.x + r.w / 2, r.y + r.h / 2}, settle);
  return true;
}

void Player::FocusLost() { run_->FocusLost(); }
void Player::FocusGained() { run_->FocusGained(); }
void Player::Resize(int width, int height) {
  run_->Resize(width, height);
  run_->Frames(1);
}

std::optional<Season> Player::Saved() const {
  // What the disk holds once the game's saves are complete.
  game_->SettleSaves();
  const FilePreferences file(options_.dataDir / "preferences.json");
  return ReadSlot(file, Slot);
}

std::vector<engine::Rect> Player::Buttons() const {
  std::vector<engine::Rect> out;
  for (const GarageHud::Target& t : game_->Hud()->Targets()) out.push_back(t.rect);
  return out;
}

std::optional<engine::Rect> Player::ControlRect(ControlId id) const {
  const GarageHud::Target* t = game_->Hud()->FindControl(id);
  if (t == nullptr) return std::nullopt;
  return t->rect;
}

std::string Player::Prompt() const {
  if (game_->Panel != ShiftPanel::Street) return {};
  const std::optional<std::string_view> prompt = game_->Prompt();
  return prompt ? std::string(*prompt) : std::string();
}

glm::vec2 Player::CanvasSize() const { return {game_->Hud()->W(), game_->Hud()->H()}; }

glm::vec2 Player::Pixel(glm::vec2 canvas) const {
  const GarageHud& hud = *game_->Hud();
  return {hud.Ox() + canvas.x * hud.Scale(), hud.Oy() + canvas.y * hud.Scale()};
}

glm::vec2 Player::PhoneToCanvas(glm::vec2 phone) const {
  const GarageHud::PhonePlacement place = game_->Hud()->PlacePhone();
  return place.offset + phone * place.scale;
}

bool Player::PhoneIsWide() const { return game_->Hud()->PlacePhone().wide; }

engine::Rgba8 Player::PixelAt(int x, int y) const { return run_->Pixel(x, y); }

bool Player::Shot(const std::string& name) const {
  if (options_.shotsDir.empty()) return false;
  std::filesystem::create_directories(options_.shotsDir);
  return run_->Screenshot(options_.shotsDir / (name + ".png"));
}

// A point of the canvas with no button under it, so that a press there takes
// the stick: low in the middle, else the first free point on a coarse grid.
glm::vec2 Player::FreeStickPoint() const {
  const glm::vec2 size = CanvasSize();
  const std::vector<engine::Rect> buttons = Buttons();
  const auto free = [&](glm::vec2 p) {
    return std::none_of(buttons.begin(), buttons.end(), [&](const engine::Rect& r) { return r.Contains(p); });
  };
  const glm::vec2 preferred{size.x * 0.5f, size.y * 0.6f};
  if (free(preferred)) return preferred;
  for (float y = size.y * 0.3f; y < size.y * 0.8f; y += 20.0f)
    for (float x = size.x * 0.2f; x < size.x * 0.8f; x += 20.0f)
      if (free({x, y})) return {x, y};
  return preferred;
}

void Player::WalkTo(glm::vec3 world, bool laden) {
  glm::vec3 way = world - here_;
  way.y = 0.0f;
  const float distance = glm::length(way);
  const float step = (laden ? LadenPace : Pace) / static_cast<float>(FramesPerSecond);
  if (distance < step * 0.5f) return;
  const glm::vec3 along = way / distance;
  // The stick in screen terms: right is +x, up is −y on the canvas.
  const glm::vec2 stick = glm::normalize(glm::vec2{glm::dot(along, ScreenRight), glm::dot(along, ScreenUp)});
  const glm::vec2 from = FreeStickPoint();
  // The mouse lands on whole pixels: the way the figure really goes is the
  // one between those pixels, and the count follows that, frame by frame.
  const glm::vec2 a = glm::round(Pixel(from));
  const glm::vec2 b = glm::round(Pixel({from.x + stick.x * StickPull, from.y - stick.y * StickPull}));
  const glm::vec2 pulled = glm::normalize(glm::vec2{b.x - a.x, a.y - b.y});
  const glm::vec3 goes = glm::normalize(pulled.x * ScreenRight + pulled.y * ScreenUp);
  const int frames = std::max(1, static_cast<int>(std::lround(glm::dot(way, goes) / step)));

  run_->Press(a.x, a.y);
  run_->Drag(b.x, b.y);  // the first step
  if (frames > 1) run_->Frames(frames - 1);
  run_->Release(b.x, b.y);
  here_ += goes * (step * static_cast<float>(frames));
}

void Player::WalkAlong(const std::vector<glm::vec3>& route, bool laden) {
  for (const glm::vec3& corner : route) WalkTo(corner, laden);
}

std::optional<Booking> SavedJob(const Player& p, std::int32_t jobId) {
  const std::optional<Season> s = p.Saved();
  const Booking* job = s ? s->Find(jobId) : nullptr;
  if (job == nullptr) return std::nullopt;
  return *job;
}

void Player::GoTo(glm::vec3 world, bool laden) { WalkAlong(Route(here_, world), laden); }

void Player::Anchor(bool laden) {
  const AnchorCorner corner = CounterCorner();
  GoTo(corner.approach, laden);
  // Pushes on past the counter's back and the wall: the figure stops there.
  WalkTo(corner.approach + glm::vec3(0.0f, 0.0f, -corner.overshoot), laden);
  here_.z = corner.againstCounterZ;
  WalkTo({here_.x, here_.y, corner.lineZ}, laden);
  WalkTo({here_.x - corner.overshoot - (here_.x - corner.againstWallX), here_.y, here_.z}, laden);
  here_.x = corner.againstWallX;
}

}  // namespace lomberhal::career

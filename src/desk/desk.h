// The desk board: one fixed layout on the 1280 × 800 canvas with the header of
// key figures, the three tabs, the bookings panel, the footer and the dialogs.
// Immediate mode: every pass draws the whole board from the season and tests
// the mouse against each control as it is drawn; the first control clicked in
// a pass wins, and its action runs at the end of the pass.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desk/surface.h"
#include "help/key_help.h"
#include "model/season.h"

namespace lomberhal {

// The board's palette.
namespace palette {
inline constexpr std::string_view Ink = "182D2C";
inline constexpr std::string_view Deep = "102422";
inline constexpr std::string_view Teal = "285C55";
inline constexpr std::string_view Mint = "BDE4CE";
inline constexpr std::string_view Gold = "FFC24A";
inline constexpr std::string_view Paper = "F5F3EB";
inline constexpr std::string_view White = "FFFEF9";
inline constexpr std::string_view Line = "D7DBCF";
inline constexpr std::string_view Muted = "52665F";
inline constexpr std::string_view Red = "A34533";
inline constexpr std::string_view Soft = "E6EADF";
inline constexpr std::string_view GoldHover = "FFD478";
inline constexpr std::string_view Picture = "ECE7DF";
inline constexpr std::string_view HeaderLabel = "ABC4B8";
inline constexpr std::string_view HeaderRule = "425651";
inline constexpr std::string_view TileHover = "DCE7D9";
inline constexpr std::string_view ShortChip = "F5DED1";
inline constexpr std::string_view Overlay = "152A27CA";
}  // namespace palette

class Desk {
 public:
  using Action = std::function<void()>;

  explicit Desk(Season game);

  Season Game;
  // Called with the season after every change; set by the host.
  std::function<void(const Season&)> Save;
  // Played after every action the board carried out; set by the host.
  std::function<void()> ClickSound;
  // The store's last problem; shown in the footer instead of anything else.
  std::string SaveError;
  // Seed source for a new season (the system's millisecond tick count).
  std::function<std::int32_t()> TickCount;

  // Short stage names of the bookings list, by stage value.
  static constexpr std::array<std::string_view, 6> Status{"AANVRAAG",   "GEBOEKT", "INGEPAKT",
                                                          "OP LOCATIE", "RETOUR",  "GEMIST"};

  // A click this soon after one that changed the screen is the second half of
  // a double-click: it would land on whatever the first click uncovered.
  static constexpr double DoubleClickSeconds = 0.35;

  // One pass: draw, hit-test, then run the action chosen (if click).
  void Draw(Surface& surface, float mouseX, float mouseY, bool click, double seconds);
  // Closes the open dialog; without one, goes back to the first tab.
  void Escape();
  // F1: the keys of the desk over the board, or away again.
  void ToggleKeyHelp();
  // After a season operation: on a change, show the newest journal line for
  // five seconds and save.
  void Act(bool changed);
  // Packs or unpacks one piece; saves when the season took it, no notice.
  void Pick(Booking* j, int k, int delta);

  // What the board shows now, for the host and for tests.
  int Tab() const { return tab; }
  int Page() const { return page; }
  int Selected() const { return selected; }
  int LogPage() const { return logPage; }
  const std::string& Modal() const { return modal; }
  const std::string& Notice() const { return notice; }
  double NoticeUntil() const { return noticeUntil; }
  // Real time until which clicks are ignored (0 when none was).
  double ClicksIgnoredUntil() const { return clicksIgnoredUntil; }

 private:
  // ---- Widgets (desk.cpp) ----
  void Tag(std::string_view text, int x, int y, int w, std::string_view color);
  void Heading(std::string_view key, std::string_view title);
  bool Hit(int x, int y, int w, int h, const Action& action);
  void Button(std::string_view label, int x, int y, int w, int h, const Action& action, bool enabled,
              bool primary);
  void Pin(int x, int y, std::string_view label, const Action& action);
  // Pages the bookings list (bookings) or the journal by d.
  void Pager(int x, int y, int index, int count, bool bookings);
  void TurnPage(bool bookings, int d);
  void Meter(int x, std::string_view label, std::string_view value, std::string_view color);
  void CaseIcon(int x, int y, std::string_view color, std::string_view inset);
  void ItemIcon(int item, int x, int y);

  // ---- Board parts (desk.cpp) ----
  void Header();
  void Footer();
  void DepotTab();
  void EquipmentTab();
  void UpgradeTile(int x, bool van);
  void SeasonTab();
  // The "Seizoen" tab's second page: the chart of the closed days (desk_chart.cpp).
  void SeasonChart();

  // ---- Bookings and dialogs (desk_bookings.cpp) ----
  void BookingsPanel();
  void WorkOrder(Booking& job);
  void DialogLayer();
  void PackingDialog();
  void MessageDialog();
  void KeysDialog();  // desk_keys.cpp
  void CloseDay();
  void NewSeason();

  // What the pointer may be over after a click: the dialog, the tab, the day,
  // and the work order's one button (its booking's stage).
  struct View {
    std::string modal;
    int tab = 0;
    std::int32_t day = 0;
    int job = 0;
    Stage stage = Stage::Offer;
    bool chart = false;
  };
  View Showing() const;
  static bool Changed(const View& before, const View& after);

  int tab = 0;
  int page = 0;
  int selected = 0;
  int logPage = 0;
  bool seasonChart = false;    // the "Seizoen" tab shows its chart page
  std::int32_t chartDay = 0;   // the day the chart's figures are of; 0: the newest
  std::string modal;
  std::string notice;
  double noticeUntil = 0.0;
  double clicksIgnoredUntil = 0.0;
  double time = 0.0;
  float mx = 0.0f;
  float my = 0.0f;
  bool press = false;
  bool controls = false;
  Action pending;
  Surface* s = nullptr;
  // Reused every pass so that a steady pass allocates nothing: the bookings
  // list, each composed text (drawn before the next is composed), the body
  // of a dialog, composed beside its title, and why a booking cannot move on.
  std::vector<Booking*> board;
  std::string line;
  std::string paragraph;
  std::string reason;
  std::array<const help::KeyRow*, 32> keyRows{};  // the key help's rows, found at each pass
};

}  // namespace lomberhal

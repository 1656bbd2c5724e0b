// The mail, calls and requests apps: the list of threads with its header and
// pages, or the thread the player opened.
#include <algorithm>

#include "garage/hud/apps/office_rules.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
// Serves three apps with one function: hud.app decides the list, the heading and the look of the
// rows. A press on a row stores the booking's id in hud.opened, and the next paint looks that id
// up in the current list and shows the thread in place of the list. The list comes from the shared
// office cache, so it may have changed between paints; both the opened id and the page number are
// therefore checked again each time.
constexpr engine::Color MailAvatar = engine::Color::FromBytes(44, 82, 112);
constexpr engine::Color CallAvatar = engine::Color::FromBytes(38, 92, 76);
constexpr engine::Color Divider{1.0f, 1.0f, 1.0f, 0.13f};

// The first letter of a name, whole even when it takes several bytes.
std::string_view FirstLetter(std::string_view name) {
  // UTF-8 continuation bytes have 10 as their top bits, so the loop takes them along with the
  // first byte: an É of two bytes gives n = 2. An empty name gives an empty view through the min
  // below.
  std::size_t n = 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0u) == 0x80u) ++n;
  return name.substr(0, std::min(n, name.size()));
}
}  // namespace

void MessagesApp(const AppContext& app) {
  GarageHud& hud = app.hud;
  const bool mail = hud.app == App::Mail;
  const bool requests = hud.app == App::Requests;
  // The pickup flag counts for requests only; mail and calls pass false, so switching tabs there
  // does not remake their list.
  const std::vector<Booking*>& list = hud.OfficeList(hud.app, requests && hud.pickupRequests);

  // Zero stands for no opened thread.
  if (hud.opened != 0) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&hud](const Booking* j) { return j->Id == hud.opened; });
    if (it != list.end()) {
      hud.Request(**it, (*it)->ByMail());
      return;
    }
    hud.opened = 0;  // the thread left the list
  }

  if (requests) {
    hud.Tab("Bezorgen", hud.px, hud.py + 67, hud.pw / 2,
            GarageHud::Act([hud = &hud] { hud->OpenRequests(false); }), !hud.pickupRequests);
    hud.Tab("Afhalen", hud.px + hud.pw / 2, hud.py + 67, hud.pw / 2,
            GarageHud::Act([hud = &hud] { hud->OpenRequests(true); }), hud.pickupRequests);
  } else {
    hud.Caption(mail ? "POSTVAK IN" : "BINNENGEKOMEN OPROEPEN", 65);
  }
  if (list.empty()) {
    hud.Copy(requests ? "Vandaag staan hier geen opdrachten."
             : mail   ? "Je postvak is leeg."
                      : "Er zijn nog geen oproepen.",
             115, 44);
    return;
  }

  // Nine mails on the wide phone make 4 rows and 3 pages; page 2 starts at index 8 and stops after
  // one row. The clamp matters when the list has shrunk since the page was chosen.
  const int rows = office::RowsPerPage(requests, hud.phoneWide);
  const int pages = office::PageCount(list.size(), rows);
  hud.page = office::ClampPage(hud.page, pages);
  for (int i = 0; i < rows; ++i) {
    const std::size_t index =
        static_cast<std::size_t>(i) + static_cast<std::size_t>(rows) * static_cast<std::size_t>(hud.page);
    if (index >= list.size()) break;
    Booking& job = *list[index];
    // Requests start 22 lower, below their tabs.
    const float t =
        hud.py + (requests ? 112.0f : 90.0f) + (hud.phoneWide ? 54.0f : 60.0f) * static_cast<float>(i);
    hud.Round(hud.px + 1, t + 8, 34, 34, mail ? MailAvatar : CallAvatar, 17);
    // A mail without a client name has no letter to show and falls back to the phone glyph.
    if (job.ByMail() && !job.Client.empty())
      hud.Text(FirstLetter(job.Client), hud.px + 1, t + 8, 34, 34, 16, GarageHud::Cream, true,
               engine::Anchor::MiddleCenter);
    else
      hud.Icon(Glyph::Phone, hud.px + 8, t + 15, 20, GarageHud::Cream);
    hud.Text(job.Client, hud.px + 46, t + 1, hud.pw - 67, 24, 15, GarageHud::Cream, true,
             engine::Anchor::MiddleLeft);
    // Each row takes its own buffer by row number.
    std::string& line = hud.OfficeLine(static_cast<std::size_t>(i));
    line += job.Title;
    line += "  \u00b7  ";
    office::Status(job, line);
    hud.Text(line, hud.px + 46, t + 24, hud.pw - 64, 23, 12, GarageHud::Mint, false,
             engine::Anchor::MiddleLeft);
    hud.Icon(Glyph::Arrow, hud.px + hud.pw - 14, t + 17, 13, GarageHud::Mint);
    hud.Fill(hud.px + 45, t + 50, hud.pw - 45, 1, Divider);
    // The id is kept instead of the booking's address, since the list can be remade before the
    // press.
    const std::int32_t id = job.Id;
    hud.Hit({hud.px, t, hud.pw, 51}, GarageHud::Act([hud = &hud, id] {
              hud->opened = id;
              hud->slotOffset = 0;
              hud->Clear();
            }),
            Numbered(Control::ListRow, i));
  }
  if (pages > 1) hud.Pager(pages, 319);
}

}  // namespace lomberhal

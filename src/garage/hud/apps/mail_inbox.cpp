// The mail, calls and requests apps: the list of threads with its header and
// pages, or the thread the player opened.
#include <algorithm>

#include "garage/hud/garage_hud.h"
#include "garage/hud/apps/office_rules.h"

namespace lomberhal {

namespace {
constexpr engine::Color MailAvatar = engine::Color::FromBytes(44, 82, 112);
constexpr engine::Color CallAvatar = engine::Color::FromBytes(38, 92, 76);
constexpr engine::Color Divider{1.0f, 1.0f, 1.0f, 0.13f};

// The first letter of a name, whole even when it takes several bytes.
std::string_view FirstLetter(std::string_view name) {
  std::size_t n = 1;
  while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0u) == 0x80u) ++n;
  return name.substr(0, std::min(n, name.size()));
}
}  // namespace

void GarageHud::Inbox() {
  const bool mail = app == App::Mail;
  const bool requests = app == App::Requests;
  const std::vector<Booking*>& list = OfficeList(app, requests && pickupRequests);

  if (opened != 0) {
    const auto it = std::find_if(list.begin(), list.end(), [this](const Booking* j) { return j->Id == opened; });
    if (it != list.end()) {
      Request(**it, (*it)->ByMail());
      return;
    }
    opened = 0;  // the thread left the list
  }

  if (requests) {
    Tab("Bezorgen", px, py + 67, pw / 2, Act([this] { OpenRequests(false); }), !pickupRequests);
    Tab("Afhalen", px + pw / 2, py + 67, pw / 2, Act([this] { OpenRequests(true); }), pickupRequests);
  } else {
    Caption(mail ? "POSTVAK IN" : "BINNENGEKOMEN OPROEPEN", 65);
  }
  if (list.empty()) {
    Copy(requests ? "Vandaag staan hier geen opdrachten."
         : mail   ? "Je postvak is leeg."
                  : "Er zijn nog geen oproepen.",
         115, 44);
    return;
  }

  const int rows = office::RowsPerPage(requests, phoneWide);
  const int pages = office::PageCount(list.size(), rows);
  page = office::ClampPage(page, pages);
  for (int i = 0; i < rows; ++i) {
    const std::size_t index = static_cast<std::size_t>(i) + static_cast<std::size_t>(rows) * static_cast<std::size_t>(page);
    if (index >= list.size()) break;
    Booking& job = *list[index];
    const float t = py + (requests ? 112.0f : 90.0f) + (phoneWide ? 54.0f : 60.0f) * static_cast<float>(i);
    Round(px + 1, t + 8, 34, 34, mail ? MailAvatar : CallAvatar, 17);
    if (job.ByMail() && !job.Client.empty())
      Text(FirstLetter(job.Client), px + 1, t + 8, 34, 34, 16, Cream, true, engine::Anchor::MiddleCenter);
    else
      Icon(Glyph::Phone, px + 8, t + 15, 20, Cream);
    Text(job.Client, px + 46, t + 1, pw - 67, 24, 15, Cream, true, engine::Anchor::MiddleLeft);
    std::string& line = OfficeLine(static_cast<std::size_t>(i));
    line += job.Title;
    line += "  \u00b7  ";
    office::Status(job, line);
    Text(line, px + 46, t + 24, pw - 64, 23, 12, Mint, false, engine::Anchor::MiddleLeft);
    Icon(Glyph::Arrow, px + pw - 14, t + 17, 13, Mint);
    Fill(px + 45, t + 50, pw - 45, 1, Divider);
    const std::int32_t id = job.Id;
    targets.push_back({{px, t, pw, 51}, Act([this, id] {
                         opened = id;
                         slotOffset = 0;
                         Clear();
                       }),
                       Numbered(Control::ListRow, i)});
  }
  if (pages > 1) Pager(pages, 319);
}

}  // namespace lomberhal

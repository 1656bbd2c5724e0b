// The screens of the office apps: mail, calls and requests, and the quote,
// planner and invoice documents. An entry left empty shows the app's title
// bar over an empty column.
// The three message apps share the inbox, the three document apps their sheets.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

const std::array<GarageHud::AppEntry, 6> GarageHud::officeApps{{
    {App::Mail, &GarageHud::Inbox},
    {App::Calls, &GarageHud::Inbox},
    {App::Requests, &GarageHud::Inbox},

    {App::Quotes, &GarageHud::Documents},
    {App::Planner, &GarageHud::Documents},
    {App::Invoices, &GarageHud::Documents},
}};

}  // namespace lomberhal

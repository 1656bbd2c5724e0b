// The screens of the office apps: mail, calls and requests, and the quote,
// planner and invoice documents. An entry left empty shows the app's title
// bar over an empty column.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

const std::array<GarageHud::AppEntry, 6> GarageHud::officeApps{{
    {App::Mail, nullptr},
    {App::Calls, nullptr},
    {App::Requests, nullptr},

    {App::Quotes, nullptr},
    {App::Planner, nullptr},
    {App::Invoices, nullptr},
}};

}  // namespace lomberhal

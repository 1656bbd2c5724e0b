// The screens of the company's apps: the rental software (menu, licence,
// stock), the bank, the manual, the settings and the business. An entry
// left empty shows the app's title bar over an empty column.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

const std::array<GarageHud::AppEntry, 7> GarageHud::companyApps{{
    {App::Rental, &GarageHud::Rental},
    {App::License, &GarageHud::License},
    {App::Inventory, &GarageHud::Inventory},

    {App::Bank, &GarageHud::Bank},
    {App::Help, &GarageHud::Help},
    {App::Settings, &GarageHud::Settings},
    {App::Business, &GarageHud::Business},
}};

}  // namespace lomberhal

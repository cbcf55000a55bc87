#pragma once

namespace screens {

// The shop's components and the advert offer.
void registerShopScreens();

} // namespace screens

#pragma once

#include <memory>

namespace Plumwick::Economy {
class MonetizationSaveData;
}

namespace Plumwick::Offers {

// The monetization record the offers keep their state in; none before the shell's services exist.
std::shared_ptr<Economy::MonetizationSaveData> OfferRecord();

}  // namespace Plumwick::Offers

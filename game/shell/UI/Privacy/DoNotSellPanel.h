#pragma once

namespace Engine {
class Transform;
}

namespace Plumwick::Ads {
class CustomGdpr;
}

namespace Plumwick {

// The do-not-sell panel over every screen, hidden until the privacy settings button opens it, and
// handed to the consent manager.
Ads::CustomGdpr& BuildDoNotSellPanel(Engine::Transform& parent);

}  // namespace Plumwick

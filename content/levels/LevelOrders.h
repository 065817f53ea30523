#pragma once

namespace Plumwick::Content {

// Registers the authored level orders of both language groups (number -> level id).
void RegisterLevelOrders();

}  // namespace Plumwick::Content

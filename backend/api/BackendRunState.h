#pragma once

namespace Kerbo::Api {

// Forgets the backend layer's run state: the facade and the services it made, the client
// configuration and the signed-in credentials held in memory. Stored credential files stay. Main
// thread, once the engine has shut down.
void ResetRunState();

}  // namespace Kerbo::Api

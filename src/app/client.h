#pragma once

namespace quorvel {

// Connects the layers and opens the first scene. The platform and the engine must exist.
void StartClient();

}  // namespace quorvel

#pragma once

namespace quorvel {

// Connects the layers and opens the first scene. The platform and the engine must exist.
void StartClient();

// Gives the scenes' roots the screens and routes of the folders above them. StartClient does it
// first.
void ConnectFeatures();

}  // namespace quorvel

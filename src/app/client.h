#pragma once

namespace quorvel {

// Connects the layers and opens the first scene. The platform and the engine must exist.
void StartClient();

// Gives the scenes' roots the screens and routes of the folders above them, and the lower folders
// the callbacks that open those screens. StartClient does it first.
void ConnectFeatures();

}  // namespace quorvel

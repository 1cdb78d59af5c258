#pragma once

namespace platform {

/// Makes the open window the source of Input. Closing it asks the engine to quit, and minimising it pauses the engine.
void UseWindowInput();

} // namespace platform

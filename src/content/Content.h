#pragma once

namespace qv::content {

/// Registers every scene, template and asset of the game for this run of the engine; nothing is built yet.
/// Scenes::LoadFirst then starts the game.
void RegisterContent();

} // namespace qv::content

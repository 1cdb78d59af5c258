#pragma once

namespace qv::content {

/// The first scene. It also carries the objects that last for the whole run.
void BuildSignInScene();

} // namespace qv::content

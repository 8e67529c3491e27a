#pragma once

namespace content {

/// Registers every scene by build index and every prefab and screen by resource path.
void RegisterContent();

} // namespace content

#pragma once

namespace content {

/// Registers the environment scenes by build index: 2 × region − 1 by day and 2 × region by night for
/// the five regions (1 to 10; the boss days use 3 and 4), and the goldrush mine, 11.
void RegisterEnvironmentScenes();

} // namespace content

#pragma once

/// Makes the shared widgets known to the layout reader, each under its class name. Every scene's set-up calls it,
/// so no screen depends on which others have run before.
void registerWidgetLoaders();

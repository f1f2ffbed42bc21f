#pragma once

namespace engine {
class Resources;
}

/// Makes every file compiled in from assets/resources loadable by its name.
void RegisterEmbeddedResources(engine::Resources& resources);

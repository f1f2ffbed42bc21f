/*
 * Walks the build-time table, adding each entry's data under a std::string made from its name.
 */
#include "assets/register_resources.h"

#include "assets/embedded_resources.h"
#include "platform/core/resources.h"

void RegisterEmbeddedResources(engine::Resources& resources) {
    for (const EmbeddedResource& resource : EmbeddedResources())
        resources.Add(std::string(resource.name), resource.data);
}

#pragma once
#include <span>
#include <string_view>

/// A file of assets/resources compiled into the binary, named by its path without extension.
struct EmbeddedResource {
    std::string_view name;
    std::string_view data;
};

/// Every embedded resource, generated at build time.
std::span<const EmbeddedResource> EmbeddedResources();

/*
 * Keeps named texts in a map that owns its copies; a lookup returns a view into the stored string,
 * or nullopt for an unknown name.
 */
#include "platform/core/resources.h"

namespace engine {

void Resources::Add(std::string name, std::string_view data) {
    m_texts.insert_or_assign(std::move(name), std::string(data));
}

std::optional<std::string_view> Resources::Load(std::string_view name) const {
    auto it = m_texts.find(name);
    if (it == m_texts.end()) return std::nullopt;
    return std::string_view(it->second);
}

}  // namespace engine

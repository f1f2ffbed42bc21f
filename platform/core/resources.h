#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Built-in text resources by name ("JsonData/LanguageText"), as engines ship them inside the
/// application package.
class Resources {
public:
    /// Stores a copy of `data` under `name`, replacing what was there.
    void Add(std::string name, std::string_view data);
    /// The resource's text, valid while this object lives and the name is not replaced.
    std::optional<std::string_view> Load(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace engine

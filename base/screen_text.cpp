/*
 * Reads a JSON object of text arrays into a sorted map, then looks texts up by key and keys up by
 * text. Get and KeyOf choose the column by the same rule, so a label drawn with one can be traced
 * back with the other as long as the language passed is the same.
 */
#include "base/screen_text.h"

#include <nlohmann/json.hpp>

#include "platform/core/resources.h"

ScreenText::ScreenText(const engine::Resources& resources) {
    std::optional<std::string_view> text = resources.Load("JsonData/ScreenText");
    if (!text) return;
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return;
    for (const auto& [key, column] : json.items()) {
        if (!column.is_array()) continue;
        std::vector<std::string> texts;
        for (const auto& entry : column)
            if (entry.is_string()) texts.push_back(entry.get<std::string>());
        m_texts.emplace(key, std::move(texts));
    }
}

// A negative language turns into a huge size_t and so falls back to the first text, like an index
// past the end.
std::string ScreenText::Get(std::string_view key, int language) const {
    const auto found = m_texts.find(key);
    if (found == m_texts.end() || found->second.empty()) return std::string(key);
    const std::vector<std::string>& texts = found->second;
    return size_t(language) < texts.size() ? texts[size_t(language)] : texts.front();
}

std::vector<std::string> ScreenText::keys() const {
    std::vector<std::string> all;
    for (const auto& [key, texts] : m_texts) all.push_back(key);
    return all;
}

// Where several keys share a text, the first in key order wins.
std::optional<std::string> ScreenText::KeyOf(std::string_view text, int language) const {
    if (text.empty()) return std::nullopt;
    for (const auto& [key, texts] : m_texts) {
        if (texts.empty()) continue;
        if ((size_t(language) < texts.size() ? texts[size_t(language)] : texts.front()) == text) return key;
    }
    return std::nullopt;
}

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "base/services/promotion_json.h"
#include "platform/core/image_fit.h"
#include "platform/scene/component.h"

namespace engine {
struct Sprite;
class UIImage;
class UIText;
}  // namespace engine
class OurGameItemBtn;

/// One game on the more-games list: its picture, title and description, and its button.
class OurGameItem : public engine::Component {
public:
    // Set in the item template.
    engine::UIImage* m_gameImage = nullptr;
    engine::UIText* m_nameText = nullptr;
    engine::UIText* m_descText = nullptr;
    OurGameItemBtn* m_btn = nullptr;
    /// The size of m_gameImage, which shows the game's picture fitted inside it, keeping its shape.
    engine::FitBox m_pictureArea;
    /// Breaks a description into the lines that fit its label; none keeps it on one line.
    std::function<std::string(const std::string&)> m_fitDescription;

    void SetItem(const JsonData::OurgameJson& itemData);
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
};

#pragma once
#include "base/services/promotion_json.h"
#include "platform/scene/component.h"

/// The button of one more-games list item: opens the game's page and logs the tap.
class OurGameItemBtn : public engine::Component {
public:
    JsonData::OurgameJson m_itemData;

    void SetBtn(const JsonData::OurgameJson& itemData) { m_itemData = itemData; }
    void OnTouchButton();
};

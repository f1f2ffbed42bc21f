#include "screens/more_games/our_game_item.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "screens/more_games/our_game_item_btn.h"

void OurGameItem::SetItem(const JsonData::OurgameJson& itemData) {
    m_nameText->SetText(itemData.name);
    m_descText->SetText(m_fitDescription ? m_fitDescription(itemData.description) : itemData.description);
    m_btn->m_itemData = itemData;
    // Drawn first when the whole list appears at once: rasterised now, one item a frame.
    m_nameText->Prepare();
    m_descText->Prepare();
}

void OurGameItem::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    m_gameImage->SetOwnedSprite(std::move(sprite));
}

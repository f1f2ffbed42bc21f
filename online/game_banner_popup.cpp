#include "online/game_banner_popup.h"

// The banner feed comes with the online services; until then a run opens no banner.
void GameBannerPopup::ShowGameBannerPopup() {}

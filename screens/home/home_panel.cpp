/*
 * Runs the home screen: picks the more-games badge's animation at the start, routes button presses
 * by name, and clears the panel away when a run begins. START does no more than call m_onStart;
 * the slide-out is a separate step, begun by SetMoveUI.
 */
#include "screens/home/home_panel.h"

#include "base/game_manager.h"
#include "base/services/firebase_manager.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/scene/game_object.h"
#include "screens/home/home_ui.h"
#include "screens/more_games/our_games_ui.h"
#include "screens/settings/settings_ui.h"
#include "screens/tip/tip_popup.h"

using CustomEnum::OurGamesState;

void HomePanel::Start() {
    switch (GameManager::Instance().GetOurGamesState()) {
        case OurGamesState::NEW:
            m_ourGamesIcon->state().SetAnimation(0, "new", true);
            break;
        case OurGamesState::BANG:
            m_ourGamesIcon->state().SetAnimation(0, "bang", true);
            break;
        case OurGamesState::NONE:
            break;  // the badge the scene set stays
    }
}

void HomePanel::SetMoveUI() {
    m_startBtnObj->SetActive(false);
    // The tap area is optional, hence the check. It goes together with the start button, because a
    // tap on it during the slide would call m_onStart again.
    if (m_tapToPlayObj) m_tapToPlayObj->SetActive(false);
    for (HomeUI* element : m_homeUIArray) element->m_isMove = true;
    // The elements hide themselves after about 0.5 s, so 2 s lets the slide finish first.
    Invoke(&HomePanel::InvokeActiveFalse, 2.0f);
}

void HomePanel::InvokeActiveFalse() {
    gameObject().SetActive(false);
}

void HomePanel::OnTouchButton(const std::string& name) {
    GameManager::Instance().PlaySound(CustomEnum::Sound::BTN_COMMON, false);
    if (name == "START") {
        if (m_onStart) m_onStart();
    } else if (name == "OURGAMES") {
        m_ourGameUI->ShowOurGamesUI();
        // Opening the screen clears the badge.
        m_ourGamesIcon->state().SetAnimation(0, "none", false);
        FirebaseManager::Instance().SendAnalytics("home", "home_bt_ourgames", "button_click");
    } else if (name == "SETTINGS") {
        m_settingsUI->ShowSettingsUI();
    } else if (name == "TIP") {
        m_tipPopup->ShowTipPopup();
    }
    // "SOUND": the sound button switches by itself.
}

/*
 * Enabling starts a routine that waits, flips the object's active state and repeats while the flag
 * holds.
 */
#include "widgets/blink.h"

#include "platform/scene/game_object.h"

void Blink::OnEnable() {
    m_isBlink = true;
    if (m_blinkObject) StartCoroutine(CBlinkObject(BLINK_TIME));
}

engine::Routine Blink::CBlinkObject(float second) {
    while (m_isBlink) {
        co_await engine::WaitForSeconds(second);
        m_blinkObject->SetActive(!m_blinkObject->activeSelf());
    }
}

#include "play/sky_scroll.h"

#include <algorithm>
#include <cmath>

#include "base/config.h"
#include "base/game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

void SkyScroll::Start() {
    m_startY = m_camera->transform().position().y;
    m_widthScale = std::max(1.0f, GameManager::Instance().ScreenRectX() / Config::SCREEN_RECT_X);
    LateUpdate();
}

void SkyScroll::LateUpdate() {
    // The sky's own space has its origin at the middle of the view's bottom edge and is scaled so that
    // the pictures, made for the reference view, cover the view as it is.
    float zoom = m_camera->orthographicSize / Config::SCREEN_HALF_RECT_Y;
    float scale = zoom * m_widthScale;
    engine::Vector3 eye = m_camera->transform().position();
    float bottom = eye.y - m_camera->orthographicSize;
    engine::Vector3 here = transform().position();
    transform().SetPosition({eye.x, bottom, here.z});
    transform().SetLocalScale({scale, scale, 1});

    float sink = (eye.y - m_startY) * PARALLAX;
    float backdropTop = m_backdropHeight - sink;
    m_backdrop->SetLocalPosition({0, -sink, 0});
    // Once the backdrop's top has sunk below the view, the tiles start from the one under the
    // view's bottom; two of them always cover the rest.
    float first = backdropTop;
    if (backdropTop < 0) first += std::floor(-backdropTop / m_starTileHeight) * m_starTileHeight;
    for (size_t i = 0; i < m_starTiles.size(); ++i)
        m_starTiles[i]->SetLocalPosition({0, first + float(i) * m_starTileHeight, 0});
}

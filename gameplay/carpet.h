#pragma once
#include "platform/scene/component.h"

/// One flying carpet of the column.
class Carpet : public engine::Component {
public:
    int m_index = 0;
};

#pragma once
#include <vector>

#include "platform/runtime/engine.h"

class Carpet;

/// The column of carpets.
class CarpetRoot : public engine::Component {
public:
    engine::Template m_carpetTemplate;  // set in the scene
    std::vector<Carpet*> m_carpetList;

    void AddCarpet(bool isShowCreate);
    Carpet* GetCarpet(int index) const;
    void ShowCreate();
};

#pragma once
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

class Carpet;

/// The column of carpets: makes them from the template or takes them from its pool, numbers them
/// from 0 upwards, keeps the live ones bottom to top, answers questions about the carpets above the
/// one Pello stands on, and recycles carpets that have dropped below the view into new ones on top.
/// Its object sits in the middle of the view at carpet 0's height, so carpet n rests at (x, 2n).
class CarpetRoot : public engine::Component {
public:
    /// The number of carpets a run keeps in play.
    static constexpr int kLiveCarpets = 10;

    engine::Template m_carpetPf;  // set in the scene

    /// Builds one carpet on top of the column before returning.
    void AddCarpet(bool isShowCreate);
    /// The carpet at list position `index`, or none.
    Carpet* GetCarpet(int index) const;
    /// The carpet right above `currentCarpet`, or none.
    Carpet* GetUpCarpet(const Carpet* currentCarpet) const;
    /// The carpet right below `currentCarpet`, or none.
    Carpet* GetDownCarpet(const Carpet* currentCarpet) const;
    /// The local x of the carpet one place above `carpet` (two for a double jump).
    float GetMadDirX(const Carpet* carpet, bool isDoubleJump) const;
    /// Recycles every carpet lower than the bottom edge of a view centred at `cameraY`.
    void RemoveOutCarpetFromCamera(float cameraY);
    /// The carpet numbered `carpetIndex` flies away.
    void CarpetLeave(int carpetIndex);
    /// Reveals the column's carpets one after another.
    void ShowCreate();

    int carpetCount() const { return int(m_carpetList.size()); }
    int pooledCount() const { return int(m_carpetStack.size()); }

protected:
    void Awake() override;

private:
    engine::Routine CAddCarpet(bool isShowCreate);
    engine::Routine CShowCreate();
    /// The first step of CAddCarpet: everything it does.
    void AddCarpetNow(bool isShowCreate);
    void RemoveCarpet(Carpet* carpet);
    int ListPosition(int carpetIndex) const;

    std::vector<engine::GameObject*> m_carpetStack;
    std::vector<Carpet*> m_carpetList;
    int m_carpetIndex = 0;
};

#include "widgets/loading_spinner.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/scene/transform.h"

// Subtracting turns it clockwise; fmod keeps the angle within one turn, so it cannot grow and lose
// precision.
void LoadingSpinner::Update() {
    const float turned =
        transform().localRotation() - m_degreesPerSecond * engine().time().unscaledDeltaTime();
    transform().SetLocalRotation(std::fmod(turned, 360.0f));
}

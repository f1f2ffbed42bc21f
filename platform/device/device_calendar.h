#pragma once
#include <optional>

#include "platform/device/local_date.h"

namespace engine {

/// Where the game asks what day it is: the device's clock, or a fixed day that the engine sets for
/// tests and the command line.
class DeviceCalendar {
public:
    LocalDate Today() const { return m_override ? *m_override : SystemLocalDate(); }
    /// Makes Today() report `date` until reset with nullopt.
    void SetOverride(std::optional<LocalDate> date) { m_override = date; }
    const std::optional<LocalDate>& dateOverride() const { return m_override; }

private:
    std::optional<LocalDate> m_override;
};

}  // namespace engine

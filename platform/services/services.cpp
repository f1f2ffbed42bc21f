/*
 * Builds each service on first request and keeps it as long as this object, so the references
 * handed out last that long. Options are stored here and also passed to a service that already
 * exists. The frame, flush and failure calls skip services not yet made and never create one.
 */
#include "platform/services/services.h"

namespace engine {

void Services::SetOptions(const GameServicesOptions& options) {
    m_gameServicesOptions = options;
    if (m_gameServices) m_gameServices->SetOptions(options);
}

void Services::SetOptions(const AdNetworkOptions& options) {
    m_adNetworkOptions = options;
    if (m_adNetwork) m_adNetwork->SetOptions(options);
}

GameServices& Services::gameServices() {
    if (!m_gameServices) m_gameServices = std::make_unique<GameServices>(m_context, m_gameServicesOptions);
    return *m_gameServices;
}

AdNetwork& Services::adNetwork() {
    if (!m_adNetwork) m_adNetwork = std::make_unique<AdNetwork>(m_context, m_adNetworkOptions);
    return *m_adNetwork;
}

Analytics& Services::analytics() {
    if (!m_analytics) m_analytics = std::make_unique<Analytics>(m_context.dataFolder);
    return *m_analytics;
}

SaveFailure Services::saveFailure() const {
    const SaveFailure records = m_gameServices ? m_gameServices->saveFailure() : SaveFailure::None;
    // A records failure hides an analytics one, which is asked for only when the records report
    // None.
    if (records != SaveFailure::None || !m_analytics) return records;
    return m_analytics->saveFailure();
}

// Adds both sources, unlike saveFailure: 2 failed record saves and 1 failed analytics write give
// 3.
int Services::saveFailures() const {
    return (m_gameServices ? m_gameServices->saveFailures() : 0) +
           (m_analytics ? m_analytics->writeFailures() : 0);
}

void Services::BeginFrame(float) {
    if (m_gameServices) m_gameServices->BeginFrame();
    if (m_adNetwork) m_adNetwork->BeginFrame();
}

void Services::Flush() {
    if (m_gameServices) m_gameServices->Flush();
    if (m_analytics) m_analytics->WaitIdle();
}

}  // namespace engine

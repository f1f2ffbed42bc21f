#pragma once
#include <memory>

#include "platform/core/engine_system.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"

namespace engine {

/// Our stand-ins for the phone's service SDKs, owned by the engine and each made on first use, so a
/// run that never shows an advertisement never builds the network. Options given before first use
/// are the ones a service starts with; options given later apply to it from then on. Each frame the
/// game services answer before the ad network, whichever was made first.
class Services : public EngineSystem {
public:
    explicit Services(ServiceContext context) : m_context(std::move(context)) {}

    void SetOptions(const GameServicesOptions& options);
    void SetOptions(const AdNetworkOptions& options);

    GameServices& gameServices();
    AdNetwork& adNetwork();
    /// Writes its events under the engine's data folder.
    Analytics& analytics();

    /// Waits until the files of the services made so far hold what they were given: the game-services
    /// records and every event handed to the analytics writer. For the quit path, never during play.
    void Flush();
    /// Why a file of the services made so far is not being saved; None while all saves reached them.
    SaveFailure saveFailure() const;
    /// Saves of those files that failed or were refused (an analytics write that lost events is one).
    int saveFailures() const;

    void BeginFrame(float unscaledDeltaTime) override;

private:
    ServiceContext m_context;
    GameServicesOptions m_gameServicesOptions;
    AdNetworkOptions m_adNetworkOptions;
    std::unique_ptr<GameServices> m_gameServices;
    std::unique_ptr<AdNetwork> m_adNetwork;
    std::unique_ptr<Analytics> m_analytics;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/service_context.h"
#include "platform/services/service_view.h"

namespace engine {

class AdNetwork;
class GameObject;
struct Sprite;

/// Settings of a run (tests, command line), not of the game: whether loads find an advertisement,
/// and how long a load takes in real seconds.
struct AdNetworkOptions {
    bool fill = true;
    double loadDelaySeconds = 0.5;
};

/// What a load asks for. The house network has no targeting, so a request carries nothing.
struct AdRequest {};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

enum class AdPosition { Top, Bottom };

/// The events every format delivers. Each runs on the main thread at the start of a frame, never
/// inside the call that caused it, so a handler may destroy the ad that raised it.
struct AdEvents {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    /// The player tapped the advertisement, which would take them to the advertiser.
    std::function<void()> onAdLeavingApplication;
};

struct RewardedAdEvents : AdEvents {
    std::function<void()> onAdStarted;
    /// Delivered when the player closes the video they watched, before onAdClosed.
    std::function<void(const AdReward& reward)> onAdRewarded;
};

/// What the formats share: a unit identifier and a load that completes after the network's delay.
/// Units belong to the game and must not outlive their network.
class AdUnit {
public:
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    const std::string& unitId() const { return m_unitId; }
    bool IsLoaded() const { return m_state == State::Loaded; }

protected:
    enum class State { Idle, Loading, Loaded, Showing };
    enum class Event { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

    AdUnit(AdNetwork& network, std::string unitId);
    /// Starts a load unless one is under way, the ad is showing or it has been destroyed.
    void StartLoad();
    /// Shows a loaded full-screen format; false when it has not loaded or another ad is up.
    bool ShowFullScreen();
    /// Takes the ad down without events; it loads and delivers nothing more.
    void DestroyUnit();

    /// Runs the handler of one event; may be the last thing this object does.
    virtual void Deliver(Event event, const std::string& message) = 0;
    void DeliverCommon(const AdEvents& events, Event event, const std::string& message);
    virtual void OnLoaded() {}
    virtual void OnClicked();
    virtual void OnClosedByPlayer();

    AdNetwork& m_network;
    std::string m_unitId;
    State m_state = State::Idle;
    bool m_destroyed = false;
    double m_loadDue = 0;     // real time at which the load completes
    int64_t m_loadFrame = 0;  // completes on a later frame than the one that asked
    uint64_t m_id;

private:
    friend class AdNetwork;
};

/// A full-screen advertisement shown between two moments of play. Loaded once, shown once.
class InterstitialAd : public AdUnit {
public:
    InterstitialAd(AdNetwork& network, std::string unitId);

    AdEvents events;

    void LoadAd(const AdRequest& request);
    /// Shows a loaded advertisement full-screen until the player closes it; false when none has loaded.
    bool Show();
    /// Takes the advertisement down (without a closed event) and forgets its load.
    void Destroy();

protected:
    void Deliver(Event event, const std::string& message) override;
};

/// A smart banner: a strip the screen's width, at its top or bottom, drawn once it has loaded; the
/// network picks its height from the screen's.
class BannerView : public AdUnit {
public:
    BannerView(AdNetwork& network, std::string unitId, AdPosition position);

    AdEvents events;

    void LoadAd(const AdRequest& request);
    void Destroy();
    bool isVisible() const { return m_view.isOpen(); }

protected:
    void Deliver(Event event, const std::string& message) override;
    void OnLoaded() override;
    /// A tap opens the advertiser's page and the player comes back: opening, leaving, closed.
    void OnClicked() override;

private:
    AdPosition m_position;
    ServiceView m_view;
};

/// The network's one rewarded video: loaded for a unit, shown full-screen, rewarding the player who
/// watches it to the end (closes it).
class RewardBasedVideoAd : public AdUnit {
public:
    explicit RewardBasedVideoAd(AdNetwork& network);

    RewardedAdEvents events;

    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool Show();

protected:
    void Deliver(Event event, const std::string& message) override;
    /// Watched to the end: the reward, then the close.
    void OnClosedByPlayer() override;
};

/// The house ad network: advertisements are the game's own pictures (SetHouseCreative), drawn by the
/// engine above everything. Loads take `loadDelaySeconds` of real time and succeed when `fill` is on.
class AdNetwork {
public:
    static constexpr int kFullScreenSortingOrder = 30000;
    static constexpr int kBannerSortingOrder = 29000;

    explicit AdNetwork(const ServiceContext& context, AdNetworkOptions options = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    /// Applies to loads that complete from now on.
    void SetOptions(const AdNetworkOptions& options) { m_options = options; }
    /// Loads fail until the network has been initialised.
    void Initialize(const std::string& appId);
    bool isInitialized() const { return m_initialized; }
    const std::string& appId() const { return m_appId; }
    /// The picture every advertisement shows; without one, a plain panel saying "ADVERTISEMENT".
    void SetHouseCreative(const Sprite* creative) { m_creative = creative; }

    /// The one shared rewarded-video ad.
    RewardBasedVideoAd& rewardBasedVideo() { return *m_rewardBasedVideo; }

    bool isShowingFullScreenAd() const { return m_fullScreen.isOpen(); }
    /// Closes the full-screen advertisement as the player would.
    void CloseFullScreenAd() { m_fullScreen.Close(); }
    int interstitialsShown() const { return m_interstitialsShown; }
    int rewardedVideosShown() const { return m_rewardedVideosShown; }

    /// Once a frame: loads that are due complete, and queued events reach their ads.
    void BeginFrame();

private:
    friend class AdUnit;
    friend class InterstitialAd;
    friend class BannerView;
    friend class RewardBasedVideoAd;

    struct Queued {
        uint64_t unit;
        AdUnit::Event event;
        std::string message;
    };

    void Register(AdUnit& unit);
    void Unregister(AdUnit& unit);
    void Raise(const AdUnit& unit, AdUnit::Event event, std::string message = {});
    AdUnit* Find(uint64_t id) const;
    /// Draws `unit` full-screen; false when another advertisement is up.
    bool OpenFullScreen(AdUnit& unit);
    void CloseFullScreenOf(const AdUnit& unit);
    /// The creative (or the plain panel) filling `parent`; a tap on it is the unit's click.
    void AddCreative(GameObject& parent, const AdUnit& unit);

    ServiceContext m_context;
    AdNetworkOptions m_options;
    bool m_initialized = false;
    std::string m_appId;
    const Sprite* m_creative = nullptr;
    uint64_t m_nextId = 1;
    std::vector<AdUnit*> m_units;
    std::vector<Queued> m_queue;
    std::vector<Queued> m_delivering;
    ServiceView m_fullScreen;
    uint64_t m_fullScreenUnit = 0;
    int m_interstitialsShown = 0;
    int m_rewardedVideosShown = 0;
    std::unique_ptr<RewardBasedVideoAd> m_rewardBasedVideo;
};

}  // namespace engine

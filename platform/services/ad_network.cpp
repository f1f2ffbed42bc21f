/*
 * Plays the part of an advertising network by drawing the game's own pictures, with loads that
 * finish after a delay. A unit goes from Idle to Loading to Loaded, and a full-screen one on to
 * Showing and back to Idle when closed. Raise queues events by unit id, and BeginFrame completes
 * due loads and then runs the game's handlers. Ids are looked up at the time of use, so events and
 * taps for a unit that is gone are dropped.
 */
#include "platform/services/ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace engine {

namespace {
constexpr Color kPanel{0.12f, 0.12f, 0.16f, 1};
// Frame clocks add 1/60 s steps; a load due at exactly this frame's time must not slip a frame.
constexpr double kTimeTolerance = 1e-9;

void Call(const std::function<void()>& handler) {
    // A copy, because the handler may destroy the ad that holds it.
    if (std::function<void()> h = handler) h();
}
}  // namespace

// ---- the shared life of a unit --------------------------------------------------------------

AdUnit::AdUnit(AdNetwork& network, std::string unitId)
    : m_network(network), m_unitId(std::move(unitId)), m_id(network.m_nextId++) {
    // Stores just the pointer, as the derived part is not built yet. Ids count up from 1, which
    // leaves 0 free to mean no unit in m_fullScreenUnit.
    m_network.Register(*this);
}

AdUnit::~AdUnit() {
    m_network.Unregister(*this);
}

void AdUnit::StartLoad() {
    if (m_destroyed || m_state == State::Loading || m_state == State::Showing) return;
    if (!m_network.isInitialized()) {
        m_state = State::Idle;
        m_network.Raise(*this, Event::FailedToLoad, "The ad network has not been initialised");
        return;
    }
    m_state = State::Loading;
    const Time& time = m_network.m_context.world.time();
    // The delay is read here but fill on completion, so SetOptions during a load can change its
    // result, not its due time.
    m_loadDue = time.realtimeSinceStartup() + m_network.m_options.loadDelaySeconds;
    // A load asked for in frame 10 at 2.0 s with a 0.5 s delay completes after frame 10, at 2.5 s
    // or later; the frame test matters when the delay is 0.
    m_loadFrame = time.frameCount();
}

bool AdUnit::ShowFullScreen() {
    // OpenFullScreen comes last because it puts the ad on screen. On refusal the unit keeps its
    // state, so a loaded ad can be shown later.
    if (m_destroyed || m_state != State::Loaded || !m_network.OpenFullScreen(*this)) return false;
    m_state = State::Showing;
    m_network.Raise(*this, Event::Opening);
    return true;
}

void AdUnit::DestroyUnit() {
    m_network.CloseFullScreenOf(*this);
    m_state = State::Idle;
    // Nothing resets this, so the unit refuses further loads, and BeginFrame drops its queued
    // events.
    m_destroyed = true;
}

void AdUnit::DeliverCommon(const AdEvents& e, Event event, const std::string& message) {
    switch (event) {
        case Event::Loaded:
            return Call(e.onAdLoaded);
        case Event::FailedToLoad:
            // Copied for the same reason as in Call. The message belongs to the network's list of
            // events, so it outlives the unit.
            if (auto h = e.onAdFailedToLoad) h(message);
            return;
        case Event::Opening:
            return Call(e.onAdOpening);
        case Event::Closed:
            return Call(e.onAdClosed);
        case Event::LeavingApplication:
            return Call(e.onAdLeavingApplication);
        case Event::Started:
        case Event::Rewarded:
            return;
    }
}

void AdUnit::OnClicked() {
    m_network.Raise(*this, Event::LeavingApplication);
}

void AdUnit::OnClosedByPlayer() {
    m_network.Raise(*this, Event::Closed);
}

// ---- interstitial ---------------------------------------------------------------------------

InterstitialAd::InterstitialAd(AdNetwork& network, std::string unitId) : AdUnit(network, std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest&) {
    StartLoad();
}

bool InterstitialAd::Show() {
    if (!ShowFullScreen()) return false;
    ++m_network.m_interstitialsShown;
    return true;
}

void InterstitialAd::Destroy() {
    DestroyUnit();
}

void InterstitialAd::Deliver(Event event, const std::string& message) {
    DeliverCommon(events, event, message);
}

// ---- banner ---------------------------------------------------------------------------------

BannerView::BannerView(AdNetwork& network, std::string unitId, AdPosition position)
    : AdUnit(network, std::move(unitId)), m_position(position) {}

void BannerView::LoadAd(const AdRequest&) {
    StartLoad();
}

void BannerView::Destroy() {
    m_view.Remove();
    DestroyUnit();
}

void BannerView::Deliver(Event event, const std::string& message) {
    DeliverCommon(events, event, message);
}

void BannerView::OnLoaded() {
    const ServiceContext& context = m_network.m_context;
    GameObject& root = m_view.Open(context.world, "Banner", AdNetwork::kBannerSortingOrder);
    // The smart banner's height follows the screen's, as phone networks pick 50 or 90 points.
    const float height = std::max(50.0f, std::round(float(context.world.Get<Display>().height()) * 0.08f));
    // Anchors and pivot share the edge, so the strip lies inside the screen: at the top, its own
    // top edge is pinned to y 1 and it hangs down.
    const float edge = m_position == AdPosition::Top ? 1.0f : 0.0f;
    GameObject& strip = root.CreateChild("Strip");
    RectTransform& rect = strip.AddComponent<RectTransform>();
    rect.anchorMin = {0, edge};
    rect.anchorMax = {1, edge};
    rect.pivot = {0.5f, edge};
    rect.anchoredPosition = {0, 0};
    // Width 0 adds nothing to the span between the anchors. For the height, a display 800 high
    // gives 64, and one 500 high gives 40, raised to 50.
    rect.sizeDelta = {0, height};
    ui::AddImage(strip, nullptr, kPanel);
    m_network.AddCreative(strip, *this);
}

// The three events are queued in this order and the banner stays up; if the first handler destroys
// it, the other two are dropped.
void BannerView::OnClicked() {
    m_network.Raise(*this, Event::Opening);
    m_network.Raise(*this, Event::LeavingApplication);
    m_network.Raise(*this, Event::Closed);
}

// ---- rewarded video -------------------------------------------------------------------------

RewardBasedVideoAd::RewardBasedVideoAd(AdNetwork& network) : AdUnit(network, {}) {}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& unitId) {
    // Tested here as well as in StartLoad, so a refused call does not change the unit id of the
    // video loading or on screen.
    if (m_state == State::Loading || m_state == State::Showing) return;
    m_unitId = unitId;
    StartLoad();
}

bool RewardBasedVideoAd::Show() {
    if (!ShowFullScreen()) return false;
    ++m_network.m_rewardedVideosShown;
    m_network.Raise(*this, Event::Started);
    return true;
}

void RewardBasedVideoAd::Deliver(Event event, const std::string& message) {
    switch (event) {
        case Event::Started:
            return Call(events.onAdStarted);
        case Event::Rewarded:
            if (auto h = events.onAdRewarded) h(AdReward{});
            return;
        default:
            return DeliverCommon(events, event, message);
    }
}

void RewardBasedVideoAd::OnClosedByPlayer() {
    m_network.Raise(*this, Event::Rewarded);
    m_network.Raise(*this, Event::Closed);
}

// ---- the network ----------------------------------------------------------------------------

AdNetwork::AdNetwork(const ServiceContext& context, AdNetworkOptions options)
    : m_context(context), m_options(options) {
    m_units.reserve(8);
    m_queue.reserve(16);
    m_delivering.reserve(16);
    m_rewardBasedVideo = std::make_unique<RewardBasedVideoAd>(*this);
}

AdNetwork::~AdNetwork() {
    // Its destructor calls Unregister, which uses m_units and the full-screen view, so it goes
    // while they exist.
    m_rewardBasedVideo.reset();
}

void AdNetwork::Initialize(const std::string& appId) {
    m_appId = appId;
    m_initialized = true;
}

void AdNetwork::Register(AdUnit& unit) {
    m_units.push_back(&unit);
}

void AdNetwork::Unregister(AdUnit& unit) {
    CloseFullScreenOf(unit);
    std::erase(m_units, &unit);
}

AdUnit* AdNetwork::Find(uint64_t id) const {
    for (AdUnit* unit : m_units)
        if (unit->m_id == id) return unit;
    return nullptr;
}

void AdNetwork::Raise(const AdUnit& unit, AdUnit::Event event, std::string message) {
    m_queue.push_back({unit.m_id, event, std::move(message)});
}

bool AdNetwork::OpenFullScreen(AdUnit& unit) {
    if (m_fullScreen.isOpen()) return false;
    const uint64_t id = unit.m_id;
    GameObject& content =
        m_fullScreen.OpenFullScreen(m_context.world, "Advertisement", kFullScreenSortingOrder, [this, id] {
            m_fullScreenUnit = 0;
            if (AdUnit* closed = Find(id)) {
                // A shown ad is used up: back in Idle, the unit must load again before another
                // Show.
                closed->m_state = AdUnit::State::Idle;
                closed->OnClosedByPlayer();
            }
        });
    AddCreative(content, unit);
    m_fullScreenUnit = id;
    return true;
}

void AdNetwork::CloseFullScreenOf(const AdUnit& unit) {
    // Without this test, destroying one unit would take down the ad of another.
    if (m_fullScreenUnit != unit.m_id) return;
    m_fullScreen.Remove();
    m_fullScreenUnit = 0;
}

void AdNetwork::AddCreative(GameObject& parent, const AdUnit& unit) {
    GameObject& node = ui::MakeStretched(parent, "AD");
    UIImage& image = ui::AddImage(node, m_creative, m_creative ? Color::White() : kPanel);
    image.preserveAspect = true;
    if (!m_creative)
        ui::MakeText(node, "Label", {.text = "ADVERTISEMENT", .fontSize = 40, .size = {600, 80}});
    UIButton& button = node.AddComponent<UIButton>();
    button.buttonName = "AD";
    const uint64_t id = unit.m_id;
    button.onClick = [this, id](const std::string&) {
        if (AdUnit* clicked = Find(id)) clicked->OnClicked();
    };
}

void AdNetwork::BeginFrame() {
    // Polled first, so events from an ad that closes here are delivered in this same call.
    m_fullScreen.PollKeys(m_context.input);
    const Time& time = m_context.world.time();
    const double now = time.realtimeSinceStartup();
    const int64_t frame = time.frameCount();
    for (AdUnit* unit : m_units) {
        if (unit->m_state != AdUnit::State::Loading) continue;
        // Allows for clock rounding: with a load due at 2.5, a now of 2.4999999999 is short by
        // 1e-10, within the 1e-9 tolerance, and counts as due.
        if (frame <= unit->m_loadFrame || now + kTimeTolerance < unit->m_loadDue) continue;
        if (m_options.fill) {
            unit->m_state = AdUnit::State::Loaded;
            unit->OnLoaded();
            // Raised after OnLoaded, so a banner has been drawn by the time onAdLoaded runs.
            Raise(*unit, AdUnit::Event::Loaded);
        } else {
            unit->m_state = AdUnit::State::Idle;
            Raise(*unit, AdUnit::Event::FailedToLoad, "No fill");
        }
    }
    if (m_queue.empty()) return;
    // Events raised while these run (a new load, a show) are delivered next frame.
    m_delivering.swap(m_queue);
    // Looked up for each event, as an earlier handler may have destroyed the unit. Raise adds to
    // m_queue, so this list does not change meanwhile.
    for (const Queued& q : m_delivering)
        if (AdUnit* unit = Find(q.unit); unit && !unit->m_destroyed) unit->Deliver(q.event, q.message);
    // The next swap makes this vector the queue, so events left in it would be delivered twice.
    m_delivering.clear();
}

}  // namespace engine

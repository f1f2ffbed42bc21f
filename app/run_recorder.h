#pragma once
#include <string>
#include <vector>

#include "base/custom_enum.h"
#include "platform/core/recent_items.h"
#include "platform/scene/component.h"

class PlayScene;

/// Watches the runs of a session for the command line's summary and its --runs limit: what each of the
/// last kRecentRuns runs scored, how many landings it made, how it ended, and what the player saw
/// afterwards, and how many runs and result screens there were in all.
class RunRecorder : public engine::Component {
public:
    static constexpr size_t kRecentRuns = 20;
    struct Run {
        int score = 0;
        int landings = 0;
        std::string death;
        bool resultShown = false;
        bool isBest = false;
    };

    /// The last runs that ended, oldest first.
    const std::vector<Run>& runs() const { return m_runs.items(); }
    int64_t gameOvers() const { return m_runs.total(); }
    int64_t resultsShown() const { return m_resultsShown; }
    /// The last run that ended, or the one in progress when none has.
    int lastScore() const { return runs().empty() ? m_lastScore : runs().back().score; }
    int lastLandings() const { return runs().empty() ? m_lastLandings : runs().back().landings; }
    /// The play state at the end of the last frame; NONE while no play scene is loaded.
    CustomEnum::PlayState playState() const { return m_lastState; }
    /// Times the start-of-run banner popup opened.
    int bannersShown() const { return m_bannersShown; }
    /// Games the more-games list showed at its last opening.
    int ourGamesListed() const { return m_ourGamesListed; }
    /// The more-games screen is open.
    bool ourGamesOpen() const { return m_ourGamesWasOpen; }

protected:
    void LateUpdate() override;

private:
    void WatchPromotions();

    engine::RecentItems<Run, kRecentRuns> m_runs;
    int64_t m_resultsShown = 0;
    PlayScene* m_play = nullptr;  // the controller of the loaded play scene, if one is loaded
    int64_t m_sceneLoads = 0;     // scene loads seen; m_play is looked up again after each
    CustomEnum::PlayState m_lastState = CustomEnum::PlayState::NONE;
    int m_lastScore = 0;
    int m_lastLandings = 0;
    bool m_bannerWasOpen = false;
    bool m_ourGamesWasOpen = false;
    bool m_ourGamesListWasShown = false;
    int m_bannersShown = 0;
    int m_ourGamesListed = 0;
};

/*
 * Runs the game services client against a real data folder: sign-in, score and achievement
 * reports, score loads, the JSON files behind them and the two screens. The fixture owns the
 * engine and the client; a test calls the client and then steps the engine, because callbacks
 * answer on a later frame. To prove something was saved, a test makes a second client on the same
 * folder, which can know it only from the file. Tests of damaged, linked or unreadable files put
 * them in place before making the client.
 */
#include "platform/services/game_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/canvas.h"
#include "support/disk_failures.h"
#include "support/service_views.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

// Some tests paste this into JSON text as it stands, so it must hold no quote or backslash.
constexpr const char* kBoard = "CgkIboardForTests1";

// A file that can't be opened gives an empty string, so comparing with non-empty text also proves
// that the file is there.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream is destroyed at the end of the statement, so the text is flushed and closed
// before a client opens the file.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// The engine is declared first because the client is built from it; members are destroyed in
// reverse, so the client goes while the engine still lives.
struct GameServicesTest : ::testing::Test {
    TestEngine engine;
    test_support::StandaloneService<GameServices> client{*engine};

    void SetUp() override { engine.EmptyScene(); }

    // Each call makes a new client in the fixture, so a reference from an earlier call should not
    // be used afterwards.
    GameServices& Open(GameServicesOptions options = {}) {
        GameServices& made = client.Make(options);
        made.Initialize({});
        return made;
    }
    // The step is what delivers the sign-in answer. The check is an EXPECT because a fatal ASSERT
    // can't be used in a function that returns a value; after a failure the test runs on.
    GameServices& SignedIn() {
        GameServices& c = Open();
        c.Authenticate({});
        engine.Step();
        EXPECT_TRUE(c.isAuthenticated());
        return c;
    }
};

}  // namespace

TEST_F(GameServicesTest, SignInAnswersOnALaterFrame) {
    GameServices& c = Open();
    int calls = 0;
    bool result = false;
    c.Authenticate([&](bool success) {
        ++calls;
        result = success;
    });
    // Still zero here, so the callback did not run inside Authenticate itself.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(c.isAuthenticated());
    engine.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(c.isAuthenticated());
    // Further frames must not repeat the answer.
    engine.Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameServicesTest, SignInFailsWhenTheSettingSaysSoOrTheClientIsNotSetUp) {
    struct Case {
        bool initialize;
        bool signInSucceeds;
        bool expected;
    };
    // Each row gets a new client, so the sign-in of the first row can't carry over to the next.
    // The last row would succeed by its setting, but fails because Initialize was left out.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        client.Make(GameServicesOptions{.signInSucceeds = c.signInSucceeds});
        if (c.initialize) client->Initialize({});
        // Starts empty, to tell a callback that never ran from one that answered false.
        std::optional<bool> result;
        client->Authenticate([&](bool success) { result = success; });
        engine.Step();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected) << c.initialize << c.signInSucceeds;
        EXPECT_EQ(client->isAuthenticated(), c.expected);
    }
}

TEST_F(GameServicesTest, NobodySignedInRefusesScoresAndLoads) {
    GameServices& c = Open();
    std::optional<bool> reported;
    std::optional<LeaderboardScoreData> loaded;
    c.ReportScore(42, kBoard, [&](bool ok) { reported = ok; });
    c.LoadScores(kBoard, LeaderboardStart::TopScores, 1, LeaderboardCollection::Public,
                 LeaderboardTimeSpan::AllTime, [&](const LeaderboardScoreData& data) { loaded = data; });
    c.ShowLeaderboardUI();
    engine.Step();
    // An empty optional does not equal false, so this fails both when the score was accepted and
    // when no answer came.
    EXPECT_EQ(reported, false);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->valid);
    EXPECT_TRUE(loaded->scores.empty());
    EXPECT_FALSE(c.bestScore(kBoard));
    EXPECT_FALSE(FileExists(c.leaderboardFile()));
    EXPECT_FALSE(c.isShowingUI());
}

TEST_F(GameServicesTest, ScoresSurviveARestartAndLoadAsTheAllTimeBest) {
    GameServices& c = SignedIn();
    // The largest score doesn't fit in 32 bits, so a narrowing anywhere on the way to disk and
    // back would show. It is reported second, so the best is neither the first nor the last score.
    for (int64_t score : {int64_t(120), int64_t(5'000'000'000), int64_t(50)})
        c.ReportScore(score, kBoard, {});
    engine.Step();
    EXPECT_EQ(c.scoresReported(), 3);

    GameServices& again = SignedIn();  // a new client reads the file
    EXPECT_EQ(again.bestScore(kBoard), 5'000'000'000);
    // Newest first: the reports were 120, 5000000000, 50, and they come back in reverse.
    EXPECT_EQ(again.recentScores(kBoard), (std::vector<int64_t>{50, 5'000'000'000, 120}));
    std::optional<LeaderboardScoreData> loaded;
    again.LoadScores(kBoard, LeaderboardStart::TopScores, 1, LeaderboardCollection::Public,
                     LeaderboardTimeSpan::AllTime, [&](const LeaderboardScoreData& data) { loaded = data; });
    EXPECT_FALSE(loaded);
    engine.Step();
    ASSERT_TRUE(loaded && loaded->valid);
    ASSERT_EQ(loaded->scores.size(), 1u);
    EXPECT_EQ(loaded->scores[0].value, 5'000'000'000);
    EXPECT_EQ(loaded->scores[0].formattedValue, "5000000000");
}

TEST_F(GameServicesTest, LoadsOutsideWhatTheClientKeepsGiveNoScores) {
    GameServices& c = SignedIn();
    c.ReportScore(7, kBoard, {});
    std::vector<LeaderboardScoreData> answers;
    // Answers are kept in the order they arrive, which the checks below take to be the order of
    // the calls.
    auto keep = [&](const LeaderboardScoreData& data) { answers.push_back(data); };
    c.LoadScores(kBoard, LeaderboardStart::TopScores, 0, LeaderboardCollection::Public,
                 LeaderboardTimeSpan::AllTime, keep);
    c.LoadScores("other board", LeaderboardStart::TopScores, 1, LeaderboardCollection::Public,
                 LeaderboardTimeSpan::AllTime, keep);
    c.LoadScores(kBoard, LeaderboardStart::TopScores, 1, LeaderboardCollection::Public,
                 LeaderboardTimeSpan::Daily, keep);
    engine.Step();
    ASSERT_EQ(answers.size(), 3u);
    // Asking for no rows, or for a board without scores, is a valid request with an empty answer.
    // The daily span is answered as not valid, even though the board holds a score.
    EXPECT_TRUE(answers[0].valid && answers[0].scores.empty());
    EXPECT_TRUE(answers[1].valid && answers[1].scores.empty());
    EXPECT_FALSE(answers[2].valid);
}

TEST_F(GameServicesTest, ACorruptLeaderboardIsSetAsideAndCountsAsEmpty) {
    const std::filesystem::path file = engine.dataFolder() / "leaderboard.json";
    // Each text breaks at a different depth: not JSON at all, an array where an object belongs, a
    // best score given as a string, and one string among the recent numbers. A single bad value
    // sets the whole file aside.
    for (const std::string& content : {std::string("{not json"), std::string(R"({"boards":[]})"),
                                       std::string(R"({"boards":{"b":{"best":"9","recent":[]}}})"),
                                       std::string(R"({"boards":{"b":{"best":9,"recent":[1,"x"]}}})")}) {
        WriteText(file, content);
        GameServices& c = SignedIn();
        EXPECT_FALSE(c.bestScore("b")) << content;
        EXPECT_EQ(ReadText(engine.dataFolder() / "leaderboard.json.corrupt-1"), content);
        c.ReportScore(3, "b", {});
        // Read without a step in between: the new score counts in memory at once.
        EXPECT_EQ(c.bestScore("b"), 3);
        ASSERT_TRUE(c.Flush());
        // This client is neither initialized nor signed in, so reading back a saved best needs
        // neither.
        EXPECT_EQ(GameServices(test_support::ServiceContextOf(*engine)).bestScore("b"),
                  3);  // the fresh file reads back
        // The next round expects its own copy under the same number, so this one has to go first.
        std::filesystem::remove(engine.dataFolder() / "leaderboard.json.corrupt-1");
    }
}

TEST_F(GameServicesTest, FilesTooDeepOrTooLargeAreSetAsideWithoutHarm) {
    // Nesting this deep can exhaust the stack of a parser that recurses without a depth limit.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    // The same nesting below a key the leaderboard does use, so the outer shape looks right and
    // the trouble starts further in.
    const std::string deepBoards =
        "{\"boards\":{\"b\":" + std::string(60000, '[') + std::string(60000, ']') + "}}";
    std::string large = R"({"boards":{}})";
    // Trailing spaces leave the JSON valid, so only the size, one byte over the limit, can be the
    // reason to refuse it.
    large.resize(SavedFileLimits{}.maxBytes + 1, ' ');
    for (const char* name : {"leaderboard.json", "achievements.json"}) {
        for (const std::string& content : {deep, deepBoards, large}) {
            const std::filesystem::path file = engine.dataFolder() / name;
            WriteText(file, content);
            GameServices& c = SignedIn();
            const bool leaderboard = std::string_view(name) == "leaderboard.json";
            EXPECT_EQ(leaderboard ? c.leaderboardFileState() : c.achievementsFileState(),
                      SavedFileState::SetAside)
                << name << " " << content.size();
            EXPECT_EQ(ReadText(engine.dataFolder() / (std::string(name) + ".corrupt-1")), content);
            std::filesystem::remove(engine.dataFolder() / (std::string(name) + ".corrupt-1"));
        }
    }
}

TEST_F(GameServicesTest, AnUnreadableLeaderboardIsLeftAloneWhileScoresStillCountThisLaunch) {
    const std::filesystem::path file = engine.dataFolder() / "leaderboard.json";
    // A folder stands where the file should be. The one inside it keeps it from being empty, so it
    // can't be replaced by a plain rename or removal.
    std::filesystem::create_directories(file / "inner");
    GameServices& c = SignedIn();
    EXPECT_EQ(c.leaderboardFileState(), SavedFileState::Unreadable);
    EXPECT_EQ(c.achievementsFileState(), SavedFileState::Missing);
    std::optional<bool> reported;
    c.ReportScore(12, kBoard, [&](bool ok) { reported = ok; });
    c.ReportProgress("first", 50, {});
    engine.Step();
    // The answer tells whether the score was kept on disk, not whether it counts: the best score
    // below is 12 all the same.
    EXPECT_EQ(reported, false) << "not kept on disk";
    EXPECT_EQ(c.bestScore(kBoard), 12);
    EXPECT_FALSE(c.Flush()) << "the leaderboard is not saved";
    // One failure in total, although a step and a Flush have both gone by since the report.
    EXPECT_EQ(c.saveFailures(), 1) << "and that counts as a failed save";
    EXPECT_EQ(c.saveFailure(), engine::SaveFailure::Other);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inner"));
    EXPECT_EQ(GameServices(test_support::ServiceContextOf(*engine)).achievement("first")->percent, 50)
        << "the other file is saved as usual";
}

TEST_F(GameServicesTest, ALinkedLeaderboardIsNeitherReadNorWrittenThrough) {
    test_support::TempFolder elsewhere;
    const std::filesystem::path outside = elsewhere / "board.json";
    // Well-formed content for the very board being tested, so following the link would show up as
    // a best of 99999.
    const std::string theirs =
        std::string(R"({"boards":{")") + kBoard + R"(":{"best":99999,"recent":[99999]}}})";
    WriteText(outside, theirs);
    std::filesystem::create_symlink(outside, engine.dataFolder() / "leaderboard.json");
    GameServices& c = SignedIn();
    EXPECT_EQ(c.leaderboardFileState(), SavedFileState::Unreadable);
    EXPECT_EQ(c.bestScore(kBoard), std::nullopt) << "no best taken from another file";
    c.ReportScore(12, kBoard, {});
    EXPECT_FALSE(c.Flush());
    EXPECT_EQ(c.saveFailures(), 1);
    // Writing through the link would change this text; renaming a new file into place would leave
    // it alone but replace the link, which the last check rules out.
    EXPECT_EQ(ReadText(outside), theirs);
    EXPECT_TRUE(std::filesystem::is_symlink(engine.dataFolder() / "leaderboard.json")) << "left as it is";
}

TEST_F(GameServicesTest, AFailedSaveIsCountedAndTheOldFileKept) {
    GameServices& c = SignedIn();
    c.ReportScore(1, kBoard, {});
    ASSERT_TRUE(c.Flush());
    const std::string old = ReadText(c.leaderboardFile());
    {
        // The limit is exactly the size of the old file. The new content holds 1000 as well as 1
        // and can't fit. The limit ends with this block.
        test_support::FileSizeLimit full(old.size());
        c.ReportScore(1000, kBoard, {});
        EXPECT_FALSE(c.Flush());
    }
    EXPECT_EQ(c.saveFailures(), 1);
    EXPECT_EQ(c.saveFailure(), SaveFailure::NoSpace);
    EXPECT_EQ(ReadText(c.leaderboardFile()), old);
    c.ReportScore(2, kBoard, {});
    EXPECT_TRUE(c.Flush());
    // The score of 1000, whose own save failed, stayed in memory and went out with the next save
    // that worked.
    EXPECT_EQ(GameServices(test_support::ServiceContextOf(*engine)).recentScores(kBoard),
              (std::vector<int64_t>{2, 1000, 1}));
}

TEST_F(GameServicesTest, AchievementsKeepTheirBestProgressAndStepsAcrossARestart) {
    GameServices& c = SignedIn();
    std::vector<bool> results;
    auto keep = [&](bool ok) { results.push_back(ok); };
    c.ReportProgress("first", 40, keep);
    c.ReportProgress("first", 20, keep);
    c.ReportProgress("done", 100, keep);
    c.IncrementAchievement("steps", 2, keep);
    c.IncrementAchievement("steps", 3, keep);
    c.IncrementAchievement("steps", 0, keep);
    engine.Step();
    // Reporting 20 after 40 is accepted but doesn't lower the stored 40. Only the increment by
    // zero is refused, so the steps end at 2 + 3 = 5.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, true, false}));

    GameServices& again = SignedIn();
    EXPECT_EQ(again.achievement("first")->percent, 40);
    EXPECT_EQ(again.achievement("done")->percent, 100);
    EXPECT_EQ(again.achievement("steps")->steps, 5);
    EXPECT_FALSE(again.achievement("never"));
}

TEST_F(GameServicesTest, AchievementsOutsideWhatWeWriteAreSetAside) {
    const std::filesystem::path file = engine.dataFolder() / "achievements.json";
    // 1e400 reads as infinity, which would be written back as null; -1e300 has no whole per cent.
    for (const char* record : {R"({"percent":1e400,"steps":0})", R"({"percent":-1e300,"steps":0})",
                               R"({"percent":100.5,"steps":0})", R"({"percent":50,"steps":-1})",
                               R"({"percent":50,"steps":18446744073709551615})"}) {
        // The other rows are a percentage above 100, a negative step count, and 2 to the power 64
        // less 1, which a plain cast to int64_t would turn into -1.
        const std::string content = std::string(R"({"achievements":{"a":)") + record + "}}";
        WriteText(file, content);
        GameServices& c = SignedIn();
        EXPECT_EQ(c.achievementsFileState(), SavedFileState::SetAside) << record;
        EXPECT_FALSE(c.achievement("a")) << record;
        // Opens the screen after the refusal, so a record that had slipped through would have to
        // be drawn here.
        c.ShowAchievementsUI();
        EXPECT_EQ(ReadText(engine.dataFolder() / "achievements.json.corrupt-1"), content);
        std::filesystem::remove(engine.dataFolder() / "achievements.json.corrupt-1");
    }
}

TEST_F(GameServicesTest, AStepCountAtTheLargestNumberStaysThere) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // Starts one below the maximum by way of the file. Adding 5 would overflow a signed number,
    // which is undefined in C++, so the sum has to stop at the maximum instead.
    WriteText(engine.dataFolder() / "achievements.json",
              R"({"achievements":{"a":{"percent":0,"steps":)" + std::to_string(kMost - 1) + "}}}");
    GameServices& c = SignedIn();
    c.IncrementAchievement("a", 5, {});
    EXPECT_EQ(c.achievement("a")->steps, kMost);
    ASSERT_TRUE(c.Flush());
    const GameServices again(test_support::ServiceContextOf(*engine));
    // The reader's upper limit must admit the value at which increments stop, or the client would
    // set aside its own file.
    EXPECT_EQ(again.achievementsFileState(), SavedFileState::Loaded);
    EXPECT_EQ(again.achievement("a")->steps, kMost);
}

TEST_F(GameServicesTest, TheLeaderboardScreenDrawsAboveTheGameAndClosesByButtonOrBackKey) {
    GameServices& c = SignedIn();
    c.ShowLeaderboardUI();
    GameObject* view = test_support::FindServiceView(*engine, "Leaderboard");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<Canvas>()->sortingOrder, GameServices::kScreenSortingOrder);

    // A real tap on the X at the top right corner.
    engine.Step();
    // The tap lands at 576, 1072, which is 64 in from the right and from the top, as y grows
    // upwards.
    engine->input().InjectTap({640 - 64, 1136 - 64});
    engine.Step(2);
    EXPECT_FALSE(c.isShowingUI());
    // The view itself must be gone, not just the flag cleared.
    EXPECT_FALSE(test_support::FindServiceView(*engine, "Leaderboard"));

    c.ShowAchievementsUI();
    EXPECT_TRUE(test_support::FindServiceView(*engine, "Achievements"));
    engine->input().InjectKeyDown(Key::Escape);
    engine.Step();
    EXPECT_FALSE(c.isShowingUI());
}

TEST_F(GameServicesTest, TheScreenStaysUpThroughASceneChange) {
    GameServices& c = SignedIn();
    c.ShowLeaderboardUI();
    // Replaces the scene while the screen is open; a view that belonged to the old scene would
    // vanish with it.
    engine.EmptyScene("Next");
    engine.Step();
    EXPECT_TRUE(c.isShowingUI());
    EXPECT_TRUE(test_support::FindServiceView(*engine, "Leaderboard"));
    // Signing out is enough to close the screen; the view is looked for after the step.
    c.SignOut();
    engine.Step();
    EXPECT_FALSE(test_support::FindServiceView(*engine, "Leaderboard"));
}

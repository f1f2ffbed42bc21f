#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace JsonData {

/// The language resource: each member holds one text per language, in language-index order.
struct LanguageJson {
    std::vector<std::string> comm_moregames;
    std::vector<std::string> comm_err;
    std::vector<std::string> comm_err_ads;
    std::vector<std::string> share_result;
    std::vector<std::string> exit_game;
    std::vector<std::string> leaderboard_unavailable;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LanguageJson, comm_moregames, comm_err, comm_err_ads,
                                                share_result, exit_game, leaderboard_unavailable)

}  // namespace JsonData

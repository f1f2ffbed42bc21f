#pragma once
#include <string>

class ScreenText;

/// What `pello --credits` prints: the game's name and version, that one key plays it, and every library
/// and font of this build with its licences, their copyright holders and the licences' full texts, in
/// English as the command line speaks it. The credits screen shows the same list.
std::string CreditsText(const ScreenText& texts);

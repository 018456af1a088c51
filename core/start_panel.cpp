// The start panel's facts, from the games recorded and the local date.
#include "core/start_panel.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_days.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/calendar.h"
#include "files/platform.h"
#include "files/settings_file.h"

StartPanelFacts CurrentStartPanel(int64_t now) {
    StartPanelFacts facts{};
    // A puzzle on the board, even one shown again as it ended, is what the player sees.
    facts.show = !GameState.hasStarted && !GameState.inProgress;
    const LocalDate today = PlatformLocalDateAt(now);
    facts.puzzle = std::string(Texts::DayPuzzleName) + " " + DateText(today);
    facts.secondsToNext = SecondsUntilNextPuzzle(now);
    facts.countdown = CountdownText(facts.secondsToNext);
    GameRecord ending{};
    facts.dayDone = FindDayEnding(StatisticsGames, today, Settings.puzzleSize,
                                  Settings.shortestWord, Settings.longestWord, &ending);
    if (!facts.dayDone) {
        return facts;
    }
    facts.result = ending.result;
    char text[128];
    std::snprintf(text, sizeof text,
                  ending.result == GameResult::Solved ? Texts::ShareResult : Texts::StartPanelRevealed,
                  StatisticsTime(ending.seconds).c_str(), static_cast<int>(ending.guesses));
    facts.outcome = text;
    return facts;
}

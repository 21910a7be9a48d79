/*
 * Holds every game variable as one plain struct, which Game reads and writes directly. Its
 * defaults are the values before Form_Load runs. lines and order are fixed arrays of kTableSize
 * entries each.
 */
#pragma once

#include "Rules.h"

#include <array>
#include <cstdint>
#include <string>

namespace zupel {

// Every variable of the game, with its value when the window is created.
struct GameState {
    std::u16string target;
    std::int32_t targetlen = 0;
    // Starts at 1; Form_Load and startgame set it back to 1.
    std::int32_t typepos = 1;
    std::int32_t hits = 0;
    std::int32_t misspoints = 0;
    std::int32_t wordscore = 0;
    std::int32_t score = 0;
    std::int32_t progress = 0;
    std::int32_t level = 1;
    std::int32_t stopped = 1;
    std::int32_t lifecost = 0;
    std::int32_t missstep = 0;
    float life = 0.0f;
    float lifemax = 0.0f;
    float progmax = 0.0f;
    float timemax = 0.0f;
    double timestep = 0.0;
    double timeleft = 0.0;
    std::u16string msgtitle;
    std::array<std::u16string, kTableSize> lines{};
    std::int32_t linecount = 0;
    std::array<std::int32_t, kTableSize> order{};
    std::int32_t wordno = 0;
};

} // namespace zupel

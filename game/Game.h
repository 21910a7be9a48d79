#pragma once

#include "GameState.h"
#include "RandomSource.h"
#include "WindowOps.h"

#include <cstdint>
#include <string>

namespace zupel {

// The rules of the game: the window's event procedures and their private
// steps. It sees the screen only through WindowOps.
class Game {
public:
    Game(WindowOps& window, RandomSource& random);

    // Window events.
    void Form_Load();
    void Form_KeyPress(std::int16_t keyascii);
    void Timer1_Timer();
    void gnoml_Click();
    void ghard_Click();
    void gend_Click();
    void gner_Click();
    void gruru_Click();

    const GameState& state() const { return s_; }

private:
    void startgame();
    // Empty when the word list was read; otherwise what to tell the player.
    std::u16string readwordlist();
    void buildorder();
    void nextword();
    void showlevel(std::int32_t lv);
    void showrating(std::int32_t value);
    void finishword();
    // The one way the game shows a box: no tick or key reaches the game
    // while it is open.
    void msgbox(const std::u16string& prompt, const std::u16string& title);

    WindowOps& window_;
    RandomSource& random_;
    GameState s_;
    bool boxOpen_ = false;
};

} // namespace zupel

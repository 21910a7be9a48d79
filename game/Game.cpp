#include "Game.h"

namespace zupel {

Game::Game(WindowOps& window, RandomSource& random) : window_(window), random_(random) {}

void Game::Form_Load() {}
void Game::Form_KeyPress(std::int16_t) {}
void Game::Timer1_Timer() {}
void Game::gnoml_Click() {}
void Game::ghard_Click() {}
void Game::gend_Click() { window_.closeAndEnd(); }
void Game::gner_Click() {}
void Game::gruru_Click() {}

} // namespace zupel

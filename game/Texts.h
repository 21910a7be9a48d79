#pragma once

#include <string_view>

namespace zupel::texts {

// Title of the game's own message boxes.
inline constexpr std::u16string_view kMsgTitle = u"【ヌルモ】";
// Title of the two information boxes: the window's caption.
inline constexpr std::u16string_view kAppTitle = u"ピルモナ";

inline constexpr std::u16string_view kLineBreak = u"\r\n";

inline constexpr std::u16string_view kLevelStartBefore = u"レベル";
inline constexpr std::u16string_view kLevelStartAfter = u"スタートや";
inline constexpr std::u16string_view kLevelClear = u"レベルクリアや";
inline constexpr std::u16string_view kGameClear = u"GAME CLER";
inline constexpr std::u16string_view kScoreBefore = u"得点は、";
inline constexpr std::u16string_view kScoreAfter = u"点や";
inline constexpr std::u16string_view kGameOver = u"GAME OVER";
inline constexpr std::u16string_view kTimeOut = u"「時間ぎれやねん」";

inline constexpr std::u16string_view kVersionLine = u"ピルモナ　ｆｏｒ　Ｗｉｎ";
inline constexpr std::u16string_view kVersionNumber = u"ver1.2";
// Shown as text only; nothing is opened.
inline constexpr std::u16string_view kHomePage = u"http://www.zupel.example/";
inline constexpr std::u16string_view kCopyright = u"Copyright (C) 2026 Zupel developers";

} // namespace zupel::texts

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

// A word list that cannot be played: a line on what is wrong, then the file.
inline constexpr std::u16string_view kListMissing = u"単語ファイルが見つかりません。";
inline constexpr std::u16string_view kListNotAFile = u"単語ファイルの場所に、ファイルでないもの（フォルダなど）があります。";
inline constexpr std::u16string_view kListUnreadable = u"単語ファイルを読めません。";
inline constexpr std::u16string_view kListTooLargeBefore = u"単語ファイルが大きすぎます。";
inline constexpr std::u16string_view kListTooLargeBytes = u"バイト（";
inline constexpr std::u16string_view kListTooLargeAfter = u"MiB）までです。";
inline constexpr std::u16string_view kListChanging = u"単語ファイルが、読んでいる間に書き換えられました。";
inline constexpr std::u16string_view kListNotShiftJis =
    u"単語ファイルがShift-JISで保存されていません（UTF-16かUTF-8の印があります）。Shift-JISで保存してください。";
inline constexpr std::u16string_view kListNoShiftJisDecoder =
    u"このシステムはShift-JIS（CP932）の文字を読めないので、単語ファイルを読めません。";
inline constexpr std::u16string_view kListTooFewLines =
    u"単語ファイルの行が足りません。表示する行と入力する行の2行が最低でも要ります。";
inline constexpr std::u16string_view kListTooManyLinesBefore = u"単語ファイルの行が多すぎます。";
inline constexpr std::u16string_view kListTooManyLinesAfter = u"行までです。";
inline constexpr std::u16string_view kListEmptyTypingLineBefore = u"単語ファイルの";
inline constexpr std::u16string_view kListEmptyTypingLineAfter = u"行目（入力する文字の行）が空です。";
// Stands before the file's name where the current folder cannot be named.
inline constexpr std::u16string_view kUnnamedFolder = u"現在のフォルダ（名前を調べられません）の";

inline constexpr std::u16string_view kVersionLine = u"ピルモナ　ｆｏｒ　Ｗｉｎ";
inline constexpr std::u16string_view kVersionNumber = u"ver1.2";
// Shown as text only; nothing is opened.
inline constexpr std::u16string_view kHomePage = u"http://www.zupel.example/";
inline constexpr std::u16string_view kCopyright = u"Copyright (C) 2026 Zupel developers";

} // namespace zupel::texts

// One key press, at most one judgement: what reaches the game from each key.
#include "Form1.h"
#include "KeyPress.h"
#include "BoxCatcher.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using zupel::AltGrReport;

// What a key press hands to the game where AltGr is a modifier of its own
// (X11, Wayland) and where it is Ctrl+Alt (Windows).
struct KeyCase {
    const char* name;
    QString text;
    Qt::KeyboardModifiers modifiers;
    std::optional<std::int16_t> ownModifier;
    std::optional<std::int16_t> ctrlAlt;
};

TEST(GameKeyCode, EachPressGivesAtMostOneCodeOnEverySystem)
{
    constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const KeyCase cases[] = {
        {"letter", u"a"_s, Qt::NoModifier, 'a', 'a'},
        {"shifted letter", u"A"_s, Qt::ShiftModifier, 'A', 'A'},
        {"keypad digit", u"1"_s, Qt::KeypadModifier, '1', '1'},
        {"tab", u"\t"_s, Qt::NoModifier, 9, 9},
        {"no text", QString(), Qt::NoModifier, std::nullopt, std::nullopt},
        {"delete", u"\x7f"_s, Qt::NoModifier, std::nullopt, std::nullopt},
        {"two characters", u"ab"_s, Qt::NoModifier, 'a', 'a'},
        // Beyond 16 bits: one code that the key table maps to none.
        {"emoji", u"😀"_s, Qt::NoModifier, static_cast<std::int16_t>(0xFFFD), static_cast<std::int16_t>(0xFFFD)},
        {"Ctrl+A gives its control code", u"\x01"_s, Qt::ControlModifier, 1, 1},
        {"Ctrl+1", u"1"_s, Qt::ControlModifier, std::nullopt, std::nullopt},
        {"Alt+1", u"1"_s, Qt::AltModifier, std::nullopt, std::nullopt},
        {"Alt+A", u"a"_s, Qt::AltModifier, std::nullopt, std::nullopt},
        {"Alt+comma", u","_s, Qt::AltModifier, std::nullopt, std::nullopt},
        {"Super+1", u"1"_s, Qt::MetaModifier, std::nullopt, std::nullopt},
        // Windows hands no character for Ctrl+Alt on a key with nothing under AltGr.
        {"Ctrl+Alt+1, nothing under AltGr", QString(), ctrlAlt, std::nullopt, std::nullopt},
        // A character with Ctrl+Alt: held keys on X11; on Windows the layout's AltGr character.
        {"Ctrl+Alt with a character", u"1"_s, ctrlAlt, std::nullopt, '1'},
        {"AltGr+Q on a German layout, Windows", u"@"_s, ctrlAlt, std::nullopt, '@'},
        {"AltGr+E, X11", u"€"_s, Qt::GroupSwitchModifier, static_cast<std::int16_t>(0x20AC),
         static_cast<std::int16_t>(0x20AC)},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(zupel::gameKeyCode(c.text, c.modifiers, AltGrReport::OwnModifier), c.ownModifier) << c.name;
        EXPECT_EQ(zupel::gameKeyCode(c.text, c.modifiers, AltGrReport::CtrlAlt), c.ctrlAlt) << c.name;
    }
}

void press(zupel::Form1& form, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
    QApplication::sendEvent(&form, &event);
}

TEST(KeyPreview, AnEmojiIsOneMissAndModifiedDigitsNone)
{
    QTemporaryDir dir;
    QFile list(dir.filePath(u"TypeQv.DAT"_s));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("one\r\n111\r\n");
    list.close();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path().toStdString());

    zupel::Form1 form;
    form.show();
    {
        BoxCatcher catcher;
        form.findChild<QAction*>(u"gnoml"_s)->trigger();
    }
    const zupel::GameState& state = form.game().state();
    press(form, u"😀"_s);
    EXPECT_EQ(state.misspoints, 2);
    for (const Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        press(form, u"1"_s, held);
    }
    EXPECT_EQ(state.misspoints, 2);
    EXPECT_EQ(state.typepos, 1);
    press(form, u"1"_s);
    EXPECT_EQ(state.typepos, 2);

    std::filesystem::current_path(previous);
}

} // namespace

/*
 * Builds the game window and carries out WindowOps by mapping each TextLine or Bar value onto one
 * of its label or bar widgets. Data flows two ways: game_ drives the display through these
 * overrides, while key presses (filtered by gameKeyCode), one-second timer ticks and menu commands
 * call back into game_. The constructor builds the widgets and menu, fixes the window size and
 * centres it, then calls Form_Load before starting the timer, so the first tick comes only after
 * loading.
 */
#include "Form1.h"

#include "BarWidget.h"
#include "Fonts.h"
#include "GameMenu.h"
#include "KeyPress.h"
#include "Layout.h"
#include "MessageBox.h"
#include "TextLabel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <system_error>

using namespace Qt::StringLiterals;

namespace zupel {

namespace {

constexpr std::chrono::milliseconds kTimer1Interval{1000};

} // namespace

// game_ takes *this and random_ before the body runs; Form1.h declares pictures_ and random_ ahead
// of game_, so both exist by then.
Form1::Form1(QWidget* parent)
    : QMainWindow(parent), game_(*this, random_)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"ピルモナ"_s);
    setWindowIcon(pictures_.icon());
    // Fixed single border: title, system menu and close box, nothing to minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildElements();
    buildGameMenu(*menuBar(), game_);

    // The window takes every key itself; its elements take none.
    setFocusPolicy(Qt::StrongFocus);
    // Input methods are turned off on the window and on every child existing at this point,
    // including the menus built above, so only plain key text reaches the game.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    // SetFixedSize gives the window its layout's size hint, the fixed client plus the menu bar,
    // and stops resizing; activate applies it now so rect() is final before centring.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    if (const QScreen* place = screen()) {
        move(place->availableGeometry().center() - rect().center());
    }

    game_.Form_Load();
    timer1_->start();
}

void Form1::buildElements()
{
    // 9600 / 15 = 640 and 3555 / 15 = 237, so the client is 640 × 237 pixels.
    auto* client = new QWidget(this);
    client->setObjectName(u"client"_s);
    client->setFixedSize(layout::pixels(layout::kClientWidth), layout::pixels(layout::kClientHeight));
    setCentralWidget(client);

    // Created from back to front: a later sibling is drawn over an earlier one.
    image1_ = new QLabel(client);
    image1_->setObjectName(u"Image1"_s);
    // This needs image1_ to exist already; being the first child, the picture is drawn beneath
    // every label and bar.
    setBackground(pictures_.title());
    label1_ = new TextLabel(u"Label1"_s, layout::kLabel1, label1Font(), Qt::AlignLeft,
                            u"Click to GAME"_s, client);
    shape1_ = new BarWidget(u"Shape1"_s, layout::kShape1, layout::kTimeBarColour, client);
    shape2_ = new BarWidget(u"Shape2"_s, layout::kShape2, layout::kLifeBarColour, client);
    label2_ = new TextLabel(u"Label2"_s, layout::kLabel2, label2Font(), Qt::AlignHCenter,
                            u"ピルモナ for Ｗｉｎ"_s, client);
    shape3_ = new BarWidget(u"Shape3"_s, layout::kShape3, layout::kProgressBarColour, client);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_s);
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTimer1Interval);
    connect(timer1_, &QTimer::timeout, this, [this] { game_.Timer1_Timer(); });
}

void Form1::setBackground(const QPixmap& picture)
{
    image1_->setPixmap(picture);
    // The corner converts to (−2, −4) pixels, so the picture overhangs the client's top-left edge;
    // the label takes the picture's own size.
    image1_->setGeometry(layout::pixels(layout::kImage1Left), layout::pixels(layout::kImage1Top),
                         picture.width(), picture.height());
}

TextLabel& Form1::line(TextLine which) const
{
    // Any value other than Label1 selects label2_.
    return which == TextLine::Label1 ? *label1_ : *label2_;
}

BarWidget& Form1::bar(Bar which) const
{
    switch (which) {
    case Bar::Shape1:
        return *shape1_;
    case Bar::Shape2:
        return *shape2_;
    case Bar::Shape3:
        return *shape3_;
    }
    // Each enumerator returns above; this marks an out-of-range value as never occurring.
    Q_UNREACHABLE();
}

void Form1::setCaption(TextLine which, std::u16string_view text)
{
    line(which).setLineText(text);
}

float Form1::barWidth(Bar which) const
{
    return bar(which).widthTwips();
}

void Form1::setBarWidth(Bar which, float twips)
{
    bar(which).setWidthTwips(twips);
}

void Form1::showPicture(int index)
{
    setBackground(pictures_.picture(index));
}

float Form1::lineTop(TextLine which) const
{
    return line(which).topTwips();
}

void Form1::setLineTop(TextLine which, float twips)
{
    line(which).setTopTwips(twips);
}

void Form1::messageBox(const std::u16string& prompt, const std::u16string& title)
{
    showMessageBox(this, QString::fromStdU16String(prompt), QString::fromStdU16String(title));
}

void Form1::setPointer(Pointer pointer)
{
    // Every pointer other than Hourglass restores the default by unsetting the window's cursor.
    if (pointer == Pointer::Hourglass) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void Form1::takeFocus()
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

std::filesystem::path Form1::currentDirectory() const
{
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    // The error_code overload never throws; on failure the caller gets an empty path.
    return error ? std::filesystem::path() : directory;
}

void Form1::closeAndEnd()
{
    close();
    QCoreApplication::exit(0);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Key preview: one key press, at most one judgement.
    if (const std::optional<std::int16_t> code = gameKeyCode(event->text(), event->modifiers())) {
        // Keys that gameKeyCode rejects are dropped, and none are passed to the base class.
        game_.Form_KeyPress(*code);
    }
}

bool Form1::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab from moving focus, so they reach keyPressEvent.
    return false;
}

} // namespace zupel

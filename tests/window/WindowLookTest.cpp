// The window at start-up: frame, element layout, colours, stacking, fonts and texts.
#include "Form1.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Searches every descendant of the central widget by object name and gives nullptr when no element
// has that name.
QWidget* element(const zupel::Form1& form, const QString& name)
{
    return form.centralWidget()->findChild<QWidget*>(name);
}

// Yields nullptr both when the element is missing and when it is not a QLabel; every caller below
// dereferences the result at once, so Label1 and Label2 must exist as labels.
QLabel* label(const zupel::Form1& form, const QString& name)
{
    return qobject_cast<QLabel*>(element(form, name));
}

TEST(WindowFrame, FixedCaptionedWindowWithOnlyACloseBox)
{
    zupel::Form1 form;
    EXPECT_EQ(form.windowTitle(), u"ピルモナ"_s);
    // Equal minimum and maximum sizes make the window fixed, so the user cannot drag it to another
    // size.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.size(), form.minimumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    // CustomizeWindowHint is what makes Qt honour the individual button hints; without it the
    // platform's default title bar comes back, with its minimise and maximise boxes.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST(WindowFrame, ClientAreaStaysBelowTheMenuAt640By237)
{
    zupel::Form1 form;
    // Showing the window makes the menu bar and main window lay out, so the heights read below are
    // the real ones rather than pre-show values.
    form.show();
    const QWidget* client = form.centralWidget();
    EXPECT_EQ(client->size(), QSize(640, 237));
    // The client area begins where the menu bar ends, so the window's height is the menu bar plus
    // exactly the 237 design rows.
    EXPECT_EQ(client->y(), form.menuBar()->height());
    EXPECT_EQ(form.height(), form.menuBar()->height() + 237);
}

struct ElementCase {
    const char* name;
    QRect pixels;
};

TEST(WindowElements, EachStandsAtItsDesignRectangle)
{
    // Each rectangle is x, y, width and height in client pixels; Image1 starts at (-2, -4), so its
    // two left columns and four top rows fall outside the client area.
    const ElementCase cases[] = {
        {"Shape3", {48, 16, 401, 9}},   {"Label2", {33, 164, 401, 25}},
        {"Shape2", {48, 8, 401, 9}},    {"Shape1", {49, 224, 361, 9}},
        {"Label1", {32, 192, 401, 25}}, {"Image1", {-2, -4, 640, 240}},
    };
    zupel::Form1 form;
    for (const ElementCase& c : cases) {
        const QWidget* widget = element(form, QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
    }
}

TEST(WindowElements, StackFromImage1AtTheBackToShape3InFront)
{
    zupel::Form1 form;
    QStringList order;
    // QWidget keeps children() in stacking order, back to front, so this list is the painting
    // order; isWidgetType drops any child that is not a widget.
    for (const QObject* child : form.centralWidget()->children()) {
        if (child->isWidgetType()) {
            order.append(child->objectName());
        }
    }
    EXPECT_EQ(order, (QStringList{u"Image1"_s, u"Label1"_s, u"Shape1"_s, u"Shape2"_s,
                                  u"Label2"_s, u"Shape3"_s}));

    // Where two overlap, the one in front is hit.
    const struct {
        QPoint at;
        const char* front;
    } hits[] = {
        {{100, 16}, "Shape3"}, {{100, 8}, "Shape2"},   {{100, 170}, "Label2"},
        {{100, 200}, "Label1"}, {{100, 228}, "Shape1"}, {{5, 100}, "Image1"},
    };
    // Each point lies where the named element is the front-most one: (100, 16) is in Shape2's last
    // row (8 + 9 - 1) and Shape3's first, and Shape3 wins; (5, 100) is left of every element but
    // Image1.
    for (const auto& hit : hits) {
        const QWidget* widget = form.centralWidget()->childAt(hit.at);
        ASSERT_NE(widget, nullptr) << hit.front;
        EXPECT_EQ(widget->objectName(), QString::fromLatin1(hit.front));
    }
}

TEST(WindowElements, BarsAndTextBoxesDrawInTheirColours)
{
    zupel::Form1 form;
    form.show();
    // grab paints the central widget and its children into a pixmap, so overlap and colour are
    // checked as drawn, not as set in properties.
    const QImage screen = form.centralWidget()->grab().toImage();
    const struct {
        QPoint at;
        QRgb colour;
        const char* what;
    } samples[] = {
        {{48, 8}, qRgb(255, 0, 0), "Shape2 top-left, its border"},
        {{448, 16}, qRgb(0, 0, 255), "Shape2's lowest row lies under Shape3"},
        {{300, 20}, qRgb(0, 0, 255), "Shape3"},
        {{409, 232}, qRgb(0, 255, 0), "Shape1 bottom-right"},
        {{430, 212}, qRgb(255, 255, 255), "Label1 box right of its text"},
        {{35, 186}, qRgb(255, 255, 255), "Label2 box left of its centred text"},
    };
    // Shape2 spans rows 8 to 16 and Shape3 starts at 16, so (448, 16) must read Shape3's blue;
    // Shape1's bottom-right pixel is (49 + 361 - 1, 224 + 9 - 1) = (409, 232).
    for (const auto& sample : samples) {
        EXPECT_EQ(QColor(screen.pixel(sample.at)), QColor(sample.colour)) << sample.what;
    }
}

TEST(WindowElements, TextLinesStartWithTheTitleTexts)
{
    zupel::Form1 form;
    EXPECT_EQ(label(form, u"Label1"_s)->text(), u"Click to GAME"_s);
    EXPECT_EQ(label(form, u"Label2"_s)->text(), u"ピルモナ for Ｗｉｎ"_s);
    // Label1 reads from its left edge while Label2 is centred in its 401-pixel box, which is why
    // the white sample at (35, 186) lies left of Label2's text.
    EXPECT_EQ(label(form, u"Label1"_s)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label(form, u"Label2"_s)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

TEST(WindowElements, TextLinesAskForTheGothicFontsWithFallbacks)
{
    zupel::Form1 form;
    // families() lists the requested families in order of preference, so a missing Windows font
    // falls through to the IPA and Noto families and finally to a generic one.
    const QFont lower = label(form, u"Label1"_s)->font();
    EXPECT_EQ(lower.families(), (QStringList{u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s,
                                             u"Noto Sans Mono CJK JP"_s, u"monospace"_s}));
    // A pixel size, unlike a point size, keeps the text the same height in pixels whatever the
    // screen's DPI.
    EXPECT_EQ(lower.pixelSize(), 27);
    EXPECT_EQ(lower.weight(), QFont::Bold);
    EXPECT_TRUE(lower.fixedPitch());
    EXPECT_FALSE(lower.italic() || lower.underline() || lower.strikeOut());

    const QFont upper = label(form, u"Label2"_s)->font();
    EXPECT_EQ(upper.families(), (QStringList{u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s,
                                             u"Noto Sans CJK JP"_s, u"sans-serif"_s}));
    EXPECT_EQ(upper.pixelSize(), 19);
    EXPECT_EQ(upper.weight(), QFont::Normal);
    EXPECT_FALSE(upper.fixedPitch());
    EXPECT_FALSE(upper.italic() || upper.underline() || upper.strikeOut());

    // The set-up installs the IPA fonts; without a listed family the kana
    // would come from whatever Latin font fontconfig picks.
    EXPECT_TRUE(lower.families().contains(QFontInfo(lower).family()));
    EXPECT_TRUE(upper.families().contains(QFontInfo(upper).family()));
}

TEST(WindowElements, TextLinesShowMarkupLiterally)
{
    zupel::Form1 form;
    // Markup and the empty string are the inputs where a rich-text label would differ: it would
    // draw "<b>x</b>" as a bold x.
    form.setCaption(zupel::TextLine::Label1, u"<b>x</b>");
    form.setCaption(zupel::TextLine::Label2, u"");
    EXPECT_EQ(label(form, u"Label1"_s)->text(), u"<b>x</b>"_s);
    // PlainText stops QLabel from guessing; its default AutoText treats strings that look like
    // markup as rich text.
    EXPECT_EQ(label(form, u"Label1"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(label(form, u"Label2"_s)->textFormat(), Qt::PlainText);
    EXPECT_EQ(label(form, u"Label2"_s)->text(), QString());
}

TEST(WindowTimer, Timer1TicksPreciselyEverySecondFromLoad)
{
    zupel::Form1 form;
    const auto* timer = form.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    // A coarse timer may fire up to about 5 % early or late; a precise one keeps each tick close
    // to 1000 ms.
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    // The timer is already running when the constructor returns, before any show().
    EXPECT_TRUE(timer->isActive());
}

} // namespace

#include "MessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zupel {

namespace {

// A row of a box may take this share of the screen's width, and one line
// of the prompt this many rows.
constexpr int kRowWidthPercent = 75;
constexpr int kMostRowsOfALine = 3;

// The widest run of `line` that the box cannot wrap.
int widestUnbreakableRun(const QString& line, const QFontMetrics& metrics)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    int widest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        widest = std::max(widest, metrics.horizontalAdvance(line.mid(start, breaks.position() - start)));
        start = breaks.position();
    }
    return widest;
}

// The box wraps a long line; it shortens in the middle a line too long for
// a few rows, and one it cannot wrap to a single row, so a long path keeps
// both its ends and the box always fits. The game's sentences are far
// shorter and wrap anywhere, so they are always shown whole.
QString fittedText(const QString& prompt, const QWidget& box)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen) return prompt;
    const int rowWidth = screen->availableGeometry().width() * kRowWidthPercent / 100;
    const QFontMetrics metrics(box.font());
    QStringList lines = prompt.split(u'\n');
    for (QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width <= rowWidth) continue;
        const int longest = widestUnbreakableRun(line, metrics) > rowWidth ? rowWidth : rowWidth * kMostRowsOfALine;
        if (width > longest) line = metrics.elidedText(line, Qt::ElideMiddle, longest);
    }
    return lines.join(u'\n');
}

} // namespace

void showMessageBox(QWidget* parent, const QString& prompt, const QString& title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(fittedText(QString(prompt).replace(u"\r\n"_s, u"\n"_s), box));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // The style puts a check mark on OK; the box shows no icon at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace zupel

#include "MessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace zupel {

namespace {

// A line of a box may take this share of the screen's width.
constexpr int kLineWidthPercent = 75;

// Shortens each line too wide for the screen in its middle, so a long path
// keeps both its ends and the box always fits.
QString fittedText(const QString& prompt, const QWidget& box)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen) return prompt;
    const int widest = screen->availableGeometry().width() * kLineWidthPercent / 100;
    const QFontMetrics metrics(box.font());
    QStringList lines = prompt.split(u'\n');
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) > widest) line = metrics.elidedText(line, Qt::ElideMiddle, widest);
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

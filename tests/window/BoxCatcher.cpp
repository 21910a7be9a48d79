/*
 * Polls every 10 ms for the active modal widget. When it is a QMessageBox, its title, text,
 * format, icon presence and button captions are copied into a CaughtBox, and the box is closed
 * with Ok. The poll then re-arms. Timers fire only from a running event loop, such as the one a
 * box runs while it is open.
 */
#include "BoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>

namespace {

// Short enough for a test, long enough not to spin while no box is open.
constexpr std::chrono::milliseconds kPollInterval{10};

} // namespace

BoxCatcher::BoxCatcher()
{
    arm();
}

void BoxCatcher::arm()
{
    // With context_ as receiver, Qt drops the pending shot when the catcher is destroyed, which
    // ends the chain.
    QTimer::singleShot(kPollInterval, &context_, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            CaughtBox caught;
            caught.title = box->windowTitle();
            caught.text = box->text();
            caught.textFormat = box->textFormat();
            // Either a standard icon or a custom pixmap counts as an icon.
            caught.hasIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
            caught.anyButtonIcon = false;
            for (QAbstractButton* button : box->buttons()) {
                // The standard Ok button is recorded as "OK" whatever text it shows.
                caught.buttonTexts.append(box->standardButton(button) == QMessageBox::Ok
                                              ? QStringLiteral("OK")
                                              : button->text());
                caught.anyButtonIcon = caught.anyButtonIcon || !button->icon().isNull();
            }
            boxes_.append(caught);
            // The box is closed only after copying, so its exec returns and the caller that opened
            // it goes on.
            box->done(QMessageBox::Ok);
        }
        // Re-armed whether or not a box was found, so polling lasts as long as the catcher.
        arm();
    });
}

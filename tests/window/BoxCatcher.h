#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// What a modal message box showed before the catcher closed it.
struct CaughtBox {
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool hasIcon = true;
    QList<QString> buttonTexts;
    bool anyButtonIcon = true;
};

// Reads and closes each modal box that opens while the catcher lives.
class BoxCatcher {
public:
    BoxCatcher();
    const QList<CaughtBox>& boxes() const { return boxes_; }

private:
    void arm();

    // Owns the pending single shots, so none outlives the catcher.
    QObject context_;
    QList<CaughtBox> boxes_;
};

#pragma once

#include "Game.h"
#include "RandomSource.h"
#include "StoredPictures.h"
#include "WindowOps.h"

#include <QMainWindow>

class QLabel;
class QTimer;

namespace zupel {

class BarWidget;
class TextLabel;

// The game window: shows what the game sets through WindowOps and hands
// every key, tick and menu command to the game.
class Form1 final : public QMainWindow, public WindowOps {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    const Game& game() const { return game_; }

    void setCaption(TextLine line, std::u16string_view text) override;
    float barWidth(Bar bar) const override;
    void setBarWidth(Bar bar, float twips) override;
    void showPicture(int index) override;
    float lineTop(TextLine line) const override;
    void setLineTop(TextLine line, float twips) override;
    void messageBox(const std::u16string& prompt, const std::u16string& title) override;
    void setPointer(Pointer pointer) override;
    void takeFocus() override;
    std::filesystem::path currentDirectory() const override;
    void closeAndEnd() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // No element takes the focus, so Tab is a key like any other.
    bool focusNextPrevChild(bool next) override;

private:
    void buildElements();
    void setBackground(const QPixmap& picture);
    TextLabel& line(TextLine which) const;
    BarWidget& bar(Bar which) const;

    StoredPictures pictures_;
    QLabel* image1_ = nullptr;
    TextLabel* label1_ = nullptr;
    TextLabel* label2_ = nullptr;
    BarWidget* shape1_ = nullptr;
    BarWidget* shape2_ = nullptr;
    BarWidget* shape3_ = nullptr;
    QTimer* timer1_ = nullptr;
    ClockRandom random_;
    // Declared after random_, which it holds by reference.
    Game game_;
};

} // namespace zupel

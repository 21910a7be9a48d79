#pragma once

#include "RandomSource.h"
#include "WindowOps.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zupel::test {

// Stands in for the game window: holds what a real one would show and
// records every box and picture in the order they came.
class FakeWindow : public WindowOps {
public:
    struct Box {
        std::u16string prompt;
        std::u16string title;
    };

    // The design state of the window.
    float shape1 = 5415.0f;
    float shape2 = 6015.0f;
    float shape3 = 6015.0f;
    float label1Top = 2880.0f;
    float label2Top = 2460.0f;
    std::u16string label1 = u"Click to GAME";
    std::u16string label2 = u"ピルモナ for Ｗｉｎ";
    int picture = -1; // -1: the title picture
    Pointer pointer = Pointer::Default;
    int focusCount = 0;
    bool closed = false;
    std::filesystem::path directory;

    std::vector<Box> boxes;
    // Everything shown, in order: "box:<prompt>", "picture:<n>".
    std::vector<std::u16string> events;
    // Runs while a box is "open", before it is closed.
    std::function<void(const Box&)> onBox;

    void setCaption(TextLine line, std::u16string_view text) override;
    float barWidth(Bar bar) const override;
    void setBarWidth(Bar bar, float twips) override;
    void showPicture(int index) override;
    float lineTop(TextLine line) const override;
    void setLineTop(TextLine line, float twips) override;
    void messageBox(const std::u16string& prompt, const std::u16string& title) override;
    void setPointer(Pointer p) override { pointer = p; }
    void takeFocus() override { ++focusCount; }
    std::filesystem::path currentDirectory() const override { return directory; }
    void closeAndEnd() override { closed = true; }

    std::vector<std::u16string> prompts() const;
};

// Hands out a fixed sequence of draws, then repeats its last one.
class FakeRandom : public RandomSource {
public:
    explicit FakeRandom(std::vector<double> draws = {0.0}) : draws_(std::move(draws)) {}
    void seedFromClock() override { ++seeds; }
    double next() override;

    int seeds = 0;
    std::size_t drawn = 0;

private:
    std::vector<double> draws_;
};

} // namespace zupel::test

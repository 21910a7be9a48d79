#include "FakeWindow.h"

#include <string>

namespace zupel::test {

void FakeWindow::setCaption(TextLine line, std::u16string_view text)
{
    (line == TextLine::Label1 ? label1 : label2) = text;
}

float FakeWindow::barWidth(Bar bar) const
{
    // Shape3 breaks out to the return below, so a value outside the enum also reads shape3.
    switch (bar) {
    case Bar::Shape1:
        return shape1;
    case Bar::Shape2:
        return shape2;
    case Bar::Shape3:
        break;
    }
    return shape3;
}

void FakeWindow::setBarWidth(Bar bar, float twips)
{
    // A value outside the enum matches no case and changes nothing.
    switch (bar) {
    case Bar::Shape1:
        shape1 = twips;
        return;
    case Bar::Shape2:
        shape2 = twips;
        return;
    case Bar::Shape3:
        shape3 = twips;
        return;
    }
}

void FakeWindow::showPicture(int index)
{
    picture = index;
    const std::string n = std::to_string(index);
    // to_string gives only ASCII digits and a minus sign, so widening each char keeps the text,
    // e.g. 3 becomes u"picture:3".
    events.push_back(u"picture:" + std::u16string(n.begin(), n.end()));
}

float FakeWindow::lineTop(TextLine line) const
{
    return line == TextLine::Label1 ? label1Top : label2Top;
}

void FakeWindow::setLineTop(TextLine line, float twips)
{
    (line == TextLine::Label1 ? label1Top : label2Top) = twips;
}

void FakeWindow::messageBox(const std::u16string& prompt, const std::u16string& title)
{
    // The box is recorded before the hook runs, so a box the hook opens is logged after this one.
    boxes.push_back({prompt, title});
    events.push_back(u"box:" + prompt);
    // A copy: the hook may open a further box.
    if (onBox) onBox(Box{prompt, title});
}

std::vector<std::u16string> FakeWindow::prompts() const
{
    std::vector<std::u16string> all;
    for (const Box& box : boxes) all.push_back(box.prompt);
    return all;
}

double FakeRandom::next()
{
    // The index stops at the last draw: with draws {0.2, 0.7}, calls give 0.2, 0.7, 0.7, while
    // drawn counts every call.
    const double r = draws_[std::min(drawn, draws_.size() - 1)];
    ++drawn;
    return r;
}

} // namespace zupel::test

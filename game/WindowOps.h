#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zupel {

enum class TextLine { Label1, Label2 };
enum class Bar { Shape1, Shape2, Shape3 };
enum class Pointer { Default, Hourglass };

// Everything the rules may do to the screen. Positions and widths are in
// twips; each call changes what the player sees at once.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    virtual void setCaption(TextLine line, std::u16string_view text) = 0;
    virtual float barWidth(Bar bar) const = 0;
    virtual void setBarWidth(Bar bar, float twips) = 0;
    // Puts stored picture `index` (0 to 7) into the background.
    virtual void showPicture(int index) = 0;
    virtual float lineTop(TextLine line) const = 0;
    virtual void setLineTop(TextLine line, float twips) = 0;
    // Modal; returns when the player has closed the box. CR LF in the
    // prompt starts a new line.
    virtual void messageBox(const std::u16string& prompt, const std::u16string& title) = 0;
    virtual void setPointer(Pointer pointer) = 0;
    virtual void takeFocus() = 0;
    virtual std::filesystem::path currentDirectory() const = 0;
    virtual void closeAndEnd() = 0;
};

} // namespace zupel

// Text bars burnt into the 160x120 scene picture: a header bar with one line, a body
// bar with centred lines and a footer bar with one line, each in its own colour, over
// the scene picture moved up or down by up to 15 pixels.
//
// Text is drawn in Liberation Sans (Arial's widths) at 19 pixels, unhinted, whatever
// the screen: what fits the 160-pixel picture fits on every machine.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace lumeno {

inline constexpr int kPictureTextWidth = 160;
inline constexpr int kPictureTextHeight = 120;

// The scroll bar's range: the picture moves by value - 60 pixels.
inline constexpr int kPictureShiftMin = 45;
inline constexpr int kPictureShiftMax = 75;
inline constexpr int kPictureShiftRest = 60;

// Bars tile the picture: header rows 0-19, body 20-100, footer 101-119.
inline constexpr int kHeaderBarTop = 0, kHeaderBarHeight = 20;
inline constexpr int kBodyBarTop = 20, kBodyBarHeight = 81;
inline constexpr int kFooterBarTop = 101, kFooterBarHeight = 19;
// Top of each bar's text (the top of its text cell).
inline constexpr int kHeaderTextTop = -2;
inline constexpr int kBodyTextTop = 25;
inline constexpr int kFooterTextTop = 99;

// The pictures of the bars, and the grey stand-in for a missing scene picture.
enum class BarPicture { Header = 1, Body = 2, Footer = 3, Blank = 4 };
QImage BarPictureImage(BarPicture picture);

QFont PictureTextFont();
// Width in pixels of the widest line (lines end with CR LF).
int PictureTextWidth(std::string_view text);
// Whether every line fits the picture's width.
bool PictureTextFits(std::string_view text);
// The body text's lines, split at every CR LF; a final break leaves an empty last line.
std::vector<std::string> BodyBarLines(std::string_view text);
// Where a line starts when centred in the picture.
int CentredLeft(std::string_view line);
// Height of one text line.
int PictureTextLineHeight();

struct TextBar {
    bool on = false;
    std::string text;  // lines end with CR LF
    QColor colour;
};

struct PictureTextScene {
    const QImage* scenePicture = nullptr;  // the scene editor's picture; none: the grey stand-in
    int shift = kPictureShiftRest;         // the scroll bar's value
    TextBar header, body, footer;
};

// Draws the scene onto `canvas` (160x120). The canvas is not cleared first: rows the
// moved picture leaves free keep what was drawn there before.
void RenderPicture(QImage& canvas, const PictureTextScene& scene);

}  // namespace lumeno

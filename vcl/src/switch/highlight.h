#pragma once

// The switch modes' highlight: a thick frame of two contrasting colours round what a press
// would choose, laid over the window so it shows over painted and windowed controls alike,
// and passing every click through.

#include <QColor>
#include <QWidget>

namespace vcl::detail {

class HighlightFrame : public QWidget
{
public:
    static constexpr int kThickness = 6; // half dark, half light
    static const QColor kDark;
    static const QColor kLight;

    explicit HighlightFrame(QWidget *window);

    // Round `rect` of the window, just outside it where the window has room.
    void Surround(QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vcl::detail

#pragma once

// What the library's tests share: a look at the painted window.

#include "core/access.h"
#include "core/convert.h"
#include "core/hooks.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "graphics/colors.h"
#include "graphics/fonts.h"
#include "graphics/picturedata.h"
#include "kit.h"
#include "texts.h"

#include <QImage>

#include <QRect>
#include <QTest>
#include <functional>
#include <memory>

#include <algorithm>
#include <string>
#include <vector>

using vcl::detail::ImplOf;
using vcl::detail::WindowOf;

// Readable failures for the library's own text type.
namespace QTest {
template<>
inline char *toString(const std::string &text)
{
    return qstrdup(text.c_str());
}
} // namespace QTest

namespace vcltest {

// A picture a press picks up: it follows the mouse by where it was grabbed, and is let go at
// the release, when `dropped` runs.
inline void DraggedByTheMouse(vcl::TImage &picture, std::function<void()> dropped)
{
    auto grab = std::make_shared<vcl::TPoint>();
    picture.OnMouseDown = [&picture, grab](vcl::TObject *, vcl::TMouseButton, vcl::TShiftState,
                                           int x, int y) {
        *grab = {x, y};
        picture.OnMouseMove = [&picture, grab](vcl::TObject *, vcl::TShiftState, int toX, int toY) {
            picture.SetBounds(picture.Left() + toX - grab->x, picture.Top() + toY - grab->y,
                              picture.Width(), picture.Height());
        };
    };
    picture.OnMouseUp = [&picture, dropped](vcl::TObject *, vcl::TMouseButton, vcl::TShiftState,
                                            int, int) {
        picture.OnMouseMove = nullptr;
        dropped();
    };
}

// The client area of a form as it is painted now, windowed controls included.
inline QImage Snapshot(vcl::TForm &form)
{
    return WindowOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline vcl::TColor At(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return vcl::RGB(qRed(p), qGreen(p), qBlue(p));
}

// The pixels of `area` that match `test`, as their bounding box (empty when none) and count.
template<class Test>
QRect Where(const QImage &image, QRect area, Test test, int *count = nullptr)
{
    QRect box;
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
    if (count != nullptr)
        *count = n;
    return box;
}

inline QRect WhereColour(const QImage &image, QRect area, vcl::TColor colour, int *count = nullptr)
{
    const QColor want = vcl::detail::ToQColor(colour);
    return Where(
        image, area, [want](QRgb p) { return (p & 0xFFFFFFu) == (want.rgb() & 0xFFFFFFu); }, count);
}

// Black text strokes: dark in every channel, so unlike any face, background or red.
inline QRect WhereDark(const QImage &image, QRect area, int *count = nullptr)
{
    return Where(
        image, area,
        [](QRgb p) {
            return std::max({qRed(p), qGreen(p), qBlue(p)}) < 110;
        },
        count);
}

inline QRect Bounds(const vcl::TControl &control)
{
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

} // namespace vcltest

#pragma once

// What a stored picture should look like on a screen of any ratio, for the window tests
// that grab it: the single-size file itself at 1, its double drawn 1:1 at 2, the double
// smoothly scaled in between.

#include "kit.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace renditions {

inline QString DoubleName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// A picture as it shows over a background: its bottom-left colour let through where it
// is drawn transparent, and its own see-through pixels always.
inline QImage OnBackground(const QImage &picture, bool transparent, QRgb background)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0 || (transparent && (p | 0xFF000000u) == key))
                image.setPixel(x, y, background);
        }
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QSize DeviceSize(QSize logical, double ratio)
{
    return {int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))};
}

// What the screen should show of an embedded picture drawn at its own size.
inline QImage Expected(const QString &name, double ratio, bool transparent, QRgb background)
{
    if (ratio == 1.0)
        return OnBackground(QImage(QStringLiteral(":/") + name), transparent, background);
    const QImage single(QStringLiteral(":/") + name);
    const QImage shown =
        OnBackground(QImage(QStringLiteral(":/") + DoubleName(name)), transparent, background);
    const QSize device = DeviceSize(single.size(), ratio);
    return shown.size() == device
               ? shown
               : shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The single-size picture blown up pixel by pixel: what a scaled screen shows when
// nothing is drawn for it.
inline QImage PixelDoubled(const QString &name, double ratio, bool transparent, QRgb background)
{
    const QImage single =
        OnBackground(QImage(QStringLiteral(":/") + name), transparent, background);
    return single.scaled(DeviceSize(single.size(), ratio), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

// Mean difference of the channels, 0 to 255, over the part both images cover.
inline double MeanDifference(const QImage &a, const QImage &b)
{
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return w * h == 0 ? 255.0 : sum / (3.0 * w * h);
}

// Pixels of a colour the picture itself does not have: the in-between shades of a smooth
// scale along the edges, which a pixel-doubled palette picture never shows.
inline int ShadesNotIn(const QImage &shown, const QImage &picture, QRgb background)
{
    QSet<QRgb> own{background | 0xFF000000u};
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            own.insert(colours.pixel(x, y) | 0xFF000000u);
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            n += own.contains(shown.pixel(x, y) | 0xFF000000u) ? 0 : 1;
    return n;
}

// A picture drawn at its own size by a control, `offset` into it, grabbed at the window's
// ratio: at 1 exactly the stored file's pixels; above 1 close to its double (scaled
// smoothly where the ratio is not 2) and well away from the single file blown up. A
// palette picture then shows shades of its smoothed edges.
inline void Check(vcl::TForm &form, const std::string &control, const QString &name,
                  vcl::TPoint offset, bool transparent, QRgb background, bool palette)
{
    const double ratio = kit::Kit::Ratio(form);
    const QImage single(QStringLiteral(":/") + name);
    QVERIFY2(!single.isNull(), qPrintable(name));
    const vcl::TControl &holder = kit::Kit::Get(form, control);
    const vcl::TPoint at{holder.Left() + offset.x, holder.Top() + offset.y};
    const QImage shown =
        kit::Kit::GrabScreen(form, {at.x, at.y, at.x + single.width(), at.y + single.height()});
    const QImage expected = Expected(name, ratio, transparent, background);
    QCOMPARE(shown.size(), expected.size());
    if (ratio == 1.0) {
        QCOMPARE(shown, expected);
        return;
    }
    const double near = MeanDifference(shown, expected);
    const double doubled =
        MeanDifference(shown, PixelDoubled(name, ratio, transparent, background));
    qInfo("%s at %.2f: %.2f off its double, %.2f off the single one blown up", qPrintable(name),
          ratio, near, doubled);
    QVERIFY2(near < (ratio == 2.0 ? 0.5 : 3.0), qPrintable(QString::number(near)));
    QVERIFY2(near * 3 < doubled, qPrintable(QString::number(doubled)));
    if (palette && ratio != 2.0)
        QVERIFY(ShadesNotIn(shown, single, background) > shown.width() * shown.height() / 100);
}

} // namespace renditions

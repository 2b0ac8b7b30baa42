#pragma once

// A picture with its bottom-left colour made transparent, as transparent pictures and glyphs
// are drawn; the build writes it for the embedded pictures that are drawn so, in a form the
// program draws straight from its own bytes.

#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstring>

namespace vcl::detail {

inline QImage KeyedImage(const QImage &image)
{
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    if (image.format() == QImage::Format_Indexed8) {
        // A palette picture: clearing the key's palette entries is enough.
        QImage argb = image;
        QList<QRgb> colors = argb.colorTable();
        for (QRgb &color : colors)
            if ((color | 0xFF000000u) == key)
                color = 0;
        argb.setColorTable(colors);
        return argb;
    }
    // One pass straight into the format pixmaps are drawn from, not three.
    const QImage source =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    QImage argb(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = from[x];
            to[x] = (p | 0xFF000000u) == key || qAlpha(p) == 0 ? 0 : qPremultiply(p);
        }
    }
    return argb;
}

// The ready form: a header of four 32-bit words ("VKEY", width, height, bytes a line), then
// the premultiplied pixels as they lie in memory. Every part is a multiple of four bytes, so
// files of this form embedded together stay aligned for 32-bit pixels.
inline constexpr qsizetype kKeyedHeader = 16;

inline QByteArray KeyedBytes(const QImage &keyed)
{
    const QImage argb = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 head[4] = {0x59454B56u, quint32(argb.width()), quint32(argb.height()),
                             quint32(argb.width()) * 4};
    QByteArray bytes(reinterpret_cast<const char *>(head), kKeyedHeader);
    for (int y = 0; y < argb.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(argb.constScanLine(y)), qsizetype(head[3]));
    return bytes;
}

// The image over the bytes, copying nothing; null when they are not of the ready form, not
// of this size, or not aligned for 32-bit pixels.
inline QImage KeyedOver(const uchar *data, qint64 size, QSize expected)
{
    if (data == nullptr || size < kKeyedHeader ||
        reinterpret_cast<quintptr>(data) % alignof(quint32) != 0)
        return {};
    quint32 head[4];
    std::memcpy(head, data, sizeof head);
    if (head[0] != 0x59454B56u || int(head[1]) != expected.width() ||
        int(head[2]) != expected.height() || head[3] != head[1] * 4 ||
        size != kKeyedHeader + qint64(head[3]) * head[2])
        return {};
    return QImage(data + kKeyedHeader, int(head[1]), int(head[2]), qsizetype(head[3]),
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace vcl::detail

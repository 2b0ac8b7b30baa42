#include "graphics/picturedata.h"

#include "core/convert.h"

#include <QFile>
#include <QImageReader>

#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace vcl {

namespace detail {

// A reader of the named format only: left to guess, or even told the format while free to
// guess, Qt loads every image plugin at the first picture.
std::unique_ptr<QImageReader> Reader(const QString &path, const QByteArray &format)
{
    auto reader = std::make_unique<QImageReader>(path, format);
    reader->setAutoDetectImageFormat(format.isEmpty());
    return reader;
}

} // namespace detail

namespace detail {

void PictureData::Reset(QImage newImage)
{
    image = std::move(newImage);
    pending.clear();
    strokes.clear();
    Touch();
}

void PictureData::Defer(const QString &path, const QByteArray &format, QSize size)
{
    image = QImage();
    strokes.clear();
    pending = path;
    pendingFormat = format;
    pendingSize = size;
    Touch();
    const qsizetype dot = path.lastIndexOf(u'.');
    doublePath = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

const QImage &PictureData::Decoded() const
{
    if (!pending.isEmpty()) {
        image = Reader(pending, pendingFormat)->read();
        pending.clear();
    }
    if (!strokes.empty() && !image.isNull()) {
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            image = image.convertToFormat(QImage::Format_ARGB32);
        for (const auto &stroke : std::exchange(strokes, {}))
            stroke(image);
    }
    return image;
}

void PictureData::Draw(std::function<void(QImage &)> stroke)
{
    strokes.push_back(std::move(stroke));
    Touch();
}

void PictureData::Touch()
{
    plain = QPixmap();
    keyed = QPixmap();
    scaled = QPixmap();
    doublePath.clear();
    doubleImage = QImage();
    doubleRead = false;
    sharp = QPixmap();
}

const QPixmap &PictureData::Plain() const
{
    if (plain.isNull() && !Decoded().isNull())
        plain = QPixmap::fromImage(image);
    return plain;
}

namespace {

// The picture with its bottom-left colour made transparent.
QImage KeyedImage(const QImage &image)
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

} // namespace

const QPixmap &PictureData::Keyed() const
{
    if (keyed.isNull() && !Decoded().isNull())
        keyed = QPixmap::fromImage(KeyedImage(image));
    return keyed;
}

const QPixmap &PictureData::Scaled(QSize size, bool transparent) const
{
    if (scaled.isNull() || scaled.size() != size || scaledKeyed != transparent) {
        const QPixmap &source = transparent ? Keyed() : Plain();
        scaled = source.isNull()
                     ? QPixmap()
                     : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledKeyed = transparent;
    }
    return scaled;
}

const QPixmap *PictureData::Sharp(qreal ratio, QSize size, bool transparent) const
{
    // Drawn smaller than stored, from the picture itself; larger, from its double.
    if (ratio == 1.0 || (ratio > 1.0 && doublePath.isEmpty()))
        return nullptr;
    if (ratio < 1.0 && doublePath.isEmpty())
        return Smaller(ratio, size, transparent);
    if (!doubleRead) {
        doubleRead = true;
        doubleImage = Reader(doublePath, pendingFormat)->read();
        // A double left over from an older drawing would show another picture.
        if (doubleImage.size() != Size() * 2)
            doubleImage = QImage();
    }
    if (doubleImage.isNull())
        return ratio < 1.0 ? Smaller(ratio, size, transparent) : nullptr;
    return Rendered(doubleImage, ratio, size, transparent);
}

const QPixmap *PictureData::Smaller(qreal ratio, QSize size, bool transparent) const
{
    if (Decoded().isNull())
        return nullptr;
    return Rendered(image, ratio, size, transparent);
}

const QPixmap *PictureData::Rendered(const QImage &from, qreal ratio, QSize size,
                                     bool transparent) const
{
    const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
    if (sharp.isNull() || sharp.size() != device || sharp.devicePixelRatio() != ratio ||
        sharpKeyed != transparent) {
        // Keyed before scaling, so the smoothing fades the edges into what lies behind.
        QImage picture = transparent ? KeyedImage(from) : from;
        // A palette picture goes through a painter to be scaled, which crashes in Qt 6.4's
        // pool threads; a 32-bit one takes the plain smooth scaler.
        if (picture.size() != device)
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sharp = QPixmap::fromImage(picture);
        sharp.setDevicePixelRatio(ratio);
        sharpKeyed = transparent;
    }
    return &sharp;
}

} // namespace detail

namespace {

// The stored format, from the file's extension.
QByteArray FormatOf(const QString &path)
{
    const QString suffix = path.section(u'.', -1).toLower();
    if (suffix == u"bmp")
        return "bmp";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "jpeg";
    if (suffix == u"gif")
        return "gif";
    if (suffix == u"png")
        return "png";
    return {};
}

int Be16(const QByteArray &b, qsizetype at)
{
    return (uchar(b.at(at)) << 8) | uchar(b.at(at + 1));
}
int Le16(const QByteArray &b, qsizetype at)
{
    return uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8);
}

// The size a picture's header gives, read without an image plugin: the pictures of a
// window not shown yet are decoded only when drawn, and the JPEG and GIF plugins would be
// loaded at start just to tell their sizes. Invalid when the header is not understood.
QSize HeaderSize(const QString &path, const QByteArray &format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Enough for the headers the render script writes; a longer one goes to the plugin.
    const QByteArray head = file.read(4096);
    if (format == "bmp" && head.size() >= 26 && head.startsWith("BM")) {
        const auto width = qint32(quint32(Le16(head, 18)) | quint32(Le16(head, 20)) << 16);
        const auto height = qint32(quint32(Le16(head, 22)) | quint32(Le16(head, 24)) << 16);
        if (width > 0 && height != 0 && height != std::numeric_limits<qint32>::min())
            return {width, std::abs(height)};
    } else if (format == "gif" && head.size() >= 10 && head.startsWith("GIF8")) {
        return {Le16(head, 6), Le16(head, 8)};
    } else if (format == "jpeg" && head.startsWith("\xFF\xD8")) {
        // Segments up to the frame header, which holds the height, then the width.
        for (qsizetype at = 2; at + 9 <= head.size();) {
            if (uchar(head.at(at)) != 0xFF)
                return {};
            const int marker = uchar(head.at(at + 1));
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                               marker != 0xC8 && marker != 0xCC;
            if (frame)
                return {Be16(head, at + 7), Be16(head, at + 5)};
            at += 2 + Be16(head, at + 2);
        }
    }
    return {};
}

} // namespace

TPicture::TPicture()
    : m_data(std::make_unique<detail::PictureData>())
{}
TPicture::~TPicture() = default;

bool TPicture::LoadFromResource(const String &name)
{
    const QString path = QStringLiteral(":/") + detail::ToQ(name);
    const QByteArray format = FormatOf(path);
    QSize size = HeaderSize(path, format);
    if (!size.isValid())
        size = detail::Reader(path, format)->size();
    if (size.isValid())
        m_data->Defer(path, format, size);
    else
        m_data->Reset(QImage());
    m_data->file = size.isValid() ? detail::ToQ(name) : QString();
    Changed();
    return size.isValid();
}

bool TPicture::Empty() const
{
    return m_data->Empty();
}
int TPicture::Width() const
{
    return m_data->Size().width();
}
int TPicture::Height() const
{
    return m_data->Size().height();
}

TColor TPicture::Pixel(int x, int y) const
{
    const QImage &image = m_data->Decoded();
    if (!image.valid(x, y) || qAlpha(image.pixel(x, y)) == 0)
        return clWhite;
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TPicture::Changed()
{
    if (m_onChange)
        m_onChange();
}

} // namespace vcl

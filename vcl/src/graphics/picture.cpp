#include "graphics/picturedata.h"

#include "core/convert.h"
#include "graphics/keyed.h"
#include "graphics/paintcontext.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <malloc.h>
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

namespace {

// Releases the pictures drawn in a window when it hides: a window off the screen keeps no
// pixmaps, which are made again when it is next shown. A child of the window, so it goes
// with it.
class Keeper : public QObject
{
public:
    explicit Keeper(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }
    std::vector<const PictureData *> pictures;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent() || event->type() != QEvent::Hide || event->spontaneous() ||
            pictures.empty())
            return false;
        for (const PictureData *picture : std::exchange(pictures, {})) {
            picture->keeper = nullptr;
            picture->Release();
        }
        // The allocator keeps what is freed amid the heap; the pixmaps were large.
        malloc_trim(0);
        return false;
    }
};

Keeper &KeeperOf(QWidget &window)
{
    for (QObject *child : window.children())
        if (auto *keeper = dynamic_cast<Keeper *>(child))
            return *keeper;
    return *new Keeper(window);
}

} // namespace

PictureData::~PictureData()
{
    Forget();
}

void PictureData::Kept() const
{
    QWidget *window = PaintContext::Painting();
    if (window == nullptr || keeper != nullptr)
        return;
    Keeper &k = KeeperOf(*window);
    k.pictures.push_back(this);
    keeper = &k;
}

void PictureData::Forget() const
{
    if (auto *k = static_cast<Keeper *>(keeper.data()))
        std::erase(k->pictures, this);
    keeper = nullptr;
}

void PictureData::DropPixmaps() const
{
    plain = QPixmap();
    keyed = QPixmap();
    scaled = QPixmap();
    doubleImage = QImage();
    doubleRead = false;
    sharp = QPixmap();
}

void PictureData::Release() const
{
    DropPixmaps();
    if (!source.isEmpty() && strokes.empty()) {
        image = QImage();
        pending = source;
    }
}

void PictureData::Reset(QImage newImage)
{
    image = std::move(newImage);
    pending.clear();
    source.clear();
    strokes.clear();
    Touch();
}

void PictureData::Defer(const QString &path, const QByteArray &format, QSize size)
{
    image = QImage();
    strokes.clear();
    pending = path;
    source = path;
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
    source.clear(); // no longer the stored file
    Touch();
}

void PictureData::Touch()
{
    DropPixmaps();
    doublePath.clear();
}

const QPixmap &PictureData::Plain() const
{
    if (plain.isNull() && !Decoded().isNull()) {
        plain = QPixmap::fromImage(image);
        Kept();
    }
    return plain;
}

const QPixmap &PictureData::Keyed() const
{
    if (!keyed.isNull())
        return keyed;
    if (!source.isEmpty()) {
        // Made by the build: drawn from the executable's own bytes, with nothing decoded.
        const QResource ready(source + QStringLiteral(".keyed"));
        if (ready.compressionAlgorithm() == QResource::NoCompression) {
            const QImage over = KeyedOver(ready.data(), ready.size(), Size());
            if (!over.isNull())
                keyed = QPixmap::fromImage(over, Qt::NoOpaqueDetection);
        }
    }
    if (keyed.isNull() && !Decoded().isNull())
        keyed = QPixmap::fromImage(KeyedImage(image));
    if (!keyed.isNull())
        Kept();
    return keyed;
}

const QPixmap &PictureData::Scaled(QSize size, bool transparent) const
{
    if (scaled.isNull() || scaled.size() != size || scaledKeyed != transparent) {
        const QPixmap &from = transparent ? Keyed() : Plain();
        scaled = from.isNull() ? QPixmap()
                               : from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
        Kept();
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

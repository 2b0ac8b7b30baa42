#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace vcl::detail {

// A loaded picture and the pixmaps drawn from it, made when first drawn and kept while its
// window is shown.
struct PictureData
{
    PictureData() = default;
    ~PictureData();
    PictureData(const PictureData &) = delete;
    PictureData &operator=(const PictureData &) = delete;

    mutable QImage image;
    // A picture loaded from the resources is decoded when first drawn, so windows that
    // are not shown yet cost nothing at start.
    mutable QString pending;
    QByteArray pendingFormat;
    QSize pendingSize;
    // The embedded file it came from, which names what it shows to a screen reader.
    QString file;
    // The resource it is read from again, while nothing has been drawn on it.
    QString source;
    const QImage &Decoded() const;
    bool Empty() const { return pending.isEmpty() && image.isNull(); }
    QSize Size() const { return pending.isEmpty() ? image.size() : pendingSize; }
    // What a canvas drew on the picture, drawn when the picture is first needed: a text costs
    // a font engine, which a window not shown yet need not have.
    mutable std::vector<std::function<void(QImage &)>> strokes;
    void Draw(std::function<void(QImage &)> stroke);
    mutable QPixmap plain;
    mutable QPixmap keyed; // bottom-left colour made transparent
    mutable QPixmap scaled;
    mutable bool scaledKeyed = false;
    // The rendition drawn at twice the size, beside a loaded picture: looked for and
    // decoded only when a screen above ratio 1 paints it, and dropped once drawn on.
    QString doublePath;
    mutable QImage doubleImage;
    mutable bool doubleRead = false;
    mutable QPixmap sharp;
    mutable bool sharpKeyed = false;
    // What releases the pixmaps when the window they were drawn in hides.
    mutable QPointer<QObject> keeper;

    void Reset(QImage newImage);
    void Defer(const QString &path, const QByteArray &format, QSize size);
    void Touch(); // the image was drawn on: drop the pixmaps
    // Drops the pixmaps and, for a picture read again at will, its decoded pixels.
    void Release() const;
    const QPixmap &Plain() const;
    const QPixmap &Keyed() const;
    const QPixmap &Scaled(QSize size, bool transparent) const;
    // What a screen of this ratio shows of the picture drawn into a rectangle of this
    // size, 1:1 in its pixels, from its best rendition, smoothly;
    // null at ratio 1 and above it where there is no double.
    const QPixmap *Sharp(qreal ratio, QSize size, bool transparent) const;
    const QPixmap *Smaller(qreal ratio, QSize size, bool transparent) const;
    const QPixmap *Rendered(const QImage &from, qreal ratio, QSize size, bool transparent) const;

private:
    void DropPixmaps() const;
    void Kept() const; // a pixmap was made for the window being painted
    void Forget() const;
};

} // namespace vcl::detail

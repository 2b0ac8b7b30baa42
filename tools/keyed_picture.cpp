// Writes a stored picture with its bottom-left colour made transparent, in the ready form the
// library draws straight from the embedded bytes (graphics/keyed.h). Run by the build.
//   keyed_picture STORED OUT

#include "graphics/keyed.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORED OUT\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QByteArray format = path.section(u'.', -1).toLower().toLatin1();
    if (format == "jpg")
        format = "jpeg";
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = vcl::detail::KeyedBytes(vcl::detail::KeyedImage(image));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}

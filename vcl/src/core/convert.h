#pragma once

// Between the library's own types and Qt's.

#include <vcl/vcl.h>

#include <QRect>
#include <QString>

namespace vcl::detail {

inline QString ToQ(const String &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline String FromQ(const QString &text)
{
    return text.toStdString();
}
inline QRect ToQRect(const TRect &r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

} // namespace vcl::detail

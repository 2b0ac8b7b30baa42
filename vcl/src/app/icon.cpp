// A program's icon, given to its windows once the first of them has painted.

#include "app/icon.h"

#include "core/convert.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace vcl {

namespace {
// The drawings of the icon SetIcon named, by size, until the windows have them.
std::map<int, QString> dueIcon;
bool dueIconWatched = false;

constexpr int kIconAtTheLatestMs = 3000;

// Waits for the first window's paint, then for the child's first input, and gives the icon
// once that is handled; a few seconds after the paint if no input comes.
class FirstInput final : public QObject
{
public:
    explicit FirstInput(QObject *application)
        : QObject(application)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!std::exchange(m_painted, true))
                QTimer::singleShot(kIconAtTheLatestMs, this, [this] { Handled(); });
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            if (m_painted) {
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(this, &FirstInput::Handled, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Handled()
    {
        detail::ApplyDueIcon();
        dueIconWatched = false;
        deleteLater();
    }

    bool m_painted = false;
};

} // namespace

namespace {

// A program's icon: one drawing a size. The window system is handed each drawing once at its
// own pixel size, whatever the screen's ratio, and picks the one that fits its place in its
// own pixels; Qt's own engine would hand out each size doubled on a screen scaled to 2, the
// biggest twice and 96 px scaled down, and the 16 px drawing, made on its own pixel grid,
// would be gone.
class DrawnIcon : public QIconEngine
{
public:
    static constexpr int kLargestForWindows = 48;

    explicit DrawnIcon(std::map<int, QString> files)
        : m_files(std::move(files))
    {}

    // Asked for `size` device pixels at `scale`, as QIcon asks for a size it was told of.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize logical = (QSizeF(size) / scale).toSize();
        if (logical.width() == logical.height() && m_files.count(logical.width()) != 0)
            return Drawing(logical.width());
        return Covering(size, scale);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, Covering((QSizeF(rect.size()) * scale).toSize(), scale));
    }
    // The window system is handed every size listed here, each decoded at once: only those a
    // title bar, a task bar or a window switcher shows. A larger place (a dock, the menu) takes
    // the desktop entry's icon from the icon theme.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &file : m_files)
            if (file.first <= kLargestForWindows)
                sizes.append(QSize(file.first, file.first));
        return sizes;
    }
    bool isNull() override { return m_files.empty(); }
    QIconEngine *clone() const override { return new DrawnIcon(*this); }

private:
    // The smallest drawing that covers `size` device pixels, scaled down to them.
    QPixmap Covering(QSize size, qreal scale)
    {
        if (m_files.empty() || size.isEmpty())
            return {};
        const auto it = m_files.lower_bound(std::max(size.width(), size.height()));
        QPixmap pixmap = Drawing(it == m_files.end() ? m_files.rbegin()->first : it->first);
        if (pixmap.size() != size)
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QPixmap Drawing(int size)
    {
        QPixmap &pixmap = m_loaded[size];
        if (pixmap.isNull())
            pixmap = QPixmap(m_files.at(size), "png");
        return pixmap;
    }

    std::map<int, QString> m_files; // by width, from the "<w>x<h>" folder each lies in
    std::map<int, QPixmap> m_loaded;
};

} // namespace

// Decoding the icon's drawings costs a tenth of the start-up, and the window manager shows it
// only once the window is up: the windows get it once the child's first move or key has been
// handled, or a few seconds after the first paint if none comes.
bool TApplication::SetIcon(const String &name)
{
    std::map<int, QString> files;
    QDirIterator it(QStringLiteral(":/icons/") + detail::ToQ(name), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QStringList size = file.section(u'/', -3, -3).split(u'x');
        if (size.size() == 2 && size[0] == size[1] && size[0].toInt() > 0)
            files.emplace(size[0].toInt(), file);
    }
    QGuiApplication::setDesktopFileName(detail::ToQ(name));
    if (files.empty())
        return false;
    dueIcon = std::move(files);
    if (!std::exchange(dueIconWatched, true))
        new FirstInput(qApp); // gone once the icon is given
    return true;
}

namespace detail {

void ApplyDueIcon()
{
    if (dueIcon.empty())
        return;
    // QIcon owns its engine.
    QApplication::setWindowIcon(QIcon(new DrawnIcon(std::exchange(dueIcon, {}))));
}

} // namespace detail

} // namespace vcl

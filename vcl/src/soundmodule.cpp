#include "sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <memory>
#include <mutex>

namespace {

class EffectSound;

// Qt Multimedia 6.4 tells of a sound it cannot play (no sound server, no device, a stream the
// server refuses) only as a warning on standard error, some from its own threads, while the
// effect stays "ready" and "playing". The warnings of the layer are taken as its errors and
// handed to the sound that is open; each still goes to the handler before.
std::mutex watched;
EffectSound *current = nullptr; // guarded by `watched`
QtMessageHandler before = nullptr;
std::once_flag installed;

bool FromTheLayer(const QMessageLogContext &context, const QString &message)
{
    const QLatin1StringView category(context.category != nullptr ? context.category : "");
    if (category.startsWith(QLatin1StringView("qt.multimedia")))
        return true;
    for (const char *word : {"audio", "pulse", "pa_", "alsa", "sound"})
        if (message.contains(QLatin1StringView(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The layer's words, in the child's language.
QString InRussian(const QString &message)
{
    if (message.contains(QLatin1StringView("no audio device"), Qt::CaseInsensitive))
        return QStringLiteral("звуковое устройство не найдено");
    if (message.contains(QLatin1StringView("connect"), Qt::CaseInsensitive))
        return QStringLiteral("нет связи со звуковым сервером");
    if (message.contains(QLatin1StringView("format"), Qt::CaseInsensitive))
        return QStringLiteral("звуковое устройство не принимает этот звук");
    return QStringLiteral("ошибка звуковой системы");
}

void Watch(QtMsgType type, const QMessageLogContext &context, const QString &message);

class EffectSound final : public vcl::detail::Sound
{
public:
    EffectSound(const QString &path, std::function<void(const QString &)> failed)
        : m_failed(std::move(failed))
    {
        std::call_once(installed, [] { before = qInstallMessageHandler(Watch); });
        {
            const std::lock_guard lock(watched);
            current = this;
        }
        // Queued: the player may show a box, and must not do so inside the media layer.
        QObject::connect(
            &m_effect, &QSoundEffect::statusChanged, &m_effect,
            [this] {
                if (m_effect.status() == QSoundEffect::Error)
                    Fail(QStringLiteral("звук не проигрывается"));
            },
            Qt::QueuedConnection);
        // Asked anew at every opening, so that a device plugged in later plays.
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            FailLater(QStringLiteral("звуковое устройство не найдено"));
            return;
        }
        m_effect.setSource(QUrl::fromLocalFile(path));
    }
    ~EffectSound() override
    {
        {
            const std::lock_guard lock(watched);
            if (current == this)
                current = nullptr;
        }
        m_effect.stop();
    }

    void Play() override
    {
        if (m_told)
            return;
        m_effect.stop();
        m_effect.play();
    }
    void Stop() override { m_effect.stop(); }

    // From any thread: the failure is told from the event loop, and not once the sound is gone.
    void FailLater(const QString &why)
    {
        QMetaObject::invokeMethod(
            &m_effect, [this, why] { Fail(why); }, Qt::QueuedConnection);
    }

private:
    void Fail(const QString &why)
    {
        if (m_told)
            return;
        m_told = true;
        m_effect.stop();
        m_failed(why);
    }

    QSoundEffect m_effect;
    std::function<void(const QString &)> m_failed;
    bool m_told = false;
};

void Watch(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && FromTheLayer(context, message)) {
        const std::lock_guard lock(watched);
        if (current != nullptr)
            current->FailLater(InRussian(message));
    }
    if (before != nullptr)
        before(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const QString &path, std::function<void(const QString &)> failed)
{
    return new EffectSound(path, std::move(failed));
}

#include "sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class EffectSound final : public vcl::detail::Sound
{
public:
    EffectSound(const QString &path, std::function<void(const QString &)> failed)
        : m_failed(std::move(failed))
    {
        // Queued: the player may show a box, and must not do so inside the media layer.
        QObject::connect(
            &m_effect, &QSoundEffect::statusChanged, &m_effect,
            [this] {
                if (m_effect.status() == QSoundEffect::Error)
                    Fail(QStringLiteral("звук не проигрывается"));
            },
            Qt::QueuedConnection);
        // With no device the effect still says it is ready and playing (Qt 6.4): ask first.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QMetaObject::invokeMethod(
                &m_effect, [this] { Fail(QStringLiteral("звуковое устройство не найдено")); },
                Qt::QueuedConnection);
            return;
        }
        m_effect.setSource(QUrl::fromLocalFile(path));
    }
    ~EffectSound() override { m_effect.stop(); }

    void Play() override
    {
        if (m_effect.source().isEmpty())
            return;
        m_effect.stop();
        m_effect.play();
    }
    void Stop() override { m_effect.stop(); }

private:
    void Fail(const QString &why)
    {
        if (std::exchange(m_told, true))
            return;
        m_failed(why);
    }

    QSoundEffect m_effect;
    std::function<void(const QString &)> m_failed;
    bool m_told = false;
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const QString &path, std::function<void(const QString &)> failed)
{
    return new EffectSound(path, std::move(failed));
}

/*
 * Wraps QSoundEffect behind one C entry point found by name at run time, and reports an error
 * status at most once, from the event loop.
 */
#include "sound.h"

#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class EffectSound final : public vcl::detail::Sound
{
public:
    EffectSound(const QString &path, std::function<void()> failed)
    {
        // Queued: the player may show a box, and must not do so inside the media layer.
        QObject::connect(
            &m_effect, &QSoundEffect::statusChanged, &m_effect,
            [this, failed = std::move(failed)] {
                if (m_effect.status() == QSoundEffect::Error && !m_failed) {
                    // Set before the call, since a message box opened there runs its own event
                    // loop, where another error could arrive.
                    m_failed = true;
                    failed();
                }
            },
            Qt::QueuedConnection);
        // Comes after the connection, so an error raised while loading is still heard.
        m_effect.setSource(QUrl::fromLocalFile(path));
    }
    ~EffectSound() override { m_effect.stop(); }

    void Play() override
    {
        m_effect.stop();
        m_effect.play();
    }
    void Stop() override { m_effect.stop(); }

private:
    QSoundEffect m_effect;
    bool m_failed = false;
};

} // namespace

// C linkage keeps the name unmangled, to match kOpenSoundSymbol.
extern "C" Q_DECL_EXPORT vcl::detail::Sound *vcl_open_sound(const QString &path,
                                                            std::function<void()> failed)
{
    return new EffectSound(path, std::move(failed));
}

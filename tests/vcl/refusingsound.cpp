// A sound layer that takes every file and, once back in the event loop, finds that it
// cannot play it: how a layer's late refusal reaches the player.

#include "sound/layer.h"

#include <QObject>

namespace {

class RefusingSound final : public vcl::detail::Sound
{
public:
    explicit RefusingSound(std::function<void(const QString &)> failed)
    {
        QMetaObject::invokeMethod(
            &m_context,
            [failed = std::move(failed)] { failed(QStringLiteral("звук не проигрывается")); },
            Qt::QueuedConnection);
    }
    void Play() override {}
    void Stop() override {}

private:
    QObject m_context; // a refusal still queued goes with the sound
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const vcl::detail::Wave &, std::function<void(const QString &)> failed)
{
    return new RefusingSound(std::move(failed));
}
